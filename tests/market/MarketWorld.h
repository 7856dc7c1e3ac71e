// The assembled game, seen from the market: its components by their rig names, started as the
// game starts, over a data directory of the test's choosing.
#pragma once

#include <memory>

#include "support/GameRig.h"

namespace fab::test {

struct MarketWorld : GameRig {
    explicit MarketWorld(std::shared_ptr<MemoryStorage> s, std::uint64_t seed = 7) : GameRig(std::move(s), seed) {}

    // Whole seconds in quarter-second frames, so routine due times fall exactly on frames.
    void sekundy(int n) {
        for (int i = 0; i < 4 * n; ++i) game.advance(0.25);
    }

    daneScript& dane = c.dane;
    statsScript& stats = c.stats;
    cashScript& cash = c.kasa;
    zarzadFakturamiScript& faktury = c.zarzadFaktur;
    surowceMarketScript& market = c.market;
    wykresTest& wykres = c.wykres;
    PodstawoweProdScript& podstawowe = c.podstawowe;
    pieceScript& piece = c.piece;
    EnergyScript& energy = c.energy;
    upgradePanelScript& upg = c.upg;
};

}  // namespace fab::test
