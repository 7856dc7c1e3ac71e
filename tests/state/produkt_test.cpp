// The recipe table: step lists, their run-length summaries and the constant step counts.
#include "state/produkt.h"

#include <gtest/gtest.h>

#include <set>

#include "state/daneScript.h"
#include "support/PlatformRig.h"
#include "ui/ekranyScript.h"

namespace fab {
namespace {

// Checks that each recipe's step list agrees with its two compressed lists, one holding the entry
// of each run of equal steps and the other, index for index, the length of that run. The first
// test drives a bare record through ustaw. The others load the whole table through the fixture,
// afresh for each test, and compare it with the separate step-count tables, with a few recipes
// written out in full and with the catalogue.
class RecipeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Linked before the load, so the pointer is already valid for anything onLoad does with
        // it.
        dane.ekrScr = &ekrany;
        dane.onLoad();
    }
    const produkt& p(int i) { return dane.prod[static_cast<std::size_t>(i)]; }

    // The rig must stay declared first: ekrany and dane are both constructed from rig.p.
    test::PlatformRig rig;
    ekranyScript ekrany{rig.p};
    daneScript dane{rig.p};
};

TEST(Produkt, FreshRecordHoldsHundredZerosAndSummaryIsTheRunLengthCode) {
    produkt fresh;
    EXPECT_EQ(fresh.skladniki, std::vector<int>(100, 0));
    EXPECT_EQ(fresh.skladnikiDist, std::vector<int>(100, 0));
    EXPECT_EQ(fresh.skladnikiDistIle, std::vector<int>(100, 0));

    struct Case {
        std::vector<int> kroki, dist, ile;
    };
    for (const auto& c : std::vector<Case>{
             {{}, {}, {}},
             {{7}, {7}, {1}},
             {{0, 0}, {0}, {2}},
             {{4, 6, 6}, {4, 6}, {1, 2}},
             {{3, 3, 5, 3}, {3, 5, 3}, {2, 1, 1}},
         }) {
        produkt r;
        // ustaw has to replace the hundred zeros, not append to them: an empty list must leave all
        // three vectors empty. Only neighbours merge, so 3, 3, 5, 3 gives the runs 3, 5, 3 with
        // lengths 2, 1, 1.
        r.ustaw(c.kroki);
        EXPECT_EQ(r.skladniki, c.kroki);
        EXPECT_EQ(r.skladnikiDist, c.dist);
        EXPECT_EQ(r.skladnikiDistIle, c.ile);
    }
}

TEST_F(RecipeTest, StepListsAndSummariesAgreeWithTheStepCountTables) {
    ASSERT_EQ(dane.prod.size(), 105u);
    for (int i = 0; i < 105; ++i) {
        const auto& r = p(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(static_cast<int>(r.skladniki.size()), dane.prodBuildSteps[static_cast<std::size_t>(i)]);
        EXPECT_EQ(static_cast<int>(r.skladnikiDist.size()), dane.prodBuildStepsDistinct[static_cast<std::size_t>(i)]);
        // Fatal, because the loop below indexes both lists with the same k.
        ASSERT_EQ(r.skladnikiDist.size(), r.skladnikiDistIle.size());
        // Expanding the runs gives the steps back, and neighbouring runs never repeat an entry.
        std::vector<int> rozwiniete;
        for (std::size_t k = 0; k < r.skladnikiDist.size(); ++k) {
            EXPECT_GE(r.skladnikiDistIle[k], 1);
            if (k > 0) {
                EXPECT_NE(r.skladnikiDist[k], r.skladnikiDist[k - 1]);
            }
            rozwiniete.insert(rozwiniete.end(), static_cast<std::size_t>(r.skladnikiDistIle[k]), r.skladnikiDist[k]);
        }
        EXPECT_EQ(rozwiniete, r.skladniki);
        if (i < 16) {
            EXPECT_TRUE(r.skladniki.empty());
        }
    }
}

TEST_F(RecipeTest, KnownRecipes) {
    EXPECT_EQ(p(16).skladniki, (std::vector<int>{0, 0}));
    EXPECT_EQ(p(16).skladnikiDist, (std::vector<int>{0}));
    EXPECT_EQ(p(16).skladnikiDistIle, (std::vector<int>{2}));

    EXPECT_EQ(p(42).skladniki, (std::vector<int>{0, 0, 0, 8, 4, 4, 5, 30, 30, 4, 37}));
    EXPECT_EQ(p(42).skladnikiDist, (std::vector<int>{0, 8, 4, 5, 30, 4, 37}));
    EXPECT_EQ(p(42).skladnikiDistIle, (std::vector<int>{3, 1, 2, 1, 2, 1, 1}));

    EXPECT_EQ(p(104).skladniki.size(), 20u);
    EXPECT_EQ(p(104).skladnikiDist, (std::vector<int>{103, 8, 101, 102, 37, 75}));
    EXPECT_EQ(p(104).skladnikiDistIle, (std::vector<int>{6, 4, 2, 4, 2, 2}));

    // Index 105 is one past the last record, 104, so this step names no recipe in the table.
    EXPECT_EQ(p(77).skladniki, (std::vector<int>{72, 89, 80, 52, 83, 83, 81, 78, 84, 105, 41,
                                                 41, 41, 41, 71, 68, 59, 59, 2, 2, 2, 0}));
}

TEST_F(RecipeTest, ComponentsAreCatalogueEntriesExceptTheOneMissingFromEntry77) {
    std::set<int> dwaRazy;
    int brakujace = 0;
    for (int i = 16; i < 105; ++i) {
        std::set<int> widziane;
        for (int c : p(i).skladnikiDist) {
            // Entries repeat here only when their runs are apart, as 4 does in recipe 42 (4, 4, 5,
            // 30, 30, 4).
            if (!widziane.insert(c).second) dwaRazy.insert(i);
            if (c == brakujacySkladnik) {
                ++brakujace;
                EXPECT_EQ(i, 77);
                continue;
            }
            EXPECT_TRUE(dane.wKatalogu(c)) << i << " uses " << c;
            EXPECT_FALSE(c >= 11 && c <= 15) << i << " uses reserved entry " << c;
            EXPECT_NE(c, i) << i << " uses itself";
        }
    }
    EXPECT_EQ(brakujace, 1);
    EXPECT_FALSE(dane.wKatalogu(brakujacySkladnik));
    EXPECT_EQ(dwaRazy, (std::set<int>{42, 44, 59, 73, 75, 93, 99}));
}

}  // namespace
}  // namespace fab
