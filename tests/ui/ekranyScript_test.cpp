// The panels of the start and main screens, the game-time label and the new-products notice.
#include "ui/ekranyScript.h"

#include <gtest/gtest.h>

#include "game/Components.h"
#include "nrbf/Codes.h"
#include "production/ProdQueScript.h"
#include "progression/challangeScript.h"
#include "support/GameFixture.h"
#include "support/PlatformRig.h"

namespace fab {
namespace {

TEST(Ekrany, StartPanelOpensOverTheCurrentScreen) {
    test::PlatformRig rig;
    ekranyScript e(rig.p);
    ProdQueScript kolejka(rig.p);
    e.PQS = &kolejka;
    EXPECT_TRUE(e.startPan->visible());
    EXPECT_TRUE(e.podstawowePan->visible());
    EXPECT_EQ(rig.ui.find("ekranyScript.gameTime"), e.gameTime);
    e.startPan->setVisible(false);
    e.startPanShow();
    EXPECT_TRUE(e.startPan->visible());
    EXPECT_TRUE(e.podstawowePan->visible());
    // The queue strip shrinks into its corner under the start panel.
    EXPECT_TRUE(kolejka.minim);
}

TEST(Ekrany, NoticeStaysTwoSecondsAfterTheLatestReveal) {
    test::PlatformRig rig;
    ekranyScript e(rig.p);
    Element& napis = rig.ui.at("ekranyScript.brakujeT.tekst");
    EXPECT_FALSE(e.brakujeT->visible());
    EXPECT_EQ(e.brakujeT->childAt(0), &napis);

    e.noweProd();
    EXPECT_TRUE(e.brakujeT->visible());
    EXPECT_EQ(napis.text(), "ODKRYTO NOWE PRODUKTY");
    rig.run(1.95);
    EXPECT_TRUE(e.brakujeT->visible());
    rig.run(0.05);
    EXPECT_FALSE(e.brakujeT->visible());

    // Three reveals in a row: up until 2 s after the third, message unchanged.
    e.noweProd();
    rig.run(0.5);
    e.noweProd();
    rig.run(0.5);
    e.noweProd();
    rig.run(1.95);
    EXPECT_TRUE(e.brakujeT->visible());
    EXPECT_EQ(napis.text(), "ODKRYTO NOWE PRODUKTY");
    rig.run(0.05);
    EXPECT_FALSE(e.brakujeT->visible());
}

// Which screens are shown, and how each tab is marked: picture and shadow.
struct Tabs {
    explicit Tabs(Game& g) : ui(g.ui()) {}
    std::string shown() const {
        std::string s;
        for (const char* p : {"podstawowePan", "tier1Pan", "upgrPan", "compPan", "marketPan"})
            if (ui.at(std::string("ekranyScript.") + p).visible()) s += std::string(s.empty() ? "" : " ") + p;
        return s;
    }
    // "y" selected (yellow, no shadow), "g" grey with shadow, "-" grey without.
    std::string marks() const {
        std::string s;
        for (const char* t : {"raw", "upg", "comp", "market", "Tier[0]", "Tier[1]", "Tier[4]"}) {
            const Element& e = ui.at(std::string("ekranyScript.") + t);
            s += e.picture() == "yel" && !e.shadow() ? 'y' : e.picture() == "szar" ? (e.shadow() ? 'g' : '-') : '?';
        }
        return s;
    }
    UiModel& ui;
};

TEST(EkranyInGame, EveryTabShowsItsScreenAndMarksItsTab) {
    Game g(test::testOptions());
    Tabs tabs(g);
    g.ui().click("startPanelScript.contB");
    EXPECT_EQ(tabs.shown(), "podstawowePan");
    EXPECT_EQ(tabs.marks(), "ygggggg");

    ASSERT_TRUE(g.ui().click("ekranyScript.Tier[1]"));
    EXPECT_EQ(tabs.shown(), "tier1Pan");
    EXPECT_EQ(tabs.marks(), "gggggyg");
    EXPECT_EQ(g.components().tiers.tierNum, 2);

    // The side screens leave the tier screen beneath them, its tabs grey without shadow.
    ASSERT_TRUE(g.ui().click("ekranyScript.upg"));
    EXPECT_EQ(tabs.shown(), "tier1Pan upgrPan");
    EXPECT_EQ(tabs.marks(), "gygg---");
    ASSERT_TRUE(g.ui().click("ekranyScript.comp"));
    EXPECT_EQ(tabs.shown(), "tier1Pan compPan");
    EXPECT_EQ(tabs.marks(), "ggyg---");
    ASSERT_TRUE(g.ui().click("ekranyScript.market"));
    EXPECT_EQ(tabs.shown(), "tier1Pan marketPan");
    EXPECT_EQ(tabs.marks(), "gggy---");

    // A visited side screen never stays over the next tab.
    ASSERT_TRUE(g.ui().click("ekranyScript.Tier[4]"));
    EXPECT_EQ(tabs.shown(), "tier1Pan");
    EXPECT_EQ(tabs.marks(), "ggggggy");
    g.ui().click("ekranyScript.comp");
    ASSERT_TRUE(g.ui().click("ekranyScript.raw"));
    EXPECT_EQ(tabs.shown(), "podstawowePan");
    EXPECT_EQ(tabs.marks(), "ygggggg");
}

// The challenge line leads to where each challenge is done: the screen, the good or tier, and
// the control pointed at; a pointer the challenge no longer needs goes.
TEST(EkranyInGame, ChallengeLineLeadsWhereEachChallengeIsDone) {
    Game g(test::testOptions());
    ASSERT_TRUE(g.ui().click("startPanelScript.newGameB"));
    Components& c = g.components();
    struct Case {
        int chall;
        bool plant;
        bool unlocked;
        const char* panel;
        const char* control;
    };
    for (const Case k : {Case{0, false, false, "marketPan", "surowceMarketScript.buyB"},
                         Case{1, false, false, "upgrPan", "upgradePanelScript.upgrButt[7]"},
                         Case{1, true, false, "marketPan", "surowceMarketScript.processB"},
                         Case{2, true, false, "tier1Pan", "ProductionTiersScriptDwa.lista.16"},
                         Case{3, true, true, "tier1Pan", "ProductionTiersScriptDwa.lista.16Exp.buildB"},
                         Case{4, true, true, "tier1Pan", "ProductionTiersScriptDwa.lista.16Exp.sellB"},
                         Case{5, true, true, "marketPan", "surowceMarketScript.sellB"}}) {
        SCOPED_TRACE(k.chall);
        c.dane.pieceStatus[0] = k.plant ? plant::idle : plant::none;
        c.dane.prodRevealed[16] = true;
        c.dane.prodUnlocked[16] = k.unlocked;
        c.chall.aktualnyChall = k.chall;
        c.chall.updChallVis();
        ASSERT_TRUE(g.ui().click("ekranyScript.raw"));
        ASSERT_TRUE(g.ui().click("ekranyScript.wyzwanieB"));
        EXPECT_TRUE(g.ui().at(std::string("ekranyScript.") + k.panel).visible());
        EXPECT_EQ(g.ui().at("ekranyScript.wskazanie").text(), k.control);
        EXPECT_EQ(g.get("ekranyScript.celWyzwania"), Value(k.control));
        // The control pointed at is on the screen opened.
        EXPECT_NE(g.ui().find(k.control), nullptr);
    }
    // The first challenge selects its good; once done, the line leads to the reward, and the
    // pointer at the buy button goes.
    c.chall.zeruj();
    ASSERT_TRUE(g.ui().click("ekranyScript.wyzwanieB"));
    EXPECT_TRUE(g.ui().at("surowceMarketScript.tabela[0]").shadow());
    ASSERT_TRUE(g.ui().click("surowceMarketScript.buyB"));
    EXPECT_EQ(g.ui().at("ekranyScript.wskazanie").text(), "surowceMarketScript.buyB");
    ASSERT_TRUE(g.ui().click("surowceMarketScript.buyB"));
    EXPECT_EQ(g.ui().at("ekranyScript.wskazanie").text(), "");
    EXPECT_TRUE(g.ui().at("ekranyScript.rawNowe").visible());
    ASSERT_TRUE(g.ui().click("ekranyScript.wyzwanieB"));
    EXPECT_TRUE(g.ui().at("ekranyScript.podstawowePan").visible());
    EXPECT_EQ(g.ui().at("ekranyScript.wskazanie").text(), "challangeScript.collectB");
    ASSERT_TRUE(g.ui().click("challangeScript.collectB"));
    EXPECT_FALSE(g.ui().at("ekranyScript.rawNowe").visible());
    // Past the last challenge the line leads nowhere.
    c.chall.aktualnyChall = challangeScript::ileChall;
    c.chall.updChallVis();
    ASSERT_TRUE(g.ui().click("ekranyScript.upg"));
    ASSERT_TRUE(g.ui().click("ekranyScript.wyzwanieB"));
    EXPECT_TRUE(g.ui().at("ekranyScript.upgrPan").visible());
    EXPECT_EQ(g.ui().at("ekranyScript.wskazanie").text(), "");
}

// Finished work is signalled briefly, with what was made, paid or delivered; an order finished
// away from basic production marks its tab until it is shown.
TEST(EkranyInGame, FinishedWorkIsSignalledAndMarked) {
    Game g(test::testOptions());
    ASSERT_TRUE(g.ui().click("startPanelScript.newGameB"));
    const auto signal = [&g] {
        const Element& s = g.ui().at("ekranyScript.sygnal");
        return s.visible()
                   ? std::string(markName(s.mark())) + " " + s.child("nazwaT")->text() + " " + s.child("kwotaT")->text()
                   : std::string();
    };
    EXPECT_EQ(signal(), "");
    ASSERT_TRUE(g.ui().click("PodstawoweProdScript.kupB"));
    ASSERT_TRUE(g.ui().click("PodstawoweProdScript.buttonyDol[0]"));
    ASSERT_TRUE(g.ui().click("ekranyScript.market"));
    test::run(g, 15);
    EXPECT_EQ(signal(), "made żelazo ");
    EXPECT_TRUE(g.ui().at("ekranyScript.rawNowe").visible());
    test::run(g, 2.1);
    EXPECT_EQ(signal(), "");
    ASSERT_TRUE(g.ui().click("ekranyScript.raw"));
    EXPECT_FALSE(g.ui().at("ekranyScript.rawNowe").visible());

    // A mine's delivery.
    ASSERT_TRUE(g.ui().click("ekranyScript.market"));
    ASSERT_TRUE(g.ui().click("surowceMarketScript.tabela[0]"));
    ASSERT_TRUE(g.ui().click("surowceMarketScript.buildMineB"));
    test::run(g, 20.5);
    EXPECT_EQ(signal(), "delivered żelazo ");
}

TEST(EkranyInGame, EachTierKeepsItsListPosition) {
    Game g(test::testOptions());
    auto& tiers = g.components().tiers;
    g.ui().click("ekranyScript.Tier[1]");
    // The screen reports the scroll offset of the list.
    ASSERT_TRUE(g.ui().slide("ProductionTiersScriptDwa.lista", 120));
    g.ui().click("ekranyScript.Tier[4]");
    EXPECT_EQ(tiers.Ylista[2], 120);
    EXPECT_EQ(tiers.Ylista[5], 0);
    EXPECT_EQ(tiers.lista->position().y, 0);
    EXPECT_FALSE(tiers.odswiezaj);  // the one fill, for tier 5, restored its position
    g.ui().slide("ProductionTiersScriptDwa.lista", 40);
    g.ui().click("ekranyScript.upg");
    g.ui().click("ekranyScript.Tier[1]");
    EXPECT_EQ(tiers.lista->position().y, 120);
    EXPECT_EQ(tiers.Ylista[5], 40);
}

TEST(EkranyInGame, StartPanelClosesOntoTheBasicProductionTab) {
    Game g(test::testOptions());
    Tabs tabs(g);
    ASSERT_TRUE(g.ui().click("startPanelScript.newGameB"));
    g.ui().click("ekranyScript.Tier[0]");
    g.components().ekrany.startPanShow();
    ASSERT_TRUE(g.ui().click("startPanelScript.contB"));
    EXPECT_FALSE(g.ui().at("ekranyScript.startPan").visible());
    EXPECT_EQ(tabs.shown(), "podstawowePan");
    EXPECT_EQ(tabs.marks(), "ygggggg");
}

}  // namespace
}  // namespace fab
