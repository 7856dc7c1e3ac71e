// The automation: once its upgrades are bought, the company buys permitted goods, sends permitted
// goods to free plants and builds permitted products by itself, each task on its own cycle with a
// circular indicator and a status text.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/Wiring.h"

namespace fab {

class ProductionTiersScriptDwa;
class cashScript;
class daneScript;
class surowceMarketScript;
class AutomationOptions;
class UpgradeLevels;

class automatyzacjaScript : public Component {
public:
    // Tasks: 0 raw buying, 1 raw processing, 2 building in tier 1, 3 building in tier 2. Task k's
    // cycle time comes from upgrade k.
    static constexpr int ileZadan = 4;
    static constexpr int ileMiejsc = 6;      // routine and progress slots
    static constexpr int ileWskaznikow = 8;  // RB, RP, T1B ... T6B
    static constexpr int brak = 99;          // "no good" from wybierzPrzerob
    static constexpr int brakBuild = 999;    // padding of the build selection

    // Creates the indicators and their status texts.
    explicit automatyzacjaScript(Platform& p);
    ~automatyzacjaScript();
    automatyzacjaScript(const automatyzacjaScript&) = delete;
    automatyzacjaScript& operator=(const automatyzacjaScript&) = delete;

    Ref<daneScript> DATA{this, "DATA"};
    Ref<cashScript> KASA{this, "KASA"};
    Ref<UpgradeLevels> UPG{this, "UPG"};
    Ref<AutomationOptions> UOPT{this, "UOPT"};
    Ref<surowceMarketScript> SUR{this, "SUR"};
    Ref<ProductionTiersScriptDwa> PROD{this, "PROD"};  // its build step is the automatic one

    std::array<RoutineId, ileMiejsc> co{};
    std::array<float, ileMiejsc> coprog{};
    // Indicators and texts: [0] wskRB, [1] wskRP, [2 + t] wskT(t+1)B.
    std::array<Element*, ileWskaznikow> wsk{};
    std::array<Element*, ileWskaznikow> wskOff{};
    Element*& wskRB = wsk[0];
    Element*& wskRP = wsk[1];
    Element*& wskOffRB = wskOff[0];
    Element*& wskOffRP = wskOff[1];

    void go(int i);
    void stop(int i);
    void idle(int i);
    void automatyzacja(int corotNum, int prod);
    void konczZadanie(int ktoreZadanie);
    void kolkoTween0(float ile);
    void kolkoTween1(float ile);
    void kolkoTween2(float ile);
    void kolkoTween3(float ile);
    // Start check of task 0: "n/a", "off", "idle", "no money", "sesja" or "gotowy".
    std::string corWar0() const;
    bool upgrOptAny() const;
    int wybierzRaw();
    int wybierzPrzerob();
    void pause() override;
    void unPause() override;

    // Start check of tasks 1-3: "n/a", "off" or "gotowy".
    std::string corWar(int k) const;
    // Cycle time of task k at its upgrade's level (0 when not bought).
    float czasCyklu(int k) const;
    // A permitted good in stock while cash is above the processing threshold, or brak.
    int wybierzDoPrzetworzenia();
    // For tier 1 or 2: the unlocked, permitted products of the tier whose next build step's
    // component is in stock, in catalogue order, padded to 100 places with brakBuild.
    std::vector<int> wybierzBuild(int tier) const;
    bool dziala(int k) const;
    // Whether task k would act at a cycle end now (buying decides at the end itself).
    bool maCoRobic(int k) const;
    // Whether task k's cycle end would act now, buying included.
    bool robi(int k) const;

    void expose(Registry& r);
    // Starts every task whose start check allows.
    void start() override;

private:
    std::vector<int> doPrzetworzenia() const;
    void pokazStan(int k, const char* tekst);
    // Stops task i's cycle and its wheel, showing stan.
    void wstrzymaj(int i, const char* stan);
    void pokazWskaznik(int k);
    void tween(int k, float ile);
    void przetworzJeden();
    void budujJeden(int tier);

    Platform& p_;
    bool pauza_ = false;                       // paused and not yet resumed
    std::array<bool, ileZadan> przedPauza_{};  // running when the game was paused
    std::array<TweenId, ileZadan> tw_{};
};

}  // namespace fab
