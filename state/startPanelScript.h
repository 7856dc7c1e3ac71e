// The start panel's two buttons: a new game (resets in a fixed order) and continue.
#pragma once

#include "platform/Platform.h"

namespace fab {

class ProdQueScript;
class cashScript;
class challangeScript;
class daneScript;
class ekranyScript;
class ProductionTiersScript;
class ProductionTiersScriptDwa;
class rewardScript;
class statsScript;
class upgradePanelScript;
class zarzadFakturamiScript;

class startPanelScript : public Wired {
public:
    // Creates the two buttons newGameB and contB.
    explicit startPanelScript(Platform& p);

    Ref<daneScript> DATA{this, "DATA"};
    Ref<cashScript> KASA{this, "KASA"};
    Ref<zarzadFakturamiScript> FAK{this, "FAK"};
    Ref<ekranyScript> EKR{this, "EKR"};
    Ref<upgradePanelScript> UPG{this, "UPG"};
    Ref<statsScript> STAT{this, "STAT"};
    // The production queue: a new game leaves no order of the old one waiting.
    Ref<ProdQueScript> PQS{this, "PQS"};
    // The tier screen: a new game empties its sale list.
    Ref<ProductionTiersScriptDwa> PROD{this, "PROD"};
    Ref<ProductionTiersScript> PTS{this, "PTS"};
    // A new game starts the chain of challenges again, as its points start again.
    Ref<challangeScript> CHALL{this, "CHALL"};
    // The reward pop-up: the old game's milestone is not announced in the new one.
    Ref<rewardScript> REW{this, "REW"};

    Element* newGameB = nullptr;
    Element* contB = nullptr;
    // "ZAPISANA GRA" when the game started over saved files, empty on a fresh install, so the
    // panel can say which of its two choices continues something.
    Element* zapisT = nullptr;
    // Shown when another copy of the game holds the data folder: this one plays nothing, and
    // both buttons are off.
    Element* zajetyT = nullptr;

    void newGameClick();
    void contClick();

    void expose(Registry& r);
    // Binds the component's controls to its operations.
    void bind(UiModel& ui);

private:
    void zamknij();

    Platform& p_;
};

}  // namespace fab
