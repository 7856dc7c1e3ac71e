// Every component of the game screen, declared in the order they are created.
#pragma once

#include "competition/companysScript.h"
#include "competition/quartellyRepScript.h"
#include "competition/quartellySalesrepScript.h"
#include "facilities/EnergyScript.h"
#include "facilities/pieceScript.h"
#include "market/surowceMarketScript.h"
#include "market/wykresTest.h"
#include "money/cashScript.h"
#include "money/ofertaScript.h"
#include "money/wyswFaktScript.h"
#include "money/zarzadFakturamiScript.h"
#include "platform/Platform.h"
#include "production/PodstawoweProdScript.h"
#include "progression/upgradePanelScript.h"
#include "state/daneScript.h"
#include "state/startPanelScript.h"
#include "state/statsScript.h"
#include "ui/ekranyScript.h"

namespace fab {

struct Components {
    explicit Components(Platform& p);
    Components(const Components&) = delete;
    Components& operator=(const Components&) = delete;

    // Sets the references between components; called once, right after construction.
    void wire();
    // Binds every control of the screen to its operation.
    void bind(UiModel& ui);
    // Registers every component's operations and fields under its own name.
    void expose(Registry& registry);
    // Start-up, in its fixed order: loads the saved state and starts the timed routines.
    void startUp();

    Platform& platform;

    daneScript dane{platform};
    statsScript stats{platform};
    startPanelScript startPanel{platform};
    cashScript kasa{platform};
    zarzadFakturamiScript zarzadFaktur{platform};
    wyswFaktScript wysFak{platform, "WYSFAK"};
    wyswFaktScript wysMark{platform, "WYSMARK"};
    specialOfferScript oferta{platform};
    surowceMarketScript market{platform};
    wykresTest wykres{platform};
    PodstawoweProdScript podstawowe{platform};
    pieceScript piece{platform};
    EnergyScript energy{platform};
    companysScript companys{platform};
    quartellyRepScript quartRep{platform};
    quartellySalesrepScript quartSalesRep{platform};
    upgradePanelScript upg{platform};
    ekranyScript ekrany{platform};
};

}  // namespace fab
