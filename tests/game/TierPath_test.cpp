// A player's road through the product tiers in the assembled game: goods bought and processed
// reveal products, which are unlocked, built step by step, priced, sold on an invoice and paid,
// with a restart in the middle of a build.
#include <gtest/gtest.h>

#include "game/Components.h"
#include "game/Script.h"
#include "support/GamePlayer.h"

namespace fab {
namespace {

using test::testOptions;

struct Player : test::GamePlayer {
    using GamePlayer::GamePlayer;

    std::string squares(const std::string& row) {
        std::string s;
        for (const auto& q : game.ui().at("ProductionTiersScriptDwa.lista." + row + ".stepy").children())
            s += q->picture().back();
        return s;
    }
    // Every held unit of market good k through the one plant.
    void process(int k) {
        tap("surowceMarketScript.tabela[" + std::to_string(k) + "]");
        for (int guard = 0; guard < 600 && c().dane.towDrugIle[static_cast<std::size_t>(k)] > 0; ++guard) {
            game.ui().click("surowceMarketScript.processB");
            test::run(game, 1);
        }
        test::run(game, 25);
    }
    // Units of a product, one build tap after another, each completion waited for. A reveal
    // rebuilds the list, which closes the opened row: the player opens it again.
    void build(int k, int units) {
        const std::string row = "ProductionTiersScriptDwa.lista." + std::to_string(k);
        for (int u = 0; u < units; ++u) {
            for (int s = 0; s < c().dane.prodBuildSteps[static_cast<std::size_t>(k)]; ++s) {
                if (!game.ui().find(row + "Exp")) tap(row);
                tap(row + "Exp.buildB");
            }
            test::run(game, 0.4);
        }
    }
    void unlock(int k) {
        tap("ProductionTiersScriptDwa.lista." + std::to_string(k));
        ASSERT_TRUE(game.ui().at("ProductionTiersScriptDwa.unlockPan").visible());
        tap("unlockProdScript.okB");
        tap("ProductionTiersScriptDwa.lista." + std::to_string(k));  // now it opens
    }
};

TEST(TierPath, FromGoodsToAPaidProductInvoiceAcrossARestart) {
    auto storage = std::make_shared<MemoryStorage>();
    {
        Player p(storage);
        p.tap("startPanelScript.newGameB");
        p.tap("ekranyScript.upg");
        p.tap("upgradePanelScript.upgrButt[7]");  // the first plant
        p.tap("ekranyScript.market");
        // Copper and plastic for two switch boxes (52: plastic, copper, wire, three fuse sets).
        p.tap("surowceMarketScript.tabela[1]");
        for (int i = 0; i < 10; ++i) p.tap("surowceMarketScript.buyB");
        p.tap("surowceMarketScript.tabela[4]");
        for (int i = 0; i < 8; ++i) p.tap("surowceMarketScript.buyB");
        p.process(4);
        EXPECT_TRUE(p.c().dane.prodRevealed[28]);  // plastic alone makes foil
        p.process(1);
        ASSERT_EQ(p.c().dane.prodGotoweSzt[1], 10);
        ASSERT_EQ(p.c().dane.prodGotoweSzt[4], 8);
        EXPECT_TRUE(p.c().dane.prodRevealed[20]);

        p.tap("ekranyScript.Tier[0]");
        p.unlock(20);
        p.build(20, 8);
        EXPECT_EQ(p.c().dane.prodGotoweSzt[20], 8);
        p.tap("ekranyScript.Tier[1]");
        p.unlock(38);
        // The switch box is revealed by the first fuse set: the notice, then its tier's list.
        p.build(38, 1);
        ASSERT_TRUE(p.c().dane.prodRevealed[52]);
        EXPECT_TRUE(p.game.ui().at("ekranyScript.brakujeT").visible());
        EXPECT_EQ(p.game.ui().at("ekranyScript.brakujeT.tekst").text(), "ODKRYTO NOWE PRODUKTY");
        p.build(38, 5);
        EXPECT_EQ(p.c().dane.prodGotoweSzt[38], 6);
        p.tap("ekranyScript.Tier[2]");
        EXPECT_TRUE(p.game.ui().at("ProductionTiersScriptDwa.lista.52.lockPan").visible());
        const float before = p.c().kasa.kasa.get();
        p.unlock(52);
        EXPECT_FLOAT_EQ(p.c().kasa.kasa.get(), before - 50);
        EXPECT_EQ(p.squares("52Exp"), "WWWWWW");
        for (const char* after : {"GWWWWW", "GGWWWW", "GGGWWW"}) {
            p.tap("ProductionTiersScriptDwa.lista.52Exp.buildB");
            EXPECT_EQ(p.squares("52Exp"), after);
        }
    }
    {
        // The game ended mid-build: everything is where it was.
        Player p(storage);
        p.tap("startPanelScript.contB");
        p.tap("ekranyScript.Tier[2]");
        EXPECT_EQ(p.squares("52"), "GGGWWW");
        EXPECT_TRUE(p.c().dane.prodUnlocked[52]);
        p.tap("ProductionTiersScriptDwa.lista.52");
        for (int i = 0; i < 3; ++i) p.tap("ProductionTiersScriptDwa.lista.52Exp.buildB");
        test::run(p.game, 0.4);
        p.build(52, 1);
        ASSERT_EQ(p.c().dane.prodGotoweSzt[52], 2);

        p.tap("ProductionTiersScriptDwa.lista.52Exp.cenaPlusB");
        EXPECT_EQ(p.game.ui().at("ProductionTiersScriptDwa.lista.52Exp.cenaPan.nazwaCenyT").text(), "normal +1");
        EXPECT_EQ(p.game.ui().at("ProductionTiersScriptDwa.lista.52Exp.cenaPan.cenaT").text(), "135.88");
        p.tap("ProductionTiersScriptDwa.lista.52Exp.sellB");
        p.tap("ProductionTiersScriptDwa.lista.52Exp.sellB");
        EXPECT_EQ(p.game.ui().at("ProductionTiersScriptDwa.zapakowaneT").text(), "ILOŚĆ PRODUKTóW: 2");
        const float price = p.c().dane.prodCenaCurrent[52];
        p.tap("ProductionTiersScriptDwa.fakturaB");
        const faktura f = p.c().zarzadFaktur.fak.front().typ == u'p' ? p.c().zarzadFaktur.fak.front()
                                                                      : p.c().zarzadFaktur.fak.back();
        ASSERT_EQ(f.typ, u'p');
        EXPECT_FLOAT_EQ(f.kwota, 2 * price);
        const float before = p.c().kasa.kasa.get();
        const float income = p.c().kasa.iProd;
        test::run(p.game, f.czas + 1.5);
        EXPECT_FLOAT_EQ(p.c().kasa.iProd, income + 2 * price);
        EXPECT_GT(p.c().kasa.kasa.get(), before);
        EXPECT_EQ(p.c().dane.prodGotoweSzt[52], 0);
    }
}

// The tier screen from a driver script: its rows and their controls under their own names.
TEST(TierPath, ADriverScriptReachesRowsAndTheirControlsByName) {
    Game game(testOptions());
    std::vector<std::string> out;
    ScriptRunner r(parseScript("tap startPanelScript.newGameB\n"
                               "call daneScript.revCheck 0\n"
                               "tap ekranyScript.Tier[0]\n"
                               "call konkretnyProdScript.expand \"16\"\n"
                               "tap unlockProdScript.okB\n"
                               "tap ProductionTiersScriptDwa.lista.16\n"
                               "tap ProductionTiersScriptDwa.lista.16Exp.cenaPlusB\n"
                               "call konkretnyProdScript.cenaZmien \"16Exp\" 1\n"
                               "read ProductionTiersScriptDwa.lista.16Exp.cenaPan.nazwaCenyT\n"
                               "get ProductionTiersScriptDwa.ktoryExpanded\n"
                               "call ProductionTiersScriptDwa.demandToText 8\n"),
                   60, [&](const std::string& l) { out.push_back(l); });
    r.runAll(game);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_NE(out[0].find(R"("text": "normal +2")"), std::string::npos) << out[0];
    EXPECT_NE(out[1].find(R"("value": 16)"), std::string::npos) << out[1];
    EXPECT_NE(out[2].find(R"("value": "8")"), std::string::npos) << out[2];
}

}  // namespace
}  // namespace fab
