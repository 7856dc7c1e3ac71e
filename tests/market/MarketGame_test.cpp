// The market in the assembled game: its start-up, its bound controls and its registry names.
#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace fab {
namespace {

TEST(MarketGame, StartsWithTradingOpenAndTheTableFilled) {
    Game g(test::testOptions());
    EXPECT_EQ(g.get("surowceMarketScript.czySesja"), Value(true));
    EXPECT_EQ(g.get("surowceMarketScript.nazwaT[0]"), g.get("daneScript.prodNazwa[0]"));
    EXPECT_EQ(g.get("surowceMarketScript.cenaT[3]"), Value("17.60"));
    EXPECT_EQ(g.get("surowceMarketScript.stanT[3]"), Value("0"));
    EXPECT_EQ(g.get("surowceMarketScript.ceny[0]"), Value(Array{Value(11.2f)}));
    EXPECT_EQ(g.get("surowceMarketScript.czasSesjiMax"), Value(150));
    for (int i = 0; i < 4; ++i) g.advance(0.25);
    EXPECT_EQ(g.get("surowceMarketScript.czasSesjiT"), Value("Do zakończenia sesji: 149"));
    EXPECT_TRUE(g.storage().exists("/kur.dat"));
}

TEST(MarketGame, ControlsAndOperationsReachTheMarket) {
    Game g(test::testOptions());
    ASSERT_TRUE(g.ui().click("surowceMarketScript.tabela[2]"));
    EXPECT_EQ(g.get("surowceMarketScript.ktoryProdAct"), Value(2));
    EXPECT_EQ(g.get("surowceMarketScript.prodNazNaListwie"), g.get("daneScript.prodNazwa[2]"));
    EXPECT_FALSE(g.ui().click("surowceMarketScript.sellB"));  // nothing in stock yet

    ASSERT_TRUE(g.ui().click("surowceMarketScript.buyB"));
    EXPECT_EQ(g.get("surowceMarketScript.stanT[2]"), Value("1"));
    EXPECT_EQ(g.get("surowceMarketScript.sredniaCenaT[2]"), Value("12.80"));
    EXPECT_EQ(g.get("cashScript.cRawB"), Value(12.8f));
    EXPECT_EQ(g.get("surowceMarketScript.sellB"), Value(true));

    ASSERT_TRUE(g.ui().click("surowceMarketScript.sellB"));
    EXPECT_EQ(g.get("surowceMarketScript.listaSprzedanychT"), Value(Array{Value("2;12.8;12.8;0.00")}));
    EXPECT_EQ(g.get("surowceMarketScript.faktOtwarta"), Value(true));

    g.call("surowceMarketScript.kupujTow", {Value(5)});
    EXPECT_EQ(g.get("surowceMarketScript.stanT[5]"), Value("1"));
    EXPECT_THROW(g.call("surowceMarketScript.clickWProd", {Value(11)}), ArgumentError);

    ASSERT_TRUE(g.ui().click("surowceMarketScript.wykres3B"));
    EXPECT_EQ(g.get("surowceMarketScript.trybWykresu"), Value(3));
    EXPECT_EQ(g.call("surowceMarketScript.przeliczDoWykresu", {Value(0), Value(1)}),
              Value(Array{Value(Array{Value(0.0f), Value(150.0f)})}));
    EXPECT_EQ(g.get("wykresTest.LineRenderer"), Value(Array{Value(Array{Value(0.0f), Value(150.0f)})}));
}

}  // namespace
}  // namespace fab
