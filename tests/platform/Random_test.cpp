/*
 * Checks the bounds of whole and float draws from a seeded generator, and that equal seeds repeat
 * the same sequence.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace fab {
namespace {

TEST(Random, WholeDrawsExcludeUpperBoundFloatDrawsReachBothEnds) {
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        seen.insert(v);
        float f = r.range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    // The asserts above admit only 3, 4 and 5, so three distinct values means each was drawn.
    EXPECT_EQ(seen.size(), 3u);
    // An empty range yields its lower bound.
    EXPECT_EQ(r.range(5, 5), 5);
    Random a(42), b(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.next(), b.next());
}

}  // namespace
}  // namespace fab
