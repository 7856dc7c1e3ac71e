// One upgrade's value and price tables, and the builder of all 24 of them.
#pragma once

#include <vector>

namespace fab {

struct upgradeData {
    // Price of the next level, indexed by the current level: entry L takes level L to L + 1.
    std::vector<float> upgCena = std::vector<float>(24, 0.0f);
    // Value of the upgrade at each level.
    std::vector<float> upgWart = std::vector<float>(24, 0.0f);
};

constexpr int upgradeCount = 24;
// Highest level of an upgrade whose tables run to the end (20 prices, 21 values).
constexpr int upgradeTopLevel = 20;
// Highest level of the upgrades whose tables end at level 10: the plant power and efficiency
// upgrades (the plant tables end there too) and the unshown 5 and 19-23.
constexpr int shortUpgradeTopLevel = 10;

// True for the plant power (7, 9, ..., 17) and efficiency (8, 10, ..., 18) upgrades.
constexpr bool isPlantUpgrade(int k) { return k >= 7 && k <= 18; }
constexpr bool isPlantPowerUpgrade(int k) { return k >= 7 && k <= 17 && (k - 7) % 2 == 0; }
// The highest level upgrade k can reach.
constexpr int topLevel(int k) { return k == 5 || k >= 7 ? shortUpgradeTopLevel : upgradeTopLevel; }

// Fills daneUpg with the 24 upgrades' value and price tables (resizing it to 24 records); this
// is what daneScript's szykujUpgradeDane does when the game screen is created.
void szykujUpgradeDane(std::vector<upgradeData>& daneUpg);

}  // namespace fab
