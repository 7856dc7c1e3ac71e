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

// A new player learns from the disabled trade buttons what to do next: the process button asks
// for a plant first, then for stock; the reasons go away as the player follows them.
TEST(Screens, DisabledTradeButtonsSayWhy) {
    Game game(test::testOptions());
    UiModel& ui = game.ui();
    ASSERT_TRUE(ui.click("startPanelScript.newGameB"));
    ASSERT_TRUE(ui.click("surowceMarketScript.tabela[0]"));
    const auto powod = [&](const char* przycisk) {
        return ui.at(std::string("surowceMarketScript.") + przycisk + ".powodT").text();
    };
    EXPECT_FALSE(ui.at("surowceMarketScript.processB").enabled());
    EXPECT_EQ(powod("processB"), "KUP ZAKŁAD W ULEPSZENIACH");
    EXPECT_EQ(powod("sellB"), "BRAK TOWARU");
    EXPECT_EQ(powod("buyB"), "");

    // Stock bought before the plant: the plant's purchase enables processing at once.
    ASSERT_TRUE(ui.click("surowceMarketScript.buyB"));
    EXPECT_EQ(powod("processB"), "KUP ZAKŁAD W ULEPSZENIACH");
    ASSERT_TRUE(ui.click("upgradePanelScript.upgrButt[7]"));
    EXPECT_TRUE(ui.at("surowceMarketScript.processB").enabled());
    EXPECT_EQ(powod("processB"), "");
    EXPECT_EQ(powod("sellB"), "");
    ASSERT_TRUE(ui.click("surowceMarketScript.processB"));
    EXPECT_EQ(powod("processB"), "BRAK TOWARU");
    EXPECT_EQ(powod("sellB"), "BRAK TOWARU");
    ASSERT_TRUE(ui.click("surowceMarketScript.buyB"));
    EXPECT_EQ(powod("processB"), "ZAKŁADY ZAJĘTE");

    // Trading closes for the settlement, then for the break.
    test::run(game, 152);
    EXPECT_FALSE(ui.at("surowceMarketScript.buyB").enabled());
    EXPECT_EQ(powod("buyB"), "TRWA ROZLICZENIE");
    EXPECT_EQ(powod("sellB"), "TRWA ROZLICZENIE");
    test::run(game, 30);
    EXPECT_EQ(powod("buyB"), "PRZERWA W HANDLU");
}

// The sheets are the game's state, so a script opens and closes them as a tap does.
TEST(Screens, InvoiceListIsASheetOfTheGame) {
    Game game(test::testOptions());
    UiModel& ui = game.ui();
    EXPECT_FALSE(ui.at("zarzadFakturamiScript.fakturyPan").visible());
    ASSERT_TRUE(ui.click("zarzadFakturamiScript.fakturyB"));
    EXPECT_TRUE(ui.at("zarzadFakturamiScript.fakturyPan").visible());
    ASSERT_TRUE(ui.click("zarzadFakturamiScript.zamknijB"));
    EXPECT_FALSE(ui.at("zarzadFakturamiScript.fakturyPan").visible());
}

// The chosen chart mode is marked as a tab is; the line carries its window's price range.
TEST(Screens, ChartModeMarkAndPriceRange) {
    Game game(test::testOptions());
    UiModel& ui = game.ui();
    ASSERT_TRUE(ui.click("startPanelScript.newGameB"));
    EXPECT_EQ(ui.at("surowceMarketScript.wykres1B").picture(), "yel");
    EXPECT_EQ(ui.at("surowceMarketScript.wykres7B").picture(), "szar");
    ASSERT_TRUE(ui.click("surowceMarketScript.wykres7B"));
    EXPECT_EQ(ui.at("surowceMarketScript.wykres1B").picture(), "szar");
    EXPECT_EQ(ui.at("surowceMarketScript.wykres7B").picture(), "yel");
    ASSERT_TRUE(ui.click("surowceMarketScript.wykres1B"));
    test::run(game, 20);
    const Element& line = ui.at("wykresTest.LineRenderer");
    EXPECT_LE(line.minValue(), line.maxValue());
    EXPECT_EQ(game.components().market.minWykrT->text(), Culture::invariant().format(line.minValue(), "0.00"));
    EXPECT_EQ(game.components().market.maxWykrT->text(), Culture::invariant().format(line.maxValue(), "0.00"));
}

// A price the balance cannot pay is marked, and the mark follows the balance both ways.
TEST(Screens, UnaffordableUpgradePricesAreMarked) {
    Game game(test::testOptions());
    UiModel& ui = game.ui();
    ASSERT_TRUE(ui.click("startPanelScript.newGameB"));
    auto& kasa = game.components().kasa;
    const Element& cena = ui.at("upgradePanelScript.upgrPiecPowerCostT[0]");
    EXPECT_EQ(cena.color(), Color{});
    kasa.useCash(kasa.CashCountN() - 1, "");
    EXPECT_EQ(cena.color(), upgradePanelScript::kolorZaDrogo);
    kasa.addCash(10000, "");
    EXPECT_EQ(cena.color(), Color{});
}

}  // namespace
}  // namespace fab
