/*
 * Runs timed routines and per-frame hooks as virtual time moves forward. Arming a routine pushes
 * an entry with its due time and the routine's generation onto a heap; the entry stays there when
 * the routine is stopped or armed again, and goes stale because the generation has moved on.
 * advanceTicks calls the hooks, then pops entries up to the frame's end, drops stale ones, runs
 * the steps and arms repeating routines again. A step may stop, restart or release its own
 * routine, so the loop looks it up afresh afterwards.
 */
#include "platform/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Log.h"

namespace fab {

Scheduler::Ticks Scheduler::toTicks(double seconds) {
    // Written as a negation so that NaN gives 0 too. A frame of 1.0 / 60 seconds rounds to
    // 11,760,000 ticks.
    if (!(seconds > 0)) return 0;
    return static_cast<Ticks>(std::llround(seconds * static_cast<double>(kTicksPerSecond)));
}

RoutineId Scheduler::create(double period, Step step, bool repeating, WhilePaused whilePaused) {
    RoutineId id = nextId_++;
    Routine r;
    r.period = toTicks(period);
    r.step = std::move(step);
    r.repeating = repeating;
    r.skipsWhilePaused = whilePaused == WhilePaused::Skips;
    routines_.emplace(id, std::move(r));
    return id;
}

RoutineId Scheduler::every(double period, Step step, WhilePaused whilePaused) {
    RoutineId id = create(period, std::move(step), true, whilePaused);
    start(id);
    return id;
}

RoutineId Scheduler::after(double delay, Step step) {
    RoutineId id = create(delay, std::move(step), false);
    routines_.at(id).autoRelease = true;
    start(id);
    return id;
}

void Scheduler::arm(RoutineId id, Routine& r, Ticks from) {
    r.armed = true;
    r.due = from + r.period;
    // Outdates any entry still queued for this routine, so restart() need not search the heap for
    // it.
    ++r.generation;
    queue_.push_back(Entry{r.due, nextSeq_++, id, r.generation});
    std::push_heap(queue_.begin(), queue_.end(), Later{});
}

bool Scheduler::current(const Entry& e) const {
    auto it = routines_.find(e.id);
    return it != routines_.end() && it->second.armed && it->second.generation == e.generation;
}

void Scheduler::start(RoutineId id) {
    auto it = routines_.find(id);
    if (it == routines_.end() || it->second.armed) return;
    arm(id, it->second, now_);
}

void Scheduler::stop(RoutineId id) {
    auto it = routines_.find(id);
    if (it == routines_.end()) return;
    it->second.armed = false;
    // Needed even though armed is false: a routine is already disarmed during its own step, and
    // only this change tells advanceTicks not to arm it again.
    ++it->second.generation;
}

void Scheduler::restart(RoutineId id) {
    auto it = routines_.find(id);
    if (it == routines_.end()) return;
    arm(id, it->second, now_);
}

void Scheduler::setPeriod(RoutineId id, double period) {
    auto it = routines_.find(id);
    if (it != routines_.end()) it->second.period = toTicks(period);
}

void Scheduler::release(RoutineId id) { routines_.erase(id); }

bool Scheduler::active(RoutineId id) const {
    auto it = routines_.find(id);
    return it != routines_.end() && it->second.armed;
}

double Scheduler::remaining(RoutineId id) const {
    auto it = routines_.find(id);
    if (it == routines_.end() || !it->second.armed) return -1;
    return toSeconds(it->second.due - now_);
}

std::optional<Scheduler::Ticks> Scheduler::untilNextDue() { return untilNextDue({}); }

std::optional<Scheduler::Ticks> Scheduler::untilNextDue(const std::function<bool(std::string_view)>& unseen) {
    // Stale entries are removed only from the front; deeper ones are passed over by the scan
    // below, which must look past the front because the earliest routine may be idle.
    while (!queue_.empty() && !current(queue_.front())) {
        std::pop_heap(queue_.begin(), queue_.end(), Later{});
        queue_.pop_back();
    }
    std::optional<Ticks> due;
    for (const Entry& e : queue_) {  // a handful of routines
        if (due && e.due >= *due) continue;
        if (!current(e)) continue;
        const Routine& r = routines_.at(e.id);
        if (r.idle && r.idle()) continue;
        if (unseen && !r.onlyShows.empty() && (!r.onlyShowsWhen || r.onlyShowsWhen()) &&
            std::all_of(r.onlyShows.begin(), r.onlyShows.end(), [&](const std::string& p) { return unseen(p); }))
            continue;
        due = e.due;
    }
    if (!due) return std::nullopt;
    // A frame hook sees now_ at the frame's end, so a routine due within that frame is overdue
    // here and gives 0.
    return std::max<Ticks>(0, *due - now_);
}

void Scheduler::setIdleWhen(RoutineId id, std::function<bool()> idle) {
    auto it = routines_.find(id);
    if (it != routines_.end()) it->second.idle = std::move(idle);
}

void Scheduler::setOnlyShows(RoutineId id, std::vector<std::string> prefixes, std::function<bool()> when) {
    auto it = routines_.find(id);
    if (it == routines_.end()) return;
    it->second.onlyShows = std::move(prefixes);
    it->second.onlyShowsWhen = std::move(when);
}

FrameHookId Scheduler::onFrame(FrameHook hook) {
    FrameHookId id = nextHook_++;
    hooks_.emplace_back(id, std::move(hook));
    return id;
}

void Scheduler::removeFrameHook(FrameHookId id) {
    for (auto& h : hooks_)
        if (h.first == id) {
            // Only emptied, not erased, because advanceTicks may be walking hooks_ by index.
            h.second = nullptr;
            hooksRemoved_ = true;
        }
}

void Scheduler::advanceTicks(Ticks dt) {
    if (dt < 0) dt = 0;
    const Ticks end = now_ + dt;
    ++frame_;
    now_ = end;

    // Hooks added during this loop run from the next frame on; removed ones are swept after.
    const double seconds = toSeconds(dt);
    const std::size_t hookCount = hooks_.size();
    for (std::size_t i = 0; i < hookCount; ++i)
        if (hooks_[i].second) {
            // Runs a copy, since the hook may remove itself, or add others and so move the
            // vector's storage.
            auto hook = hooks_[i].second;
            hook(seconds);
        }
    if (hooksRemoved_) {
        std::erase_if(hooks_, [](const auto& h) { return !h.second; });
        hooksRemoved_ = false;
    }

    while (!queue_.empty() && queue_.front().due <= end) {
        std::pop_heap(queue_.begin(), queue_.end(), Later{});
        Entry e = queue_.back();
        queue_.pop_back();
        if (!current(e)) continue;
        auto it = routines_.find(e.id);
        Routine& r = it->second;
        r.armed = false;
        const std::uint64_t gen = ++r.generation;
        // A routine with a period of 0 that ran at t is armed for t again; its second arrival is
        // caught here and it stays disarmed.
        if (r.ran && r.lastRun == e.due) {
            if (log_) log_->write("scheduler: routine " + std::to_string(e.id) + " came due again with no time passed; stopped");
            continue;
        }
        r.ran = true;
        r.lastRun = e.due;
        // Time goes back from the frame's end to the due time, so whatever the step starts counts
        // from there. With a period of 1 s, a frame from 0 to 2.5 s runs the step at 1 and 2 and
        // leaves it due at 3.
        now_ = e.due;
        if (r.skipsWhilePaused && paused()) {
            // Left out, not lost: a skipped one-shot waits another period.
            arm(e.id, r, e.due);
            continue;
        }
        Step step = r.step;  // the step may release its own routine
        step();
        // The old iterator cannot be used: the step may have released this routine, or created
        // others and made the map rehash.
        it = routines_.find(e.id);
        if (it == routines_.end()) continue;
        Routine& after = it->second;
        if (!after.repeating) {
            if (after.autoRelease && !after.armed && after.generation == gen) routines_.erase(it);
            continue;
        }
        // A step that stopped or restarted its own routine has taken charge of it.
        if (after.generation == gen) arm(e.id, after, e.due);
    }
    now_ = end;
}

}  // namespace fab
