// The plants, the energy meter and the upgrade panel with the game state and the cash account
// they work with, over a storage of the test's choosing, without the rest of the game.
#pragma once

#include <memory>

#include "facilities/EnergyScript.h"
#include "facilities/pieceScript.h"
#include "money/cashScript.h"
#include "platform/Platform.h"
#include "support/PlatformRig.h"
#include "progression/upgradePanelScript.h"
#include "state/daneScript.h"

namespace fab::test {

struct PlantWorld : PlatformRig {
    explicit PlantWorld(std::shared_ptr<Storage> s = std::make_shared<MemoryStorage>()) : PlatformRig(std::move(s)) {
        cash.UPG = &upg;
        cash.DATA = &dane;
        upg.DATA = &dane;
        upg.KASA = &cash;
        upg.PIECE = &piece;
        energy.DATA = &dane;
        energy.UPGR = &upg;
        piece.DATA = &dane;
        piece.UPG = &upg;
        piece.ENER = &energy;
        dane.start();
        upg.start();
        energy.start();
        piece.start();
    }
    // Makes plant i available (its first power level) and sets its levels.
    void plant(int i, int power, int efficiency = 0) {
        if (dane.pieceStatus[static_cast<std::size_t>(i)] == "n/a") upg.upgrklik(7 + 2 * i);
        upg.currUpgrLev[static_cast<std::size_t>(7 + 2 * i)] = power;
        upg.currUpgrLev[static_cast<std::size_t>(8 + 2 * i)] = efficiency;
    }

    daneScript dane{p};
    cashScript cash{p};
    pieceScript piece{p};
    EnergyScript energy{p};
    upgradePanelScript upg{p};
};

}  // namespace fab::test
