// What the game state and the tier screens use of the screens: the tier screen's panel, the start
// panel, the game-time label and the way to the basic-production screen. The screen navigation
// holds them; the components below it reach them through a reference of this type, which the
// assembly fills with it.
#pragma once

#include "platform/Ui.h"

namespace fab {

class ScreenPanels {
public:
    Element* tier1Pan = nullptr;
    Element* startPan = nullptr;
    Element* gameTime = nullptr;

    // Shows the basic-production screen and selects its tab.
    virtual void podstPanShow() = 0;

protected:
    ScreenPanels() = default;
    ScreenPanels(const ScreenPanels&) = default;
    ScreenPanels& operator=(const ScreenPanels&) = default;
    ~ScreenPanels() = default;
};

}  // namespace fab
