// The automation options: which goods the company may buy and process by itself, down to which
// balance or stock, which products it may build, the options panel that sets them, and their file.
#pragma once

#include <array>
#include <vector>

#include "nrbf/SaveFile.h"
#include "nrbf/SaveRecords.h"
#include "platform/Platform.h"
#include "platform/Wiring.h"
#include "state/AutomationOptions.h"
#include "nrbf/Codes.h"

namespace fab {

class automatyzacjaScript;
class daneScript;
class upgradePanelScript;

class upgradeOptionsScript : public Component, public AutomationOptions {
public:
    // The assembly also fills the references of type AutomationOptions with this panel.
    using Provides = AutomationOptions;
    static constexpr int ileBuildToggles = 38;  // 20 in the tier-1 list, 18 in the tier-2 list
    static constexpr int ileTier1Toggles = 20;
    // The catalogue entry behind each build toggle; toggles 0-19 form the tier-1 list, 20-37 the
    // tier-2 list (entry 27, a tier-2 product, sits in the tier-1 list).
    static constexpr std::array<int, ileBuildToggles> buildToggleEntry{
        16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27, 28, 29, 30, 31, 32, 33, 34, 61, 62,
        26, 35, 36, 37, 38, 40, 41, 43, 44, 45, 46, 47, 48, 50, 55, 74, 79, 86};

    // Creates the panel's elements; onLoad() reads "/upgOpt.dat" (a missing file sets the defaults).
    explicit upgradeOptionsScript(Platform& p);

    Ref<daneScript> DATA{this, "DATA"};
    Ref<automatyzacjaScript> AUTO{this, "AUTO"};
    Ref<upgradePanelScript> UPG{this, "UPG"};  // holds the panel, upgOptions

    int kery = 0;  // 0 raw buying, 1 raw processing, 2 tier-1 building, 3 tier-2 building
    int plusminus = 0;
    daneUpgOpt dane;  // the save record, reused for every write

    Element* rawBuyActiveToggle = nullptr;
    Element* odIluT = nullptr;
    Element* listaRawBuy = nullptr;
    Element* listaRawProcess = nullptr;
    std::array<Element*, 2> listaBuild{};
    std::vector<Element*> listaOptRawToggle;
    std::vector<Element*> listaOptRawProcessToggle;
    std::vector<Element*> listaBuildToggle;
    Element* okButt = nullptr;
    Element* zamknijB = nullptr;  // closes without saving
    Element* ButtonPlus = nullptr;
    Element* ButtonMinus = nullptr;

    void opcjeRawPrep();
    void opcjeRawProcessPrep();
    void opcjeBuildPrep(int tier);
    void plusMinusOpt(int i);
    void activateToggleClick();
    void activateToggleProdClick(int ktory);
    void okButtClick();
    // Showing the panel: the saved options are read again and the set kery is filled in.
    void pokazPanel();
    // The panel filled for the options of one kind (a value of kery).
    void showFor(int kind);
    // Closing without OK: the changes are dropped and the automation follows the saved options.
    void zamknijBezZapisu();
    bool panelWidoczny() const;

    void load();
    void onLoad() override { load(); }
    void save() override;
    void zeruj();

    void bind(UiModel& ui);
    void expose(Registry& r);
    // Names the toggles after their goods and products.
    void start() override;

private:
    void ukryjListy();
    void pokazListe(Element* lista, const std::vector<Element*>& przelaczniki, std::size_t od, std::size_t ile);
    void pokazProg(bool widoczny);
    void przelaczZadanie(int zadanie, bool wlacz);
    Element* panel() const;
    // Hides the panel; the automation and the market follow the options it leaves.
    void zamknij();

    Platform& p_;
    nrbf::SaveFile<daneUpgOpt> plik_;
};

}  // namespace fab
