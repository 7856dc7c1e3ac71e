// The tier screen's compact view in the assembled game: the toggle, the full rows, building with
// the same cost as the full view, the sale invoice that pays, and the unlock from this view.
#include <gtest/gtest.h>

#include "game/Components.h"
#include "support/GameFixture.h"

namespace fab {
namespace {

// A row's key follows the dot and then the element in the row, as in "16.sztT".
const std::string L = "ProductionTiersScript.lista.";

struct Compact : ::testing::Test {
    // The flags are written straight into the data; the tests here do this before the list is
    // shown. With unlocked false the product is listed but locked.
    void reveal(std::initializer_list<int> ks, bool unlocked = true) {
        for (int k : ks) {
            d().prodRevealed[sz(k)] = true;
            d().prodUnlocked[sz(k)] = unlocked;
        }
    }
    // The tier screen on tier t, switched to the compact view.
    void show(int tier) {
        // The tier comes first, as the toggle takes over the tier the full view is showing.
        c().ekrany.tierPanShow(tier);
        ASSERT_TRUE(game->ui().toggle("ProductionTiersScript.widokT", true));
    }
    static std::size_t sz(int k) { return static_cast<std::size_t>(k); }
    Components& c() { return game->components(); }
    daneScript& d() { return c().dane; }
    ProductionTiersScript& v() { return c().prodTiers; }
    std::string text(const std::string& name) { return game->ui().at(name).text(); }
    // The keys in the order in which the rows stand on the screen.
    std::vector<std::string> keys() {
        std::vector<std::string> out;
        for (const auto& r : v().lista->rows()) out.push_back(r->key());
        return out;
    }

