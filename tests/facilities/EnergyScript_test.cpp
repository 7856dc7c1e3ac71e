/*
 * Checks the energy meter by driving a PlantWorld: plants are started, simulated time is run, and
 * then the meter's numbers and its three texts are read. Working plants raise the rate and the
 * consumption, and the bill follows the consumption at 0.2 a unit. Tests that need the saved file
 * hold the MemoryStorage themselves, so that they can read /en.dat directly or hand it to a second
 * world. Saving needs simulated time to pass, so run comes before a check of new file contents.
 */
#include "facilities/EnergyScript.h"

#include <gtest/gtest.h>

#include "support/PlantWorld.h"
#include "nrbf/SaveFile.h"

namespace fab {
namespace {

using test::PlantWorld;

TEST(Energia, AFreshMeterShowsZeroesAndWritesItsFile) {
    auto storage = std::make_shared<MemoryStorage>();
    PlantWorld w(storage);
    EXPECT_EQ(w.energy.zuzycieT->text(), ".000");
    EXPECT_EQ(w.energy.currentT->text(), ".000");
    EXPECT_EQ(w.energy.billT->text(), ".00");
    EXPECT_TRUE(storage->exists("/en.dat"));
    w.run(10);
    EXPECT_EQ(w.energy.zuzycie, 0.0f);
}

TEST(Energia, RateFollowsThePowerLevelOfTheWorkingPlants) {
    PlantWorld w;
    w.plant(0, 0);
    w.plant(1, 2);
    w.plant(2, 10);
    w.piece.piecStart(0, 0, 0.0f);
    w.run(0.5);
    EXPECT_NEAR(w.energy.current, 0.1f, 1e-5);
    EXPECT_EQ(w.energy.currentT->text(), ".100");
    w.piece.piecStart(1, 0, 0.0f);
    w.run(0.5);
    EXPECT_NEAR(w.energy.current, 0.1f + 0.12816f, 1e-4);
    w.piece.piecStart(2, 0, 0.0f);
    w.run(0.5);
    // The rate is the sum over working plants: 0.1 + 0.12816 + 0.75311 = 0.98127, shown as .981
    // with no leading zero.
    EXPECT_NEAR(w.energy.current, 0.1f + 0.12816f + 0.75311f, 1e-4);
    EXPECT_EQ(w.energy.currentT->text(), ".981");

    // During a pause the rate stays, the consumption does not grow.
    w.piece.pause();
    // Taken after the pause, so the exact comparison below covers paused time only.
    const float zuz = w.energy.zuzycie;
    w.run(5);
    EXPECT_NEAR(w.energy.current, 0.98127f, 1e-4);
    EXPECT_EQ(w.energy.zuzycie, zuz);
}

// The working plants report every frame; the meter shows their sum once, after the last.
TEST(Energia, EveryFrameEndsWithTheMeterShowingAllThePlantsReports) {
    PlantWorld w;
    for (int i = 0; i < 3; ++i) {
        w.plant(i, 0);
        w.piece.piecStart(i, i, 0.0f);
    }
    for (int frame = 0; frame < 90; ++frame) {
        w.run(1.0 / 60);
        const std::string shown = w.energy.zuzycieT->text() + "|" + w.energy.billT->text();
        // Redrawing from the current values must change nothing; a text drawn before the last
        // plant's report would differ here.
        w.energy.wyswietlanieUpdate();
        ASSERT_EQ(shown, w.energy.zuzycieT->text() + "|" + w.energy.billT->text()) << "frame " << frame;
    }
    // Without any consumption the texts would match in every frame and prove nothing.
    EXPECT_GT(w.energy.zuzycie, 0.0f);
}

TEST(Energia, OneUnitAtLevelZeroBillsAboutTwoEighty) {
    PlantWorld w;
    w.plant(0, 0);
    w.piece.piecStart(0, 0, 0.0f);
    w.run(14.1);
    EXPECT_EQ(w.energy.zuzycieT->text(), "13.986");
    // 13.986 * 0.2 = 2.7972, shown as 2.80.
    EXPECT_EQ(w.energy.billT->text(), "2.80");
    EXPECT_NEAR(w.energy.bill, 2.8f, 0.01f);
}

// The meter is saved with the plants' progress, once a second.
TEST(Energia, PeriodEndClearsTheMeterAndTheNextProgressStepSavesIt) {
    auto storage = std::make_shared<MemoryStorage>();
    PlantWorld w(storage);
    // Consumption is fed in directly with no plant working, so the run adds nothing and the saved
    // value can be compared exactly.
    w.energy.zuzycieCalc(12.5f);
    EXPECT_EQ(w.energy.billT->text(), "2.50");
    w.run(1);
    energyData zapis;
    Log log;
    ASSERT_EQ(nrbf::loadRecord(*storage, log, "/en.dat", zapis), nrbf::LoadStatus::Loaded);
    EXPECT_EQ(zapis.s_zuzycie, 12.5f);

    w.energy.koniecOkresu();
    EXPECT_EQ(w.energy.zuzycie, 0.0f);
    EXPECT_EQ(w.energy.bill, 0.0f);
    EXPECT_EQ(w.energy.zuzycieT->text(), ".000");
    ASSERT_EQ(nrbf::loadRecord(*storage, log, "/en.dat", zapis), nrbf::LoadStatus::Loaded);
    EXPECT_EQ(zapis.s_zuzycie, 12.5f);  // not saved by the period end itself
    w.run(1);
    ASSERT_EQ(nrbf::loadRecord(*storage, log, "/en.dat", zapis), nrbf::LoadStatus::Loaded);
    EXPECT_EQ(zapis.s_zuzycie, 0.0f);
}

TEST(Energia, TheSavedConsumptionCarriesOverARestart) {
    auto storage = std::make_shared<MemoryStorage>();
    {
        // The inner scope destroys the first world before the second opens; only the storage
        // carries over.
        PlantWorld w(storage);
        w.energy.zuzycieCalc(5.0f);
        w.run(1);
    }
    PlantWorld w(storage);
    EXPECT_EQ(w.energy.zuzycie, 5.0f);
    EXPECT_EQ(w.energy.billT->text(), "1.00");
}

}  // namespace
}  // namespace fab
