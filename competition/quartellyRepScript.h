// The quarterly report: the cash account's cost and income totals, the result and the ranking
// of the ten companies; showing it closes the demand quarter.
#pragma once

#include <array>

#include "platform/Platform.h"

namespace fab {

class cashScript;
class companysScript;

class quartellyRepScript {
public:
    // The panel is "quartellyRepScript" (hidden until shown) with the texts C1-C4, CT, I1, I2,
    // IT, P, prizeT, the ten ranking rows compNazwa[i] / compProfit[i], and wznowB (close and
    // resume).
    explicit quartellyRepScript(Platform& p);

    cashScript* CASH = nullptr;
    companysScript* COMP = nullptr;
    // Whether the prize notice is shown; set by the screen assembly only.
    bool qEnd = false;

    Element* panel = nullptr;
    Element *C1 = nullptr, *C2 = nullptr, *C3 = nullptr, *C4 = nullptr, *CT = nullptr;
    Element *I1 = nullptr, *I2 = nullptr, *IT = nullptr, *P = nullptr;
    Element* prizeT = nullptr;
    Element* wznowB = nullptr;
    std::array<Element*, 10> compNazwa{};
    std::array<Element*, 10> compProfit{};

    // Shows the panel: fills the texts and the ranking, then runs the quarter's demand step.
    void show();
    void hide();

    void expose(Registry& r);

private:
    void fillRanking();

    Platform& p_;
};

}  // namespace fab
