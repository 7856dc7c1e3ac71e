// The game clock with its pause flag, the periodic energy invoice and the statistics counters.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "nrbf/SaveFile.h"
#include "nrbf/SaveRecords.h"
#include "platform/Platform.h"

namespace fab {

class EnergyScript;
class daneScript;
class ScreenPanels;
class zarzadFakturamiScript;

class statsScript : public Component {
public:
    // Chooses the full-screen resolution from the display's aspect ratio.
    explicit statsScript(Platform& p);
    ~statsScript();
    statsScript(const statsScript&) = delete;
    statsScript& operator=(const statsScript&) = delete;

    Ref<daneScript> DATA{this, "DATA"};
    Ref<ScreenPanels> EKR{this, "EKR"};
    Ref<zarzadFakturamiScript> ZARZ{this, "ZARZ"};
    Ref<EnergyScript> ENER{this, "ENER"};

    int gameTime = 0;
    bool pause = false;
    std::vector<int> ileProdBuild;     // 105, by catalogue entry
    std::vector<int> ileRawKupioneSz;  // 5, by raw material
    int ileRawKupione = 0;
    statsData dane;  // the save record, reused for every write

    // The resume button; it is visible exactly while the game is paused.
    Element* odpauzujB = nullptr;

    // Called at the end of every energy period, after the invoice has been raised (when it
    // could be). Empty in the assembled game; a tool or test may observe billing periods here.
    std::function<void(int gameTime)> naKoniecOkresuEnergii;

    // The pause: the facilities stop their routines (the assembly knows which), then the flag.
    void pauzuj();
    void odpauzuj();
    void prodAdd(int ktory);
    void rawAdd(int ktory);

    void zeruj();
    void nowaGra() override { zeruj(); }
    void load();
    void onLoad() override { load(); }
    void save();

    // One step of the clock routine.
    void zegarKrok();
    // Appends the energy invoice of the closing period and closes the meter's period.
    void fakturaEnergii();
    // True when game second t ends an energy billing period of the given length.
    static bool koniecOkresuEnergii(int t, float okres);
    // The resolution requested for a display of the given height and aspect (none when empty).
    static std::optional<Resolution> rozdzielczosc(int wysokosc, float aspekt);

    // Follows the game events it reacts to (the assembly calls it in registry order).
    void listen(Events& e) override;
    void expose(Registry& r);
    // Binds the component's controls to its operations.
    void bind(UiModel& ui);
    // Starts the clock routine ("/st.dat" is loaded by then).
    void start() override;

private:
    Platform& p_;
    nrbf::SaveFile<statsData> plik_;
    RoutineId zegar_ = 0;
};

}  // namespace fab
