// The assembled game over a data directory of the test's choosing (in memory by default), with
// its platform services at hand, for tests that look at a few components closely; a second rig
// on the same storage is a restart. A test replaces a part by pointing a reference elsewhere.
#pragma once

#include <cstdint>
#include <memory>

#include "support/GameFixture.h"

namespace fab::test {

struct GameRig {
    explicit GameRig(std::shared_ptr<Storage> files = std::make_shared<MemoryStorage>(), std::uint64_t seed = 7,
                     Culture cult = Culture::invariant())
        : storage(files), game(options(std::move(files), seed, std::move(cult))) {}
    explicit GameRig(Culture cult) : GameRig(std::make_shared<MemoryStorage>(), 7, std::move(cult)) {}
    GameRig(const GameRig&) = delete;
    GameRig& operator=(const GameRig&) = delete;

    // Advances in frames of 1/fps s.
    void run(double seconds, int fps = 60) { test::run(game, seconds, fps); }

private:
    static GameOptions options(std::shared_ptr<Storage> files, std::uint64_t seed, Culture cult) {
        GameOptions o = testOptions(std::move(files), seed);
        o.culture = std::move(cult);
        return o;
    }

public:
    std::shared_ptr<Storage> storage;
    Game game;
    Components& c = game.components();
    Platform& p = game.platform();
    UiModel& ui = game.ui();
    Scheduler& scheduler = game.scheduler();
    Log& log = game.log();
    const Culture& culture = game.culture();
};

}  // namespace fab::test
