/*
 * Checks the JSON text that a Value prints and the Value that parseJson builds from text,
 * including the error message on bad input.
 */
#include "platform/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fab {
namespace {

TEST(Value, JsonPrintsFloatsShortestAndNonFiniteAsStrings) {
    const float inf = std::numeric_limits<float>::infinity();
    // A whole float keeps its ".0" (45.0) while the integer 1 prints bare, so the two kinds stay
    // distinguishable.
    Value v(Object{{"a", 227.95f}, {"b", 45.0f}, {"c", std::nanf("")}, {"d", -inf}, {"e", Array{1, "x\"y", nullptr, true}}});
    EXPECT_EQ(v.json(), R"({"a": 227.95, "b": 45.0, "c": "NaN", "d": "-Infinity", "e": [1, "x\"y", null, true]})");
}

TEST(Value, ParseRoundTripsAndComparesNumbersAsFloats) {
    std::string err;
    auto v = parseJson(R"({"class": "daneCash", "members": {"s_kasa": 1234.56, "n": [1, -2, 3.5e2], "s": "\u0141\u00f3d\u017a"}})", &err);
    ASSERT_TRUE(v) << err;
    EXPECT_EQ(*v->find("members")->find("s_kasa"), Value(1234.56f));
    EXPECT_EQ(v->find("members")->find("s")->asString(), "Łódź");
    EXPECT_EQ(v->find("members")->find("n")->asArray()[2].asDouble(), 350.0);
    EXPECT_FALSE(parseJson("{\"a\": }", &err));
    EXPECT_NE(err.find("offset"), std::string::npos);
    EXPECT_FALSE(parseJson("[1, 2", &err));
    // Very deep nesting must end in an ordinary parse failure, with no value returned.
    EXPECT_FALSE(parseJson(std::string(1000, '['), &err));
}

}  // namespace
}  // namespace fab
