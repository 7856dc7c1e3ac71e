// Where two parts of the game meet: a start in the middle of a market session, and the market's
// selection reaching the basic-production panel between two frames.
#include <gtest/gtest.h>

#include "game/Components.h"
#include "support/GameFixture.h"

namespace fab {
namespace {

TEST(Crossings, AStartInTheSettlementOrTheBreakKeepsTradingClosedUntilTheNextSession) {
    struct Case {
        double played;  // seconds into the first session when the game stops
        bool open;
    };
    for (const Case& k : {Case{100, true}, Case{165, false}, Case{195, false}}) {
        SCOPED_TRACE(k.played);
        auto storage = std::make_shared<MemoryStorage>();
        {
            Game g(test::testOptions(storage));
            ASSERT_TRUE(g.ui().click("startPanelScript.newGameB"));
            ASSERT_TRUE(g.ui().click("surowceMarketScript.tabela[0]"));
            for (int i = 0; i < 3; ++i) ASSERT_TRUE(g.ui().click("surowceMarketScript.buyB"));
            test::run(g, k.played);
        }
        Game g(test::testOptions(storage));
        Components& c = g.components();
        ASSERT_TRUE(g.ui().click("startPanelScript.contB"));
        g.ui().click("surowceMarketScript.tabela[0]");
        EXPECT_EQ(c.market.czySesja, k.open);
        EXPECT_EQ(g.ui().at("surowceMarketScript.buyB").enabled(), k.open);
        EXPECT_EQ(g.ui().at("surowceMarketScript.sellB").enabled(), k.open);
        // A sale made at once is paid when its session settles.
        const float before = c.kasa.CashCountN();
        if (g.ui().click("surowceMarketScript.sellB")) {
            test::run(g, 90);
            EXPECT_GT(c.kasa.CashCountN(), before);
        }
        EXPECT_EQ(c.dane.towDrugIle[0], k.open ? 2 : 3);
        for (const auto& f : c.zarzadFaktur.fak) EXPECT_GE(f.czas, 0);
        // Trading opens with the next session, a start in the break included.
        test::run(g, 220);
        EXPECT_TRUE(c.market.czySesja || c.market.czasSesji > 150);
    }
}

TEST(Crossings, AProcessTapRightAfterAMarketSelectionActsOnThePanelsOwnChoice) {
    Game g(test::testOptions());
    Components& c = g.components();
    UiModel& ui = g.ui();
    ASSERT_TRUE(ui.click("startPanelScript.newGameB"));
    ASSERT_TRUE(ui.click("ekranyScript.raw"));
    ASSERT_TRUE(ui.click("PodstawoweProdScript.towPodstB[2]"));
    ASSERT_TRUE(ui.click("PodstawoweProdScript.kupB"));
    ASSERT_TRUE(ui.at("PodstawoweProdScript.buttonyDol[0]").enabled());
    const float cash = c.kasa.CashCountN();

    // The market selects good 4 and the tap comes in the same frame: the market's choice is its
    // own, so the button still processes the raw material the panel shows.
    ASSERT_TRUE(ui.click("surowceMarketScript.tabela[4]"));
    ASSERT_TRUE(ui.click("PodstawoweProdScript.buttonyDol[0]"));
    EXPECT_EQ(c.dane.towPodstIle[4], 0);
    EXPECT_EQ(c.dane.towPodstIle[2], 0);
    EXPECT_LT(c.kasa.CashCountN(), cash);
}

}  // namespace
}  // namespace fab
