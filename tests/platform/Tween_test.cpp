#include "platform/Tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Scheduler.h"

namespace fab {
namespace {

TEST(Tween, LastStepIsExactlyTheEndValueAtAnyFrameRate) {
    for (double fps : {10.0, 33.0, 60.0, 240.0}) {
        Scheduler s;
        Tweens tw(s);
        std::vector<float> seen;
        int done = 0;
        // 1000 + (-200.015 - 1000) is not -200.015 in floats: the end value must be exact anyway.
        tw.start(this, 1000.0f, -200.015f, 0.5, Ease::InQuad, [&](float v) { seen.push_back(v); }, 0.15, [&] { ++done; });
        // Even at 240 fps, 200 steps last 0.83 s, longer than the 0.15 s delay plus the 0.5 s run.
        for (int i = 0; i < 200; ++i) s.advance(1.0 / fps);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), -200.015f) << fps;
        EXPECT_EQ(done, 1);
        EXPECT_EQ(tw.count(), 0u);
        for (float v : seen) EXPECT_LE(v, 1000.0f);
    }
}

TEST(Tween, DelayHoldsCallbacksBack) {
    Scheduler s;
    Tweens tw(s);
    int calls = 0;
    tw.start(this, 0, 1, 1.0, Ease::Linear, [&](float) { ++calls; }, 0.5);
    s.advance(0.25);
    EXPECT_EQ(calls, 0);
    // The clock reaches 0.75 s, past the 0.5 s delay, so this advance brings the first call.
    s.advance(0.5);
    EXPECT_EQ(calls, 1);
}

TEST(Tween, StopAllOfOwnerLeavesOthers) {
    Scheduler s;
    Tweens tw(s);
    int a = 0, b = 0;
    int ownerA = 0, ownerB = 0;
    tw.start(&ownerA, 0, 1, 1.0, Ease::Linear, [&](float) { ++a; });
    tw.start(&ownerA, 0, 1, 1.0, Ease::Linear, [&](float) { ++a; });
    TweenId kept = tw.start(&ownerB, 0, 1, 1.0, Ease::Linear, [&](float) { ++b; });
    s.advance(0.1);
    tw.stopAll(&ownerA);
    s.advance(0.1);
    // Two tweens of ownerA ran in the first advance only; ownerB's one tween ran in both.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
    EXPECT_TRUE(tw.running(kept));
}

TEST(Tween, CallbackMayStartAndStopTweens) {
    Scheduler s;
    Tweens tw(s);
    int second = 0;
    tw.start(this, 0, 1, 0.1, Ease::Linear, [&](float) {}, 0, [&] {
        tw.start(this, 0, 1, 0.1, Ease::Linear, [&](float) { ++second; });
    });
    // 0.4 s leaves room for both 0.1 s tweens, the second starting from the first's completion
    // callback.
    for (int i = 0; i < 20; ++i) s.advance(0.02);
    EXPECT_GT(second, 1);
    EXPECT_EQ(tw.count(), 0u);
}

// A host that draws only what is shown asks when the tweens next change something shown.
TEST(Tween, OutlookWaitsForAShownStep) {
    Scheduler s;
    Tweens tw(s);
    int bar = 0, balance = 0, other = 0;
    tw.setShows(&bar, {"bar."}, 0.1f);
    tw.setShows(&balance, {"balance."}, 0.01f);
    std::vector<std::string> unseen;
    const auto ask = [&](std::string_view p) { return std::find(unseen.begin(), unseen.end(), p) != unseen.end(); };
    EXPECT_FALSE(tw.outlook(ask, 0, 0).others);  // nothing runs

    tw.start(&bar, 0, 1, 1.0, Ease::Linear, [](float) {});
    s.advance(0.25);  // the bar now shows 0.25; it shows a change again at 0.35
    auto o = tw.outlook(ask, -1, -1);
    ASSERT_TRUE(o.others);
    EXPECT_FALSE(o.following);
    EXPECT_NEAR(*o.others, 0.1, 1e-3);
    unseen = {"bar."};
    EXPECT_FALSE(tw.outlook(ask, -1, -1).others);  // held: it wakes nothing
    unseen.clear();

    // The end value is given at the end, however small its change.
    s.advance(0.7);
    EXPECT_NEAR(*tw.outlook(ask, -1, -1).others, 0.05, 1e-3);

    // One started at an input's time follows it; a delay ends at its own time; an owner that
    // said nothing about what it moves counts at every frame.
    tw.start(&balance, 100, 200, 0.5, Ease::InQuad, [](float) {}, 0.2);
    o = tw.outlook(ask, s.now(), s.now() + 0.5);
    ASSERT_TRUE(o.following);
    EXPECT_NEAR(*o.following, 0.2, 1e-6);
    EXPECT_NEAR(*o.others, 0.05, 1e-3);
    tw.start(&other, 0, 1, 1.0, Ease::OutBack, [](float) {});
    EXPECT_EQ(*tw.outlook(ask, -1, -1).others, 0.0);
}

TEST(Tween, Easings) {
    struct Case {
        Ease e;
        float t, expected;
    } cases[] = {
        {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},  {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InBack, 1.0f, 1.0f},       {Ease::OutBack, 0.0f, 0.0f},   {Ease::InBounce, 1.0f, 1.0f},
        {Ease::InBounce, 0.0f, 0.0f},     {Ease::OutBounce, 1.0f, 1.0f}, {Ease::OutExpo, 0.0f, 0.0f},
        {Ease::OutExpo, 1.0f, 1.0f - std::pow(2.0f, -10.0f)},
    };
    for (const auto& c : cases) EXPECT_NEAR(ease(c.e, c.t), c.expected, 1e-6f) << static_cast<int>(c.e) << " " << c.t;
    EXPECT_LT(ease(Ease::InBack, 0.3f), 0.0f);   // back eases overshoot
    EXPECT_GT(ease(Ease::OutBack, 0.7f), 1.0f);
}

}  // namespace
}  // namespace fab
