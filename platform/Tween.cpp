/*
 * Runs timed value changes: each frame the scheduler's callback calls step, which eases every live
 * tween that is past its delay and hands the value to its callback. Stopping only marks a tween
 * dead, and tweens started while step runs wait in added_, so tweens_ keeps its layout until the
 * loop ends. Queries therefore look through both lists. Separately, outlook estimates how soon a
 * running tween will next change something, using the step sizes and prefixes that setShows stores
 * per owner.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/Scheduler.h"

namespace fab {

namespace {
// Four parabolas joined end to end, each shifted in time and lifted. The last one reaches 1 at t =
// 1: (1 - 2.625 / 2.75) squared times 7.5625 is 0.015625, plus 0.984375.
float bounceOut(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
}  // namespace

// Expects t from 0 to 1. The result may leave that range: InBack at 0.5 gives about -0.088, so
// callers must not assume values stay between from and to.
float ease(Ease e, float t) {
    const float s = 1.70158f;
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InBack: return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            const float s2 = s * 1.525f;
            float u = t * 2;
            if (u < 1) return 0.5f * (u * u * ((s2 + 1) * u - s2));
            u -= 2;
            return 0.5f * (u * u * ((s2 + 1) * u + s2) + 2);
        }
        case Ease::InBounce: return 1 - bounceOut(1 - t);
        case Ease::OutBounce: return bounceOut(t);
        case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    }
    return t;
}

Tweens::Tweens(Scheduler& scheduler) : scheduler_(scheduler) {
    scheduler_.onFrame([this](double) { step(); });
}

TweenId Tweens::start(const void* owner, float from, float to, double duration, Ease easing, OnValue onValue,
                      double delay, OnDone onDone) {
    const TweenId id = nextId_++;
    // The last field starts at from, so untilNextChange can measure movement before any value was
    // delivered.
    Tween t{id, owner, from, to, duration, delay, scheduler_.now(), easing, std::move(onValue), std::move(onDone), from};
    (stepping_ ? added_ : tweens_).push_back(std::move(t));
    return id;
}

// Does not call onDone; the entry stays in its list until step erases it.
void Tweens::stop(TweenId id) {
    for (auto* list : {&tweens_, &added_})
        for (auto& t : *list)
            if (t.id == id) t.dead = true;
}

void Tweens::stopAll(const void* owner) {
    for (auto* list : {&tweens_, &added_})
        for (auto& t : *list)
            if (t.owner == owner) t.dead = true;
}

bool Tweens::running(TweenId id) const {
    for (const auto* list : {&tweens_, &added_})
        for (const auto& t : *list)
            if (t.id == id && !t.dead) return true;
    return false;
}

std::size_t Tweens::count() const {
    std::size_t n = 0;
    for (const auto* list : {&tweens_, &added_})
        for (const auto& t : *list) n += t.dead ? 0 : 1;
    return n;
}

// Keeps one entry per owner, so a second call replaces the first.
void Tweens::setShows(const void* owner, std::vector<std::string> prefixes, float step) {
    for (auto& s : shows_)
        if (s.owner == owner) {
            s.prefixes = std::move(prefixes);
            s.step = step;
            return;
        }
    shows_.push_back({owner, std::move(prefixes), step});
}

namespace {
// Easings whose value only moves one way, so the first moment it has moved by a step can be
// searched for.
bool oneWay(Ease e) {
    switch (e) {
        case Ease::Linear:
        case Ease::InQuad:
        case Ease::OutQuad:
        case Ease::InOutQuad:
        case Ease::OutExpo: return true;
        default: return false;
    }
}
}  // namespace

// Returns 0 when the next frame may already matter. Example: Linear from 0 to 100 over 10, step
// 10, last 20, now 2: the value reaches 30 at 3, so the result is about 1.
double Tweens::untilNextChange(const Tween& t, const Shows* shows, double now) const {
    const double begin = t.startTime + t.delay;
    if (now < begin) return begin - now;
    const double end = begin + t.duration;
    // A zero duration leaves here through now >= end, before value could divide by it.
    if (!shows || !(shows->step > 0) || !oneWay(t.easing) || now >= end) return 0;
    auto value = [&](double at) {
        const float e = ease(t.easing, static_cast<float>((at - begin) / t.duration));
        return t.from + (t.to - t.from) * e;
    };
    auto moved = [&](double at) { return std::fabs(value(at) - t.last) >= shows->step; };
    if (moved(now)) return 0;
    if (!moved(end)) return end - now;  // the end value is given at the end, however close
    double lo = now, hi = end;  // not moved at lo, moved at hi
    // Since hi is always a moment that has moved, returning it does not wake the caller too early.
    for (int i = 0; i < 40 && hi - lo > 1e-4; ++i) {
        const double mid = (lo + hi) / 2;
        (moved(mid) ? hi : lo) = mid;
    }
    return hi - now;
}

Tweens::Outlook Tweens::outlook(const std::function<bool(std::string_view)>& unseen, double followFrom,
                                double followTo) const {
    Outlook o;
    const double now = scheduler_.now();
    for (const auto* list : {&tweens_, &added_})
        for (const auto& t : *list) {
            if (t.dead) continue;
            const auto s = std::find_if(shows_.begin(), shows_.end(), [&](const Shows& x) { return x.owner == t.owner; });
            const Shows* shows = s == shows_.end() ? nullptr : &*s;
            // The empty check matters: all_of is true for an empty list, which would hide an owner
            // that named no prefixes.
            if (shows && unseen && !shows->prefixes.empty() &&
                std::all_of(shows->prefixes.begin(), shows->prefixes.end(), [&](const std::string& p) { return unseen(p); }))
                continue;
            const double next = untilNextChange(t, shows, now);
            // Tweens started within the given window, both ends included, are reported apart; each
            // slot keeps the smallest wait and stays empty without tweens.
            auto& slot = t.startTime >= followFrom && t.startTime <= followTo ? o.following : o.others;
            if (!slot || next < *slot) slot = next;
        }
    return o;
}

void Tweens::step() {
    stepping_ = true;
    const double now = scheduler_.now();
    // Index loop: callbacks may start tweens (they wait in added_) or stop any tween.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i].dead) continue;
        const double elapsed = now - tweens_[i].startTime - tweens_[i].delay;
        if (elapsed < 0) continue;
        // The short-circuit on duration also keeps the division below from seeing zero.
        const bool last = tweens_[i].duration <= 0 || elapsed >= tweens_[i].duration - 1e-7;
        const float t = last ? 1.0f : static_cast<float>(elapsed / tweens_[i].duration);
        const float e = ease(tweens_[i].easing, t);
        // from + (to - from) can miss to by a rounding step of from: an easing that arrives
        // lands on the end value itself.
        const float v = e == 1.0f ? tweens_[i].to : tweens_[i].from + (tweens_[i].to - tweens_[i].from) * e;
        // Set before the callbacks, so running already returns false inside them on the final
        // step.
        if (last) tweens_[i].dead = true;
        tweens_[i].last = v;
        // Callbacks only mark tweens dead and new ones wait in added_, so this one stays put.
        if (const auto& onValue = tweens_[i].onValue) onValue(v);
        if (last && tweens_[i].onDone) {
            auto onDone = std::move(tweens_[i].onDone);
            onDone();
        }
    }
    stepping_ = false;
    std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
    for (auto& t : added_) tweens_.push_back(std::move(t));
    added_.clear();
    // Drops tweens that were both started and stopped during this step; the rest get their first
    // value on a later step.
    std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
}

}  // namespace fab
