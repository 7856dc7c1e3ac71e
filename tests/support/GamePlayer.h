// The assembled game played through its screens by taps, for tests that follow a player's road;
// a test derives its own player with the moves it needs. A second player on the same storage is
// a restart.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/GameFixture.h"

namespace fab::test {

struct GamePlayer {
    explicit GamePlayer(std::shared_ptr<Storage> s) : game(testOptions(std::move(s))) {}

    Components& c() { return game.components(); }
    void tap(const std::string& name) { ASSERT_TRUE(game.ui().click(name)) << name; }

    Game game;
};

}  // namespace fab::test
