/*
 * Checks a plant's processing of one unit, from piecStart to the finished good, in a small world
 * of data, energy meter and plants without the rest of the game. A start marks the plant as
 * working and sets its bar moving; when the unit's time is up, the good is counted, its cost is
 * averaged in and the plant turns idle. The bar's fill ties the parts together: the meter is fed
 * from it, a pause stores it and a restart continues from the saved progress. The restart tests
 * build a second world on the storage of the first, which has to be gone by then.
 */
#include "facilities/pieceScript.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/PlantWorld.h"

namespace fab {
namespace {

using test::PlantWorld;

// The bar's eased end value: the energy reported over a fresh unit is Z times this.
const float kKoniec = 1.0f - std::pow(2.0f, -10.0f);

// One row of the table: the plant's power and efficiency levels and the good, then the time and
// energy expected for one unit.
struct Przypadek {
    int power, efficiency, good;
    float seconds, energy;
};

class Czas : public ::testing::TestWithParam<Przypadek> {};

TEST_P(Czas, UnitTakesItsTimeAndReportsItsEnergy) {
    const Przypadek c = GetParam();
    PlantWorld w;
    w.plant(0, c.power, c.efficiency);
    EXPECT_NEAR(w.piece.czasJednostki(0, c.good), c.seconds, 0.005);
    EXPECT_NEAR(w.piece.energiaJednostki(0, c.good), c.energy, 0.05);

    const float z0 = w.energy.zuzycie;
    w.piece.piecStart(0, c.good, 1.5f);
    EXPECT_EQ(w.dane.pieceStatus[0], "working");
    EXPECT_EQ(w.piece.pieceT[0]->text(), w.dane.prodNazwa[static_cast<std::size_t>(c.good)]);
    // Stops 0.05 s before the expected end; the next run of 0.1 s crosses it. This is why the time
    // itself is checked to 0.005 s above.
    w.run(c.seconds - 0.05);
    EXPECT_EQ(w.dane.prodGotoweSzt[static_cast<std::size_t>(c.good)], 0);
    EXPECT_EQ(w.dane.pieceStatus[0], "working");
    w.run(0.1);
    EXPECT_EQ(w.dane.prodGotoweSzt[static_cast<std::size_t>(c.good)], 1);
    EXPECT_EQ(w.dane.pieceStatus[0], "idle");
    EXPECT_EQ(w.piece.pieceT[0]->text(), "idle");
    EXPECT_FALSE(w.piece.pieceIm[0]->visible());

    // The table's energies are rounded, so the exact value for the unit is taken from the plant
    // and used in the two checks below.
    const float z = w.piece.totalZuz[0];
    EXPECT_NEAR(z, c.energy, 0.05);
    // The meter and the cost use different amounts. For a unit of 14 the meter gains 14 * 1023 /
    // 1024 = 13.986, while the cost counts the full 14: 14 * 0.2 + 1.5 = 4.3.
    EXPECT_NEAR(w.energy.zuzycie - z0, z * kKoniec, 1e-3);
    // The unit cost is the energy at the meter's price plus the purchase cost.
    EXPECT_FLOAT_EQ(w.dane.towGotowyUsrCena[static_cast<std::size_t>(c.good)], z * 0.2f + 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Poziomy, Czas,
                         ::testing::Values(Przypadek{0, 0, 0, 14.0f, 14.0f},     // level 0 = level 1
                                           Przypadek{1, 0, 0, 14.0f, 14.0f},
                                           Przypadek{2, 0, 0, 11.8666f, 15.208f},
                                           Przypadek{2, 3, 0, 11.8666f, 13.839f},  // 9 % less energy
                                           Przypadek{10, 0, 0, 3.8656f, 29.112f},
                                           Przypadek{10, 0, 4, 0.9504f, 7.157f},
                                           Przypadek{0, 0, 4, 6.0f, 6.0f}));

TEST(Piec, FirstUnitOfAnEntryRevealsItOnceAndAveragesTheCost) {
    PlantWorld w;
    w.plant(0, 0);
    w.piece.piecStart(0, 4, 1.0f);
    w.run(6.1);
    EXPECT_TRUE(w.dane.prodFirst[4]);
    EXPECT_TRUE(w.dane.prodRevealed[4]);
    // Kept in a local because the second unit overwrites the stored average.
    const float pierwszy = w.dane.towGotowyUsrCena[4];
    EXPECT_FLOAT_EQ(pierwszy, 6.0f * 0.2f + 1.0f);

    w.dane.prodRevealed[4] = false;  // a second unit does not reveal again
    w.piece.piecStart(0, 4, 3.0f);
    w.run(6.1);
    EXPECT_FALSE(w.dane.prodRevealed[4]);
    EXPECT_EQ(w.dane.prodGotoweSzt[4], 2);
    // The first unit cost 2.2 and the second costs 6 * 0.2 + 3 = 4.2, so the average is 3.2.
    EXPECT_FLOAT_EQ(w.dane.towGotowyUsrCena[4], (6.0f * 0.2f + 3.0f + pierwszy) / 2);
}

TEST(Piec, PauseHoldsTheBarAndEnergyAndResumeContinuesFromTheBar) {
    PlantWorld w;
    w.plant(0, 0);
    const float z0 = w.energy.zuzycie;
    w.piece.piecStart(0, 0, 0.0f);
    w.run(5);
    w.piece.pause();
    const float fill = w.piece.pieceIm[0]->fill();
    const float zuz = w.energy.zuzycie;
    EXPECT_GT(fill, 0.5f);
    EXPECT_FLOAT_EQ(w.piece.coprog[0], fill);

    w.run(60);
    EXPECT_EQ(w.piece.pieceIm[0]->fill(), fill);
    EXPECT_EQ(w.energy.zuzycie, zuz);
    EXPECT_EQ(w.dane.pieceStatus[0], "working");
    EXPECT_EQ(w.dane.prodGotoweSzt[0], 0);

    w.piece.unPause();
    EXPECT_EQ(w.piece.coprog[0], 0.0f);
    // The bar eases out, so after 5 s it stands near 0.92 and only about 1.2 s of the 14 s remain,
    // not 9 s.
    const double reszta = (1 - fill) * 14.0;
    // A single frame is enough to show whether the bar jumps back to empty on resume.
    w.run(1.0 / 60);
    EXPECT_GE(w.piece.pieceIm[0]->fill(), fill);
    w.run(reszta - 0.1);
    EXPECT_EQ(w.dane.prodGotoweSzt[0], 0);
    w.run(0.15);
    EXPECT_EQ(w.dane.prodGotoweSzt[0], 1);
    // The paused unit reports and costs what an unpaused one does.
    EXPECT_NEAR(w.energy.zuzycie - z0, 14.0f * kKoniec, 0.02f);
    EXPECT_FLOAT_EQ(w.dane.towGotowyUsrCena[0], 14.0f * 0.2f);
}

TEST(Piec, ResumeWithoutAPauseDoesNotRunTheUnitTwice) {
    PlantWorld w;
    w.plant(0, 0);
    w.piece.piecStart(0, 4, 0.0f);
    w.run(2);
    // If this started a second pass from the beginning, that pass would end at 8 s. The first
    // check is at 6.1 s, and the 10 s wait after it would expose the extra unit.
    w.piece.unPause();
    w.run(4.1);
    EXPECT_EQ(w.dane.prodGotoweSzt[4], 1);
    w.run(10);
    EXPECT_EQ(w.dane.prodGotoweSzt[4], 1);
}

TEST(Piec, RestartResumesTheSavedUnitFromItsProgress) {
    auto storage = std::make_shared<MemoryStorage>();
    float zuzPrzed = 0;
    {
        // The inner scope destroys this world before the second one loads from the same storage.
        PlantWorld w(storage);
        w.plant(2, 0);
        w.piece.piecStart(2, 0, 2.0f);
        w.run(3);
        // The game stops with the plant's saved progress at 0.4.
        w.dane.pieceProgres[2] = 0.4f;
        // Saved at once and the world is not run again, so no periodic save can replace 0.4 with
        // the bar's real fill.
        w.dane.savePiece();
        zuzPrzed = w.energy.zuzycie;
    }
    PlantWorld w(storage);
    EXPECT_EQ(w.dane.pieceStatus[2], "working");
    EXPECT_EQ(w.piece.pieceT[2]->text(), w.dane.prodNazwa[0]);
    EXPECT_TRUE(w.piece.pieceIm[2]->visible());
    EXPECT_FLOAT_EQ(w.piece.pieceIm[2]->fill(), 0.4f);
    const float zuz = w.energy.zuzycie;
    EXPECT_EQ(zuz, zuzPrzed);
    w.run(1.0 / 60);
    EXPECT_NEAR(w.piece.pieceIm[2]->fill(), 0.4f, 0.01f);

    // 60 % of the 14 s unit is left.
    w.run(8.4 - 1.0 / 60 - 0.05);
    EXPECT_EQ(w.dane.prodGotoweSzt[0], 0);
    w.run(0.1);
    EXPECT_EQ(w.dane.prodGotoweSzt[0], 1);
    EXPECT_EQ(w.dane.pieceStatus[2], "idle");
    // Only the rest of the unit is reported after the restart; the cost is the whole unit's.
    EXPECT_NEAR(w.energy.zuzycie - zuz, 14.0f * 0.6f * kKoniec, 1e-3);
    // The cost is 2.8 for energy and 2.0 for the purchase, so the purchase cost given to piecStart
    // has to survive the restart as well.
    EXPECT_FLOAT_EQ(w.dane.towGotowyUsrCena[0], 14.0f * 0.2f + 2.0f);
}

TEST(Piec, ProgressIsSavedEverySecondAndAStartForgetsTheLastUnits) {
    auto storage = std::make_shared<MemoryStorage>();
    {
        PlantWorld w(storage);
        w.plant(0, 0);
        w.piece.piecStart(0, 4, 0.0f);
        w.run(6.1);  // finished; the hidden bar keeps its last fill, which the routine stores
        w.run(1);
        EXPECT_GT(w.dane.pieceProgres[0], 0.99f);
        // The start has to clear the stored progress. If the value above 0.99 stayed, the next
        // world would finish this new unit within about 0.14 s.
        w.piece.piecStart(0, 0, 0.0f);  // the game stops before the next progress save
    }
    PlantWorld w(storage);
    EXPECT_EQ(w.dane.pieceStatus[0], "working");
    w.run(13.9);
    EXPECT_EQ(w.dane.prodGotoweSzt[0], 0);  // the new unit starts from the beginning
    w.run(0.2);
    EXPECT_EQ(w.dane.prodGotoweSzt[0], 1);
}

TEST(Piec, OnlyTheElevenMarketGoodsAreProcessed) {
    auto storage = std::make_shared<MemoryStorage>();
    {
        PlantWorld w(storage);
        w.plant(0, 0);
        w.plant(1, 0);
        // Entries 11 to 14 have no processing time, entries from 16 on are products.
        w.dane.pieceStatus[0] = "working";
        w.dane.pieceProd[0] = 12;
        w.dane.pieceStatus[1] = "working";
        w.dane.pieceProd[1] = 50;
        w.dane.savePiece();
    }
    PlantWorld w(storage);
    // Loading turns both plants back to idle instead of resuming a unit that has no processing
    // time.
    for (std::size_t i : {0u, 1u}) {
        EXPECT_EQ(w.dane.pieceStatus[i], "idle") << i;
        EXPECT_EQ(w.piece.pieceT[i]->text(), "idle") << i;
    }
    w.piece.piecStart(0, 13, 1.0f);
    EXPECT_EQ(w.dane.pieceStatus[0], "idle");
    // Longer than the 14 s of the slowest unit in the table above, so a unit started by mistake
    // would have time to show.
    w.run(30);
    EXPECT_EQ(w.dane.prodGotoweSzt[13], 0);
    EXPECT_EQ(w.energy.zuzycie, 0.0f);
}

}  // namespace
}  // namespace fab
