// What the economy reads of the upgrades: the level of each of the 24 and what it is worth by the
// tables beside it. The upgrade panel holds the levels, buys and saves them; the components below
// it read them through a reference of this type, which the assembly fills with the panel.
#pragma once

#include <vector>

#include "state/upgradeData.h"

namespace fab {

class UpgradeLevels {
public:
    // Level of each upgrade 0-23; other components index it directly.
    std::vector<int> currUpgrLev = std::vector<int>(upgradeCount, 0);

    // Value of upgrade k at its current level (0 where the table has no entry).
    virtual float wartosc(int k) const = 0;
    // Level of upgrade k within 0 and its top level (0 for an unknown k), a row of any table
    // indexed by its level (the plants' tables have one for each level of their upgrades).
    virtual int poziom(int k) const = 0;

protected:
    UpgradeLevels() = default;
    UpgradeLevels(const UpgradeLevels&) = default;
    UpgradeLevels& operator=(const UpgradeLevels&) = default;
    ~UpgradeLevels() = default;
};

}  // namespace fab
