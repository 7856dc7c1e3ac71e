// The chain of challenges in the assembled game: what counts, the bar, collecting, the end of the
// chain and the file that carries it across a restart.
#include "progression/challangeScript.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/GameFixture.h"

namespace fab {
namespace {

const std::string C = "challangeScript.";

// Each test creates this itself rather than through a gtest fixture, so one test can open two
// games in turn on the same storage. The storage is a member and outlives each game.
struct Chain {
    explicit Chain(std::shared_ptr<MemoryStorage> s = std::make_shared<MemoryStorage>())
        : storage(s), g(std::make_unique<Game>(test::testOptions(s))) {}
    challangeScript& ch() { return g->components().chall; }
    daneScript& dane() { return g->components().dane; }
    int points() { return g->components().upg.PointsCountN(); }
    // The width of the progress bar: 0 when empty and 400 when the challenge is done.
    float bar() { return g->ui().at(C + "pas").size().x; }
    bool collectShown() { return g->ui().at(C + "collectB").visible(); }
    std::string text(const std::string& e) { return g->ui().at(C + e).text(); }
    // Makes challenge n current with no progress, as if the ones before had been collected.
    void at(int n) {
        ch().aktualnyChall = n;
        ch().aktualnyChallProgressInt.assign(challangeScript::ileMiejsc, 0);
        ch().updChallVis();
    }
    // There is no save call here, so what survives is what the game itself had stored. The old
    // game is destroyed before the new one opens the storage.
    void restart() {
        g.reset();
        g = std::make_unique<Game>(test::testOptions(storage));
    }

