// Screen navigation: the tabs and the main panels, the tier list's sort buttons, the start panel,
// the game-time label and the notice banner.
#pragma once

#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/Wiring.h"
#include "state/ScreenPanels.h"
#include "platform/Komunikat.h"

namespace fab {

class ProdQueScript;
class ProductionTiersScript;
class challangeScript;
class daneScript;
class surowceMarketScript;
class ProductionTiersScriptDwa;
class quartellySalesrepScript;

class ekranyScript : public Component, public ScreenPanels {
public:
    // The assembly also fills the references of type ScreenPanels with the navigation.
    using Provides = ScreenPanels;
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
    Element* upgrPan = nullptr;
    Element* compPan = nullptr;
    Element* marketPan = nullptr;
    Element* brakujeT = nullptr;  // the banner; its child label "tekst" carries the message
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
    // The challenge the challenge line leads to, the market whose good it selects for it and the
    // plants it looks at.
    Ref<challangeScript> CHALL{this, "CHALL"};
    Ref<surowceMarketScript> SUR{this, "SUR"};
    Ref<daneScript> DATA{this, "DATA"};

    static constexpr double czasSygnalu = 2.0;

    // Marks on the tabs while their screens hold something new: a product revealed since the
    // tier screen was last shown; a challenge's reward waiting, or a queue order finished while
    // basic production was not shown.
    Element* tierNowe = nullptr;
    Element* rawNowe = nullptr;
    // The brief signal of finished work, shown for a while and taking no taps: the panel, marked
    // with its kind (Mark::Made, Paid or Delivered), its child "nazwaT" the good and "kwotaT" the
    // amount.
    Element* sygnal = nullptr;
    // The challenge line's control: it opens the screen where the current challenge is done.
    Element* wyzwanieB = nullptr;
    // The element name of the control the challenge line points at there; "" when none.
    Element* wskazanie = nullptr;

    void podstPanShow() override;
    void upgrPanShow();
    void compPanShow();
    void marketPanShow();
    void tierPanShow(int ktory);
    void startPanShow();
    void quartellySalesShow();
    void sortButtAlph();
    void sortButtProfit();
    void noweProd();
    // Opens the screen where the current challenge is done (its reward, once it waits) and
    // points at the control that does it.
    void prowadz();
    // Where the current challenge is done: the screen, the good selected on the market or the
    // tier shown with the product whose row is opened, and the element name of the control; no
    // screen when every challenge is done.
    struct Cel {
        enum class Ekran { zaden, podstawowy, rynek, tier, ulepszenia } ekran = Ekran::zaden;
        int towar = -1;
        int tier = 0;
        int rozwin = -1;
        std::string kontrolka;
    };
    Cel celWyzwania() const;
    // Finished work, as its owners report it.
    void zamowienieGotowe(int prod);
    void fakturaOplacona(float kwota);
    void dostawaKopalni(int towar);
    // The reward's mark follows the challenge.
    void odswiezZnaki();

    // Binds the tabs, the sort buttons and the companies screen's report control.
    void bind(UiModel& ui);
    // Follows the game events it reacts to (the assembly calls it in registry order).
    void listen(Events& e) override;
    void expose(Registry& r);

private:
    static void zaznacz(Element& tab, bool wybrany);
    // The upgrade, companies and market screens other than the one named: hidden.
    void ukryjInne(const Element* oprocz);
    void zamknijKolejke();
    void boczna(Element& wybrana, Element& panel);
    void pokazSygnal(Mark rodzaj, const std::string& nazwa, const std::string& kwota);
    std::string nazwa(int k) const;

    Platform& p_;
    Komunikat komunikat_;
    Komunikat sygnal_;
    Element* sygnalNazwaT_ = nullptr;
    Element* sygnalKwotaT_ = nullptr;
    // A queue order finished while basic production was not shown.
    bool zamowienieNowe_ = false;
};

}  // namespace fab
