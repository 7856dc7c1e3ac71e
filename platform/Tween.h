// Value animations: a number from a start to an end over a duration, with a delay and an easing.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace fab {

class Scheduler;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InBack, OutBack, InOutBack, InBounce, OutBounce, OutExpo };

// The eased fraction for t in [0, 1]. OutExpo is 1 - 2^(-10 t) throughout, so its last value is
// 1 - 2^-10, as the plants' energy accounting expects.
float ease(Ease e, float t);

using TweenId = std::uint64_t;

// Tweens run on the scheduler's frame steps. Each one calls back on every frame once its delay
// has passed and exactly once with t = 1 (the end value), then calls its completion and ends.
// Progress is measured from the start time, so the end value is the same at any frame rate.
class Tweens {
public:
    using OnValue = std::function<void(float)>;
    using OnDone = std::function<void()>;

    explicit Tweens(Scheduler& scheduler);
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // owner groups tweens for stopAll (usually the component's this).
    TweenId start(const void* owner, float from, float to, double duration, Ease easing, OnValue onValue,
                  double delay = 0, OnDone onDone = {});
    void stop(TweenId id);
    void stopAll(const void* owner);
    bool running(TweenId id) const;
    std::size_t count() const;
    // Inside a frame's step: the callbacks now running are frame values.
    bool stepping() const { return stepping_; }
    // Ids grow with every start, so a changed value means a tween was started since.
    TweenId lastStarted() const { return nextId_ - 1; }

private:
    struct Tween {
        TweenId id;
        const void* owner;
        float from, to;
        double duration, delay, startTime;
        Ease easing;
        OnValue onValue;
        OnDone onDone;
        bool dead = false;
    };
    void step();

    Scheduler& scheduler_;
    std::vector<Tween> tweens_;
    std::vector<Tween> added_;  // started during a step, join after it
    bool stepping_ = false;
    TweenId nextId_ = 1;
};

}  // namespace fab
