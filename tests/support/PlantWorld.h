// The assembled game, seen from the plants: the plants, the energy meter, the upgrade panel, the
// game state and the cash account by their rig names, over a data directory of the test's choosing.
#pragma once

#include <memory>

#include "support/GameRig.h"

namespace fab::test {

struct PlantWorld : GameRig {
    explicit PlantWorld(std::shared_ptr<Storage> s = std::make_shared<MemoryStorage>()) : GameRig(std::move(s)) {}

    // Makes plant i available (its first power level) and sets its levels.
    void plant(int i, int power, int efficiency = 0) {
        if (dane.pieceStatus[static_cast<std::size_t>(i)] == "n/a") upg.upgrklik(7 + 2 * i);
        upg.currUpgrLev[static_cast<std::size_t>(7 + 2 * i)] = power;
        upg.currUpgrLev[static_cast<std::size_t>(8 + 2 * i)] = efficiency;
    }

    daneScript& dane = c.dane;
    cashScript& cash = c.kasa;
    pieceScript& piece = c.piece;
    EnergyScript& energy = c.energy;
    upgradePanelScript& upg = c.upg;
};

}  // namespace fab::test
