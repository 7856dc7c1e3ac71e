// The assembled game, seen from the plants: the plants, the energy meter, the upgrade panel, the
// game state and the cash account by their rig names, over a data directory of the test's choosing.
#pragma once

#include <memory>

#include "support/GameFixture.h"

namespace fab::test {

struct PlantWorld {
    explicit PlantWorld(std::shared_ptr<Storage> s = std::make_shared<MemoryStorage>())
        : game(testOptions(std::move(s), 7)) {}
    PlantWorld(const PlantWorld&) = delete;
    PlantWorld& operator=(const PlantWorld&) = delete;

    // Advances in frames of 1/fps s.
    void run(double seconds, int fps = 60) { test::run(game, seconds, fps); }
    // Makes plant i available (its first power level) and sets its levels.
    void plant(int i, int power, int efficiency = 0) {
        if (dane.pieceStatus[static_cast<std::size_t>(i)] == "n/a") upg.upgrklik(7 + 2 * i);
        upg.currUpgrLev[static_cast<std::size_t>(7 + 2 * i)] = power;
        upg.currUpgrLev[static_cast<std::size_t>(8 + 2 * i)] = efficiency;
    }

    Game game;
    Components& c = game.components();
    UiModel& ui = game.ui();
    daneScript& dane = c.dane;
    cashScript& cash = c.kasa;
    pieceScript& piece = c.piece;
    EnergyScript& energy = c.energy;
    upgradePanelScript& upg = c.upg;
};

}  // namespace fab::test