    std::unique_ptr<Game> game = std::make_unique<Game>(test::testOptions());
};

TEST_F(Compact, TheToggleSwitchesTheTierScreenToTheSameTierInFullRows) {
    reveal({16, 19});
    // drut (20) would come first by name; being locked, it must go behind 19 and 16.
    reveal({20}, false);
    reveal({42});  // tier 3
    d().prodGotoweSzt[16] = 3;
    c().ekrany.tierPanShow(1);
    EXPECT_FALSE(v().pokazany());
    ASSERT_TRUE(game->ui().toggle("ProductionTiersScript.widokT", true));
    EXPECT_TRUE(v().pokazany());
    // Unlocked first, each group by name.
    EXPECT_EQ(keys(), (std::vector<std::string>{"19", "16", "20"}));
    // Three rows of 320 make the height of 960.
    EXPECT_EQ(v().lista->size(), (Vec2{700, 960}));

    const std::string r = L + "16.";
    EXPECT_EQ(text(r + "nazwaT"), "śrubki ");
    EXPECT_EQ(game->ui().at(r + "obraz").picture(), "");  // no picture: the template's
    EXPECT_EQ(text(r + "cenaPan.cenaT"), game->culture().format(d().prodCena[16], "#.00"));
    EXPECT_EQ(text(r + "cenaPan.profitT"), "0.0 %");
    EXPECT_EQ(text(r + "sztT"), "3");
    EXPECT_EQ(text(r + "zbudowaneT"), "0");
    const auto& linie = game->ui().at(r + "skladniki").rows();
    // One line for each run of the same component and not for each step. ASSERT guards the checks
    // that follow.
    ASSERT_EQ(linie.size(), static_cast<std::size_t>(d().prodBuildStepsDistinct[16]));
    // The block grows with its content, 22 for a line.
    EXPECT_EQ(game->ui().at(r + "skladniki").size(), (Vec2{300, 22.0f * static_cast<float>(linie.size())}));
    EXPECT_FALSE(game->ui().at(r + "lockPan").visible());
    EXPECT_TRUE(game->ui().at(L + "20.lockPan").visible());
    // The price is that of the product's tier, here 1.
    EXPECT_EQ(text(L + "20.lockPan.cenaT"), game->culture().toString(d().tierUnlockPrice[1]));

    // Another tier tab: the view follows it.
    c().ekrany.tierPanShow(3);
    EXPECT_EQ(keys(), (std::vector<std::string>{"42"}));
    EXPECT_EQ(v().tierNum, 3);
    // Back to the full view.
    ASSERT_TRUE(game->ui().toggle("ProductionTiersScript.widokT", false));
    EXPECT_FALSE(v().pokazany());
    // The rows are dropped when the view is left, and built again the next time it is shown.
    EXPECT_TRUE(v().lista->rows().empty());
}

TEST_F(Compact, BuildingGathersTheCostAndCompletesAsTheFullViewDoes) {
    // zawór: steps 0, 0, 1
    reveal({34});
    // The stock covers exactly one unit: two of product 0 at 10 and one of product 1 at 7, which
    // comes to 27.
    d().prodGotoweSzt[0] = 2;
    d().towGotowyUsrCena[0] = 10;
    d().prodGotoweSzt[1] = 1;
    d().towGotowyUsrCena[1] = 7;
    show(1);
    const std::string b = L + "34.buildB";
    ASSERT_TRUE(game->ui().click(b));
    // The row's shadow is off for 0.2 s after each accepted click.
    EXPECT_FALSE(game->ui().at(L + "34").shadow());
    test::run(*game, 0.25);
    EXPECT_TRUE(game->ui().at(L + "34").shadow());
    // The second step uses up the last unit of product 0.
    game->ui().click(b);
    // The first three digits are what the recipe needs from this run. They stay at 2, although
    // both steps are already done.
    EXPECT_EQ(text(L + "34.skladniki[0].ileT").substr(0, 3), "002");
    EXPECT_EQ(text(L + "34.sztT"), "0");
    // The third click takes the last component. Until the delay is over, the unit is neither in
    // stock nor counted in the statistics.
    game->ui().click(b);
    EXPECT_EQ(d().prodGotoweSzt[34], 0);  // completes 0.3 s later
    test::run(*game, 0.35);
    EXPECT_EQ(d().prodGotoweSzt[34], 1);
    EXPECT_FLOAT_EQ(d().towGotowyUsrCena[34], 27);
    EXPECT_EQ(c().stats.ileProdBuild[34], 1);
    EXPECT_EQ(text(L + "34.zbudowaneT"), "1");
    EXPECT_EQ(text(L + "34.cenaPan.kosztT"), "27.00");

    // Nothing in stock: the button is disabled, a build call gives the message and no step.
    EXPECT_FALSE(game->ui().click(b));
    game->call("ProductionTiersScript.buildKlik", {Value(34)});
    EXPECT_TRUE(v().brakujeT->visible());
    EXPECT_EQ(text("ProductionTiersScript.brakujeT.tekst"), "BRAKUJE żelazo ");
    EXPECT_EQ(d().prodBuildStepsCompl[34], 0);
}

TEST_F(Compact, ASaleIsAProductSaleInvoiceAtBasePricesThatPays) {
    reveal({16, 19});
    d().prodGotoweSzt[16] = 1;
    d().prodGotoweSzt[19] = 1;
    d().prodCena[16] = 10;
    d().prodCena[19] = 15;
    // Different sale times, so that the invoice's due time shows which of them was used.
    d().prodCzasSell[16] = 40;
    d().prodCzasSell[19] = 20;
    show(1);
    c().chall.aktualnyChall = 4;  // "Sell 1 screws, nails."
    game->ui().click(L + "16.sellB");
    game->ui().click(L + "19.sellB");
    // The only unit of 19 is already on the list. This click must add neither a line nor its
    // price, and the value stays 10 + 15 = 25.
    game->ui().click(L + "19.sellB");  // none left
    EXPECT_TRUE(v().sellPan->visible());
    EXPECT_EQ(text("ProductionTiersScript.wartoscT"), "WARTOŚĆ: 25.00");
    // A line is the product and its price joined by a semicolon.
    EXPECT_EQ(v().listaSprzedanychT, (std::vector<std::string>{"16;10", "19;15"}));
    ASSERT_TRUE(game->ui().click("ProductionTiersScript.fakturaB"));
    const faktura f = c().zarzadFaktur.fak.back();
    EXPECT_EQ(f.typ, u'p');
    EXPECT_FLOAT_EQ(f.kwota, 25);
    // The longer of the two times, 40, and not their sum of 60.
    EXPECT_EQ(f.czas, 40);
    EXPECT_FALSE(v().sellPan->visible());
    EXPECT_EQ(v().ileNaSellLiscie, 0);
    // Two units went out, but the progress of this challenge reads 1.
    EXPECT_EQ(c().chall.aktualnyChallProgressInt[4], 1);

    // Read after the invoice is made, since making it pays nothing yet. 41.5 s then runs past the
    // due time of 40 s.
    const float before = c().kasa.kasa.get();
    test::run(*game, 41.5);
    EXPECT_FLOAT_EQ(c().kasa.kasa.get(), before + 25);
}

TEST_F(Compact, LeavingTheViewReturnsItsSaleListToStockAndANewGameEmptiesIt) {
    reveal({16});
    d().prodGotoweSzt[16] = 2;
    show(1);
    // Moves one of the two units from stock to the list, so a stock of 2 below means that it came
    // back.
    v().sellKlik(16);
    ASSERT_TRUE(game->ui().toggle("ProductionTiersScript.widokT", false));
    EXPECT_EQ(d().prodGotoweSzt[16], 2);
    EXPECT_TRUE(v().listaSprzedanych.empty());
    // And the full view's list, on switching to this one.
    c().tiers.expandKlik(16);
    c().tiers.sellKlik(16);
    // The two views keep separate lists. Switching must empty the one being left, or its units
    // would be missing from stock while the other view is used.
    ASSERT_TRUE(game->ui().toggle("ProductionTiersScript.widokT", true));
    EXPECT_EQ(d().prodGotoweSzt[16], 2);
    EXPECT_TRUE(c().tiers.listaSprzedanych.empty());

    // One unit is put on the list again, so the new game starts with the sale panel open.
    v().sellKlik(16);
    game->ui().click("startPanelScript.newGameB");
    EXPECT_TRUE(v().listaSprzedanych.empty());
    EXPECT_FALSE(v().sellPan->visible());
}

TEST_F(Compact, ALockedProductUnlocksAtItsOwnTiersPriceAndTheViewShowsIt) {
    reveal({20}, false);
    show(1);
    // On a locked row the build button opens the unlock dialog and gathers nothing.
    game->ui().click(L + "20.buildB");
    // The dialog belongs to the full view's component and is shared by both views.
    EXPECT_TRUE(c().tiers.unlockPan->visible());
    const int points = c().upg.PointsCountN();
    ASSERT_TRUE(game->ui().click("unlockProdScript.okB"));
    EXPECT_TRUE(d().prodUnlocked[20]);
    EXPECT_FALSE(game->ui().at(L + "20.lockPan").visible());
    // Unlocking this product also brings 3 points, counted from the number read before the dialog
    // was confirmed.
    EXPECT_EQ(c().upg.PointsCountN(), points + 3);
}

}  // namespace
}  // namespace fab
