#include "platform/Scheduler.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fab {
namespace {

void run(Scheduler& s, double seconds, double frame = 1.0 / 60) {
    const auto frames = static_cast<int>(seconds / frame + 0.5);
    for (int i = 0; i < frames; ++i) s.advance(frame);
}

TEST(Scheduler, RoutinesDueTogetherRunInScheduleOrder) {
    Scheduler s;
    std::string order;
    s.after(1.0, [&] { order += 'a'; });
    s.every(0.5, [&] { order += 'b'; });
    s.after(1.0, [&] { order += 'c'; });
    s.after(0.25, [&] { order += 'd'; });
    s.advance(1.0);  // one long frame: due times decide, then schedule order
    // b re-armed at 0.5, after a and c were scheduled, so at 1.0 it runs last.
    EXPECT_EQ(order, "dbacb");
}

TEST(Scheduler, RepeatingRoutineDoesNotDriftWithFrameRate) {
    for (double fps : {7.0, 30.0, 60.0, 144.0}) {
        Scheduler s;
        int ticks = 0;
        std::vector<double> at;
        s.every(1.0, [&] {
            ++ticks;
            at.push_back(s.now());
        });
        run(s, 100.0, 1.0 / fps);
        EXPECT_EQ(ticks, 100) << fps;
        EXPECT_DOUBLE_EQ(at.back(), 100.0) << fps;
    }
}

// The game's periods over a hundred game hours: every routine runs at its own due time, in the
// frame that ends at that time, in the same order, whatever the frame rate.
TEST(Scheduler, HundredHoursRunTheSameAtEveryFrameRate) {
    std::vector<std::uint64_t> digests;
    for (int fps : {30, 60, 144}) {
        Scheduler s;
        std::uint64_t digest = 1469598103934665603ull;
        auto note = [&](std::uint64_t what) {
            digest = (digest ^ what ^ static_cast<std::uint64_t>(s.nowTicks())) * 1099511628211ull;
        };
        int seconds = 0, late = 0;
        s.every(1.0, [&] {
            ++seconds;
            if (s.frame() != static_cast<std::uint64_t>(seconds) * static_cast<std::uint64_t>(fps)) ++late;
            note(1);
            if (seconds % 7 == 0) s.after(0.15, [&] { note(2); });
        });
        s.every(0.5, [&] { note(3); });
        s.every(0.25, [&] { note(4); });
        s.every(15.0, [&] { note(5); });
        double lastDue = 0;
        s.every(3600.0, [&] { lastDue = s.now(); });
        const Scheduler::Ticks frame = Scheduler::kTicksPerSecond / fps;
        for (std::int64_t i = 0, n = std::int64_t{100} * 3600 * fps; i < n; ++i) s.advanceTicks(frame);
        EXPECT_EQ(seconds, 360000) << fps;
        EXPECT_EQ(late, 0) << fps;
        EXPECT_EQ(lastDue, 360000.0) << fps;
        EXPECT_EQ(s.nowTicks(), Scheduler::Ticks{360000} * Scheduler::kTicksPerSecond) << fps;
        digests.push_back(digest);
    }
    EXPECT_EQ(digests[0], digests[1]);
    EXPECT_EQ(digests[0], digests[2]);
}

TEST(Scheduler, FramesOfUsualRatesAreWholeTicks) {
    for (int fps : {24, 25, 30, 48, 50, 60, 72, 90, 100, 120, 144, 240}) {
        EXPECT_EQ(Scheduler::kTicksPerSecond % fps, 0) << fps;
        EXPECT_EQ(Scheduler::toTicks(1.0 / fps) * fps, Scheduler::kTicksPerSecond) << fps;
    }
    for (double period : {0.15, 0.25, 0.5, 1.0, 15.0, 20.0})
        EXPECT_EQ(Scheduler::toSeconds(Scheduler::toTicks(period)), period) << period;
}

// Routines that skip while paused keep their rhythm and leave out only their steps; the others
// run on. A one-shot that skips waits for the resume instead of being lost.
TEST(Scheduler, RoutinesThatSkipWhilePausedAskThePauseState) {
    Scheduler s;
    bool paused = false;
    s.setPauseState([&] { return paused; });
    int skipping = 0, running = 0, once = 0;
    s.every(1.0, [&] { ++skipping; }, WhilePaused::Skips);
    s.every(1.0, [&] { ++running; });
    const RoutineId oneShot = s.create(2.0, [&] { ++once; }, false, WhilePaused::Skips);
    s.start(oneShot);
    run(s, 1.5);
    paused = true;
    run(s, 3.0);
    EXPECT_EQ(skipping, 1);
    EXPECT_EQ(running, 4);
    EXPECT_EQ(once, 0);
    EXPECT_TRUE(s.active(oneShot));
    paused = false;
    run(s, 0.5);  // due at 5.0 as before the pause
    EXPECT_EQ(skipping, 2);
    run(s, 1.0);
    EXPECT_EQ(once, 1);
    s.setPauseState({});
    EXPECT_FALSE(s.paused());
}

TEST(Scheduler, UntilNextDueLeavesOutStoppedRestartedAndIdleRoutines) {
    Scheduler s;
    EXPECT_EQ(s.untilNextDue(), std::nullopt);
    const RoutineId a = s.every(0.5, [] {});
    const RoutineId b = s.every(2.0, [] {});
    s.advance(0.25);
    EXPECT_EQ(s.untilNextDue(), Scheduler::toTicks(0.25));
    s.stop(a);
    EXPECT_EQ(s.untilNextDue(), Scheduler::toTicks(1.75));
    s.restart(b);
    EXPECT_EQ(s.untilNextDue(), Scheduler::toTicks(2.0));

    // An idle routine is not waited for, yet runs on time whenever time passes it.
    int steps = 0;
    bool idle = true;
    const RoutineId c = s.every(0.25, [&] { ++steps; });
    s.setIdleWhen(c, [&] { return idle; });
    EXPECT_EQ(s.untilNextDue(), Scheduler::toTicks(2.0));
    s.advance(1.0);
    EXPECT_EQ(steps, 4);
    idle = false;
    EXPECT_EQ(s.untilNextDue(), Scheduler::toTicks(0.25));

    // A routine that only shows is left out while every prefix it shows is unseen.
    s.stop(c);
    const RoutineId d = s.every(0.5, [&] { ++steps; });
    s.setOnlyShows(d, {"rynek.", "wykres."});
    std::vector<std::string> unseen;
    auto ask = [&](std::string_view p) { return std::find(unseen.begin(), unseen.end(), p) != unseen.end(); };
    EXPECT_EQ(s.untilNextDue(ask), Scheduler::toTicks(0.5));
    unseen = {"rynek."};
    EXPECT_EQ(s.untilNextDue(ask), Scheduler::toTicks(0.5));
    unseen = {"rynek.", "wykres."};
    EXPECT_GT(*s.untilNextDue(ask), Scheduler::toTicks(0.5));  // the next routine is b's
    EXPECT_EQ(s.untilNextDue(), Scheduler::toTicks(0.5));       // a host that asks plainly waits for it
    const int before = steps;
    s.advance(1.0);
    EXPECT_EQ(steps, before + 2);  // still on time as the game advances

    // With a condition, it only shows while the condition holds (a cycle with nothing to do).
    bool nothingToDo = false;
    s.setOnlyShows(d, {"rynek.", "wykres."}, [&] { return nothingToDo; });
    EXPECT_EQ(s.untilNextDue(ask), Scheduler::toTicks(0.5));
    nothingToDo = true;
    EXPECT_GT(*s.untilNextDue(ask), Scheduler::toTicks(0.5));
}

TEST(Scheduler, StopStartAndRestartByHandle) {
    Scheduler s;
    int n = 0;
    RoutineId id = s.every(1.0, [&] { ++n; });
    s.advance(1.0);
    EXPECT_EQ(n, 1);
    s.stop(id);
    s.advance(5.0);
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(s.active(id));
    s.start(id);
    s.advance(0.5);
    s.restart(id);  // waits a whole period from now again
    s.advance(0.75);
    EXPECT_EQ(n, 1);
    s.advance(0.25);
    EXPECT_EQ(n, 2);
    s.stop(12345);  // unknown handles are harmless
}

TEST(Scheduler, StepMayStopOrRestartItself) {
    Scheduler s;
    int n = 0;
    RoutineId id = 0;
    id = s.every(1.0, [&] {
        if (++n == 2) s.stop(id);
    });
    s.advance(10.0);
    EXPECT_EQ(n, 2);

    int m = 0;
    RoutineId other = 0;
    other = s.every(1.0, [&] {
        ++m;
        s.setPeriod(other, 3.0);
        s.restart(other);
    });
    s.advance(1.0);
    s.advance(2.9);
    EXPECT_EQ(m, 1);
    s.advance(0.1);
    EXPECT_EQ(m, 2);
}

TEST(Scheduler, OneShotEndsAndCreatedRoutineWaitsForStart) {
    Scheduler s;
    int n = 0;
    RoutineId once = s.after(0.5, [&] { ++n; });
    RoutineId later = s.create(2.0, [&] { n += 10; }, false);
    s.advance(1.0);
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(s.active(once));
    s.start(later);
    EXPECT_DOUBLE_EQ(s.remaining(later), 2.0);
    s.advance(2.0);
    EXPECT_EQ(n, 11);
    s.start(later);  // a created one-shot can be armed again
    s.advance(2.0);
    EXPECT_EQ(n, 21);
}

TEST(Scheduler, FrameHooksRunBeforeRoutinesEachFrame) {
    Scheduler s;
    std::string order;
    FrameHookId hook = s.onFrame([&](double) { order += 'f'; });
    s.after(0.1, [&] { order += 'r'; });
    s.advance(0.1);
    s.removeFrameHook(hook);
    s.advance(0.1);
    EXPECT_EQ(order, "fr");
}

TEST(Scheduler, RoutineWaitingNothingRunsOnceAnInstantAndIsReported) {
    Scheduler s;
    Log log;
    s.setLog(&log);
    int loops = 0, steady = 0;
    s.every(0.0, [&] { ++loops; });  // would run forever within one frame
    // A routine that restarts itself with no wait is refused the same way.
    RoutineId self = 0;
    self = s.create(0.0, [&] { ++steady; s.restart(self); }, false);
    s.start(self);
    s.advance(1.0 / 60);
    EXPECT_EQ(loops, 1);
    EXPECT_EQ(steady, 1);
    EXPECT_FALSE(s.active(self));
    ASSERT_EQ(log.lines().size(), 2U);
    EXPECT_NE(log.lines()[0].find("no time passed"), std::string::npos);
    // Other routines and time go on.
    int later = 0;
    s.every(0.5, [&] { ++later; });
    s.advance(1.0);
    EXPECT_EQ(later, 2);
    EXPECT_NEAR(s.now(), 1.0 + 1.0 / 60, 1e-9);
}

}  // namespace
}  // namespace fab
