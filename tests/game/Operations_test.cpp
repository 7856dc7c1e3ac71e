// Every operation the driver reaches, called with extreme arguments: no signed overflow (under
// the sanitizers), and the balance stays a number.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/GameFixture.h"

namespace fab {
namespace {

// Each operation gets its own game, so what one leaves behind cannot hide or cause a failure in
// the next. For an operation of two arguments the loops build 2 x 6 = 12 argument lists and make
// 24 calls.
TEST(Operations, ExtremeArgumentsNeverOverflowOrLeaveTheBalanceBeyondANumber) {
    // The integers are at the edges of int, where adding, subtracting or negating would overflow.
    // 3.0e38 still fits a float, whose maximum is about 3.4e38, but doubling it does not.
    const Value extremes[] = {Value(std::int64_t(std::numeric_limits<int>::max())),
                              Value(std::int64_t(std::numeric_limits<int>::min())),
                              Value(std::int64_t(-1)),
                              Value(3.0e38),
                              Value(-3.0e38),
                              Value(std::string("rs"))};
    std::vector<std::pair<std::string, std::size_t>> ops;
    {
        Game g(test::testOptions());
        for (const auto& n : g.registry().operationNames())
            for (auto a : g.registry().arities(n))
                if (a > 0) ops.emplace_back(n, a);
    }
    ASSERT_GT(ops.size(), 20u);
    for (const auto& [name, arity] : ops) {
        SCOPED_TRACE(name);
        Game g(test::testOptions());
        for (std::size_t pos = 0; pos < arity; ++pos)
            for (const auto& v : extremes) {
                // One argument is extreme at a time and the rest are zero, so an early refusal of
                // one argument does not keep the others from being tried.
                Args args(arity, Value(std::int64_t(0)));
                args[pos] = v;
                // The second call meets the state the first one left, so sums that build up across
                // calls are reached too.
                for (int twice = 0; twice < 2; ++twice) {
                    try {
                        g.call(name, args);
                    } catch (const std::exception&) {
                        // Refused with a clear error (an unfitting argument, an index outside a table).
                    }
                }
            }
        // Time then runs on, so values the calls stored also pass through the game's own steps
        // before the balance is checked.
        test::run(g, 30, 4);
        EXPECT_TRUE(std::isfinite(g.get("cashScript.CashCountN").asDouble()));
    }
}

TEST(Operations, ArgumentsOutsideTheirTypeAreRefused) {
    Game g(test::testOptions());
    // 2^40 does not fit a 32-bit int, and 1e300 below does not fit a float.
    EXPECT_THROW(g.call("upgradePanelScript.add", {Value(std::int64_t(1) << 40)}), ArgumentError);
    EXPECT_THROW(g.call("cashScript.addCash", {Value(1e300), Value(std::string("rs"))}), ArgumentError);
    // The refused addCash must leave the balance alone.
    EXPECT_EQ(g.get("cashScript.CashCountN"), Value(200.0f));
}

}  // namespace
}  // namespace fab
