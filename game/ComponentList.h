// The registry of the game's components: one line each, in start-up order. The assembly creates
// them in this order, fills every reference they declare, binds their controls, registers their
// names, loads their saved state and starts them, all from this list. A line names the
// component's class, the member that holds it, and any arguments its constructor takes after the
// platform.
#pragma once

#include "competition/companysScript.h"
#include "competition/historyScript.h"
#include "competition/quartellyRepScript.h"
#include "competition/quartellySalesrepScript.h"
#include "facilities/EnergyScript.h"
#include "facilities/automatyzacjaScript.h"
#include "facilities/mineScript.h"
#include "facilities/pieceScript.h"
#include "market/surowceMarketScript.h"
#include "market/wykresTest.h"
#include "money/cashScript.h"
#include "money/ofertaScript.h"
#include "money/wyswFaktScript.h"
#include "money/zarzadFakturamiScript.h"
#include "production/PodstawoweProdScript.h"
#include "production/ProdQueScript.h"
#include "production/ProductionTiersScript.h"
#include "production/ProductionTiersScriptDwa.h"
#include "production/unlockProdScript.h"
#include "progression/upgradeOptionsScript.h"
#include "progression/challangeScript.h"
#include "progression/rewardScript.h"
#include "progression/upgradePanelScript.h"
#include "state/daneScript.h"
#include "state/startPanelScript.h"
#include "state/statsScript.h"
#include "ui/ekranyScript.h"
#include "ui/plusminusScript.h"

// The tiers of the component folders, lowest first: the economy, the listeners that follow its
// events, the screens. A folder includes headers of its own tier and the tiers below, never of one
// above (ctest's tiers.* checks read these three lines; every component folder is in one of them,
// or the build is not configured). The components of a lower tier reach an upper one only through
// the game events or an interface of their own tier that the upper component provides.
#define FAB_TIER_ECONOMY "state market money production facilities"
#define FAB_TIER_LISTENERS "progression competition"
#define FAB_TIER_SCREENS "ui"

// The game state reads its files first; the cash account, the upgrades and the plants follow, then
// the clock, the energy meter, the market and the invoice manager start their routines.
#define FAB_COMPONENTS(X)                          \
    X(daneScript, dane)                            \
    X(cashScript, kasa)                            \
    X(upgradePanelScript, upg)                     \
    X(upgradeOptionsScript, upgOpt)                \
    X(rewardScript, rew)                           \
    X(challangeScript, chall)                      \
    X(pieceScript, piece)                          \
    X(statsScript, stats)                          \
    X(EnergyScript, energy)                        \
    X(surowceMarketScript, market)                 \
    X(mineScript, mine)                            \
    X(automatyzacjaScript, automat)                \
    X(zarzadFakturamiScript, zarzadFaktur)         \
    X(startPanelScript, startPanel)                \
    X(wyswFaktScript, wysFak, "WYSFAK")            \
    X(wyswFaktScript, wysMark, "WYSMARK")          \
    X(specialOfferScript, oferta)                  \
    X(wykresTest, wykres)                          \
    X(ProdQueScript, prodQue)                      \
    X(PodstawoweProdScript, podstawowe)            \
    X(ProductionTiersScriptDwa, tiers)             \
    X(ProductionTiersScript, prodTiers)            \
    X(unlockProdScript, unlock)                    \
    X(companysScript, companys)                    \
    X(quartellyRepScript, quartRep)                \
    X(quartellySalesrepScript, quartSalesRep)      \
    X(historyScript, history)                      \
    X(ekranyScript, ekrany)                        \
    X(plusminusScript, plus, "ButtonPlus")         \
    X(plusminusScript, minus, "ButtonMinus")

// A new game runs the nowaGra() of these members, in this order: the open sale lists are emptied
// first (their units are not saved as stock), then the products, basic production, the queue, the
// cash account, the invoices, the upgrades, the statistics, the company's history, the
// challenges and the reward notice. Every component with a nowaGra() is listed here, and only those (the build checks it).
#define FAB_NEW_GAME(X) X(tiers) X(prodTiers) X(dane) X(prodQue) X(kasa) X(zarzadFaktur) X(upg) X(stats) X(history) X(chall) X(rew)

// The pause stops, and the resume restarts, the routines of these members, in this order. Every
// component with pause() and unPause() is listed here, and only those (the build checks it).
#define FAB_PAUSED(X) X(mine) X(automat) X(piece)
