// The assembled game, seen from the market: its components by their rig names, started as the
// game starts, over a data directory of the test's choosing.
#pragma once

#include <memory>

#include "support/GameFixture.h"

namespace fab::test {

struct MarketWorld {
    explicit MarketWorld(std::shared_ptr<MemoryStorage> s, std::uint64_t seed = 7)
        : game(testOptions(std::move(s), seed)) {}
    MarketWorld(const MarketWorld&) = delete;
    MarketWorld& operator=(const MarketWorld&) = delete;

    // Whole seconds in quarter-second frames, so routine due times fall exactly on frames.
    void sekundy(int n) {
        for (int i = 0; i < 4 * n; ++i) game.advance(0.25);
    }

    Game game;
    Components& c = game.components();
    UiModel& ui = game.ui();
    Log& log = game.log();
    Scheduler& scheduler = game.scheduler();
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
