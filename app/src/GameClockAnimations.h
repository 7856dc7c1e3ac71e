// Runs the screens' animations on the game's clock instead of the wall clock, so a scripted
// run shows at game time t what a player sees at t, however fast the frames are computed.
#pragma once

#include <QAnimationDriver>

#include <cmath>

class GameClockAnimations : public QAnimationDriver {
public:
    qint64 elapsed() const override { return std::llround(seconds_ * 1000.0); }

    // The game moved on by seconds: the animations follow.
    void step(double seconds) {
        seconds_ += seconds;
        advance();
    }

private:
    double seconds_ = 0;
};
