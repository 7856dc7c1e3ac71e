// Screen navigation: the tabs and the main panels, the tier list's sort buttons, the start panel,
// the game-time label and the notice banner.
#pragma once

#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/Wiring.h"
#include "ui/Komunikat.h"

namespace fab {

class ProdQueScript;
class ProductionTiersScript;
class ProductionTiersScriptDwa;
class quartellySalesrepScript;

class ekranyScript : public Component {
public:
    static constexpr const char* komunikatNowe = "ODKRYTO NOWE PRODUKTY";
    static constexpr double czasKomunikatu = 2.0;
    // The pictures of a selected and an unselected tab.
    static constexpr const char* yel = "yel";
    static constexpr const char* szar = "szar";

    // Creates the panels, the tabs, the game-time label and the hidden notice banner.
    explicit ekranyScript(Platform& p);
    ~ekranyScript();
    ekranyScript(const ekranyScript&) = delete;
    ekranyScript& operator=(const ekranyScript&) = delete;

    // The product tier screen that tier1Pan carries.
    Ref<ProductionTiersScriptDwa> PROD{this, "PROD"};
    // The tier screen's compact view, which follows the tier chosen.
    Ref<ProductionTiersScript> PTS{this, "PTS"};

    Element* podstawowePan = nullptr;
    Element* tier1Pan = nullptr;
    Element* upgrPan = nullptr;
    Element* compPan = nullptr;
    Element* marketPan = nullptr;
    Element* startPan = nullptr;
    Element* brakujeT = nullptr;  // the banner; its child label "tekst" carries the message
    Element* gameTime = nullptr;
    // Tabs: tier t at Tier[t - 1]; raw, upg, comp and market open the other screens.
    std::vector<Element*> Tier;
    Element* raw = nullptr;
    Element* upg = nullptr;
    Element* comp = nullptr;
    Element* market = nullptr;
    Element* alfabetI = nullptr;
    Element* profitI = nullptr;
    // The quarterly sales report: its panel, which fills itself each time it is shown.
    Ref<quartellySalesrepScript> quartellySalesPan{this, "quartellySalesPan"};
    // The control on the companies screen that opens it.
    Element* quartellySalesB = nullptr;
    // The production queue strip, shrunk whenever another screen covers the basic-production one.
    Ref<ProdQueScript> PQS{this, "PQS"};

    void podstPanShow();
    void upgrPanShow();
    void compPanShow();
    void marketPanShow();
    void tierPanShow(int ktory);
    void startPanShow();
    void quartellySalesShow();
    void sortButtAlph();
    void sortButtProfit();
    void noweProd();

    // Binds the tabs, the sort buttons and the companies screen's report control.
    void bind(UiModel& ui);
    // Follows the game events it reacts to (the assembly calls it in registry order).
    void listen(Events& e) override;
    void expose(Registry& r);

private:
    static void zaznacz(Element& tab, bool wybrany);
    void pamietajPozycje();
    // The upgrade, companies and market screens other than the one named: hidden.
    void ukryjInne(const Element* oprocz);
    void zamknijKolejke();
    void boczna(Element& wybrana, Element& panel);

    Platform& p_;
    Komunikat komunikat_;
};

}  // namespace fab
