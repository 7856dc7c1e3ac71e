// Virtual game time: timed routines (wait, then a step), frame steps and per-frame updates.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace fab {

class Log;

using RoutineId = std::uint64_t;
using FrameHookId = std::uint64_t;

// Time moves only through advance(). Within one advance, the per-frame hooks run first (at the
// frame's end time), then every routine that has come due by the frame's end, in order of due
// time and, at equal times, in the order they were scheduled. A routine's step sees now() equal
// to its own due time, and a repeating routine re-arms from that due time, so periods never
// drift with the frame rate. A routine that comes due again at the instant of its last step (a
// wait of 0) is refused: it is disarmed and reported, since running it again would never let
// time move on.
class Scheduler {
public:
    using Step = std::function<void()>;
    using FrameHook = std::function<void(double dt)>;

    double now() const { return now_; }
    std::uint64_t frame() const { return frame_; }

    // A repeating routine: waits period, runs step, waits again, for as long as it lives.
    RoutineId every(double period, Step step);
    // A one-shot routine: waits delay, runs step once, then ends (its handle becomes inactive).
    RoutineId after(double delay, Step step);
    // A routine that exists but waits for start(); period used by start and restart.
    RoutineId create(double period, Step step, bool repeating);

    // Arms an inactive routine (wait its period from now); no effect when already armed.
    void start(RoutineId id);
    // Disarms; the handle stays valid for start/restart. Safe on unknown or ended handles.
    void stop(RoutineId id);
    // Disarms and arms again from now.
    void restart(RoutineId id);
    // Changes the wait used from the next arming on.
    void setPeriod(RoutineId id, double period);
    // Removes the routine entirely; the handle becomes unknown.
    void release(RoutineId id);
    bool active(RoutineId id) const;
    // Seconds until the routine is due, or a negative number when it is not armed.
    double remaining(RoutineId id) const;

    FrameHookId onFrame(FrameHook hook);
    void removeFrameHook(FrameHookId id);

    // One frame of dt seconds.
    void advance(double dt);

    std::size_t routineCount() const { return routines_.size(); }

    // Where a refused routine is reported (see advance).
    void setLog(Log* log) { log_ = log; }

private:
    struct Routine {
        double period = 0;
        Step step;
        bool repeating = false;
        bool autoRelease = false;  // after(): gone once it has run
        bool armed = false;
        double due = 0;
        std::uint64_t generation = 0;  // bumps at every arming or disarming
        bool ran = false;
        double lastRun = 0;  // due time of its last step
    };
    struct Entry {
        double due;
        std::uint64_t seq;
        RoutineId id;
        std::uint64_t generation;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.due != b.due ? a.due > b.due : a.seq > b.seq;
        }
    };

    void arm(RoutineId id, Routine& r, double from);

    double now_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextSeq_ = 0;
    std::unordered_map<RoutineId, Routine> routines_;
    std::vector<Entry> queue_;  // a heap ordered by Later
    std::vector<std::pair<FrameHookId, FrameHook>> hooks_;
    std::uint64_t nextHook_ = 1;
    Log* log_ = nullptr;
};

}  // namespace fab
