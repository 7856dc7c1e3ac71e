// The platform services over an in-memory data directory, for tests that build a few money and
// competition components by hand; a second rig on the same storage is a restart.
#pragma once

#include <memory>

#include "platform/Platform.h"

namespace fab::test {

struct MoneyRig {
    explicit MoneyRig(std::shared_ptr<MemoryStorage> files = std::make_shared<MemoryStorage>(), std::uint64_t seed = 7)
        : storage(std::move(files)), random(seed) {}
    MoneyRig(const MoneyRig&) = delete;
    MoneyRig& operator=(const MoneyRig&) = delete;

    // Advances in frames of 1/60 s.
    void run(double seconds) {
        const auto frames = static_cast<long long>(seconds * 60 + 0.5);
        for (long long i = 0; i < frames; ++i) scheduler.advance(1.0 / 60);
    }

    std::shared_ptr<MemoryStorage> storage;
    Scheduler scheduler;
    Tweens tweens{scheduler};
    UiModel ui;
    Culture culture = Culture::invariant();
    Random random;
    Log log;
    Screen screen;
    Registry registry;
    Platform p{scheduler, tweens, ui, culture, random, log, *storage, screen, registry};
};

}  // namespace fab::test
