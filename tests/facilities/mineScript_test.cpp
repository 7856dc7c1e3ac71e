// The mines in the assembled game: built and switched from the market, delivering on their cycles.
#include <gtest/gtest.h>

#include "nrbf/RecordCodec.h"
#include "support/GameFixture.h"

namespace fab {
namespace {

// Runs each test on a whole game over in-memory storage. The fixture holds the storage apart from
// the game, so what one game has written is there for the next one after restart().
struct Kopalnie : ::testing::Test {
    // Has to be declared before g: members are initialised in declaration order, and g's
    // initialiser passes this pointer on.
    std::shared_ptr<MemoryStorage> pliki = std::make_shared<MemoryStorage>();
    std::unique_ptr<Game> g = std::make_unique<Game>(test::testOptions(pliki));

    Components& c() { return g->components(); }
    int stan(int k) { return c().dane.towDrugIle[static_cast<std::size_t>(k)]; }
    float wypelnienie(int i) { return c().mine.wskIm[static_cast<std::size_t>(i)]->fill(); }
    std::string napis(int i) { return g->get("mineScript.wskT[" + std::to_string(i) + "]").asString(); }
    // Buys one level for good k and leaves k selected in the market, which is what przelacz() then
    // acts on. A failed ASSERT here ends only this helper, not the calling test.
    void zbuduj(int k) {
        c().market.clickWProd(k);
        ASSERT_TRUE(g->ui().click("surowceMarketScript.buildMineB"));
    }
    void przelacz() { ASSERT_TRUE(g->ui().click("surowceMarketScript.mineToggleB")); }
    void restart() {
        // The old game is destroyed before the new one is built. With the assignment alone, both
        // would exist on the same storage while the new one loads.
        g.reset();
        g = std::make_unique<Game>(test::testOptions(pliki));
    }
};

TEST_F(Kopalnie, ANewGameShowsNoMinesAndSellsLevelsOnlyForGoodsZeroAndOne) {
    EXPECT_EQ(napis(0), "N/A");
    EXPECT_EQ(napis(1), "N/A");
    for (int k : {0, 1}) {
        c().market.clickWProd(k);
        EXPECT_TRUE(g->get("surowceMarketScript.buildMineB").asBool()) << k;
        EXPECT_FALSE(g->get("surowceMarketScript.mineToggleB").asBool()) << k;
    }
    for (int k : {2, 10}) {
        c().market.clickWProd(k);
        EXPECT_FALSE(g->get("surowceMarketScript.buildMineB").asBool()) << k;
        EXPECT_FALSE(g->get("surowceMarketScript.mineToggleB").asBool()) << k;
    }
    // A level-0 mine switched on has no cycle to run: it shows "N/A" and time goes on.
    c().dane.mineAct[0] = true;
    c().mine.go(0);
    EXPECT_FALSE(c().mine.dziala(0));
    test::run(*g, 1);
    EXPECT_EQ(napis(0), "N/A");
    EXPECT_EQ(stan(0), 0);
}

TEST_F(Kopalnie, TheMarketShowsTheSelectedGoodsMineLevelAndTheNextLevelsPrice) {
    // poziomy is the number of levels to buy before the check, not the level reached.
    struct Przypadek {
        int towar, poziomy;
        const char* poziom;
        const char* przycisk;
    };
    // The rows share one game and build on each other, so their order matters: good 1 gets four
    // levels in the third row and one more in the fourth, which brings it to level 5.
    for (const auto& p : {Przypadek{0, 0, "KOPALNIA: BRAK", "BUDUJ POZ. 1 · 2.80"},
                          Przypadek{0, 1, "KOPALNIA: POZ. 1 Z 5", "BUDUJ POZ. 2 · 2.80"},
                          Przypadek{1, 4, "KOPALNIA: POZ. 4 Z 5", "BUDUJ POZ. 5 · 3.60"},
                          Przypadek{1, 1, "KOPALNIA: POZ. 5 Z 5", "POZ. MAKS."},
                          Przypadek{2, 0, "KOPALNIA: NIEDOSTĘPNA", "BUDUJ"}}) {
        c().market.clickWProd(p.towar);
        for (int i = 0; i < p.poziomy; ++i) ASSERT_TRUE(g->ui().click("surowceMarketScript.buildMineB"));
        EXPECT_EQ(g->ui().at("surowceMarketScript.poziomKopalniT").text(), p.poziom) << p.towar;
        EXPECT_EQ(g->ui().at("surowceMarketScript.buildMineB").text(), p.przycisk) << p.towar;
    }
}

TEST_F(Kopalnie, LevelOneDeliversEveryTwentySecondsAtItsCost) {
    zbuduj(0);
    // The price of building goes to cRawP, while the cost of each delivered unit goes to cRawM.
    EXPECT_FLOAT_EQ(c().kasa.cRawP, 2.8f);
    EXPECT_EQ(g->get("surowceMarketScript.buttMineStatText"), Value("Shut Down"));
    EXPECT_TRUE(c().mine.dziala(0));
    test::run(*g, 19.9);
    EXPECT_EQ(stan(0), 0);
    test::run(*g, 0.2);
    EXPECT_EQ(stan(0), 1);
    EXPECT_FLOAT_EQ(c().kasa.cRawM, 8.0f);
    EXPECT_FLOAT_EQ(c().dane.towDrugUsrCena[0], 8.0f);
    EXPECT_EQ(c().market.stanT[0]->text(), "1");

    // The average moves toward 8 from a bought unit's price.
    c().dane.towDrugUsrCena[0] = 10;
    test::run(*g, 20);
    EXPECT_EQ(stan(0), 2);
    // One unit in stock at 10 and a new one at 8 give (10 + 8) / 2 = 9. The running cost still
    // grows by the full 8, from 8 to 16.
    EXPECT_FLOAT_EQ(c().dane.towDrugUsrCena[0], 9.0f);
    EXPECT_FLOAT_EQ(c().kasa.cRawM, 16.0f);
}

TEST_F(Kopalnie, SwitchingOffAndOnKeepsOneUnitACycle) {
    zbuduj(0);
    test::run(*g, 5);
    // Switches off and on three times with no time passing in between. A cycle left over from
    // before a switch would deliver on its own later and raise the counts below.
    for (int i = 0; i < 3; ++i) {
        przelacz();
        EXPECT_EQ(napis(0), "OFF");
        EXPECT_FALSE(c().mine.wskIm[0]->visible());
        EXPECT_EQ(g->get("surowceMarketScript.buttMineStatText"), Value("Turn On"));
        przelacz();
        EXPECT_EQ(napis(0), "");
        EXPECT_TRUE(c().mine.wskIm[0]->visible());
    }
    // Each switch-on starts a fresh cycle; calling go again while it runs changes nothing.
    c().mine.go(0);
    // Counted from the last switch-on. The 5 s run before the switching are lost; had they
    // counted, the unit would have come after 15 s.
    test::run(*g, 19.9);
    EXPECT_EQ(stan(0), 0);
    test::run(*g, 0.2);
    EXPECT_EQ(stan(0), 1);
    test::run(*g, 40);
    // 20.1 s and 40 s make three full cycles of 20 s, so exactly three units at 8 each. A second
    // cycle running alongside would give more.
    EXPECT_EQ(stan(0), 3);
    EXPECT_FLOAT_EQ(c().kasa.cRawM, 24.0f);

    // A switched-off mine delivers nothing.
    przelacz();
    test::run(*g, 60);
    EXPECT_EQ(stan(0), 3);
}

TEST_F(Kopalnie, PauseResumesMineZeroFromItsFillAndMineOneFromTheStart) {
    zbuduj(0);
    zbuduj(1);
    // The exponential fill passes 0.5 at a tenth of the cycle.
    test::run(*g, 2.0);
    const float f0 = wypelnienie(0);
    EXPECT_NEAR(f0, 0.5f, 0.01f);
    c().stats.pauzuj();
    // The pause stores the bar's fill, and the resume takes it as the starting point of the cycle.
    EXPECT_FLOAT_EQ(c().mine.coprog[0], f0);
    test::run(*g, 100);  // nothing moves while paused
    EXPECT_EQ(stan(0), 0);
    EXPECT_EQ(stan(1), 0);
    EXPECT_FLOAT_EQ(wypelnienie(0), f0);

    c().stats.odpauzuj();
    // The stored position is used once and cleared, so it cannot shift a later cycle.
    EXPECT_FLOAT_EQ(c().mine.coprog[0], 0.0f);
    EXPECT_NEAR(wypelnienie(0), f0, 1e-6);
    EXPECT_FLOAT_EQ(wypelnienie(1), 0.0f);
    // The rest follows from the fill and not from the elapsed time. After 2 s the fill is about
    // 0.5, so about 10 s remain instead of 18.
    const double reszta = 20.0 - f0 * 20.0;
    test::run(*g, reszta - 0.1);
    EXPECT_EQ(stan(0), 0);
    test::run(*g, 0.2);
    EXPECT_EQ(stan(0), 1);
    // Brings the time since the resume to 19.9 s: reszta + 0.1 has already run, and 20 - reszta -
    // 0.2 is added. Mine 1 lost its 2 s of progress and needs the full 20 s.
    test::run(*g, 20.0 - reszta - 0.2);
    EXPECT_EQ(stan(1), 0);
    test::run(*g, 0.2);
    EXPECT_EQ(stan(1), 1);
}

TEST_F(Kopalnie, LevelFiveIsTheTopAndCyclesEveryTenSecondsForFree) {
    for (int i = 0; i < 5; ++i) zbuduj(1);
    EXPECT_EQ(c().dane.mineLevel[1], 5);
    EXPECT_FALSE(g->get("surowceMarketScript.buildMineB").asBool());
    // Calls the method directly, past the disabled button, to show that the limit is kept by
    // buildMine itself. The total of 5 * 3.6 below shows that the refused call charged nothing
    // either.
    c().market.buildMine();
    EXPECT_EQ(c().dane.mineLevel[1], 5);
    EXPECT_NEAR(c().kasa.cRawP, 5 * 3.6f, 1e-4);
    // The level-1 cycle that the first build started runs out first, then the 10 s cycles;
    // every unit costs what the level it is delivered at costs: nothing at level 5.
    test::run(*g, 20.1);
    EXPECT_EQ(stan(1), 1);
    // The first unit came at 20 s; the 10 s cycles add units at 30 s and 40 s, which makes three
    // by 40.1 s.
    test::run(*g, 20);
    EXPECT_EQ(stan(1), 3);
    EXPECT_FLOAT_EQ(c().kasa.cRawM, 0.0f);
}

TEST_F(Kopalnie, LevelsAndSwitchesSurviveARestart) {
    // No file: today's new game, written at once.
    EXPECT_TRUE(pliki->exists("/mine.dat"));
    zbuduj(0);
    zbuduj(0);
    zbuduj(1);
    c().market.clickWProd(1);
    przelacz();
    restart();
    // Every file is read before anything starts, so the market card shows the selected good's
    // mine (good 0) as it was saved, not as not built.
    EXPECT_EQ(g->ui().at("surowceMarketScript.poziomKopalniT").text(), "KOPALNIA: POZ. 2 Z 5");
    EXPECT_EQ(g->ui().at("surowceMarketScript.buildMineB").text(), "BUDUJ POZ. 3 · 2.80");
    EXPECT_EQ(c().dane.mineLevel[0], 2);
    EXPECT_EQ(c().dane.mineLevel[1], 1);
    EXPECT_TRUE(c().dane.mineAct[0]);
    EXPECT_FALSE(c().dane.mineAct[1]);
    EXPECT_EQ(napis(1), "OFF");
    EXPECT_TRUE(c().mine.dziala(0));
    test::run(*g, 16.1);
    EXPECT_EQ(stan(0), 1);
    EXPECT_EQ(stan(1), 0);
    // A new game keeps the mines.
    ASSERT_TRUE(g->ui().click("startPanelScript.newGameB"));
    EXPECT_EQ(c().dane.mineLevel[0], 2);
}

TEST_F(Kopalnie, AStoredLevelAboveTheTopOrForAGoodWithoutAMineIsNotRestored) {
    // Builds a stored record by hand, with values that building through the market does not
    // produce.
    daneMine r;
    r.s_mineLevel = std::vector<std::int32_t>(16, 0);
    r.s_mineAct = std::vector<bool>(16, true);
    (*r.s_mineLevel)[0] = 9;
    (*r.s_mineLevel)[4] = 3;
    r.s_mineAct->resize(1);  // a short array: the missing switches are off
    // Replaces the file that the fixture's first game wrote at its start. That game still exists
    // until restart() destroys it, so the test relies on its destruction not saving the mines
    // again.
    ASSERT_TRUE(pliki->write("/mine.dat", nrbf::encode(r)));
    restart();
    // A level above the top is cut down to 5, not dropped to 0, whereas the level of good 4, which
    // has no mine, is dropped.
    EXPECT_EQ(c().dane.mineLevel[0], 5);
    EXPECT_EQ(c().dane.mineLevel[4], 0);
    EXPECT_TRUE(c().dane.mineAct[0]);
    EXPECT_FALSE(c().dane.mineAct[1]);
    EXPECT_FALSE(c().dane.mineAct[4]);
}

}  // namespace
}  // namespace fab
