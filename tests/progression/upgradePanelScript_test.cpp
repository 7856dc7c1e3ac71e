/*
 * Checks the upgrade tables, the masked integer that holds the points, and the panel that sells
 * levels for cash. A purchase takes the price at the current level, charges it cut to a whole
 * number, raises the level and refreshes the labels. Tests that set currUpgrLev directly skip that
 * path, so they call odsw() when they need labels or buttons to match before the next purchase.
 * The restart tests share one storage between two worlds, which shows that levels and points pass
 * through the file.
 */
#include "progression/upgradePanelScript.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/PlantWorld.h"

namespace fab {
namespace {

using test::PlantWorld;

// Values cover levels 0 to 20, so there are 21, while prices cover the steps between them, so
// there are 20. The price at index 19 buys level 20, and nothing is for sale beyond it.
TEST(Tabele, EveryUpgradeHasItsValueAndPriceTable) {
    std::vector<upgradeData> d;
    szykujUpgradeDane(d);
    ASSERT_EQ(d.size(), 24u);
    for (const auto& u : d) {
        EXPECT_EQ(u.upgWart.size(), 21u);
        EXPECT_EQ(u.upgCena.size(), 20u);
    }
    // Here k picks the upgrade and l the level. At level 20 cena is not compared, because the
    // price table ends at index 19.
    struct Punkt {
        int k, l;
        float wart, cena;
    };
    for (const Punkt& c : {Punkt{0, 2, 26.6f, 12}, Punkt{1, 20, 0.5f, 250}, Punkt{2, 19, 0.8f, 250},
                           Punkt{3, 1, 0.2f, 7}, Punkt{4, 1, 15, 11.5f}, Punkt{5, 10, 480, 0}, Punkt{6, 20, 0.54f, 250},
                           Punkt{11, 2, 9.3f, 30}, Punkt{18, 10, -0.27f, 0}, Punkt{17, 11, 0, 0},
                           Punkt{19, 1, 16, 20}, Punkt{20, 0, 0, 20}, Punkt{21, 9, 1, 120}, Punkt{22, 9, 1, 130},
                           Punkt{23, 9, 1, 140}}) {
        const auto k = static_cast<std::size_t>(c.k), l = static_cast<std::size_t>(c.l);
        EXPECT_FLOAT_EQ(d[k].upgWart[l], c.wart) << c.k << " " << c.l;
        if (l < 20) {
            EXPECT_FLOAT_EQ(d[k].upgCena[l], c.cena) << c.k << " " << c.l;
        }
    }
}

// The values include zero, a negative and the largest int, since the masked form has to differ
// from the plain bits for each of them and still give the number back exactly.
TEST(SafeInt, HoldsThePlainNumberOnlyInMaskedForm) {
    SafeInt s(1234, 10);
    for (int v : {0, 1, 10, -7, 123456, 2147483647}) {
        s = v;
        EXPECT_EQ(s.get(), v);
        EXPECT_NE(s.maskedBits(), static_cast<std::uint32_t>(v));
    }
    // Adding 0 keeps the number at 10 but must still change the stored bits, so an unchanged value
    // cannot be recognised by unchanged bits.
    s = 10;
    const auto before = s.maskedBits();
    s += 0;
    EXPECT_NE(s.maskedBits(), before);  // every write stores a fresh form
    s += 5;
    s -= 2;
    EXPECT_EQ(s.get(), 13);
    EXPECT_TRUE(s > 12 && s < 14 && s == 13);
}

// Level 0 shows the value at index 0 as current, the value at index 1 as next and the price at
// index 0. The six plants have separate power and efficiency labels, each starting at a price of
// 10.
TEST(Upgrady, NewGameShowsLevelZeroWithFirstPricesAndValues) {
    PlantWorld w;
    const char* teraz[] = {"0", "0", "0", "0"};
    const char* dalej[] = {"30", "30", "0.01", "0.2"};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(w.upg.lvlT[r]->text(), "0");
        EXPECT_EQ(w.upg.upgCostT[r]->text(), "UPGRADE 3");
        EXPECT_EQ(w.upg.daneT[r]->text(), teraz[r]);
        EXPECT_EQ(w.upg.daneTnext[r]->text(), dalej[r]);
    }
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(w.upg.upgrPiecPowerLvlT[j]->text(), "LVL. 0");
        EXPECT_EQ(w.upg.upgrPiecEffcLvlT[j]->text(), "LVL. 0");
        EXPECT_EQ(w.upg.upgrPiecPowerCostT[j]->text(), "10");
        EXPECT_EQ(w.upg.upgrPiecEffcCostT[j]->text(), "10");
    }
    EXPECT_EQ(w.upg.upgrPointsT->text(), "10");
}

