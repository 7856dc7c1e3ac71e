// The two mines: each cycle delivers one unit of its market good into the market stock at the
// mine's unit cost; the levels and switches are bought and flipped from the market screen.
#pragma once

#include <array>

#include "nrbf/SaveFile.h"
#include "nrbf/SaveRecords.h"
#include "platform/Platform.h"
#include "platform/Wiring.h"
#include "nrbf/Codes.h"

namespace fab {

class cashScript;
class daneScript;

class mineScript : public Component {
public:
    static constexpr int ileMiejsc = sizes::materials;  // indicator slots, one per good
    static constexpr int ileKopaln = 2;   // goods 0 and 1 have a mine
    static constexpr int najwyzszyPoziom = 5;

    // Creates the mine indicators and their status texts.
    explicit mineScript(Platform& p);
    ~mineScript();
    mineScript(const mineScript&) = delete;
    mineScript& operator=(const mineScript&) = delete;

    Ref<daneScript> DATA{this, "DATA"};
    Ref<cashScript> KASA{this, "KASA"};

    std::array<Element*, ileMiejsc> wskIm{};
    std::array<Element*, ileMiejsc> wskT{};
    // What each unit a mine delivers costs at its level, shown before it is paid (empty while
    // the mine is not built).
    std::array<Element*, ileKopaln> unitCostT{};
    RoutineId co0 = 0, co1 = 0;
    std::array<float, ileMiejsc> coprog{};
    daneMine dane;  // the save record, reused for every write

    void autoBuild0();
    void autoBuild1();
    void wskRBtween0(float ile);
    void wskRBtween1(float ile);
    void wkladAutoBuild(int i);
    void go(int i);
    void showUnitCost(int i);
    void stop(int i);
    void pause() override;
    void unPause() override;

    // Whether good k has a mine that runs (goods 0 and 1), and whether another level can be
    // built for it (below the top level).
    static bool maKopalnie(int k) { return k >= 0 && k < ileKopaln; }
    bool moznaBudowac(int k) const;
    // Whether mine i's cycle is armed.
    bool dziala(int i) const;

    void load();
    void onLoad() override { load(); }
    void save();
    void zeruj();

    void expose(Registry& r);
    // Restores the levels and switches, shows each mine's state and starts the mines that are on.
    void start() override;

private:
    void cykl(int i, float p0);
    void pokazStan(int i, const char* tekst);
    void pokazWskaznik(int i);
    RoutineId& routine(int i) { return i == 0 ? co0 : co1; }
    RoutineId routine(int i) const { return i == 0 ? co0 : co1; }
    float czasCyklu(int i) const;

    Platform& p_;
    nrbf::SaveFile<daneMine> plik_;
    std::array<TweenId, ileKopaln> tw_{};
};

}  // namespace fab
