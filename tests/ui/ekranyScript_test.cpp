// The panels of the start and main screens, the game-time label and the new-products notice.
#include "ui/ekranyScript.h"

#include <gtest/gtest.h>

#include "game/Components.h"
#include "production/ProdQueScript.h"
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
    g.ui().click("ekranyScript.Tier[0]");
    g.components().ekrany.startPanShow();
    ASSERT_TRUE(g.ui().click("startPanelScript.contB"));
    EXPECT_FALSE(g.ui().at("ekranyScript.startPan").visible());
    EXPECT_EQ(tabs.shown(), "podstawowePan");
    EXPECT_EQ(tabs.marks(), "ygggggg");
}

}  // namespace
}  // namespace fab
