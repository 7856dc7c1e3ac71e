// The market in the assembled game: its start-up, its bound controls and its registry names.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "support/GameFixture.h"

namespace fab {
namespace {

// Drives the assembled game by string paths: get reads a field or a widget's text, click presses a
// control and reports whether it took, and call runs an operation with arguments. Each test builds
// its own Game, so nothing carries over between them. A purchase or sale flows from the button
// into stock, cash and the sale list, and from that list into the market invoice. No time passes
// between the clicks, so prices hold still unless a test advances the game.
TEST(MarketGame, StartsWithTradingOpenAndTheTableFilled) {
    Game g(test::testOptions());
    EXPECT_EQ(g.get("surowceMarketScript.czySesja"), Value(true));
    EXPECT_EQ(g.get("surowceMarketScript.nazwaT[0]"), g.get("daneScript.prodNazwa[0]"));
    EXPECT_EQ(g.get("surowceMarketScript.cenaT[3]"), Value("17.60"));
    EXPECT_EQ(g.get("surowceMarketScript.stanT[3]"), Value("0"));
    EXPECT_EQ(g.get("surowceMarketScript.ceny[0]"), Value(Array{Value(11.2f)}));
    EXPECT_EQ(g.get("surowceMarketScript.czasSesjiMax"), Value(150));
    // Four quarter-second frames make one second, so the session countdown goes from 150 to 149.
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
    // The fields are the good, its average purchase price, the sale price and the gain: bought and
    // sold at 12.8, good 2 gains 0.00.
    EXPECT_EQ(g.get("surowceMarketScript.listaSprzedanychT"), Value(Array{Value("2;12.8;12.8;0.00")}));
    EXPECT_EQ(g.get("surowceMarketScript.faktOtwarta"), Value(true));

    g.call("surowceMarketScript.kupujTow", {Value(5)});
    EXPECT_EQ(g.get("surowceMarketScript.stanT[5]"), Value("1"));
    EXPECT_THROW(g.call("surowceMarketScript.clickWProd", {Value(11)}), ArgumentError);

    // No price step has run, so the history holds one value. Its lowest and highest values are
    // equal, and such a flat window is drawn at half the chart's height of 300, at 150.
    ASSERT_TRUE(g.ui().click("surowceMarketScript.wykres3B"));
    EXPECT_EQ(g.get("surowceMarketScript.trybWykresu"), Value(3));
    EXPECT_EQ(g.call("surowceMarketScript.przeliczDoWykresu", {Value(0), Value(1)}),
              Value(Array{Value(Array{Value(0.0f), Value(150.0f)})}));
    EXPECT_EQ(g.get("wykresTest.LineRenderer"), Value(Array{Value(Array{Value(0.0f), Value(150.0f)})}));
}

TEST(MarketGame, NewGameLeavesTheMarketAndItsSaleListAsTheyWere) {
    Game g(test::testOptions());
    test::run(g, 20);
    ASSERT_TRUE(g.ui().click("surowceMarketScript.tabela[1]"));
    ASSERT_TRUE(g.ui().click("surowceMarketScript.buyB"));
    ASSERT_TRUE(g.ui().click("surowceMarketScript.sellB"));
    const char* pola[] = {"ceny", "ceny3", "ceny7", "kursOtw", "czasSesji", "listaSprzedanychT",
                          "wartoscNaPodsum", "faktOtwarta"};
    // Taken after the sale, so the list holds one entry; with an empty list the comparison after
    // the new game would prove little.
    std::vector<Value> przed;
    for (const char* pole : pola) przed.push_back(g.get(std::string("surowceMarketScript.") + pole));
    const Value ceny = g.get("daneScript.towDrugCena");
    const Value trend = g.get("daneScript.towDrugCenaTrend");

    g.call("startPanelScript.newGameClick", {});
    for (std::size_t i = 0; i < std::size(pola); ++i)
        EXPECT_EQ(g.get(std::string("surowceMarketScript.") + pola[i]), przed[i]) << pola[i];
    EXPECT_EQ(g.get("daneScript.towDrugCena"), ceny);
    EXPECT_EQ(g.get("daneScript.towDrugCenaTrend"), trend);
    auto fakturyM = [&g] {
        Array m;
        const Value fak = g.get("zarzadFakturamiScript.fak");
        for (const Value& f : fak.asArray())
            if (f.find("typ")->asString() == "m") m.push_back(f);
        return m;
    };
    // The new game drops the market invoice while the sale list and the open flag stay, so the
    // next sale has to create an invoice that holds both entries.
    EXPECT_TRUE(fakturyM().empty());

    // The sale list of before the new game continues into the next market invoice.
    ASSERT_TRUE(g.ui().click("surowceMarketScript.buyB"));
    ASSERT_TRUE(g.ui().click("surowceMarketScript.sellB"));
    EXPECT_EQ(g.get("surowceMarketScript.listaSprzedanychT").asArray().size(), 2u);
    const Array m = fakturyM();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].find("listaSprzedanychT")->asArray().size(), 2u);
}

}  // namespace
}  // namespace fab
