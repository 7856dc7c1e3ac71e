// Where two parts of the game meet: the market's selection reaching the basic-production panel
// between two frames.
#include <gtest/gtest.h>

#include "game/Components.h"
#include "support/GameFixture.h"

namespace fab {
namespace {

TEST(Crossings, AProcessTapRightAfterAMarketSelectionActsOnWhatThePanelThenShows) {
    Game g(test::testOptions());
    Components& c = g.components();
    UiModel& ui = g.ui();
    ASSERT_TRUE(ui.click("startPanelScript.newGameB"));
    ASSERT_TRUE(ui.click("ekranyScript.raw"));
    ASSERT_TRUE(ui.click("PodstawoweProdScript.towPodstB[2]"));
    ASSERT_TRUE(ui.click("PodstawoweProdScript.kupB"));
    ASSERT_TRUE(ui.at("PodstawoweProdScript.buttonyDol[0]").enabled());
    const float cash = c.kasa.CashCountN();

    // The market selects good 4, of which basic production has none, and the tap comes in the
    // same frame: nothing is processed and nothing is paid.
    ASSERT_TRUE(ui.click("surowceMarketScript.tabela[4]"));
    ui.click("PodstawoweProdScript.buttonyDol[0]");
    EXPECT_EQ(c.dane.towPodstIle[4], 0);
    EXPECT_EQ(c.dane.towPodstIle[2], 1);
    EXPECT_FLOAT_EQ(c.kasa.CashCountN(), cash);
    EXPECT_FALSE(ui.at("PodstawoweProdScript.buttonyDol[0]").enabled());

    // Back on raw material 2 the same tap processes it.
    ASSERT_TRUE(ui.click("PodstawoweProdScript.towPodstB[2]"));
    ASSERT_TRUE(ui.click("PodstawoweProdScript.buttonyDol[0]"));
    EXPECT_EQ(c.dane.towPodstIle[2], 0);
}

}  // namespace
}  // namespace fab
