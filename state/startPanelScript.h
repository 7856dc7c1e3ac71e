// The start panel's two buttons: a new game (the assembly resets the game in its fixed order)
// and continue.
#pragma once

#include "platform/Platform.h"

namespace fab {

class ekranyScript;

class startPanelScript : public Component {
public:
    // Creates the two buttons newGameB and contB.
    explicit startPanelScript(Platform& p);

    Ref<ekranyScript> EKR{this, "EKR"};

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
