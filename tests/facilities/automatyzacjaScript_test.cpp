// The automation in the assembled game: buying, processing and building on their own cycles.
#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace fab {
namespace {

struct Automat : ::testing::Test {
    Game g{test::testOptions()};
    Components& c() { return g.components(); }
    automatyzacjaScript& a() { return c().automat; }
    upgradeOptionsScript& o() { return c().upgOpt; }
    std::string stan(const char* wsk) { return g.get(std::string("automatyzacjaScript.wskOff") + wsk).asString(); }
    void kup(int upgrade) { ASSERT_TRUE(g.ui().click("upgradePanelScript.upgrButt[" + std::to_string(upgrade) + "]")); }
    void ustawKase(float k) {
        c().kasa.kasa = k;
        c().kasa.kasaUpd();
    }
    // Upgrade 0 bought, raw buying switched on and good 2 permitted.
    void kupowanie() {
        kup(0);
        o().RawBuyActive = true;
        o().RawBuyProdActive[2] = true;
        o().save();
        a().go(0);
    }
};

TEST_F(Automat, TheBuyingStartCheckDecidesWhatTaskZeroShows) {
    EXPECT_EQ(stan("RB"), "N/A");
    EXPECT_EQ(a().corWar0(), "n/a");
    kup(0);
    EXPECT_EQ(a().corWar0(), "off");
    EXPECT_EQ(stan("RB"), "OFF");
    o().RawBuyActive = true;
    EXPECT_EQ(a().corWar0(), "idle");
    o().RawBuyProdActive[2] = true;
    ustawKase(static_cast<float>(o().RawOdIlu));  // equal is not above
    EXPECT_EQ(a().corWar0(), "no money");
    a().go(0);
    EXPECT_EQ(stan("RB"), "IDLE");
    EXPECT_FALSE(a().dziala(0));
    ustawKase(150);
    c().market.czySesja = false;
    EXPECT_EQ(a().corWar0(), "sesja");
    c().market.czySesja = true;
    EXPECT_EQ(a().corWar0(), "gotowy");
    a().go(0);
    EXPECT_EQ(stan("RB"), "");
    EXPECT_TRUE(a().wskRB->visible());
    EXPECT_TRUE(a().dziala(0));
}

TEST_F(Automat, BuysOneUnitACycleWhileCashIsAboveTheThreshold) {
    kupowanie();
    const float cena = c().dane.towDrugCena[2];
    // Room for two purchases above the threshold.
    o().RawOdIlu = static_cast<int>(c().kasa.CashCountN() - 1.5f * cena - 2.0f);
    EXPECT_FLOAT_EQ(a().czasCyklu(0), 30.0f);
    // Calling go again while the cycle runs starts no second cycle.
    a().go(0);
    a().go(0);
    test::run(g, 29.9);
    EXPECT_EQ(c().dane.towDrugIle[2], 0);
    test::run(g, 0.2);
    EXPECT_EQ(c().dane.towDrugIle[2], 1);
    test::run(g, 30);
    EXPECT_EQ(c().dane.towDrugIle[2], 2);
    EXPECT_LE(c().kasa.CashCountN(), static_cast<float>(o().RawOdIlu));
    // The cycle goes on but buys nothing more.
    test::run(g, 60);
    EXPECT_EQ(c().dane.towDrugIle[2], 2);
    EXPECT_TRUE(a().dziala(0));
    EXPECT_EQ(c().stats.ileRawKupione, 0);  // market goods are not raw materials
}

TEST_F(Automat, TheOptionsSwitchKeepsBuyingOffAcrossSessions) {
    kupowanie();
    ASSERT_TRUE(g.ui().click("upgradePanelScript.upgrOptB[0]"));
    ASSERT_TRUE(g.ui().toggle("upgradeOptionsScript.rawBuyActiveToggle", false));
    EXPECT_EQ(stan("RB"), "OFF");
    EXPECT_FALSE(a().dziala(0));
    ASSERT_TRUE(g.ui().click("upgradeOptionsScript.okButt"));
    // Through a settlement, a break and the next session's opening.
    test::run(g, 215);
    EXPECT_EQ(stan("RB"), "OFF");
    EXPECT_EQ(c().dane.towDrugIle[2], 0);
    ASSERT_TRUE(g.ui().click("upgradePanelScript.upgrOptB[0]"));
    ASSERT_TRUE(g.ui().toggle("upgradeOptionsScript.rawBuyActiveToggle", true));
    EXPECT_TRUE(a().dziala(0));
    EXPECT_EQ(stan("RB"), "");
}

TEST_F(Automat, AThresholdLoweredOnThePanelStartsTheWaitingBuyerOnOk) {
    ustawKase(90);
    kupowanie();
    EXPECT_EQ(stan("RB"), "IDLE");
    ASSERT_TRUE(g.ui().click("upgradePanelScript.upgrOptB[0]"));
    o().plusMinusOpt(-20);
    ASSERT_TRUE(g.ui().click("upgradeOptionsScript.okButt"));
    EXPECT_TRUE(a().dziala(0));
    EXPECT_EQ(stan("RB"), "");
    // Raised above the balance again, the buyer waits.
    ASSERT_TRUE(g.ui().click("upgradePanelScript.upgrOptB[0]"));
    o().plusMinusOpt(20);
    ASSERT_TRUE(g.ui().click("upgradeOptionsScript.okButt"));
    EXPECT_FALSE(a().dziala(0));
    EXPECT_EQ(stan("RB"), "IDLE");
}

TEST_F(Automat, TheSettlementIdlesTheBuyerAndTheNextSessionRestartsIt) {
    kupowanie();
    test::run(g, 151);
    EXPECT_EQ(stan("RB"), "IDLE");
    EXPECT_FALSE(a().dziala(0));
    test::run(g, 60);
    EXPECT_TRUE(a().dziala(0));
}

TEST_F(Automat, AResumeRestartsOnlyTheCyclesThatWereRunning) {
    kupowanie();
    test::run(g, 3);
    const float f = a().wskRB->fill();
    c().stats.pauzuj();
    EXPECT_FLOAT_EQ(a().coprog[0], f);
    EXPECT_FALSE(a().dziala(0));
    test::run(g, 100);
    c().stats.odpauzuj();
    EXPECT_TRUE(a().dziala(0));
    EXPECT_FLOAT_EQ(a().coprog[0], 0.0f);
    test::run(g, 30.0 - f * 30.0 - 0.1);
    EXPECT_EQ(c().dane.towDrugIle[2], 0);
    test::run(g, 0.2);
    EXPECT_EQ(c().dane.towDrugIle[2], 1);

    // A task that was off stays off through a pause; so does one that was never bought.
    a().stop(0);
    c().stats.pauzuj();
    c().stats.odpauzuj();
    EXPECT_FALSE(a().dziala(0));
    EXPECT_FALSE(a().dziala(1));
    EXPECT_EQ(stan("RB"), "OFF");
    EXPECT_EQ(stan("RP"), "N/A");
    test::run(g, 60);
    EXPECT_EQ(c().dane.towDrugIle[2], 1);
}

TEST_F(Automat, ASecondPauseBeforeTheResumeKeepsTheRunningCycle) {
    kupowanie();
    test::run(g, 3);
    const float f = a().wskRB->fill();
    // Tapping a second invoice while the first one has paused the game pauses again.
    c().stats.pauzuj();
    c().stats.pauzuj();
    EXPECT_FLOAT_EQ(a().coprog[0], f);
    c().stats.odpauzuj();
    EXPECT_TRUE(a().dziala(0));
    test::run(g, 30.0 - f * 30.0 + 0.1);
    EXPECT_EQ(c().dane.towDrugIle[2], 1);
}

TEST_F(Automat, ANewGameTakesTheUpgradesAndWithThemTheRunningTasks) {
    kupowanie();
    test::run(g, 10);
    ASSERT_TRUE(a().dziala(0));
    c().startPanel.newGameClick();
    EXPECT_FALSE(a().dziala(0));
    EXPECT_EQ(stan("RB"), "N/A");
    test::run(g, 60);
    EXPECT_EQ(c().dane.towDrugIle[2], 0);
}

TEST_F(Automat, ProcessingSendsPermittedStockToAFreePlantWhileCashIsAboveTheThreshold) {
    kup(7);  // plant 0
    kup(1);
    EXPECT_EQ(stan("RP"), "OFF");
    o().RawProcessActive = true;
    o().RawProcessProdActive[3] = true;
    ustawKase(150);
    EXPECT_EQ(a().wybierzPrzerob(), 99);
    // No stock at all: the task shows that it has nothing to do, and cycles on.
    a().go(1);
    EXPECT_EQ(stan("RP"), "IDLE");
    EXPECT_TRUE(a().dziala(1));
    c().dane.towDrugIle[3] = 2;
    c().dane.towDrugIle[4] = 5;  // in stock but not permitted
    c().dane.towDrugUsrCena[3] = 4;
    EXPECT_EQ(a().wybierzPrzerob(), 3);
    test::run(g, 30.1);
    EXPECT_EQ(c().dane.towDrugIle[3], 1);
    EXPECT_EQ(c().dane.pieceStatus[0], "working");
    EXPECT_EQ(c().dane.pieceProd[0], 3);
    ASSERT_LT(c().piece.czasJednostki(0, 3), 29.0f);  // the plant is free again at the next cycle end
    // The threshold is a cash balance: equal to it is not above it, and the stock waits.
    o().RawProcessOdIlu = static_cast<int>(c().kasa.CashCountN()) + 1;
    test::run(g, 60);
    EXPECT_EQ(c().dane.towDrugIle[3], 1);
    EXPECT_EQ(stan("RP"), "IDLE");
    EXPECT_TRUE(a().dziala(1));  // it keeps cycling and takes the next chance
    o().RawProcessOdIlu = 100;
    ustawKase(150);
    test::run(g, 30);
    // The last unit goes too.
    EXPECT_EQ(c().dane.towDrugIle[3], 0);
    EXPECT_EQ(c().dane.towDrugIle[4], 5);
    EXPECT_EQ(stan("RP"), "");
}

TEST_F(Automat, BuildingTakesOneStepOfAPermittedProductWhoseNextComponentIsInStock) {
    const int produkt = 16;
    ASSERT_EQ(c().dane.prodTier[produkt], 1);
    const int skladnik = c().dane.prod[produkt].skladniki[0];
    c().dane.prodUnlocked[produkt] = true;
    c().dane.prodUnlocked[27] = true;
    o().BuildProdActive[produkt] = true;
    o().BuildProdActive[27] = true;  // permitted from the tier-1 list, built by the tier-2 task
    auto lista = a().wybierzBuild(1);
    EXPECT_EQ(lista[0], 999);
    c().dane.prodGotoweSzt[static_cast<std::size_t>(skladnik)] = 1;
    lista = a().wybierzBuild(1);
    EXPECT_EQ(lista[0], produkt);
    EXPECT_EQ(lista[1], 999);
    EXPECT_EQ(lista.size(), 100U);

    kup(2);
    EXPECT_EQ(stan("T1B"), "OFF");
    // The tier-1 building upgrade's value is build steps per second: 0.01 at level 1.
    EXPECT_FLOAT_EQ(a().czasCyklu(2), 100.0f);
    o().BuildActive[0] = true;
    a().go(2);
    EXPECT_EQ(stan("T1B"), "");
    test::run(g, 99.9);
    EXPECT_EQ(c().dane.prodBuildStepsCompl[produkt], 0);
    test::run(g, 0.2);
    // One step of the tier screen's own building: the component is used up.
    EXPECT_EQ(c().dane.prodBuildStepsCompl[produkt], 1);
    EXPECT_EQ(c().dane.prodGotoweSzt[static_cast<std::size_t>(skladnik)], 0);
    test::run(g, 100);
    EXPECT_EQ(c().dane.prodBuildStepsCompl[produkt], 1);
    EXPECT_EQ(stan("T1B"), "IDLE");
}

TEST_F(Automat, CycleTimesComeFromTheUpgradeLevels) {
    struct Przypadek {
        int upgrade, poziom;
        float czas;
    };
    for (const auto& p : {Przypadek{0, 0, 0}, Przypadek{0, 2, 26.6f}, Przypadek{1, 20, 0.5f}, Przypadek{2, 20, 1 / 0.88f},
                          Przypadek{3, 1, 5}, Przypadek{3, 20, 1 / 1.82f}}) {
        c().upg.currUpgrLev[static_cast<std::size_t>(p.upgrade)] = p.poziom;
        EXPECT_NEAR(a().czasCyklu(p.upgrade), p.czas, 1e-4) << p.upgrade << " at " << p.poziom;
    }
}

}  // namespace
}  // namespace fab
