// The masked number: whole numbers saturate at their limits instead of overflowing.
#include <gtest/gtest.h>

#include <limits>

#include "platform/Masked.h"

namespace fab {
namespace {

TEST(Masked, WholeNumbersSaturateAtTheirLimits) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    struct Case {
        int start;
        int add;  // added, then the same start with the same amount subtracted
        int sum, difference;
    };
    const Case cases[] = {
        {kMax, 1, kMax, kMax - 1},
        {kMax, kMax, kMax, 0},
        {kMin, -1, kMin, kMin + 1},
        {kMin, kMin, kMin, 0},
        {0, kMin, kMin, kMax},  // 0 - kMin does not fit
        {-1, kMin, kMin, kMax},
        {10, -3, 7, 13},
    };
    for (const auto& c : cases) {
        SafeInt a(7u, c.start), b(8u, c.start);
        a += c.add;
        b -= c.add;
        EXPECT_EQ(a.get(), c.sum) << c.start << " + " << c.add;
        EXPECT_EQ(b.get(), c.difference) << c.start << " - " << c.add;
    }
}

TEST(Masked, TheFloatFormKeepsEveryBitPatternExactly) {
    SafeFloat f(3u);
    for (float v : {0.0f, -0.0f, 1e-45f, 123456.78f, -3.4e38f}) {
        f = v;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(f.get()), std::bit_cast<std::uint32_t>(v));
        EXPECT_NE(f.maskedBits(), std::bit_cast<std::uint32_t>(v));
    }
}

}  // namespace
}  // namespace fab
