// The market with the components it trades through (game state, clock, cash, invoices, basic
// production, plants and their meter and upgrades), wired and started as the game does.
#pragma once

#include <memory>

#include "facilities/EnergyScript.h"
#include "facilities/pieceScript.h"
#include "market/surowceMarketScript.h"
#include "market/wykresTest.h"
#include "money/cashScript.h"
#include "money/zarzadFakturamiScript.h"
#include "platform/Platform.h"
#include "support/PlatformRig.h"
#include "production/PodstawoweProdScript.h"
#include "progression/upgradePanelScript.h"
#include "state/daneScript.h"
#include "state/statsScript.h"

namespace fab::test {

struct MarketWorld : PlatformRig {
    explicit MarketWorld(std::shared_ptr<MemoryStorage> s, std::uint64_t seed = 7) : PlatformRig(std::move(s), seed) {
        stats.DATA = &dane;
        stats.ZARZ = &faktury;
        stats.PIEC = &piece;
        stats.ENER = &energy;
        cash.FAK = &faktury;
        cash.UPG = &upg;
        cash.DATA = &dane;
        faktury.kasaScr = &cash;
        faktury.DATA = &dane;
        faktury.STAT = &stats;
        market.DATA = &dane;
        market.STAT = &stats;
        market.FAK = &faktury;
        market.PODST = &podstawowe;
        market.PIEC = &piece;
        market.WYK = &wykres;
        podstawowe.kasaScr = &cash;
        podstawowe.DATA = &dane;
        piece.DATA = &dane;
        piece.SUR = &market;
        piece.UPG = &upg;
        piece.ENER = &energy;
        energy.DATA = &dane;
        energy.UPGR = &upg;
        upg.DATA = &dane;
        upg.KASA = &cash;
        upg.PIECE = &piece;

        ui.at("surowceMarketScript.buyB").onClick = [this] { market.kupujTow(); };
        ui.at("surowceMarketScript.sellB").onClick = [this] { market.sprzedTow(); };
        ui.at("surowceMarketScript.processB").onClick = [this] { market.przetworz(); };
        ui.at("surowceMarketScript.wykres1B").onClick = [this] { market.trybWykresuChange(1); };
        ui.at("surowceMarketScript.wykres3B").onClick = [this] { market.trybWykresuChange(3); };
        ui.at("surowceMarketScript.wykres7B").onClick = [this] { market.trybWykresuChange(7); };

        dane.start();
        upg.start();
        piece.start();
        stats.start();
        energy.start();
        market.start();
        faktury.start();
    }
    MarketWorld(const MarketWorld&) = delete;
    MarketWorld& operator=(const MarketWorld&) = delete;

    // Whole seconds in quarter-second frames, so routine due times fall exactly on frames.
    void sekundy(int n) {
        for (int i = 0; i < 4 * n; ++i) scheduler.advance(0.25);
    }

    daneScript dane{p};
    statsScript stats{p};
    cashScript cash{p};
    zarzadFakturamiScript faktury{p};
    surowceMarketScript market{p};
    wykresTest wykres{p};
    PodstawoweProdScript podstawowe{p};
    pieceScript piece{p};
    EnergyScript energy{p};
    upgradePanelScript upg{p};
};

}  // namespace fab::test
