// A game played with a mine and the automatic buyer, through the controls a player uses, then
// continued after a restart.
#include <gtest/gtest.h>

#include <cmath>

#include "support/GameFixture.h"

namespace fab {
namespace {

TEST(GraZAutomatyka, AMineAndTheAutomaticBuyerWorkAndSurviveARestart) {
    auto pliki = std::make_shared<MemoryStorage>();
    auto g = std::make_unique<Game>(test::testOptions(pliki));
    UiModel& ui = g->ui();
    ASSERT_TRUE(ui.click("startPanelScript.newGameB"));
    auto c = [&]() -> Components& { return g->components(); };

    // Mine 0 at level 1: a unit every 20 s at 8.
    ASSERT_TRUE(ui.click("surowceMarketScript.tabela[0]"));
    ASSERT_TRUE(ui.click("surowceMarketScript.buildMineB"));
    EXPECT_FLOAT_EQ(c().kasa.cRawP, 2.8f);
    test::run(*g, 20.1);
    EXPECT_EQ(c().dane.towDrugIle[0], 1);
    test::run(*g, 20);
    EXPECT_EQ(c().dane.towDrugIle[0], 2);
    EXPECT_FLOAT_EQ(c().kasa.cRawM, 16.0f);

    // Off and on three times: still one unit a cycle.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(ui.click("surowceMarketScript.mineToggleB"));
    test::run(*g, 19.8);
    EXPECT_EQ(c().dane.towDrugIle[0], 2);
    test::run(*g, 0.4);
    EXPECT_EQ(c().dane.towDrugIle[0], 3);

    // Paused and resumed: time goes on and the mine with it.
    c().stats.pauzuj();
    test::run(*g, 30);
    EXPECT_EQ(c().dane.towDrugIle[0], 3);
    ASSERT_TRUE(ui.click("statsScript.odpauzuj"));
    test::run(*g, 20.1);
    EXPECT_EQ(c().dane.towDrugIle[0], 4);

    // The automatic buyer: upgrade bought, good 2 permitted, the threshold set with a held plus
    // a little below the balance, room for about two purchases.
    ASSERT_TRUE(ui.click("upgradePanelScript.upgrButt[0]"));
    ASSERT_TRUE(ui.click("upgradePanelScript.upgrOptB[0]"));
    ASSERT_TRUE(ui.toggle("upgradeOptionsScript.rawBuyActiveToggle", true));
    ASSERT_TRUE(ui.toggle("upgradeOptionsScript.listaOptRawToggle[2]", true));
    const int prog = static_cast<int>(std::floor(c().kasa.CashCountN() - 2.5f * c().dane.towDrugCena[2]));
    ASSERT_GT(prog, 100);
    const char* przycisk = "upgradeOptionsScript.ButtonPlus";
    ASSERT_TRUE(ui.press(przycisk));
    while (c().upgOpt.RawOdIlu < prog) g->advance(1.0 / 60);
    ASSERT_TRUE(ui.release(przycisk));
    EXPECT_EQ(ui.at("upgradeOptionsScript.odIluT").text(), std::to_string(prog));
    ASSERT_TRUE(ui.click("upgradeOptionsScript.okButt"));
    EXPECT_TRUE(c().automat.dziala(0));

    int kupione = 0;
    for (int s = 0; s < 400 && c().kasa.CashCountN() > static_cast<float>(prog); ++s) test::run(*g, 1);
    kupione = c().dane.towDrugIle[2];
    EXPECT_GE(kupione, 1);
    EXPECT_LE(c().kasa.CashCountN(), static_cast<float>(prog));
    test::run(*g, 300);
    EXPECT_EQ(c().dane.towDrugIle[2], kupione);  // nothing more once cash is at the threshold

    // After a restart the mine and the options are as they were.
    g.reset();
    g = std::make_unique<Game>(test::testOptions(pliki));
    EXPECT_EQ(c().dane.mineLevel[0], 1);
    EXPECT_TRUE(c().dane.mineAct[0]);
    EXPECT_TRUE(c().upgOpt.RawBuyActive);
    EXPECT_TRUE(c().upgOpt.RawBuyProdActive[2]);
    EXPECT_EQ(c().upgOpt.RawOdIlu, prog);
    const int stan = c().dane.towDrugIle[0];
    test::run(*g, 20.1);
    EXPECT_EQ(c().dane.towDrugIle[0], stan + 1);
}

}  // namespace
}  // namespace fab