TEST(Upgrady, ABuyChargesTheTruncatedPriceAndRaisesTheLevel) {
    PlantWorld w;
    const float kasa = w.cash.CashCountN();
    w.upg.upgrklik(0);
    EXPECT_EQ(w.upg.currUpgrLev[0], 1);
    EXPECT_FLOAT_EQ(w.cash.CashCountN(), kasa - 3);
    EXPECT_EQ(w.upg.upgCostT[0]->text(), "UPGRADE 7");
    EXPECT_EQ(w.upg.daneT[0]->text(), "30");
    EXPECT_EQ(w.upg.daneTnext[0]->text(), "26.6");

    w.upg.currUpgrLev[4] = 1;  // price 11.5 charges 11
    w.upg.upgrklik(4);
    EXPECT_FLOAT_EQ(w.cash.CashCountN(), kasa - 3 - 11);
    EXPECT_EQ(w.upg.currUpgrLev[4], 2);
    EXPECT_FLOAT_EQ(w.cash.cTot, 14);
}

// Level 19 is the last that can still be raised, at 250. After that both the price and the next
// value read MAX and the button is disabled.
TEST(Upgrady, TheTopLevelShowsMaxAndCannotBeBought) {
    PlantWorld w;
    w.upg.currUpgrLev[1] = 19;
    w.upg.odsw();
    EXPECT_EQ(w.upg.upgCostT[1]->text(), "UPGRADE 250");
    w.upg.upgrklik(1);
    EXPECT_EQ(w.upg.currUpgrLev[1], 20);
    EXPECT_EQ(w.upg.upgCostT[1]->text(), "MAX");
    EXPECT_EQ(w.upg.daneT[1]->text(), "0.5");
    EXPECT_EQ(w.upg.daneTnext[1]->text(), "MAX");
    EXPECT_FALSE(w.upg.upgrButt[1]->enabled());
    EXPECT_FALSE(w.ui.click("upgradePanelScript.upgrButt[1]"));

    const float kasa = w.cash.CashCountN();
    // Calling the method directly goes round the disabled button, so upgrklik has to refuse the
    // purchase itself and leave the cash alone.
    w.upg.upgrklik(1);
    EXPECT_EQ(w.upg.currUpgrLev[1], 20);
    EXPECT_EQ(w.cash.CashCountN(), kasa);

    // Plant power and efficiency stop at level 10, where their tables end.
    w.upg.currUpgrLev[9] = 9;
    // Power upgrades start at 7 and alternate with efficiency, so plant j has power at 7 + 2j and
    // efficiency at 8 + 2j. Index 9 is therefore the power of plant 1, and index 10 its
    // efficiency.
    w.upg.upgrklik(9);
    EXPECT_EQ(w.upg.upgrPiecPowerLvlT[1]->text(), "LVL. 10");
    EXPECT_EQ(w.upg.upgrPiecPowerCostT[1]->text(), "MAX");
    w.upg.upgrklik(9);
    w.upg.currUpgrLev[10] = 10;
    w.upg.odsw();
    w.upg.upgrklik(10);
    EXPECT_EQ(w.upg.currUpgrLev[9], 10);
    EXPECT_EQ(w.upg.currUpgrLev[10], 10);
    EXPECT_EQ(w.upg.upgrPiecEffcCostT[1]->text(), "MAX");
    EXPECT_FALSE(w.upg.upgrButt[10]->enabled());
    // Index 8 is the efficiency of plant 0, still at level 0; a neighbour reaching its top must
    // not disable it.
    EXPECT_TRUE(w.upg.upgrButt[8]->enabled());
}

