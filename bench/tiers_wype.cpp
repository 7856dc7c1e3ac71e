// The tier list rebuilt in full: 60 products of one tier, 30 unlocked and 30 locked, with their
// step squares, as the list is refilled after a reveal, an unlock or a tab change.
#include <benchmark/benchmark.h>

#include "game/Components.h"
#include "game/Game.h"

namespace {

fab::GameOptions inMemory() {
    fab::GameOptions o;
    o.storage = std::make_shared<fab::MemoryStorage>();
    return o;
}

// Tier 1 gets every product from 16 on, up to 60 of them, all revealed; every other one
// unlocked, or all of them.
void fillTierOne(fab::Components& c, bool allUnlocked) {
    for (std::size_t k = 16; k < 76; ++k) {
        c.dane.prodTier[k] = 1;
        c.dane.prodRevealed[k] = true;
        c.dane.prodUnlocked[k] = allUnlocked || k % 2 == 0;
    }
}

void BM_TierListFill(benchmark::State& state) {
    fab::Game game(inMemory());
    auto& c = game.components();
    fillTierOne(c, false);
    c.dane.prodGotoweSzt[0] = 3;
    c.ekrany.tierPanShow(1);
    if (c.tiers.lista->rows().size() != 60) state.SkipWithError("the list does not hold 60 rows");
    for (auto _ : state) c.tiers.wype();
    state.counters["rows"] = static_cast<double>(c.tiers.lista->rows().size());
}
BENCHMARK(BM_TierListFill)->Unit(benchmark::kMicrosecond);

void BM_TierListRefresh(benchmark::State& state) {
    fab::Game game(inMemory());
    auto& c = game.components();
    fillTierOne(c, true);
    c.ekrany.tierPanShow(1);
    c.tiers.expandKlik(42);
    for (auto _ : state) c.tiers.fastUpdateTier();
}
BENCHMARK(BM_TierListRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
