// The upgrade panel: the 24 upgrade levels, their purchase, the upgrade points and the panel texts.
#pragma once

#include <array>
#include <vector>

#include "nrbf/SaveFile.h"
#include "nrbf/SaveRecords.h"
#include "platform/Platform.h"
#include "platform/Masked.h"
#include "state/UpgradeLevels.h"
#include "state/upgradeData.h"

namespace fab {

class automatyzacjaScript;
class cashScript;
class daneScript;
class pieceScript;
class upgradeOptionsScript;

class upgradePanelScript : public Component, public UpgradeLevels {
public:
    // The assembly also fills the references of type UpgradeLevels with this panel.
    using Provides = UpgradeLevels;
    // Creates the panel's elements; onLoad() reads "/upg.dat" (a missing file starts from level 0
    // and 10 points), so the levels are there before any component starts.
    explicit upgradePanelScript(Platform& p);
    upgradePanelScript(const upgradePanelScript&) = delete;
    upgradePanelScript& operator=(const upgradePanelScript&) = delete;

    Ref<daneScript> DATA{this, "DATA"};
    Ref<cashScript> KASA{this, "KASA"};
    Ref<pieceScript> PIECE{this, "PIECE"};
    Ref<upgradeOptionsScript> UOPT{this, "UOPT"};
    Ref<automatyzacjaScript> AUTO{this, "AUTO"};

    SafeInt upgrPoints;
    daneUpg dane;  // the save record, reused for every write

    // The four general rows (upgrades 0-3).
    std::array<Element*, 4> lvlT{};
    std::array<Element*, 4> daneT{};
    std::array<Element*, 4> daneTnext{};
    std::array<Element*, 4> upgCostT{};
    // The six plant rows.
    std::array<Element*, 6> upgrPiecPowerLvlT{};
    std::array<Element*, 6> upgrPiecEffcLvlT{};
    std::array<Element*, 6> upgrPiecPowerCostT{};
    std::array<Element*, 6> upgrPiecEffcCostT{};
    // Buy buttons, indexed by upgrade: "upgradePanelScript.upgrButt[k]" for k = 0-3 and 7-18
    // (nullptr for the upgrades that have no row).
    std::array<Element*, upgradeCount> upgrButt{};
    // The automation-options buttons of the general rows and the options panel they open.
    std::array<Element*, 4> upgrOptB{};
    Element* upgOptions = nullptr;
    // The points price of each row's next level and its button, beside the cash price:
    // "upgradePanelScript.upgrPointsCostT[k]" and "upgrPointsButt[k]" for the rows' upgrades.
    std::array<Element*, upgradeCount> upgrPointsCostT{};
    std::array<Element*, upgradeCount> upgrPointsButt{};
    Element* buyPointsButt = nullptr;
    Element* upgrPointsT = nullptr;
    Element* upgrPointsMainT = nullptr;

    void upgrklik(int ktory);
    // Buys the next level of upgrade ktory with upgrade points instead of cash: the level from
    // L to L + 1 costs L + 1 points. Refused at the top level or without enough points.
    void upgrklikPunkty(int ktory);
    // The points price of upgrade k's next level.
    int cenaPunkty(int k) const { return level(k) + 1; }
    bool canBuyPunkty(int k) const { return canBuy(k) && upgrPoints.get() >= cenaPunkty(k); }
    void upgrOptions(int ktory);
    void odsw();
    // Marks each price the balance cannot pay (colour kolorZaDrogo); called on every balance change.
    void stacNa();
    static constexpr Color kolorZaDrogo{0.78f, 0.16f, 0.16f, 1.0f};
    void add(int ile);
    void use(int ile);
    void buyPoints();
    int PointsCountN() const { return upgrPoints.get(); }

    // Whether upgrade k can rise another level (false at its top level, where the panel shows
    // "MAX" and the purchase is refused).
    bool canBuy(int k) const;
    float wartosc(int k) const override;
    int poziom(int k) const override;

    void zeruj();
    void nowaGra() override { zeruj(); }
    void load();
    void onLoad() override { load(); }
    void save();

    void expose(Registry& r);
    // Marks the prices the balance cannot pay whenever the balance changes.
    void listen(Events& e) override;
    // Binds the component's controls to its operations.
    void bind(UiModel& ui);
    // Shows the panel's texts once the game state is wired.
    void start() override;

private:
    int level(int k) const;
    // A level bought, by cash or points: the level rises, a plant's power takes effect, saved.
    void podniesPoziom(int ktory);

    Platform& p_;
    nrbf::SaveFile<daneUpg> plik_;
};

}  // namespace fab