    std::shared_ptr<MemoryStorage> storage;
    std::unique_ptr<Game> g;
};

TEST(Challenges, TwoPurchasesOfSteelFillTheBarAndCollectingPaysAndMovesOn) {
    Chain t;
    EXPECT_EQ(t.text("challT"), "Buy 2 steel.");
    EXPECT_EQ(t.text("rewT"), "1");
    EXPECT_EQ(t.bar(), 0);
    EXPECT_EQ(t.text("postepT"), "0/2");
    EXPECT_FALSE(t.collectShown());
    EXPECT_FALSE(t.g->ui().at(C + "completedT").enabled());

    t.g->call("surowceMarketScript.kupujTow", {Value(1)});  // copper: another good
    t.g->call("surowceMarketScript.przetworz", {});         // processing: another event
    EXPECT_EQ(t.bar(), 0);
    t.g->call("surowceMarketScript.kupujTow", {Value(0)});
    // One of two purchases fills half of 400.
    EXPECT_EQ(t.bar(), 200);
    EXPECT_EQ(t.text("postepT"), "1/2");
    EXPECT_FALSE(t.collectShown());
    t.g->call("surowceMarketScript.kupujTow", {Value(0)});
    EXPECT_EQ(t.bar(), 400);
    EXPECT_TRUE(t.collectShown());
    EXPECT_TRUE(t.g->ui().at(C + "completedT").enabled());
    // A third purchase goes on counting, but the bar stays full.
    t.g->call("surowceMarketScript.kupujTow", {Value(0)});
    // The stored count runs on to 3. The limit is applied when it is shown, so the bar stays at
    // 400 and the text at 2/2.
    EXPECT_EQ(t.g->get(C + "aktualnyChallProgressInt[0]"), Value(3));
    EXPECT_EQ(t.bar(), 400);
    EXPECT_EQ(t.text("postepT"), "2/2");

    const int before = t.points();
    ASSERT_TRUE(t.g->ui().click(C + "collectB"));
    EXPECT_EQ(t.points(), before + 1);
    EXPECT_EQ(t.text("challT"), "Process 1 steel.");
    EXPECT_EQ(t.bar(), 0);
    EXPECT_EQ(t.text("postepT"), "0/1");
    EXPECT_FALSE(t.collectShown());
    EXPECT_FALSE(t.g->ui().at(C + "completedT").enabled());
    // Collecting again before the next one is done pays nothing.
    t.ch().collectBClick();
    EXPECT_EQ(t.points(), before + 1);
}

TEST(Challenges, WhatCounts) {
    // A report is a product number and a type letter: B for a purchase, P for processing, S for a
    // sale, U for an unlock, W for a build. Both must fit the current challenge to count, except
    // that an unlock report for steel also counts towards buying it.
    struct Case {
        const char* what;
        int challenge;
        int prod;
        char typ;
        bool unlock16;
        int progress;
    };
    for (const Case& c : {
             Case{"an unlock report for steel counts towards buying it: steel is never locked", 0, 0, 'U', false, 1},
             Case{"a purchase of the right good, other type", 1, 0, 'B', false, 0},
             Case{"an unlock of a locked product", 2, 16, 'U', false, 0},
             Case{"an unlock of the unlocked product", 2, 16, 'U', true, 1},
             Case{"a build of another entry", 3, 17, 'W', false, 0},
             Case{"a market sale of steel", 5, 0, 'S', false, 1},
             Case{"a unit of steel made", 10, 0, 'W', false, 1},
         }) {
        // A fresh game for each case, so progress and unlock flags do not carry over.
        Chain t;
        t.at(c.challenge);
        // The two cases for challenge 2 send the same report and differ only in this flag: an
        // unlock counts only if the product really is unlocked.
        t.dane().prodUnlocked[16] = c.unlock16;
        t.ch().marketChallCheck(c.prod, c.typ);
        EXPECT_EQ(t.ch().aktualnyChallProgressInt[static_cast<std::size_t>(c.challenge)], c.progress) << c.what;
    }
}

TEST(Challenges, ASaleInvoiceCountsItsUnitsUpToTheChallengesCount) {
    Chain t;
    t.at(4);
    // Three units of 16 and one other product, yet the progress is 1, because a sale invoice adds
    // no more than the challenge asks for. Reported purchases, by contrast, run past their count.
    t.ch().sprzedazFaktura({17, 16, 16, 16});
    EXPECT_EQ(t.ch().aktualnyChallProgressInt[4], 1);
    EXPECT_TRUE(t.collectShown());
    // Only while the challenge is a sale.
    t.at(3);
    t.ch().sprzedazFaktura({16});
    EXPECT_EQ(t.ch().aktualnyChallProgressInt[3], 0);
}

TEST(Challenges, AnUnlockChallengeWhoseEntryIsUnlockedCompletesOnCollectingTheOneBefore) {
    Chain t;
    t.at(1);
    // Set without an unlock report. When collecting makes challenge 2 current, its progress comes
    // from this flag, so a product unlocked early does not block the chain.
    t.dane().prodUnlocked[16] = true;
    t.ch().marketChallCheck(0, 'P');
    t.ch().collectBClick();
    EXPECT_EQ(t.ch().aktualnyChall, 2);
    EXPECT_EQ(t.ch().aktualnyChallProgressInt[2], 1);
    EXPECT_TRUE(t.collectShown());

    // "Unlock steel." follows "Process 1 plastics." and is done at once: steel is never locked.
    t.at(8);
    t.ch().marketChallCheck(4, 'P');
    t.ch().collectBClick();
    EXPECT_EQ(t.text("challT"), "Unlock steel.");
    EXPECT_EQ(t.text("rewT"), "0");
    EXPECT_TRUE(t.collectShown());
    const int before = t.points();
    t.ch().collectBClick();
    // This challenge's reward is 0, so collecting only moves the chain on.
    EXPECT_EQ(t.points(), before);
    EXPECT_EQ(t.text("challT"), "Build 2 steel.");
}

TEST(Challenges, AfterTheLastEveryChallengeIsDoneAndLaterReportsAreIgnored) {
    Chain t;
    t.at(10);
    // The last challenge asks for two units, so it takes both reports before collecting pays its 3
    // points.
    t.ch().marketChallCheck(0, 'W');
    t.ch().marketChallCheck(0, 'W');
    const int before = t.points();
    t.ch().collectBClick();
    EXPECT_EQ(t.points(), before + 3);
    EXPECT_EQ(t.text("challT"), "All challenges completed.");
    EXPECT_EQ(t.text("rewT"), "");
    EXPECT_FALSE(t.g->ui().at(C + "pas").visible());
    EXPECT_FALSE(t.g->ui().at(C + "postepT").visible());
    EXPECT_EQ(t.text("postepT"), "");
    EXPECT_FALSE(t.collectShown());
    // Every report type is tried once the chain has ended. There is no current challenge to match,
    // so none may change the points or the position.
    for (char typ : {'B', 'P', 'S', 'U', 'W'}) t.ch().marketChallCheck(0, typ);
    t.ch().sprzedazFaktura({0, 16});
    t.ch().collectBClick();
    EXPECT_EQ(t.points(), before + 3);
    // The end is stored as the number of challenges, one past the last index. Code that looks up
    // the current challenge has to check for it first.
    EXPECT_EQ(t.ch().aktualnyChall, challangeScript::ileChall);
    EXPECT_EQ(t.text("challT"), "All challenges completed.");
}

TEST(Challenges, TheChainAndItsProgressSurviveARestartAndARewardIsPaidOnce) {
    Chain t;
    t.g->call("surowceMarketScript.kupujTow", {Value(0)});
    t.restart();
    // The purchase was saved when it was counted, since the restart saves nothing itself.
    EXPECT_EQ(t.ch().aktualnyChallProgressInt[0], 1);
    EXPECT_EQ(t.bar(), 200);
    t.g->call("surowceMarketScript.kupujTow", {Value(0)});
    t.restart();
    EXPECT_TRUE(t.collectShown());
    const int before = t.points();
    t.ch().collectBClick();
    // Restarting straight after collecting checks that the reward and the move to the next
    // challenge were both saved. If only the points had been, the same reward could be collected
    // again.
    t.restart();
    EXPECT_EQ(t.points(), before + 1);
    EXPECT_EQ(t.text("challT"), "Process 1 steel.");
    EXPECT_FALSE(t.collectShown());
    t.ch().collectBClick();
    EXPECT_EQ(t.points(), before + 1);

    // A new game starts the chain again, as it starts the points again.
    t.g->call("startPanelScript.newGameClick", {});
    EXPECT_EQ(t.text("challT"), "Buy 2 steel.");
    EXPECT_EQ(t.bar(), 0);
    // Shows that the reset was written to the file and not just to memory.
    t.restart();
    EXPECT_EQ(t.ch().aktualnyChall, 0);
}

TEST(Challenges, AFileOfAnotherMakeIsKeptToTheChain) {
    auto s = std::make_shared<MemoryStorage>();
    {
        // The inner scope ends this game before the second one opens the same storage.
        Chain t(s);
        // A position far past the end of the chain, with too few progress entries and all of them
        // negative. Loading must bring the position down to the end, the list back to 100 entries
        // and the negative counts up to 0.
        t.ch().aktualnyChall = 57;
        t.ch().aktualnyChallProgressInt.assign(3, -4);
        t.ch().save();
    }
    Chain t(s);
    EXPECT_EQ(t.ch().aktualnyChall, challangeScript::ileChall);
    EXPECT_EQ(t.ch().aktualnyChallProgressInt.size(), 100u);
    EXPECT_EQ(t.ch().aktualnyChallProgressInt[0], 0);
    EXPECT_EQ(t.text("challT"), "All challenges completed.");
}

}  // namespace
}  // namespace fab
