// Value animations: a number from a start to an end over a duration, with a delay and an easing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fab {

class Scheduler;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InBack, OutBack, InOutBack, InBounce, OutBounce, OutExpo };

// The eased fraction for t in [0, 1]. OutExpo is 1 - 2^(-10 t) throughout, so its last value is
// 1 - 2^-10, as the plants' energy accounting expects.
float ease(Ease e, float t);

using TweenId = std::uint64_t;

// The smallest change of a fill (0 to 1) worth drawing: about a pixel of the widest bar or ring
// on a large phone.
inline constexpr float kFillStep = 1.0f / 512;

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
    // What the owner's tweens move, for a host that draws only what the player sees: the UI
    // elements whose names start with one of prefixes, on which a change of the tween's value
    // smaller than step does not show (a bar's fill: about a pixel; a money text: a cent). The
    // tweens of an owner that said nothing count as moving something shown at every frame.
    // Meant for owners that live as long as the game (the entry is kept).
    void setShows(const void* owner, std::vector<std::string> prefixes, float step);

    // When the running tweens next change something shown, in seconds from now: an end, a
    // delay ending, or a value moving by its owner's step (an easing that turns back, such as
    // a bounce, at every frame). Tweens whose every prefix unseen(prefix) calls unseen are left
    // out. Those started between the game times followFrom and followTo (the ones that follow
    // the player's input) are told apart from the others.
    struct Outlook {
        std::optional<double> following;
        std::optional<double> others;
    };
    Outlook outlook(const std::function<bool(std::string_view prefix)>& unseen, double followFrom,
                    double followTo) const;

private:
    struct Tween {
        TweenId id;
        const void* owner;
        float from, to;
        double duration, delay, startTime;
        Ease easing;
        OnValue onValue;
        OnDone onDone;
        float last;  // the value last given
        bool dead = false;
    };
    struct Shows {
        const void* owner;
        std::vector<std::string> prefixes;
        float step;
    };
    void step();
    double untilNextChange(const Tween& t, const Shows* shows, double now) const;

    Scheduler& scheduler_;
    std::vector<Tween> tweens_;
    std::vector<Tween> added_;  // started during a step, join after it
    std::vector<Shows> shows_;
    bool stepping_ = false;
    TweenId nextId_ = 1;
};

}  // namespace fab
