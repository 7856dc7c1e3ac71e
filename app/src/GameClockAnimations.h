// Runs the screens' animations on the game's clock instead of the wall clock, so a scripted
// run shows at game time t what a player sees at t, however fast the frames are computed.
#pragma once

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QVariantAnimation>

#include <cmath>

class GameClockAnimations : public QAnimationDriver {
public:
    qint64 elapsed() const override { return std::llround(seconds_ * 1000.0); }

    // The game moved on by seconds: the animations follow.
    void step(double seconds) {
        seconds_ += seconds;
        advance();
    }

    // The animations go back to the wall clock. This driver can be left running with no
    // animation to end (it costs nothing here: it only moves when stepped); Qt hands that state
    // to its own driver, a 16 ms timer that only an animation's end stops, so an idle screen
    // would wake the app sixty times a second with nothing to draw. A 1 ms animation run on
    // the wall clock ends the way any does and stops that timer, or lets it run on for
    // animations still under way.
    void handBack() {
        const bool running = isRunning();
        uninstall();
        if (!running) return;
        auto* settle = new QVariantAnimation(QCoreApplication::instance());
        settle->setStartValue(0);
        settle->setEndValue(1);
        settle->setDuration(1);
        settle->start(QAbstractAnimation::DeleteWhenStopped);
    }

private:
    double seconds_ = 0;
};
