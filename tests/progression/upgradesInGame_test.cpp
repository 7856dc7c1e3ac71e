// The upgrade panel in the assembled game, read and driven by name.
#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace fab {
namespace {

TEST(UpgradyWGrze, EveryFieldOfThePanelIsReadableByName) {
    Game g(test::testOptions());
    for (const char* f : {"currUpgrLev", "upgrPoints", "PointsCountN", "dane", "lvlT", "daneT", "daneTnext",
                          "upgCostT", "upgrPiecPowerLvlT", "upgrPiecEffcLvlT", "upgrPiecPowerCostT",
                          "upgrPiecEffcCostT", "upgOptions"})
        EXPECT_NO_THROW(g.get(std::string("upgradePanelScript.") + f)) << f;
    EXPECT_EQ(g.get("upgradePanelScript.upgOptions"), Value(false));

    g.call("upgradePanelScript.upgrklik", {Value(4)});
    g.call("upgradePanelScript.upgrklik", {Value(4)});
    EXPECT_EQ(g.get("upgradePanelScript.currUpgrLev[4]"), Value(2));
    // 10 and then 11.5, charged as 11.
    EXPECT_EQ(g.get("cashScript.cTot"), Value(21.0f));
}

}  // namespace
}  // namespace fab
