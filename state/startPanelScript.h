// The start panel's two buttons: a new game (resets in a fixed order) and continue.
#pragma once

#include "platform/Platform.h"

namespace fab {

class cashScript;
class daneScript;
class ekranyScript;
class statsScript;
class upgradePanelScript;
class zarzadFakturamiScript;

class startPanelScript {
public:
    // Creates the two buttons newGameB and contB.
    explicit startPanelScript(Platform& p);

    daneScript* DATA = nullptr;
    cashScript* KASA = nullptr;
    zarzadFakturamiScript* FAK = nullptr;
    ekranyScript* EKR = nullptr;
    upgradePanelScript* UPG = nullptr;
    statsScript* STAT = nullptr;

    Element* newGameB = nullptr;
    Element* contB = nullptr;

    void newGameClick();
    void contClick();

    void expose(Registry& r);

private:
    void zamknij();

    Platform& p_;
};

}  // namespace fab
