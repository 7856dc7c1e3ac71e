// Milestone rewards in the assembled game: the points, the messages and the one pop-up routine.
#include "progression/rewardScript.h"

#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace fab {
namespace {

struct Rewards : ::testing::Test {
    Game g{test::testOptions()};
    Components& c = g.components();
    rewardScript& rew = c.rew;
    int points() { return c.upg.PointsCountN(); }
    bool shown() { return rew.upgradePanel->visible(); }
    std::string message() { return rew.upgradeText->text(); }
    // Whole seconds in quarter-second frames.
    void seconds(double s) { test::run(g, s, 4); }
};

TEST_F(Rewards, TheThirdBuildOfAProductPaysAPointAndShowsItsNameAfterASecondForFourSeconds) {
    const int before = points();
    c.stats.prodAdd(16);
    c.stats.prodAdd(16);
    EXPECT_EQ(points(), before);
    c.stats.prodAdd(16);
    EXPECT_EQ(points(), before + 1);
    EXPECT_FALSE(shown());
    seconds(1);
    ASSERT_TRUE(shown());
    EXPECT_EQ(message(), "śrubki  build 3 times. Reward: 1 Upgrade Point");
    seconds(3.75);
    EXPECT_TRUE(shown());
    seconds(0.25);
    EXPECT_FALSE(shown());
    EXPECT_EQ(message(), "");
    EXPECT_EQ(rew.tekst, "");
    // The 4th build is no milestone: nothing is shown.
    c.stats.prodAdd(16);
    seconds(2);
    EXPECT_FALSE(shown());
    EXPECT_EQ(points(), before + 1);
}

TEST_F(Rewards, TheFiftiethPurchaseThatIsTheTenthOfOneMaterialPaysBothAndShowsTheMaterials) {
    for (int i = 0; i < 40; ++i) c.stats.rawAdd(1 + i % 4);
    for (int i = 0; i < 9; ++i) c.stats.rawAdd(0);
    seconds(6);
    const int before = points();
    c.stats.rawAdd(0);
    EXPECT_EQ(c.stats.ileRawKupione, 50);
    EXPECT_EQ(points(), before + 1 + 1);
    seconds(1);
    EXPECT_EQ(message(), c.dane.towPodst[0] + " bought 10 times. Reward: 1 Upgrade Point");
}

TEST_F(Rewards, EveryUnlockPaysItsTiersPointsAndOtherTiersPayNothing) {
    const int before = points();
    rew.unlock(2);
    rew.unlock(2);
    EXPECT_EQ(points(), before + 12);
    EXPECT_EQ(rew.tekst, "Unlock Reward Tier II: 6 Upgrade Points");
    rew.unlock(6);
    EXPECT_EQ(points(), before + 32);
    for (int tier : {0, 7, -1}) rew.unlock(tier);
    EXPECT_EQ(points(), before + 32);
    seconds(1);
    EXPECT_EQ(message(), "Unlock Reward Tier VI: 20 Upgrade Points");
}

TEST_F(Rewards, ALaterMilestoneIsShownItsFullTimeAndNoEarlierRoutineHidesOrReshowsIt) {
    rew.unlock(1);
    seconds(3);
    EXPECT_EQ(message(), "Unlock Reward Tier I: 3 Upgrade Points");
    rew.unlock(3);
    // The first message stays up until the new one replaces it a second later.
    seconds(1);
    EXPECT_EQ(message(), "Unlock Reward Tier III: 9 Upgrade Points");
    // The first routine's end (at 5 s) passes without hiding the second message.
    seconds(3.75);
    EXPECT_TRUE(shown());
    EXPECT_EQ(message(), "Unlock Reward Tier III: 9 Upgrade Points");
    seconds(0.25);
    EXPECT_FALSE(shown());
    // A call that reaches no milestone does not bring a message back.
    c.stats.prodAdd(20);
    seconds(6);
    EXPECT_FALSE(shown());
    EXPECT_EQ(message(), "");
}

}  // namespace
}  // namespace fab
