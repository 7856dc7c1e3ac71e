// The quarterly sales report: the revealed products with their tier and the player's units sold
// this quarter.
#pragma once

#include <vector>

#include "platform/Platform.h"

namespace fab {

class companysScript;
class daneScript;
class upgradePanelScript;

class quartellySalesrepScript : public Component {
public:
    // The panel is "quartellySalesrepScript" (hidden until shown) with the list lista, the
    // prize button prizeB and the close button zamknijB.
    explicit quartellySalesrepScript(Platform& p);

    Ref<daneScript> DATA{this, "DATA"};
    Ref<companysScript> COMP{this, "COMP"};
    Ref<upgradePanelScript> UPGRD{this, "UPGRD"};

    Element* panel = nullptr;
    // Rows: tierT, nazwaT, ileT.
    Element* lista = nullptr;
    Element* prizeB = nullptr;
    Element* zamknijB = nullptr;
    static constexpr const char* prefProdukt = "quartellySalesrepScript.prefProdukt";

    // Shows the panel and fills the list.
    void show();
    void hide();
    void wype();
    void czysc();
    // Revealed products: unlocked ones first, then the others; sortMeth 0 by profit, 1 by name,
    // anything else in catalogue order.
    std::vector<int> listaGeneruj(int sortMeth);
    void collectPrize();

    void expose(Registry& r);
    // Binds the component's controls to its operations.
    void bind(UiModel& ui);

private:
    void sortGroup(std::vector<int>& g, int sortMeth) const;

    Platform& p_;
    std::vector<int> rowProd_;  // the catalogue entry of each row
};

}  // namespace fab
