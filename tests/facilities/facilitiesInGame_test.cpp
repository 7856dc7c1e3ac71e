// Plants and the energy meter in the assembled game: the market starts plants, the clock bills the meter.
#include <gtest/gtest.h>

#include <string>

#include "support/GameFixture.h"

namespace fab {
namespace {

// Collects the invoices whose "typ" is "e". The result holds copies of what the game reported at
// the time of the call, so a test has to call this again after running the clock.
std::vector<Value> fakturyEnergii(const Game& g) {
    std::vector<Value> e;
    // The list gets a name of its own so that it outlives the loop; iterating over the array of a
    // temporary could leave dangling references.
    const Value fak = g.get("zarzadFakturamiScript.fak");
    for (const Value& f : fak.asArray())
        if (f.find("typ")->asString() == "e") e.push_back(f);
    return e;
}

TEST(OkresEnergii, TheClockBillsTheMeterEveryPeriodAndClosesIt) {
    Game g(test::testOptions());
    // The consumption goes straight onto the meter, so no plant has to run and the billed amount
    // is exact.
    g.call("EnergyScript.zuzycieCalc", {Value(10.0f)});
    test::run(g, 99.5);
    EXPECT_TRUE(fakturyEnergii(g).empty());
    EXPECT_EQ(g.get("EnergyScript.zuzycie"), Value(10.0f));

    test::run(g, 1);
    auto e = fakturyEnergii(g);
    ASSERT_EQ(e.size(), 1u);
    // 10 units at a price of 0.2 come to 2.0, and the invoice carries the amount as a negative
    // number.
    EXPECT_EQ(*e[0].find("kwota"), Value(-2.0f));
    // Raised at second 100 with 30 s to run; the invoice routine may already have counted the
    // second it was raised in.
    EXPECT_GE(e[0].find("czas")->asInt(), 29);
    EXPECT_LE(e[0].find("czas")->asInt(), 30);
    EXPECT_EQ(g.get("EnergyScript.zuzycie"), Value(0.0f));
    EXPECT_EQ(g.ui().at("EnergyScript.billT").text(), ".00");

    // A period without consumption still gets its invoice, of 0.
    test::run(g, 100);
    e = fakturyEnergii(g);
    ASSERT_FALSE(e.empty());
    bool zero = false;
    // Searches the whole list for a zero amount, so the test depends neither on the order of
    // invoices nor on whether the first one is still listed.
    for (const Value& f : e) zero = zero || f.find("kwota")->asDouble() == 0.0;
    EXPECT_TRUE(zero);
}

TEST(OkresEnergii, APlantBoughtAndStartedInTheGameFeedsTheMeter) {
    Game g(test::testOptions());
    EXPECT_TRUE(g.ui().click("upgradePanelScript.upgrButt[7]"));
    EXPECT_EQ(g.get("daneScript.pieceStatus[0]"), Value("idle"));
    // The arguments are the plant, the good and the unit's purchase cost. Good 4 takes 6 s at the
    // first power level, so a run of 6.1 s just covers it.
    g.call("pieceScript.piecStart", {Value(0), Value(4), Value(1.0f)});
    test::run(g, 6.1);
    EXPECT_EQ(g.get("daneScript.pieceStatus[0]"), Value("idle"));
    EXPECT_EQ(g.get("daneScript.prodGotoweSzt[4]"), Value(1));
    // The meter follows the bar, whose easing ends at 1 - 2^-10 and not at 1. A unit of energy 6
    // therefore adds 6 * 1023 / 1024 = 5.994.
    EXPECT_NEAR(g.get("EnergyScript.zuzycie").asDouble(), 6.0 * (1 - 1.0 / 1024), 1e-3);
}

}  // namespace
}  // namespace fab

