// The platform services over a data directory of the test's choosing (in memory by default), for
// tests that build a few components by hand; a second rig on the same storage is a restart.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Platform.h"

namespace fab::test {

struct PlatformRig {
    explicit PlatformRig(std::shared_ptr<Storage> files = std::make_shared<MemoryStorage>(), std::uint64_t seed = 7)
        : storage(std::move(files)), random(seed) {}
    PlatformRig(std::shared_ptr<Storage> files, int width, int height)
        : storage(std::move(files)), random(7), screen(width, height) {}
    PlatformRig(const PlatformRig&) = delete;
    PlatformRig& operator=(const PlatformRig&) = delete;

    // Advances in frames of 1/fps s.
    void run(double seconds, int fps = 60) {
        const auto frames = static_cast<long long>(seconds * fps + 0.5);
        for (long long i = 0; i < frames; ++i) scheduler.advance(1.0 / fps);
    }

    std::shared_ptr<Storage> storage;
    Scheduler scheduler;
    Tweens tweens{scheduler};
    UiModel ui;
    Culture culture = Culture::invariant();
    Random random;
    Log log;
    Screen screen;
    Registry registry;
    Events events;
    Platform p{scheduler, tweens, ui, culture, random, log, *storage, screen, registry, events};
};

}  // namespace fab::test
