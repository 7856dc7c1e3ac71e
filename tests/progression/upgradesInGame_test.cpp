// The upgrade panel in the assembled game, read and driven by name.
#include <gtest/gtest.h>

#include <memory>

#include "support/GameFixture.h"

namespace fab {
namespace {

// The loop checks only that each name resolves without an exception; the values are left to the
// checks below it.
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

// The points price is the current level plus one, so two levels cost 1 + 2 = 3 and leave 7. Cash
// and points raise the same currUpgrLev, which means a level bought with cash also makes the next
// one dearer in points.
TEST(UpgradyWGrze, PointsBuyLevelsAtOneMorePointThanTheLevelAndAreSaved) {
    auto storage = std::make_shared<MemoryStorage>();
    auto g = std::make_unique<Game>(test::testOptions(storage));
    auto& u = g->components().upg;
    auto text = [&](const std::string& e) { return g->ui().at("upgradePanelScript." + e).text(); };
    ASSERT_EQ(u.PointsCountN(), 10);
    EXPECT_EQ(text("upgrPointsCostT[0]"), "1");
    EXPECT_EQ(text("upgrPointsT"), "10");

    // The cash is compared exactly, without a tolerance, because a purchase with points must not
    // touch it at all.
    const float kasa = g->components().kasa.kasa.get();
    ASSERT_TRUE(g->ui().click("upgradePanelScript.upgrPointsButt[0]"));
    ASSERT_TRUE(g->ui().click("upgradePanelScript.upgrPointsButt[0]"));
    EXPECT_EQ(u.currUpgrLev[0], 2);
    EXPECT_EQ(u.PointsCountN(), 10 - 1 - 2);
    EXPECT_EQ(text("upgrPointsCostT[0]"), "3");
    EXPECT_EQ(text("upgrPointsT"), "7");
    EXPECT_EQ(g->components().kasa.kasa.get(), kasa);  // no cash spent

    // A plant's first power level bought with points makes the plant available, as with cash.
    g->call("upgradePanelScript.upgrklikPunkty", {Value(13)});
    EXPECT_EQ(g->get("daneScript.pieceStatus[3]"), Value("idle"));
    EXPECT_EQ(g->get("daneScript.pieceSpeed[3]"), Value(10.0f));
    EXPECT_EQ(u.PointsCountN(), 6);

    // Not enough points: the button is off and the purchase refused. Cash still buys.
    g->call("upgradePanelScript.use", {Value(4)});
    EXPECT_EQ(text("upgrPointsCostT[0]"), "3");
    EXPECT_FALSE(g->ui().at("upgradePanelScript.upgrPointsButt[0]").enabled());
    g->call("upgradePanelScript.upgrklikPunkty", {Value(0)});
    EXPECT_EQ(u.currUpgrLev[0], 2);
    g->call("upgradePanelScript.upgrklik", {Value(0)});
    EXPECT_EQ(u.currUpgrLev[0], 3);

    // The first game is destroyed before the second loads, so only the storage joins them. The
    // reference u ends with it, which is why the checks below go through g again.
    g.reset();
    g = std::make_unique<Game>(test::testOptions(storage));
    EXPECT_EQ(g->components().upg.PointsCountN(), 2);
    EXPECT_EQ(g->components().upg.dane.s_upgrPoints, 2);
    EXPECT_EQ(g->components().upg.currUpgrLev[13], 1);
}

// Ten levels cost 1 + 2 + ... + 10 = 55 points. The last two of the twelve calls meet the top
// level and must take nothing, although 955 points are left.
TEST(UpgradyWGrze, AtTheTopLevelPointsBuyNothing) {
    Game g(test::testOptions());
    auto& u = g.components().upg;
    u.add(1000);
    for (int i = 0; i < 12; ++i) u.upgrklikPunkty(7);
    EXPECT_EQ(u.currUpgrLev[7], 10);
    EXPECT_EQ(u.PointsCountN(), 1010 - 55);
    EXPECT_EQ(g.ui().at("upgradePanelScript.upgrPointsCostT[7]").text(), "MAX");
    EXPECT_FALSE(g.ui().at("upgradePanelScript.upgrPointsButt[7]").enabled());
}

}  // namespace
}  // namespace fab