TEST(Upgrady, FirstPowerLevelMakesThePlantAvailable) {
    PlantWorld w;
    EXPECT_EQ(w.dane.pieceStatus[3], "n/a");
    w.upg.upgrklik(14);  // efficiency changes no status
    EXPECT_EQ(w.dane.pieceStatus[3], "n/a");
    // Index 13 is 7 + 2 * 3, the power of plant 3. Its first level turns "n/a" into "idle" and
    // sets the speed to 10; the second only changes the speed to 9.3.
    w.upg.upgrklik(13);
    EXPECT_EQ(w.dane.pieceStatus[3], "idle");
    EXPECT_EQ(w.piece.pieceT[3]->text(), "idle");
    EXPECT_FLOAT_EQ(w.dane.pieceSpeed[3], 10);
    EXPECT_EQ(w.upg.upgrPiecPowerLvlT[3]->text(), "LVL. 1");
    EXPECT_EQ(w.upg.upgrPiecPowerCostT[3]->text(), "20");
    w.upg.upgrklik(13);
    EXPECT_FLOAT_EQ(w.dane.pieceSpeed[3], 9.3f);
    EXPECT_EQ(w.dane.pieceStatus[3], "idle");
    EXPECT_EQ(w.dane.pieceStatus[2], "n/a");
}

// zeruj() puts the levels back to 0 but leaves the plants as they are. The next power purchase is
// then a first level again, and it may turn only an unavailable plant idle; overwriting "working"
// would lose the unit in progress.
TEST(Upgrady, ANewGameKeepsAWorkingPlantsUnitWhenItsPowerIsBoughtAgain) {
    PlantWorld w;
    w.plant(0, 0);
    w.piece.piecStart(0, 0, 0.0f);
    w.run(2);
    w.upg.zeruj();
    EXPECT_EQ(w.upg.currUpgrLev[7], 0);
    EXPECT_EQ(w.dane.pieceStatus[0], "working");
    w.upg.upgrklik(7);
    EXPECT_EQ(w.dane.pieceStatus[0], "working");
    w.run(12.1);
    EXPECT_EQ(w.dane.prodGotoweSzt[0], 1);
    EXPECT_EQ(w.dane.pieceStatus[0], "idle");
}

// No save is called here, so every change has to write itself. The points run 10 + 25 - 3 = 32,
// buyPoints adds 1 to make 33, and the cash purchase of upgrade 2 takes none of them.
TEST(Upgrady, PointsAndLevelsAreSavedAtOnceAndRestored) {
    auto storage = std::make_shared<MemoryStorage>();
    {
        PlantWorld w(storage);
        EXPECT_EQ(w.upg.PointsCountN(), 10);
        w.upg.add(25);
        w.upg.use(3);
        w.upg.buyPoints();
        w.upg.upgrklik(2);
        EXPECT_EQ(w.upg.upgrPointsT->text(), "33");
        EXPECT_NE(w.upg.upgrPoints.maskedBits(), 33u);
    }
    PlantWorld w(storage);
    EXPECT_EQ(w.upg.PointsCountN(), 33);
    EXPECT_EQ(w.upg.currUpgrLev[2], 1);
    EXPECT_EQ(w.upg.dane.s_upgrPoints, 33);
}

// Each stored level is clamped to its own upgrade's range: 25 becomes 20, -3 becomes 0, and 14 at
// index 7 becomes 10 because plant power ends there. The 16 absent entries start at 0, so later
// code can index all 24.
TEST(Upgrady, ARecordFromElsewhereIsFittedToTheTables) {
    auto storage = std::make_shared<MemoryStorage>();
    daneUpg obcy;
    obcy.s_currUpgrLev = std::vector<std::int32_t>{5, 25, -3, 1, 0, 0, 0, 14};
    obcy.s_upgrPoints = 4;
    std::vector<std::uint8_t> buf;
    Log log;
    ASSERT_TRUE(nrbf::saveRecord(*storage, log, "/upg.dat", obcy, buf));
    PlantWorld w(storage);
    ASSERT_EQ(w.upg.currUpgrLev.size(), 24u);
    EXPECT_EQ(w.upg.currUpgrLev[0], 5);
    EXPECT_EQ(w.upg.currUpgrLev[1], 20);
    EXPECT_EQ(w.upg.currUpgrLev[2], 0);
    EXPECT_EQ(w.upg.currUpgrLev[7], 10);
    EXPECT_EQ(w.upg.currUpgrLev[23], 0);
    EXPECT_EQ(w.upg.PointsCountN(), 4);
}

}  // namespace
}  // namespace fab
