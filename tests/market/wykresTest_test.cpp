// The price chart: scaling of a history into chart points, the flat window, the line element.
#include "market/wykresTest.h"

#include <gtest/gtest.h>

namespace fab {
namespace {

struct ChartFixture : ::testing::Test {
    // Declaration order matters here: tweens binds to scheduler, and p, declared last, binds to
    // the objects above it, so they are constructed before it and destroyed after it.
    Scheduler scheduler;
    Tweens tweens{scheduler};
    UiModel ui;
    Culture culture = Culture::invariant();
    Random random{1};
    Log log;
    MemoryStorage storage;
    Screen screen;
    Registry registry;
    Events events;
    Platform p{scheduler, tweens, ui, culture, random, log, storage, screen, registry, events};
};

// x is the index in the history and y the share of the price range times 300: for 11 between 10
// and 12 that is (11 - 10) / (12 - 10) * 300 = 150.
TEST(WykresPunkty, ScalesLowestToZeroAndHighestToFullHeight) {
    float lo = -1, hi = -1;
    auto tab = wykresTest::punkty({10, 12, 11}, lo, hi);
    ASSERT_EQ(tab.size(), 3u);
    EXPECT_EQ(tab[0], (Vec2{0, 0}));
    EXPECT_EQ(tab[1], (Vec2{1, 300}));
    EXPECT_EQ(tab[2], (Vec2{2, 150}));
    EXPECT_EQ(lo, 10);
    EXPECT_EQ(hi, 12);
}

TEST(WykresPunkty, FlatWindowIsAFlatLineAtMidHeight) {
    // Braces give one price of 11.2, parentheses fifty copies of 4.8; in both, highest minus
    // lowest is 0, so the range cannot serve as a divisor.
    for (std::vector<float> flat : {std::vector<float>{11.2f}, std::vector<float>(50, 4.8f)}) {
        float lo = 0, hi = 0;
        auto tab = wykresTest::punkty(flat, lo, hi);
        ASSERT_EQ(tab.size(), flat.size());
        for (std::size_t i = 0; i < tab.size(); ++i) EXPECT_EQ(tab[i], (Vec2{static_cast<float>(i), 150}));
        EXPECT_EQ(lo, flat[0]);
        EXPECT_EQ(hi, flat[0]);
    }
}

TEST(WykresPunkty, EmptyHistoryGivesNoPointsAndKeepsBounds) {
    // Distinct non-zero starting values show that an empty history leaves both bounds unwritten.
    float lo = 3, hi = 4;
    EXPECT_TRUE(wykresTest::punkty({}, lo, hi).empty());
    EXPECT_EQ(lo, 3);
    EXPECT_EQ(hi, 4);
}

TEST_F(ChartFixture, FullHistoryFitsInsideTheLineRectangle) {
    wykresTest w(p);
    std::vector<float> h;
    // 37 and 101 share no factor, so the first 101 steps hit each remainder from 0 to 100 once,
    // and prices jump about between 10.00 and 11.00; i = 3 gives 111 % 101 = 10, so 10.10.
    for (int i = 0; i < 300; ++i) h.push_back(10.0f + static_cast<float>((i * 37) % 101) * 0.01f);
    float lo = 0, hi = 0;
    w.showWykres(wykresTest::punkty(h, lo, hi));
    const Element& line = ui.at("wykresTest.LineRenderer");
    EXPECT_EQ(line.kind(), ElementKind::Line);
    const auto& pts = line.points();
    ASSERT_EQ(pts.size(), 300u);
    EXPECT_EQ(pts.front().x, 0);
    EXPECT_EQ(pts.back().x, 299);
    for (Vec2 v : pts) {
        EXPECT_GE(v.x, 0);
        EXPECT_LE(v.x, line.size().x);
        EXPECT_GE(v.y, 0);
        EXPECT_LE(v.y, line.size().y);
    }
}

TEST_F(ChartFixture, AddNewPointGrowsThatGoodsListAndShowsIt) {
    wykresTest w(p);
    w.expose(registry);
    w.AddNewPoint(0, 10, 2);
    w.AddNewPoint(1, 20, 2);
    w.AddNewPoint(5, 5, 3);
    EXPECT_EQ(w.pointlist[2].size(), 2u);
    // The line holds just the list last added to, so the two points of list 2 are gone from it.
    EXPECT_EQ(ui.at("wykresTest.LineRenderer").points(), (std::vector<Vec2>{{5, 5}}));
    (*registry.findOperation("wykresTest.showWykres", 1))({Value(Array{Value(Array{Value(1), Value(2)})})});
    EXPECT_EQ(ui.at("wykresTest.LineRenderer").points(), (std::vector<Vec2>{{1, 2}}));
}

}  // namespace
}  // namespace fab
