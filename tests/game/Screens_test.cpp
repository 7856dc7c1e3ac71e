// Controls of the assembled screen that open panels of other components.
#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace fab {
namespace {

TEST(Screens, CompaniesScreenOpensTheSalesReportFilledAnew) {
    Game game(test::testOptions());
    UiModel& ui = game.ui();
    ASSERT_TRUE(ui.click("startPanelScript.newGameB"));
    EXPECT_FALSE(ui.at("quartellySalesrepScript").visible());

    game.components().dane.prodRevealed[16] = true;
    game.components().dane.prodRevealed[19] = true;
    ASSERT_TRUE(ui.click("ekranyScript.quartellySalesB"));
    EXPECT_TRUE(ui.at("quartellySalesrepScript").visible());
    EXPECT_EQ(ui.at("quartellySalesrepScript.lista").rows().size(), 2u);

    ASSERT_TRUE(ui.click("quartellySalesrepScript.zamknijB"));
    EXPECT_FALSE(ui.at("quartellySalesrepScript").visible());
    game.components().dane.prodRevealed[20] = true;
    ASSERT_TRUE(ui.click("ekranyScript.quartellySalesB"));
    EXPECT_EQ(ui.at("quartellySalesrepScript.lista").rows().size(), 3u);
}

}  // namespace
}  // namespace fab
