// The energy meter: the billing period's consumption, the current rate of use and the running bill.
#pragma once

#include "nrbf/SaveFile.h"
#include "nrbf/SaveRecords.h"
#include "platform/NumberText.h"
#include "platform/Platform.h"

namespace fab {

class daneScript;
class UpgradeLevels;

class EnergyScript : public Component {
public:
    // Creates zuzycieT, currentT and billT.
    explicit EnergyScript(Platform& p);
    ~EnergyScript();
    EnergyScript(const EnergyScript&) = delete;
    EnergyScript& operator=(const EnergyScript&) = delete;

    Ref<daneScript> DATA{this, "DATA"};
    Ref<UpgradeLevels> UPGR{this, "UPGR"};

    float zuzycie = 0;
    float current = 0;
    float bill = 0;
    float cena = 0.2f;

    Element* zuzycieT = nullptr;
    Element* currentT = nullptr;
    Element* billT = nullptr;
    // What the current rate costs per game minute at the energy price, before the bill comes.
    Element* costRateT = nullptr;

    energyData dane;

    // Adds a plant's energy report (may be negative) to the period's consumption.
    void zuzycieCalc(float ileDodac);
    // The same from a plant's bar on a frame: the display follows once, after every plant has
    // reported (the frame hook registered after the tweens').
    void zuzycieZKlatki(float ileDodac);
    // Closes the billing period; the clock calls it right after raising the energy invoice.
    void koniecOkresu();
    void wyswietlanieUpdate();
    // One step of the 0.5 s routine: the working plants' rate, then the display.
    void zuzycieUpdate();

    void load();
    void onLoad() override { load(); }
    void save();
    void zeruj();

    void expose(Registry& r);
    // Once "/en.dat" is loaded: sets the price and starts the 0.5 s routine (its first step at once).
    void start() override;

    RoutineId routine() const { return routine_; }

private:
    Platform& p_;
    nrbf::SaveFile<energyData> plik_;
    // Every working plant reports each frame; the texts change far less often.
    NumberText zuzycieN_, currentN_, billN_, costRateN_;
    RoutineId routine_ = 0;
    FrameHookId klatka_ = 0;
    bool doPokazania_ = false;  // reports arrived this frame that the display has not shown
};

}  // namespace fab
