// The six processing plants: a bought unit of a market good becomes a ready secondary material,
// with energy reported to the meter as the plant's bar fills.
#pragma once

#include <array>

#include "platform/Platform.h"
#include "nrbf/Codes.h"

namespace fab {

class EnergyScript;
class daneScript;
class UpgradeLevels;

class pieceScript : public Component {
public:
    static constexpr int ilePiecow = sizes::plants;

    // Creates the plants' labels and bars.
    explicit pieceScript(Platform& p);
    ~pieceScript();
    pieceScript(const pieceScript&) = delete;
    pieceScript& operator=(const pieceScript&) = delete;

    Ref<daneScript> DATA{this, "DATA"};
    Ref<UpgradeLevels> UPG{this, "UPG"};
    Ref<EnergyScript> ENER{this, "ENER"};

    std::array<Element*, ilePiecow> pieceIm{};
    std::array<Element*, ilePiecow> pieceT{};
    // The running processing routine of each plant (0 when none was started).
    std::array<RoutineId, ilePiecow> co{};
    std::array<float, ilePiecow> coprog{};
    std::array<float, ilePiecow> ileZuzWyslano{};
    std::array<float, ilePiecow> totalZuz{};
    float ileDodac = 0;
    float currentUsage = 0;

    void piecStart(int ktory, int prod, float usrdCenaRaw);
    void autoBuild0(int corotNum, int prod, float usrdCenaRaw);
    void piecTween0(float ile);
    void piecTween1(float ile);
    void piecTween2(float ile);
    void piecTween3(float ile);
    void piecTween4(float ile);
    void piecTween5(float ile);
    void pieceTweenObsluga(int i, float ile);
    void wkladAutoBuild(int i);
    void pieceProgressSave();
    // A power upgrade of plant i reached level: the first level buys the plant (idle and
    // empty, unless a unit still runs on it); every level sets its speed. Saves the plants.
    void upgradePlant(int i, int level, float speed);
    void pause() override;
    void unPause() override;

    // Seconds one unit of entry prod takes in plant i at its current power level.
    float czasJednostki(int i, int prod) const;
    // Energy one whole unit of entry prod uses in plant i at its power and efficiency levels.
    float energiaJednostki(int i, int prod) const;

    void expose(Registry& r);
    // Resumes the units that were working when the game stopped, then starts the progress saving.
    void start() override;

private:
    void tween(int i, float ile);

    Platform& p_;
    RoutineId progressRoutine_ = 0;
};

}  // namespace fab
