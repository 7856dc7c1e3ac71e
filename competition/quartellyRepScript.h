// The quarterly report: the cash account's cost and income totals, the result and the ranking
// of the ten companies; showing it closes the demand quarter.
#pragma once

#include <array>

#include "platform/Platform.h"

namespace fab {

class statsScript;
class cashScript;
class companysScript;

class quartellyRepScript : public Component {
public:
    // The panel is "quartellyRepScript" (hidden until shown) with the texts C1-C4, CT, I1, I2,
    // IT, P, prizeT, the ten ranking rows compNazwa[i] / compProfit[i], and wznowB (close and
    // resume).
    explicit quartellyRepScript(Platform& p);

    Ref<cashScript> CASH{this, "CASH"};
    Ref<companysScript> COMP{this, "COMP"};
    // The clock, resumed when the report closes.
    Ref<statsScript> STAT{this, "STAT"};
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
    // Shows itself when the player opens the quarter's invoice.
    void listen(Events& e) override;
    // Binds the component's controls to its operations.
    void bind(UiModel& ui);

private:
    void fillRanking();

    Platform& p_;
};

}  // namespace fab
