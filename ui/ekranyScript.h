// Screen navigation: the main panels, the start panel, the game-time label and the notice banner.
#pragma once

#include <string>

#include "platform/Platform.h"

namespace fab {

class ProdQueScript;
class quartellySalesrepScript;

class ekranyScript : public Wired {
public:
    static constexpr const char* komunikatNowe = "ODKRYTO NOWE PRODUKTY";
    static constexpr double czasKomunikatu = 2.0;

    // Creates the panels, the game-time label and the hidden notice banner.
    explicit ekranyScript(Platform& p);
    ~ekranyScript();
    ekranyScript(const ekranyScript&) = delete;
    ekranyScript& operator=(const ekranyScript&) = delete;

    Element* podstawowePan = nullptr;
    Element* startPan = nullptr;
    Element* brakujeT = nullptr;  // the banner; its child label "tekst" carries the message
    Element* gameTime = nullptr;
    // The quarterly sales report: its panel, which fills itself each time it is shown.
    Ref<quartellySalesrepScript> quartellySalesPan{this, "quartellySalesPan"};
    // The control on the companies screen that opens it.
    Element* quartellySalesB = nullptr;
    // The production queue strip, shrunk whenever another screen covers the basic-production one.
    Ref<ProdQueScript> PQS{this, "PQS"};

    void startPanShow();
    void quartellySalesShow();
    void noweProd();

    void expose(Registry& r);
    // Binds the component's controls to its operations.
    void bind(UiModel& ui);

private:
    Platform& p_;
    Element* brakujeTekst_ = nullptr;
    RoutineId komunikat_ = 0;
};

}  // namespace fab
