// The options panel's press-and-hold plus and minus buttons in the assembled game.
#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace fab {
namespace {

constexpr const char* kPlus = "upgradeOptionsScript.ButtonPlus";
constexpr const char* kMinus = "upgradeOptionsScript.ButtonMinus";

// Runs the assembled game, so presses go through the real panel and buttons. otworz opens the
// options for one kind of upgrade, and klatki advances n frames of 1/fps s each.
struct Przytrzymanie : ::testing::Test {
    Game g{test::testOptions()};
    upgradeOptionsScript& o() { return g.components().upgOpt; }
    void otworz(int kery) { ASSERT_TRUE(g.ui().click("upgradePanelScript.upgrOptB[" + std::to_string(kery) + "]")); }
    void klatki(int n, int fps) {
        for (int i = 0; i < n; ++i) g.advance(1.0 / fps);
    }
};

TEST_F(Przytrzymanie, HoldingStepsAtOnceAndThenTwentyTimesASecondAtAnyFrameRate) {
    struct Przypadek {
        int fps, poSekundzie, poDwoch;
    };
    // At 30 fps both counts are one lower than at 60, but the second second adds twenty at either
    // rate: 40 - 20 and 39 - 19.
    for (const auto& p : {Przypadek{60, 20, 40}, Przypadek{30, 19, 39}}) {
        otworz(0);
        // Counts are relative to od, read anew for each case, so the value a case starts from does
        // not matter.
        const int od = o().RawOdIlu;
        ASSERT_TRUE(g.ui().press(kPlus));
        klatki(1, p.fps);
        EXPECT_EQ(o().RawOdIlu, od + 1) << p.fps;  // the first frame steps
        klatki(p.fps - 1, p.fps);
        EXPECT_EQ(o().RawOdIlu - od, p.poSekundzie) << p.fps;
        klatki(p.fps, p.fps);
        EXPECT_EQ(o().RawOdIlu - od, p.poDwoch) << p.fps;
        EXPECT_EQ(o().odIluT->text(), std::to_string(o().RawOdIlu));
        ASSERT_TRUE(g.ui().release(kPlus));
        klatki(p.fps, p.fps);
        EXPECT_EQ(o().RawOdIlu - od, p.poDwoch) << p.fps;
        o().load();
    }
}

// The threshold goes 100, 99, 98 with the two minus taps and back to 99 with plus.
TEST_F(Przytrzymanie, ATapStepsOnceAndAReleaseStopsAtOnce) {
    otworz(1);
    ASSERT_TRUE(g.ui().press(kMinus));
    ASSERT_TRUE(g.ui().release(kMinus));
    EXPECT_EQ(o().RawProcessOdIlu, 99);  // released before any frame
    ASSERT_TRUE(g.ui().press(kMinus));
    klatki(2, 60);  // released within the delay
    ASSERT_TRUE(g.ui().release(kMinus));
    klatki(30, 60);
    EXPECT_EQ(o().RawProcessOdIlu, 98);
    EXPECT_EQ(o().odIluT->text(), "98");
    ASSERT_TRUE(g.ui().press(kPlus));  // pressing again steps on the next frame
    klatki(1, 60);
    EXPECT_EQ(o().RawProcessOdIlu, 99);
    ASSERT_TRUE(g.ui().release(kPlus));
    // Kind 1 steps RawProcessOdIlu alone; the other threshold keeps its 100.
    EXPECT_EQ(o().RawOdIlu, 100);
}

TEST_F(Przytrzymanie, ClosingThePanelEndsTheHold) {
    otworz(0);
    ASSERT_TRUE(g.ui().press(kPlus));
    klatki(10, 60);
    const int w = o().RawOdIlu;
    ASSERT_TRUE(g.ui().click("upgradeOptionsScript.okButt"));
    klatki(60, 60);
    EXPECT_EQ(o().RawOdIlu, w);
    // The flag has to drop on closing, since the button has not been released yet.
    EXPECT_FALSE(g.get("plusminusScript.ButtonPlus.wcisnij").asBool());
    // The held value was saved by OK; the release that follows changes nothing.
    g.ui().release(kPlus);
    otworz(0);
    EXPECT_EQ(o().RawOdIlu, w);
}

TEST_F(Przytrzymanie, TheBuildSetsHaveNoThresholdToStep) {
    otworz(0);
    otworz(2);
    // The marker text would be overwritten if a step refreshed the label.
    o().odIluT->setText("x");
    o().ButtonPlus->setVisible(true);  // even were it shown and held
    ASSERT_TRUE(g.ui().press(kPlus));
    // Half a second of holding, long enough for about ten steps on a panel with a threshold.
    klatki(30, 60);
    g.ui().release(kPlus);
    EXPECT_EQ(o().RawOdIlu, 100);
    EXPECT_EQ(o().RawProcessOdIlu, 100);
    EXPECT_EQ(o().odIluT->text(), "x");
}

}  // namespace
}  // namespace fab
