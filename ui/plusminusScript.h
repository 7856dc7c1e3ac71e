// A press-and-hold button of the automation options panel: while held it steps the shown
// threshold once at once and then every 0.05 s.
#pragma once

#include <string>

#include "platform/Platform.h"
#include "platform/Wiring.h"

namespace fab {

class upgradeOptionsScript;

class plusminusScript : public Component {
public:
    static constexpr double opoznienie = 0.05;

    // Sits on the options panel's button of that name: "ButtonPlus" steps up, any other down.
    plusminusScript(Platform& p, std::string przycisk);
    ~plusminusScript();
    plusminusScript(const plusminusScript&) = delete;
    plusminusScript& operator=(const plusminusScript&) = delete;

    Ref<upgradeOptionsScript> UOPS{this, "UOPS"};

    bool wcisnij = false;  // the button is held down
    bool corut = false;    // a step may be taken now
    int plusminus = 0;

    void nacisnij();
    void pusc();
    // One displayed frame.
    void klatka();

    void bind(UiModel& ui);
    void expose(Registry& r);

private:
    void krok();

    Platform& p_;
    std::string przycisk_;
    Element* el_ = nullptr;
    RoutineId opoznienie_ = 0;
    FrameHookId klatka_ = 0;
};

}  // namespace fab
