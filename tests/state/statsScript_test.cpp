// The game clock with pause, the energy billing period, the counters, the statistics file and the
// screen resolution choice.
#include "state/statsScript.h"

#include <gtest/gtest.h>

#include <memory>

#include "facilities/EnergyScript.h"
#include "money/zarzadFakturamiScript.h"
#include "state/daneScript.h"
#include "nrbf/RecordCodec.h"
#include "support/GameRig.h"
#include "support/PlatformRig.h"
#include "ui/ekranyScript.h"

namespace fab {
namespace {

// Fixture with one rig at a time over storage that survives it; the energy period hook is replaced
// by a recorder of the game times it receives.
class StatsTest : public ::testing::Test {
protected:
    void SetUp() override { uruchom(); }
    void uruchom() {
        rig.reset();
        rig = std::make_unique<test::GameRig>(storage);
        // The hook belongs to the statsScript of the current rig, so it has to be set again after
        // each restart.
        rig->c.stats.naKoniecOkresuEnergii = [this](int t) { okresy.push_back(t); };
    }
    statsScript& s() { return rig->c.stats; }
    std::string etykieta() { return rig->c.ekrany.gameTime->text(); }
    // The game time the clock's file holds.
    int zapisanyCzas() {
        auto plik = storage->read("/st.dat");
        if (!plik) return -1;
        auto r = nrbf::decode<statsData>(*plik);
        return r ? r.value().s_gameTime : -1;
    }

