// The platform services over an in-memory data directory, for tests that build the game-state
// components by hand; a second rig on the same storage is a restart.
#pragma once

#include <memory>

#include "platform/Platform.h"

namespace fab::test {

struct StateRig {
    explicit StateRig(std::shared_ptr<MemoryStorage> files = std::make_shared<MemoryStorage>(), int width = 1080,
                      int height = 1920)
        : storage(std::move(files)), screen(width, height) {}
    StateRig(const StateRig&) = delete;
    StateRig& operator=(const StateRig&) = delete;

    // Advances in frames of 1/20 s, so whole and half seconds fall on frame ends.
    void run(double seconds) {
        const auto frames = static_cast<long long>(seconds * 20 + 0.5);
        for (long long i = 0; i < frames; ++i) scheduler.advance(1.0 / 20);
    }

    std::shared_ptr<MemoryStorage> storage;
    Scheduler scheduler;
    Tweens tweens{scheduler};
    UiModel ui;
    Culture culture = Culture::invariant();
    Random random{7};
    Log log;
    Screen screen;
    Registry registry;
    Platform p{scheduler, tweens, ui, culture, random, log, *storage, screen, registry};
};

}  // namespace fab::test
