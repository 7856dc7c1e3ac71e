#include "platform/Scheduler.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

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