    std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
    std::unique_ptr<test::GameRig> rig;
    std::vector<int> okresy;
};

TEST_F(StatsTest, ClockTicksEverySecondWritesTheFileAndTheLabel) {
    EXPECT_TRUE(storage->exists("/st.dat"));
    EXPECT_EQ(s().ileProdBuild, std::vector<int>(105, 0));
    EXPECT_EQ(s().ileRawKupioneSz, std::vector<int>(5, 0));
    // At 60 frames per second this is 57 frames; the next 0.05 s adds the three that complete the
    // first second. Until then the label is empty, while the file already holds 0.
    rig->run(0.95);
    EXPECT_EQ(s().gameTime, 0);
    EXPECT_EQ(etykieta(), "");
    EXPECT_EQ(zapisanyCzas(), 0);
    rig->run(0.05);
    EXPECT_EQ(s().gameTime, 1);
    EXPECT_EQ(etykieta(), "czas gry: 1");
    EXPECT_EQ(zapisanyCzas(), 1);
    rig->run(9);
    EXPECT_EQ(etykieta(), "czas gry: 10");
}

TEST_F(StatsTest, PauseStopsTheClockAndTheLabelUntilResumed) {
    rig->run(3);
    s().pauzuj();
    EXPECT_TRUE(s().pause);
    EXPECT_TRUE(s().odpauzujB->visible());
    rig->run(5);
    EXPECT_EQ(s().gameTime, 3);
    EXPECT_EQ(etykieta(), "czas gry: 3");
    // The file keeps the paused time too, so a restart during a pause would find 3 seconds.
    EXPECT_EQ(zapisanyCzas(), 3);
    s().odpauzuj();
    EXPECT_FALSE(s().odpauzujB->visible());
    rig->run(1);
    EXPECT_EQ(s().gameTime, 4);
}

TEST_F(StatsTest, EnergyPeriodEndsEveryHundredGameSecondsAndPauseDelaysIt) {
    rig->run(250);
    s().pauzuj();
    rig->run(40);
    s().odpauzuj();
    rig->run(60);
    // Game time ends at 250 + 60 = 310, which passes three period ends. The scheduler also counts
    // the 40 paused seconds and stands at 350.
    EXPECT_EQ(okresy, (std::vector<int>{100, 200, 300}));
    EXPECT_NEAR(rig->scheduler.now(), 350.0, 1e-6);

    struct Case {
        int t;
        float okres;
        bool koniec;
    };
    // The period ends when the time is a whole multiple of it: 150 is three times 50, while 101
    // leaves a remainder. Time 0 counts as an end, and a period of 0 has none.
    for (const auto& c : std::vector<Case>{{100, 100, true}, {0, 100, true}, {99, 100, false}, {101, 100, false},
                                           {1000, 100, true}, {150, 50, true}, {5, 0, false}})
        EXPECT_EQ(statsScript::koniecOkresuEnergii(c.t, c.okres), c.koniec) << c.t << " " << c.okres;
}

TEST_F(StatsTest, EnergyInvoiceTakesTheBillThenClosesThePeriod) {
    zarzadFakturamiScript& zarz = rig->c.zarzadFaktur;
    EnergyScript& ener = rig->c.energy;
    // Starts from an empty list and a known number, so the single invoice and its number come from
    // the call below.
    zarz.fak.clear();
    zarz.nastepnyNR = 41;
    ener.zuzycie = 50;
    ener.bill = 10;
    s().fakturaEnergii();
    ASSERT_EQ(zarz.fak.size(), 1u);
    const faktura& f = zarz.fak.back();
    // The bill is entered as a negative amount: a bill of 10 becomes -10.
    EXPECT_EQ(f.kwota, -10.0f);
    EXPECT_EQ(f.czas, 30);
    EXPECT_EQ(f.typ, u'e');
    // The counter is raised before it is used, so 41 leads to invoice number 42.
    EXPECT_EQ(f.nr, 42);
    EXPECT_FALSE(f.listaSprzedanychT.has_value());
    // Bill and consumption are cleared after the invoice has taken the amount, so the next period
    // starts from zero.
    EXPECT_EQ(ener.bill, 0.0f);
    EXPECT_EQ(ener.zuzycie, 0.0f);
}

TEST_F(StatsTest, CountersAreSavedAndSurviveARestart) {
    s().prodAdd(16);
    s().prodAdd(16);
    s().prodAdd(104);
    s().rawAdd(2);
    s().rawAdd(4);
    s().rawAdd(4);
    // Indexes outside the counters change nothing.
    s().prodAdd(105);
    s().prodAdd(-1);
    s().rawAdd(5);
    rig->run(7);
    uruchom();
    EXPECT_EQ(s().gameTime, 7);
    EXPECT_EQ(s().ileProdBuild[16], 2);
    EXPECT_EQ(s().ileProdBuild[104], 1);
    // The total counts each accepted purchase, one of material 2 and two of material 4; the
    // rejected index 5 adds nothing here either.
    EXPECT_EQ(s().ileRawKupione, 3);
    EXPECT_EQ(s().ileRawKupioneSz, (std::vector<int>{0, 0, 1, 0, 2}));
    EXPECT_EQ(s().ileProdBuild.size(), 105u);
    EXPECT_FALSE(s().dane.s_ileTierBuild.has_value());

    s().zeruj();
    EXPECT_EQ(s().gameTime, 0);
    EXPECT_EQ(s().ileProdBuild, std::vector<int>(105, 0));
    EXPECT_EQ(s().ileRawKupione, 0);
    // A restart after the reset shows that the zeros were stored and the old counters do not come
    // back.
    uruchom();
    EXPECT_EQ(s().ileRawKupioneSz, std::vector<int>(5, 0));
    rig->run(1);
    EXPECT_EQ(etykieta(), "czas gry: 1");
}

TEST(StatsResolution, ChoiceByHeightAndAspect) {
    struct Case {
        int w, h;
        int rw, rh;  // 0 x 0: no request
    };
    // The ratio is width divided by height. 1800 by 2000 gives 0.9 and a square request; 1300 by
    // 2000 gives 0.65 and 720 x 1080. Narrower screens keep the width of 720 and get a taller
    // picture.
    for (const auto& c : std::vector<Case>{
             {1080, 1900, 0, 0},    // not taller than 1900 px: native
             {1900, 1900, 0, 0},
             {2100, 2000, 0, 0},    // wider than tall
             {2000, 2000, 1000, 1000},
             {1800, 2000, 1000, 1000},
             {1500, 2000, 720, 960},    // exactly 0.75
             {1300, 2000, 720, 1080},
             {2000, 3000, 720, 960},    // 2/3 as a float lies above 0.6666
             {1250, 2000, 720, 1152},   // exactly 0.625
             {1200, 2000, 720, 1152},   // 0.6 as a float lies above 0.6 in double precision
             {1190, 2000, 720, 1280},
             {1080, 2400, 720, 1280},
         }) {
        test::PlatformRig rig(std::make_shared<MemoryStorage>(), c.w, c.h);
        // The constructor alone makes the request, so start() is not needed. Each case gets its
        // own rig, so a request from the previous one cannot linger.
        statsScript s(rig.p);
        const auto& r = rig.screen.requested();
        if (c.rw == 0) {
            EXPECT_FALSE(r.has_value()) << c.w << "x" << c.h;
        } else {
            ASSERT_TRUE(r.has_value()) << c.w << "x" << c.h;
            EXPECT_EQ(r->width, c.rw) << c.w << "x" << c.h;
            EXPECT_EQ(r->height, c.rh) << c.w << "x" << c.h;
            EXPECT_EQ(r->refreshRate, 59);
        }
    }
}

}  // namespace
}  // namespace fab
