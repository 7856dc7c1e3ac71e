// The basic-production panel: five raw materials bought at fixed prices and processed, one unit an
// order, through the production queue; and the money operations the raw-material market calls.
#pragma once

#include <array>
#include <string>

#include "platform/Platform.h"
#include "nrbf/Codes.h"

namespace fab {

class ProdQueScript;
class cashScript;
class daneScript;
class statsScript;
class UpgradeLevels;

class PodstawoweProdScript : public Component {
public:
    static constexpr int ileSurowcow = sizes::rawMaterials;
    static constexpr int ileButtonow = 5;  // allocated; at most four are used
    static constexpr int brakWpisu = 99;   // the entry of a slot outside the tables
    static constexpr float pelnyPasek = 140;
    static constexpr float wysokoscPaska = 8;
    // Why a button is disabled, in its child "powodT" ("" while it is enabled).
    static constexpr const char* powodBrakSurowca = "NAJPIERW KUP SUROWIEC";
    static constexpr const char* powodPelna = "KOLEJKA PEŁNA";
    static constexpr const char* powodPusta = "KOLEJKA PUSTA";
    // The speed-up's power is the upgrade the upgrade screen shows as the second plant's power.
    static constexpr const char* powodBezMocy = "KUP MOC ZAKŁADU 2 W ULEPSZENIACH";

    // Creates the panel's labels, buttons and bars.
    explicit PodstawoweProdScript(Platform& p);
    ~PodstawoweProdScript();
    PodstawoweProdScript(const PodstawoweProdScript&) = delete;
    PodstawoweProdScript& operator=(const PodstawoweProdScript&) = delete;

    Ref<cashScript> kasaScr{this, "kasaScr"};
    Ref<daneScript> DATA{this, "DATA"};
    Ref<UpgradeLevels> UPG{this, "UPG"};
    Ref<statsScript> STAT{this, "STAT"};
    Ref<ProdQueScript> PQS{this, "PQS"};

    // Selected raw material 0-4; the market also writes its selected good (0-10) here.
    int wybranyProd = 0;

    Element* panelPods = nullptr;  // the basic-production screen; found when the screen is bound
    std::array<Element*, ileSurowcow> towPodstIleT{};
    std::array<Element*, ileSurowcow> towPodstCenaT{};
    // The raw-material strip's buttons, each selecting its material and carrying its name.
    std::array<Element*, ileSurowcow> towPodstB{};
    Element* dolProdT = nullptr;
    Element* dolIleProdT = nullptr;
    Element* dolCenaT = nullptr;  // the selected raw material's price
    Element* kupB = nullptr;
    Element* speedUpB = nullptr;
    Element* speedUpPowodT = nullptr;  // why the speed-up is disabled
    std::array<Element*, ileButtonow> buttonyDol{};
    std::array<Element*, ileButtonow> buttonyDolNazwa{};
    std::array<Element*, ileButtonow> buttonyDolIle{};
    std::array<Element*, ileButtonow> buttonyDolNalicz{};
    std::array<Element*, ileButtonow> buttonyDolPasek{};
    std::array<Element*, ileButtonow> buttonyDolPowodT{};  // why the button is disabled
    Element* pasek = nullptr;

    void podstProdKlik(int ktore);
    void kupPodst();
    void kupPodst(int ktory);
    void naliczKlikNowy(int ktory);
    void naliczKlikNowy(int ktory, int wybrProd);
    void naliczKlik(int ktory);
    void naliczKlik(int ktory, int wybrProd);
    int prodNumSpr(int ktory) const;
    void speedUpButtNew();

    // Charges the market price of good ktory, which the market has just put into stock.
    void kupProdSec(int ktory);
    // Credits the market price of good ktory.
    void sellProdSec(int ktory);
    // Builds one mine level for the good in wybranyProd, switches that mine on and charges its
    // cost.
    void buildMine();
    // The same for a market good, whichever is selected here: the market builds its selected
    // good's mine this way and refreshes its own panel.
    void buildMineFor(int good);
    void goraAkt();
    void dolAkt();
    // What slot entry k makes, as its processing button names it.
    std::string nazwaWyrobu(int k) const;

    // Slots (processing buttons) and first catalogue entry of raw material r; 0 and 99 outside.
    static int sloty(int r);
    static int pierwszy(int r);
    // Entry k's processing time at the current upgrade level, and its processing cost. The
    // tables end early; a missing time or cost counts as 0.
    float czas(int k) const;
    float koszt(int k) const;

    // Follows the game events it reacts to (the assembly calls it in registry order).
    void listen(Events& e) override;
    void expose(Registry& r);
    void bind(UiModel& ui);
    void start() override;

private:
    static bool surowiec(int r) { return r >= 0 && r < ileSurowcow; }
    float upgWart(int upgrade) const;
    void przyspieszenie();

    Platform& p_;
    // The selection the bottom panel last showed: it follows when the market changes it.
    int pokazany_ = -1;
    FrameHookId sledzenie_ = 0;
};

}  // namespace fab
