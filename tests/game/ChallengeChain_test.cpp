// A new player's road through the whole chain of challenges in the assembled game, tapping as a
// player would: buying, processing, unlocking, building and selling, each reward collected, with
// a restart in the middle; and the reward pop-ups of the first milestones.
#include <gtest/gtest.h>

#include "game/Components.h"
#include "game/Script.h"
#include "support/GamePlayer.h"

namespace fab {
namespace {

using test::testOptions;

struct Player : test::GamePlayer {
    using GamePlayer::GamePlayer;

    std::string text(const std::string& name) { return game.ui().at(name).text(); }
    std::string challenge() { return text("challangeScript.challT"); }
    int points() { return c().upg.PointsCountN(); }
    // Collects the current challenge, which must be ready, and returns the points it paid.
    int collect() {
        EXPECT_TRUE(game.ui().at("challangeScript.collectB").visible()) << challenge();
        EXPECT_EQ(game.ui().at("challangeScript.pas").size().x, 400) << challenge();
        const int before = points();
        game.ui().click("challangeScript.collectB");
        return points() - before;
    }
    void buy(int good, int n) {
        tap("ekranyScript.market");
        tap("surowceMarketScript.tabela[" + std::to_string(good) + "]");
        for (int i = 0; i < n; ++i) tap("surowceMarketScript.buyB");
    }
    // One unit of a good into the idle plant, waited for until it is made.
    void process(int good) {
        tap("ekranyScript.market");
        tap("surowceMarketScript.tabela[" + std::to_string(good) + "]");
        tap("surowceMarketScript.processB");
        test::run(game, 30);
    }
};

TEST(ChallengeChain, ANewGameGoesThroughEveryChallengeCollectingEachRewardAcrossARestart) {
    auto storage = std::make_shared<MemoryStorage>();
    int paid = 0;
    {
        Player p(storage);
        p.tap("startPanelScript.newGameB");
        ASSERT_EQ(p.points(), 10);
        // The card is there from the first second, on the screen a new game opens on.
        EXPECT_TRUE(p.c().ekrany.podstawowePan->visible());
        EXPECT_EQ(p.challenge(), "Buy 2 steel.");
        p.tap("ekranyScript.upg");
        p.tap("upgradePanelScript.upgrButt[7]");  // the first plant, for cash

        p.buy(0, 4);
        paid += p.collect();
        EXPECT_EQ(p.challenge(), "Process 1 steel.");
        p.process(0);
        paid += p.collect();
        EXPECT_EQ(p.challenge(), "Unlock screws, nails.");
        EXPECT_FALSE(p.game.ui().at("challangeScript.collectB").visible());
        p.process(0);
        ASSERT_EQ(p.c().dane.prodGotoweSzt[0], 2);
        ASSERT_TRUE(p.c().dane.prodRevealed[16]);

        p.tap("ekranyScript.Tier[0]");
        p.tap("ProductionTiersScriptDwa.lista.16");
        p.tap("unlockProdScript.okB");
        paid += p.collect();
        EXPECT_EQ(p.challenge(), "Build 1 screws, nails.");
        p.tap("ProductionTiersScriptDwa.lista.16");
        p.tap("ProductionTiersScriptDwa.lista.16Exp.buildB");
        p.tap("ProductionTiersScriptDwa.lista.16Exp.buildB");
        test::run(p.game, 0.4);
        ASSERT_EQ(p.c().dane.prodGotoweSzt[16], 1);
        EXPECT_TRUE(p.game.ui().at("challangeScript.collectB").visible());
    }
    {
        // A restart with the reward waiting: it is still there, and paid once.
        Player p(storage);
        p.tap("startPanelScript.contB");
        EXPECT_EQ(p.challenge(), "Build 1 screws, nails.");
        paid += p.collect();
        EXPECT_EQ(p.challenge(), "Sell 1 screws, nails.");
        EXPECT_FALSE(p.game.ui().at("challangeScript.collectB").visible());

        p.tap("ekranyScript.Tier[0]");
        p.tap("ProductionTiersScriptDwa.lista.16");
        p.tap("ProductionTiersScriptDwa.lista.16Exp.sellB");
        p.tap("ProductionTiersScriptDwa.fakturaB");
        paid += p.collect();

        EXPECT_EQ(p.challenge(), "Sell 1 steel.");
        p.tap("ekranyScript.market");
        p.tap("surowceMarketScript.tabela[0]");
        p.tap("surowceMarketScript.sellB");
        paid += p.collect();
        EXPECT_EQ(p.challenge(), "Buy 1 plastics.");
        p.buy(4, 1);
        paid += p.collect();
        EXPECT_EQ(p.challenge(), "Buy 2 copper.");
        p.buy(1, 2);
        paid += p.collect();
        EXPECT_EQ(p.challenge(), "Process 1 plastics.");
        p.process(4);
        paid += p.collect();
        // Steel is never locked: the challenge to unlock it is done as it comes up.
        EXPECT_EQ(p.challenge(), "Unlock steel.");
        EXPECT_EQ(p.collect(), 0);

        EXPECT_EQ(p.challenge(), "Build 2 steel.");
        // One unit from the plant, one from the production queue.
        p.process(0);
        EXPECT_EQ(p.c().chall.aktualnyChallProgressInt[10], 1);
        p.tap("ekranyScript.raw");
        p.tap("PodstawoweProdScript.towPodstB[0]");
        p.tap("PodstawoweProdScript.kupB");
        p.tap("PodstawoweProdScript.buttonyDol[0]");  // makes entry 0
        ASSERT_EQ(p.c().prodQue.entries().front()->prod, 0);
        test::run(p.game, 60);
        paid += p.collect();
    }
    Player p(storage);
    p.tap("startPanelScript.contB");
    EXPECT_EQ(p.challenge(), "All challenges completed.");
    EXPECT_FALSE(p.game.ui().at("challangeScript.collectB").visible());
    EXPECT_FALSE(p.game.ui().at("challangeScript.pas").visible());
    EXPECT_EQ(paid, 1 + 1 + 5 + 1 + 3 + 1 + 1 + 3 + 1 + 0 + 3);
    // Ten to start, the chain's twenty and the unlock of a first-tier product.
    EXPECT_EQ(p.points(), 10 + 20 + 3);
}

TEST(ChallengeChain, PopUpsOfTheThirdBuildOfScrewsAndTheFiftiethRawPurchase) {
    Player p(std::make_shared<MemoryStorage>());
    p.tap("startPanelScript.newGameB");
    p.c().dane.prodRevealed[16] = true;
    p.c().dane.prodUnlocked[16] = true;
    p.c().dane.prodGotoweSzt[0] = 6;
    p.tap("ekranyScript.Tier[0]");
    for (int u = 0; u < 3; ++u) {
        if (!p.game.ui().find("ProductionTiersScriptDwa.lista.16Exp")) p.tap("ProductionTiersScriptDwa.lista.16");
        p.tap("ProductionTiersScriptDwa.lista.16Exp.buildB");
        p.tap("ProductionTiersScriptDwa.lista.16Exp.buildB");
        test::run(p.game, 0.4);
    }
    test::run(p.game, 1);
    EXPECT_TRUE(p.game.ui().at("rewardScript.upgradePanel").visible());
    EXPECT_EQ(p.text("rewardScript.upgradeText"), "śrubki  build 3 times. Reward: 1 Upgrade Point");
    test::run(p.game, 5);
    EXPECT_FALSE(p.game.ui().at("rewardScript.upgradePanel").visible());

    // Basic production: ten of raw material 0 are the 41st to 50th purchases.
    p.tap("ekranyScript.raw");
    p.c().kasa.kasa = 10000.0f;
    for (int m = 1; m <= 4; ++m) {
        p.tap("PodstawoweProdScript.towPodstB[" + std::to_string(m) + "]");
        for (int i = 0; i < 10; ++i) p.tap("PodstawoweProdScript.kupB");
    }
    test::run(p.game, 6);
    p.tap("PodstawoweProdScript.towPodstB[0]");
    for (int i = 0; i < 9; ++i) p.tap("PodstawoweProdScript.kupB");
    const int before = p.points();
    p.tap("PodstawoweProdScript.kupB");
    EXPECT_EQ(p.c().stats.ileRawKupione, 50);
    EXPECT_EQ(p.points(), before + 2);
    test::run(p.game, 1);
    EXPECT_EQ(p.text("rewardScript.upgradeText"), "drewno bought 10 times. Reward: 1 Upgrade Point");
}

// A new game starts the chain again, also with a reward waiting, and a milestone of the old game
// announces nothing in the new one, whose points start again.
TEST(ChallengeChain, ANewGameStartsTheChainAgainAndDropsTheOldGamesPendingPopUp) {
    auto storage = std::make_shared<MemoryStorage>();
    Player p(storage);
    p.tap("startPanelScript.newGameB");
    p.buy(0, 2);
    p.collect();
    p.c().chall.marketChallCheck(0, 'P');
    ASSERT_TRUE(p.game.ui().at("challangeScript.collectB").visible());
    p.tap("startPanelScript.newGameB");
    EXPECT_EQ(p.challenge(), "Buy 2 steel.");
    EXPECT_FALSE(p.game.ui().at("challangeScript.collectB").visible());
    EXPECT_EQ(p.game.ui().at("challangeScript.pas").size().x, 0);
    {
        Player restarted(storage);
        restarted.tap("startPanelScript.contB");
        EXPECT_EQ(restarted.challenge(), "Buy 2 steel.");
        EXPECT_EQ(restarted.c().chall.aktualnyChallProgressInt[1], 0);
    }
    for (bool widoczny : {false, true}) {
        p.c().rew.rewRawCheck(50, 3, 2);
        if (widoczny) test::run(p.game, 2);
        ASSERT_EQ(p.game.ui().at("rewardScript.upgradePanel").visible(), widoczny);
        p.tap("startPanelScript.newGameB");
        EXPECT_FALSE(p.game.ui().at("rewardScript.upgradePanel").visible());
        EXPECT_EQ(p.c().rew.tekst, "");
        test::run(p.game, 2);
        EXPECT_FALSE(p.game.ui().at("rewardScript.upgradePanel").visible());
        EXPECT_EQ(p.text("rewardScript.upgradeText"), "");
        EXPECT_EQ(p.points(), 10);
    }
}

// The challenges, the rewards and the compact view from a driver script, under their own names.
TEST(ChallengeChain, ADriverScriptReachesTheChainTheRewardsAndTheCompactView) {
    Game game(testOptions());
    std::vector<std::string> out;
    ScriptRunner r(parseScript("tap startPanelScript.newGameB\n"
                               "call challangeScript.marketChallCheck 0 \"B\"\n"
                               "call challangeScript.sprzedazFaktura \"16 0\"\n"
                               "get challangeScript.aktualnyChallProgressInt[0]\n"
                               "get challangeScript.typCh[4]\n"
                               "read challangeScript.pas\n"
                               "call rewardScript.rewRawCheck 50 3 2\n"
                               "wait 1\n"
                               "get rewardScript.tekst\n"
                               "call daneScript.revCheck 0\n"
                               "tap ekranyScript.Tier[0]\n"
                               "toggle ProductionTiersScript.widokT on\n"
                               "read ProductionTiersScript.lista.16.lockPan.cenaT\n"
                               "call upgradePanelScript.upgrklikPunkty 0\n"
                               "get upgradePanelScript.upgrPoints\n"),
                   60, [&](const std::string& l) { out.push_back(l); });
    r.runAll(game);
    ASSERT_EQ(out.size(), 6u);
    EXPECT_NE(out[0].find(R"("value": 1)"), std::string::npos) << out[0];
    EXPECT_NE(out[1].find(R"("value": "S")"), std::string::npos) << out[1];
    EXPECT_NE(out[2].find(R"("kind": "image")"), std::string::npos) << out[2];
    EXPECT_NE(out[3].find("Raw material bought 50 times. Reward: 1 Upgrade Point"), std::string::npos) << out[3];
    EXPECT_NE(out[4].find(R"("text": "5")"), std::string::npos) << out[4];
    EXPECT_NE(out[5].find(R"("value": 10)"), std::string::npos) << out[5];
}

}  // namespace
}  // namespace fab