namespace fab {
namespace {

// Plant 0 is not bought here, so the search has to pass over it and settle on plant 1.
TEST(PiecWGrze, TheMarketsProcessButtonStartsTheLowestIdlePlant) {
    Game g(test::testOptions());
    g.ui().click("startPanelScript.newGameB");
    EXPECT_FALSE(g.ui().at("pieceScript.pieceIm[0]").visible());
    EXPECT_EQ(g.ui().at("pieceScript.pieceT[1]").text(), "n/a");
    ASSERT_TRUE(g.ui().click("upgradePanelScript.upgrButt[9]"));  // plant 1 becomes available
    EXPECT_EQ(g.ui().at("pieceScript.pieceT[1]").text(), "idle");
    EXPECT_EQ(g.ui().at("upgradePanelScript.upgrPiecPowerCostT[1]").text(), "20");

    // The process button needs stock as well as an idle plant, so one unit of good 4 is selected
    // and bought first.
    g.call("surowceMarketScript.clickWProd", {Value(4)});
    g.call("surowceMarketScript.kupujTow", {});
    ASSERT_EQ(g.get("daneScript.towDrugIle[4]"), Value(1));
    ASSERT_TRUE(g.ui().click("surowceMarketScript.processB"));
    EXPECT_EQ(g.get("daneScript.pieceStatus[1]"), Value("working"));
    EXPECT_EQ(g.ui().at("pieceScript.pieceT[1]").text(), "plastik ");
    EXPECT_TRUE(g.ui().at("pieceScript.pieceIm[1]").visible());
    // No stock is left and the only plant is busy.
    EXPECT_FALSE(g.ui().at("surowceMarketScript.processB").enabled());

    test::run(g, 6.1);
    EXPECT_EQ(g.get("daneScript.prodGotoweSzt[4]"), Value(1));
    EXPECT_EQ(g.get("daneScript.pieceStatus[1]"), Value("idle"));
    EXPECT_EQ(g.get("daneScript.prodFirst[4]"), Value(true));
    EXPECT_EQ(g.get("upgradePanelScript.upgrPiecPowerLvlT[1]"), Value("LVL. 1"));
    EXPECT_EQ(g.get("EnergyScript.zuzycieT"), Value("5.994"));
}

TEST(PiecWGrze, WithAllSixPlantsWorkingTheMarketFindsNone) {
    Game g(test::testOptions());
    g.ui().click("startPanelScript.newGameB");
    // The plants' power upgrades sit at every second index: 7 for plant 0, 9 for plant 1, up to 17
    // for plant 5.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(g.ui().click("upgradePanelScript.upgrButt[" + std::to_string(7 + 2 * i) + "]"));
    g.call("surowceMarketScript.clickWProd", {Value(10)});
    // Seven units for six plants leave one in stock at the end. The button is then disabled
    // because no plant is idle, not because the stock ran out.
    for (int i = 0; i < 7; ++i) g.call("surowceMarketScript.kupujTow", {});
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(g.call("surowceMarketScript.wybierzPiec", {}), Value(i));
        ASSERT_TRUE(g.ui().click("surowceMarketScript.processB"));
    }
    for (int i = 0; i < 6; ++i) EXPECT_EQ(g.get("daneScript.pieceStatus[" + std::to_string(i) + "]"), Value("working"));
    // 99 is the answer for "no idle plant"; it lies outside the plant indices 0 to 5.
    EXPECT_EQ(g.call("surowceMarketScript.wybierzPiec", {}), Value(99));
    EXPECT_FALSE(g.ui().at("surowceMarketScript.processB").enabled());
    // Six plants at level 1 use 0.1 each.
    test::run(g, 0.5);
    EXPECT_EQ(g.get("EnergyScript.currentT"), Value(".600"));
}

}  // namespace
}  // namespace fab

namespace fab {
namespace {

TEST(PiecWGrze, ANewGameLeavesAWorkingPlantAndTheMeterAlone) {
    Game g(test::testOptions());
    ASSERT_TRUE(g.ui().click("upgradePanelScript.upgrButt[7]"));
    // Good 0 takes 14 s, long enough for the new game to arrive in the middle of the unit.
    g.call("pieceScript.piecStart", {Value(0), Value(0), Value(1.0f)});
    test::run(g, 5);
    const Value zuzycie = g.get("EnergyScript.zuzycie");
    ASSERT_GT(zuzycie.asDouble(), 1.0);

    g.ui().click("startPanelScript.newGameB");
    // The new game resets the level but not the plant's status, so level and status disagree until
    // the upgrade is bought again.
    EXPECT_EQ(g.get("upgradePanelScript.currUpgrLev[7]"), Value(0));
    EXPECT_EQ(g.get("daneScript.pieceStatus[0]"), Value("working"));
    EXPECT_EQ(g.get("EnergyScript.zuzycie"), zuzycie);
    // Buying the plant's first power level again does not take its unit away.
    ASSERT_TRUE(g.ui().click("upgradePanelScript.upgrButt[7]"));
    EXPECT_EQ(g.get("daneScript.pieceStatus[0]"), Value("working"));

    // 5 s before the new game and 9.1 s after it make 14.1 s, just past the unit's 14 s. The reset
    // has neither restarted nor slowed the unit.
    test::run(g, 9.1);
    EXPECT_EQ(g.get("daneScript.prodGotoweSzt[0]"), Value(1));
    EXPECT_EQ(g.get("daneScript.pieceStatus[0]"), Value("idle"));
    EXPECT_NEAR(g.get("EnergyScript.zuzycie").asDouble(), 14.0 * (1 - 1.0 / 1024), 1e-3);
}

TEST(PiecWGrze, TheClocksPauseHoldsAPlantAndItsResumeFinishesTheUnit) {
    Game g(test::testOptions());
    ASSERT_TRUE(g.ui().click("upgradePanelScript.upgrButt[7]"));
    g.call("pieceScript.piecStart", {Value(0), Value(4), Value(0.0f)});
    test::run(g, 3);
    g.call("statsScript.pauzuj", {});
    // Both values are taken after the pause and before the wait, so any movement during the 30 s
    // would show.
    const Value bar = g.get("pieceScript.pieceIm[0]");
    const Value zuzycie = g.get("EnergyScript.zuzycie");
    test::run(g, 30);
    EXPECT_EQ(g.get("pieceScript.pieceIm[0]"), bar);
    EXPECT_EQ(g.get("EnergyScript.zuzycie"), zuzycie);
    EXPECT_EQ(g.get("daneScript.prodGotoweSzt[4]"), Value(0));

    g.call("statsScript.odpauzuj", {});
    // The rest is counted from the eased bar, not from the time spent. Halfway through the 6 s the
    // bar stands near 0.97, so the unit ends about 0.2 s after the resume and 3.1 s is ample.
    test::run(g, 3.1);
    EXPECT_EQ(g.get("daneScript.prodGotoweSzt[4]"), Value(1));
    // The bar eases from where it stood to the same end as a unit that never paused.
    const double f = bar.asDouble();
    EXPECT_NEAR(g.get("EnergyScript.zuzycie").asDouble(), 6.0 * (f + (1 - f) * (1 - 1.0 / 1024)), 1e-3);
}

}  // namespace
}  // namespace fab
