// Builds the assembled game over a storage of the test's choosing and advances it in frames.
#pragma once

#include <memory>

#include "game/Components.h"
#include "game/Game.h"

namespace fab::test {

inline GameOptions testOptions(std::shared_ptr<Storage> storage = nullptr, std::uint64_t seed = 1) {
    GameOptions o;
    o.seed = seed;
    o.culture = Culture::invariant();
    o.storage = storage ? std::move(storage) : std::make_shared<MemoryStorage>();
    return o;
}

// Advances the game by seconds in frames of 1/fps s.
inline void run(Game& game, double seconds, int fps = 60) {
    const auto frames = static_cast<long long>(seconds * fps + 0.5);
    for (long long i = 0; i < frames; ++i) game.advance(1.0 / fps);
}

}  // namespace fab::test
