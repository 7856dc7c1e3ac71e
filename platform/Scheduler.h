// Virtual game time: timed routines (wait, then a step), frame steps and per-frame updates.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fab {

class Log;

using RoutineId = std::uint64_t;
using FrameHookId = std::uint64_t;

// Whether a routine's step runs while the game is paused. A routine that skips stays alive and
// keeps its rhythm: it comes due as usual and only its step is left out.
enum class WhilePaused { Runs, Skips };

// Time moves only through advance(). It is kept in whole ticks, so a routine due at t runs at t
// at every frame rate and for any length of game. Within one advance, the per-frame hooks run
// first (at the frame's end time), then every routine that has come due by the frame's end, in
// order of due time and, at equal times, in the order they were scheduled. A routine's step sees
// now() equal to its own due time, and a repeating routine re-arms from that due time. A routine
// that comes due again at the instant of its last step (a wait of 0) is refused: it is disarmed
// and reported, since running it again would never let time move on.
class Scheduler {
public:
    using Ticks = std::int64_t;
    // Divisible by every usual frame rate (24, 25, 30, 48, 50, 60, 72, 90, 100, 120, 144, 240 ...)
    // and by the game's periods, so their frames and waits are whole ticks.
    static constexpr Ticks kTicksPerSecond = 705'600'000;
    static Ticks toTicks(double seconds);
    static double toSeconds(Ticks t) { return static_cast<double>(t) / static_cast<double>(kTicksPerSecond); }

    using Step = std::function<void()>;
    using FrameHook = std::function<void(double dt)>;

    double now() const { return toSeconds(now_); }
    Ticks nowTicks() const { return now_; }
    std::uint64_t frame() const { return frame_; }

    // A repeating routine: waits period, runs step, waits again, for as long as it lives.
    RoutineId every(double period, Step step, WhilePaused whilePaused = WhilePaused::Runs);
    // A one-shot routine: waits delay, runs step once, then ends (its handle becomes inactive).
    RoutineId after(double delay, Step step);
    // A routine that exists but waits for start(); period used by start and restart.
    RoutineId create(double period, Step step, bool repeating, WhilePaused whilePaused = WhilePaused::Runs);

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
    // Ticks from now until the first armed routine that is not idle is due (0 when one is
    // overdue); none when there is no such routine.
    std::optional<Ticks> untilNextDue();
    // The same, leaving out as well the routines that only show (setOnlyShows) and whose every
    // shown prefix unseen(prefix) calls unseen.
    std::optional<Ticks> untilNextDue(const std::function<bool(std::string_view prefix)>& unseen);
    // The routine's steps change state that nothing needs at their own time but the UI elements
    // whose names start with one of prefixes: they save nothing (the next save of that state
    // comes from another routine) and arm nothing. They still run on time whenever the game
    // advances past them; a host that does not show those elements need not wake for them.
    // With when, that holds only while when() does (a cycle that has nothing to do but show so).
    void setOnlyShows(RoutineId id, std::vector<std::string> prefixes, std::function<bool()> when = {});
    // While idle() holds, the routine's steps have nothing to do: they still run on time as the
    // game advances, but untilNextDue() leaves them out, so a host that sleeps between routines
    // does not wake for them. A change that ends the idleness comes from input or from another
    // routine, after which the host asks again.
    void setIdleWhen(RoutineId id, std::function<bool()> idle);

    // The pause state the routines that skip consult: the game clock's flag. Until one is set,
    // the game is never paused.
    void setPauseState(std::function<bool()> paused) { paused_ = std::move(paused); }
    bool paused() const { return paused_ && paused_(); }

    FrameHookId onFrame(FrameHook hook);
    void removeFrameHook(FrameHookId id);

    // One frame of dt seconds (rounded to whole ticks).
    void advance(double dt) { advanceTicks(toTicks(dt)); }
    // One frame of dt ticks.
    void advanceTicks(Ticks dt);

    std::size_t routineCount() const { return routines_.size(); }

    // Where a refused routine is reported (see advance).
    void setLog(Log* log) { log_ = log; }

private:
    struct Routine {
        Ticks period = 0;
        Step step;
        bool repeating = false;
        bool autoRelease = false;  // after(): gone once it has run
        bool skipsWhilePaused = false;
        std::function<bool()> idle;
        std::vector<std::string> onlyShows;
        std::function<bool()> onlyShowsWhen;
        bool armed = false;
        Ticks due = 0;
        std::uint64_t generation = 0;  // bumps at every arming or disarming
        bool ran = false;
        Ticks lastRun = 0;  // due time of its last step
    };
    struct Entry {
        Ticks due;
        std::uint64_t seq;
        RoutineId id;
        std::uint64_t generation;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.due != b.due ? a.due > b.due : a.seq > b.seq;
        }
    };

    void arm(RoutineId id, Routine& r, Ticks from);
    bool current(const Entry& e) const;

    Ticks now_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextSeq_ = 0;
    std::unordered_map<RoutineId, Routine> routines_;
    std::vector<Entry> queue_;  // a heap ordered by Later; entries of re-armed routines go stale
    std::vector<std::pair<FrameHookId, FrameHook>> hooks_;
    std::uint64_t nextHook_ = 1;
    Log* log_ = nullptr;
    bool hooksRemoved_ = false;
    std::function<bool()> paused_;
};

}  // namespace fab
