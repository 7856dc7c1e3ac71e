/*
 * Checks number formatting and text ordering for the invariant, English and Polish cultures and
 * for cultures built from custom conventions. A table pairs a value and a pattern with the
 * expected text in each culture, and a helper turns the stored double back into the wanted type
 * before formatting. Separate tests compare two ways of rendering the same number, demand
 * exceptions for unknown patterns and check that bad conventions are refused. The ordering tests
 * sort one mixed word list per culture, then probe single pairs to fix which difference outweighs
 * which.
 */
#include "platform/Culture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace fab {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// A macro rather than a constant, so that it joins the string literals around it at compile time.
// The no-break space separates thousands in Polish and looks just like the plain space that some
// rows pass explicitly.
#define NBSP "\u00A0"

enum class Type { Float, Double, Int };

// One row of the table. The value is stored as a double whatever the type, since a double holds
// every float and every 32-bit int exactly.
struct Case {
    Type type;
    double value;
    const char* pattern;
    const char* invariant;  // expected text per culture; nullptr skips that culture
    const char* english;
    const char* polish;
    // Left out in most rows; null makes run() call the overload without a separator, so the
    // culture's own is used.
    const char* group = nullptr;  // explicit group separator
};

// Picks the overload of format by the row's type, which matters because floats and doubles round
// differently for the same pattern.
std::string run(const Culture& c, const Case& k) {
    switch (k.type) {
        case Type::Float: {
            // The narrowing is part of the test: 16777217 has no float of its own and becomes
            // 16777216, which is the text its row expects.
            float v = static_cast<float>(k.value);
            return k.group ? c.format(v, k.pattern, k.group) : c.format(v, k.pattern);
        }
        case Type::Double: return k.group ? c.format(k.value, k.pattern, k.group) : c.format(k.value, k.pattern);
        case Type::Int: {
            int v = static_cast<int>(k.value);
            return k.group ? c.format(v, k.pattern, k.group) : c.format(v, k.pattern);
        }
    }
    return {};
}

// Short names keep each table row on one line.
constexpr Type F = Type::Float, D = Type::Double, I = Type::Int;

// Two rows show why the type matters. As a float, 2.675 lies just under the half and "0.00" gives
// 2.67; as a double it is first taken to 15 significant digits, which makes it 2.67500000000000,
// and gives 2.68. A value such as 0.125 is exact in binary, so its half is a true one and moves
// away from zero to .13.
const Case kCases[] = {
    // two or three decimals, no digit before the separator below 1
    {F, 0.5, "#.00", ".50", ".50", ",50"},
    {F, 0, "#.00", ".00", ".00", ",00"},
    {F, -0.25, "#.00", "-.25", "-.25", "-,25"},
    {F, 200, "#.00", "200.00", "200.00", "200,00"},
    {F, 1234.5, "#.00", "1234.50", "1234.50", "1234,50"},
    {F, 0.5, "#.000", ".500", ".500", ",500"},
    {F, 0.5, "0.00", "0.50", "0.50", "0,50"},
    // halves away from zero, on the float's own value
    {F, 0.125, "#.00", ".13", ".13", ",13"},
    {F, -0.125, "#.00", "-.13", nullptr, nullptr},
    {F, 2.675, "0.00", "2.67", nullptr, nullptr},  // the float is 2.67499995...
    {F, 1234567.5, "0.00", "1234567.50", nullptr, nullptr},
    // amounts from 100 000 up keep their cents (the float's value is in the comment)
    {F, 99999.99, "#.00", "99999.99", "99999.99", "99999,99"},     // 99999.9921875
    {F, 99999.99, "#.000", "99999.992", "99999.992", "99999,992"},
    {F, 100000, "#.00", "100000.00", "100000.00", "100000,00"},
    {F, 100000.01, "#.00", "100000.01", "100000.01", "100000,01"},  // 100000.0078125
    {F, 100000.05, "0.00", "100000.05", "100000.05", "100000,05"},  // 100000.046875
    {F, 100000.125, "#.00", "100000.13", "100000.13", "100000,13"},  // an exact half
    {F, -100000.125, "#.00", "-100000.13", "-100000.13", "-100000,13"},
    {F, 123456.78, "#.00", "123456.78", "123456.78", "123456,78"},  // 123456.78125
    {F, 123456.78, "#.000", "123456.781", "123456.781", "123456,781"},
    {F, -123456.78, "0.00", "-123456.78", "-123456.78", "-123456,78"},
    {F, 999999.99, "#.00", "1000000.00", "1000000.00", "1000000,00"},  // 1000000 exactly
    {F, 1000000.1, "#.00", "1000000.13", "1000000.13", "1000000,13"},  // 1000000.125, a half
    {F, 1234567.89, "0.00", "1234567.88", "1234567.88", "1234567,88"},  // 1234567.875, a half
    {F, 16777215, "#.00", "16777215.00", "16777215.00", "16777215,00"},
    {F, 16777216, "#.00", "16777216.00", "16777216.00", "16777216,00"},  // 2^24
    {F, 16777217, "0.00", "16777216.00", "16777216.00", "16777216,00"},  // no float between
    {F, 16777218, "#.000", "16777218.000", "16777218.000", "16777218,000"},
    {F, 12345.678, "P1", "1,234,567.8 %", "1,234,567.8 %", "1" NBSP "234" NBSP "567,8%"},  // 12345.677734375
    // the general format still shows 7 significant digits
    {F, 123456.78, "G", "123456.8", "123456.8", "123456,8"},
    {F, 16777216, "G", "1.677722E+07", "1.677722E+07", "1,677722E+07"},
    {F, 9.999, "0.00", "10.00", nullptr, "10,00"},
    {F, -0.001, "0.00", "0.00", nullptr, "0,00"},  // rounds to zero: no sign
    // whole numbers
    {F, 0, "#", "", "", ""},
    {F, 38.6, "#", "39", "39", "39"},
    {F, 2.5, "#", "3", nullptr, nullptr},
    {F, -2.5, "#", "-3", nullptr, nullptr},
    {F, -0.4, "#", "", nullptr, nullptr},
    {F, 1e20, "#", "100000002004087734272", nullptr, nullptr},  // the float's own value
    {I, 2, "000", "002", "002", "002"},
    {I, 17, "000", "017", "017", "017"},
    {I, 1234, "000", "1234", nullptr, nullptr},
    {I, -5, "000", "-005", nullptr, nullptr},
    // thousands grouping, with an explicit space or the culture's separator
    {I, 0, "#,0", "0", "0", "0", " "},
    {I, 1000, "#,0", "1 000", "1 000", "1 000", " "},
    {I, 1234567, "#,0", "1 234 567", "1 234 567", "1 234 567", " "},
    {I, -1234, "#,0", "-1 234", nullptr, "-1 234", " "},
    {I, 1234567, "#,0", "1,234,567", "1,234,567", "1" NBSP "234" NBSP "567"},
    {I, INT_MIN, "#,0", "-2,147,483,648", nullptr, nullptr},
    {F, 999.5, "#,0", "1,000", nullptr, "1" NBSP "000"},
    // percentages in the culture's layout
    {F, 0.125, "P1", "12.5 %", "12.5 %", "12,5%"},
    {F, -0.0312, "p2", "-3.12 %", "-3.12 %", "-3,12%"},
    {F, 0.125, "P", "12.50 %", "12.50 %", "12,50%"},
    {F, 1234.5, "P1", "123,450.0 %", "123,450.0 %", "123" NBSP "450,0%"},
    {F, 0, "P1", "0.0 %", "0.0 %", "0,0%"},
    {F, -0.0001, "P1", "0.0 %", nullptr, "0,0%"},
    {F, 0.0005, "P1", "0.1 %", nullptr, nullptr},
    {F, kInf, "P1", "Infinity", "Infinity", "Infinity"},
    {F, -kInf, "P1", "-Infinity", "-Infinity", "-Infinity"},
    {F, kNaN, "#.00", "NaN", "NaN", "NaN"},
    // general format: 7 significant digits, scientific outside 1E-04 .. 1E+07
    {F, 227.95, "G", "227.95", "227.95", "227,95"},
    {F, 11.2, "G", "11.2", "11.2", "11,2"},
    {F, 0.1, "G", "0.1", "0.1", "0,1"},
    {F, 1e-8, "G", "1E-08", "1E-08", "1E-08"},
    {F, 123456789, "G", "1.234568E+08", "1.234568E+08", "1,234568E+08"},
    {F, 1e-8, "g", "1e-08", nullptr, nullptr},
    {F, 0.0001, "G", "0.0001", nullptr, nullptr},
    {F, 0.00001, "G", "1E-05", nullptr, nullptr},
    {F, 1234567, "G", "1234567", nullptr, nullptr},
    {F, 12345678, "G", "1.234568E+07", nullptr, nullptr},
    {F, 1e30, "", "1E+30", nullptr, nullptr},
    {F, -1.5, "G", "-1.5", nullptr, "-1,5"},
    {F, 0, "G", "0", nullptr, nullptr},
    {I, -42, "G", "-42", "-42", "-42"},
    {I, INT_MAX, "G", "2147483647", nullptr, nullptr},
    // doubles keep 15 significant digits
    {D, 2.675, "0.00", "2.68", nullptr, nullptr},
    {D, 1.0 / 3, "G", "0.333333333333333", nullptr, "0,333333333333333"},
    {D, 0.1, "G", "0.1", nullptr, nullptr},
    {D, 0.5, "#.00", ".50", nullptr, ",50"},
    {D, 1234567.5, "0.00", "1234567.50", nullptr, nullptr},
};

TEST(Culture, FormatsEveryPatternAcrossCultures) {
    const Culture cultures[] = {Culture::invariant(), Culture::english(), Culture::polish()};
    for (const Case& k : kCases) {
        // Must list the texts in the order of the cultures array above, as one index serves both.
        const char* expected[] = {k.invariant, k.english, k.polish};
        for (int c = 0; c < 3; ++c) {
            // Skips only this culture; the others in the row are still checked.
            if (!expected[c]) continue;
            EXPECT_EQ(run(cultures[c], k), expected[c])
                << cultures[c].name() << " \"" << k.pattern << "\" of " << k.value;
        }
    }
}

// Covers the three number types first, then checks that toString of an int matches the "G"
// pattern.
TEST(Culture, ToStringIsTheGeneralFormat) {
    EXPECT_EQ(Culture::invariant().toString(227.95f), "227.95");
    EXPECT_EQ(Culture::polish().toString(0.5f), "0,5");
    EXPECT_EQ(Culture::polish().toString(-20), "-20");
    EXPECT_EQ(Culture::english().toString(0.1), "0.1");
    NumberConventions odd;
    // A minus sign of three bytes in UTF-8, to catch code that reserves or writes a single
    // character for it.
    odd.negativeSign = "\u2212";
    const Culture minus(odd);
    // INT_MIN is the hard one: its magnitude does not fit an int, so negating it as an int would
    // overflow.
    for (int v : {0, 7, -1, 1000000, INT_MAX, INT_MIN})
        for (const Culture& c : {Culture::invariant(), Culture::polish(), minus})
            EXPECT_EQ(c.toString(v), c.format(v, "G")) << c.name() << " " << v;
}

// Floats in the fixed-decimal patterns take a short way clear of rounding edges; there the full
// rendering of the same number as a double (which rounds to 15 digits) must agree with it.
TEST(Culture, FixedDecimalShortWayAgreesWithTheFullRendering) {
    std::vector<float> values;
    // Uneven steps spread the fractions, so values fall near and far from rounding edges. The
    // ranges cross zero, 1000 and 100000, where the sign or the number of digits changes.
    for (float v = -3.0f; v < 3.0f; v += 0.000737f) values.push_back(v);
    for (float v = 990.0f; v < 1010.0f; v += 0.0131f) values.push_back(v);
    for (float v = 99900.0f; v < 100100.0f; v += 0.731f) values.push_back(v);
    int shortWays = 0;
    for (const char* pattern : {"#.000", "#.00", "0.00", "#0.0", "#", "000"}) {
        // Dereferenced without a check, so each pattern in the list must be a fixed-decimal one;
        // "#.000" stands for three decimals, "000" for none.
        const int decimals = *Culture::fixedDecimals(pattern);
        for (const Culture& c : {Culture::invariant(), Culture::polish()})
            for (float v : values) {
                // No step means that the value is too close to a rounding edge for the short way.
                // Such values are left out because there the float and the double rendering may
                // rightly differ, as with 2.675.
                if (!Culture::fixedStep(v, decimals)) continue;
                ++shortWays;
                // The cast keeps the number unchanged and only selects the double overload, which
                // renders in full.
                ASSERT_EQ(c.format(v, pattern), c.format(static_cast<double>(v), pattern))
                    << pattern << " " << c.name() << " " << v;
            }
    }
    // Guards against a test that passes because everything was skipped. About 9,900 floats, six
    // patterns and two cultures give some 119,000 combinations, so well over a third must take the
    // short way.
    EXPECT_GT(shortWays, 50000);
}

// NaN has a text of its own that needs no pattern, yet it must fail too: the pattern is checked
// whatever the value, so a bad one cannot hide until an ordinary number arrives.
TEST(Culture, UnknownPatternsFailForEveryValue) {
    const Culture c = Culture::invariant();
    for (const char* p : {"N2", "F2", "E3", "0.00%", "0.0;(0)", "#,", "#,.00", ",0", "0..0", ".",
                          "P123", "Px", "G3", "#.00 zł"}) {
        EXPECT_THROW(c.format(1.5f, p), std::invalid_argument) << p;
        EXPECT_THROW(c.format(kNaN, p), std::invalid_argument) << p;
        EXPECT_THROW(c.format(3, p), std::invalid_argument) << p;
    }
}

// Every convention differs from the built-in cultures or uses several bytes, so a hard-coded
// separator or sign would show in the results.
TEST(Culture, BuiltFromPlainConventions) {
    NumberConventions conv;
    conv.name = "custom";
    conv.decimalSeparator = "'";
    conv.groupSeparator = ".";
    conv.negativeSign = "\u2212";
    conv.percentPositive = "%n";
    conv.percentNegative = "%-n";
    conv.positiveInfinity = "\u221E";
    int calls = 0;
    // Orders by length alone, which no alphabet would do, and counts its calls.
    Culture c(conv, [&](std::string_view a, std::string_view b) {
        ++calls;
        return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
    });
    // The separators swap their usual roles: the dot groups the thousands and the apostrophe
    // starts the decimals.
    EXPECT_EQ(c.format(-1234.5f, "#,0.00"), "\u22121.234'50");
    // In the percent layouts n is the place of the number and - that of the negative sign, so -0.5
    // becomes 50 in "%-n" with the custom minus.
    EXPECT_EQ(c.format(-0.5f, "P0"), "%\u221250");
    EXPECT_EQ(c.format(kInf, "#"), "\u221E");
    // The negative sign also applies to the exponent, not just to the front of the number.
    EXPECT_EQ(c.format(1e-8f, "G"), "1E\u221208");
    // By length 2 comes before 3, while any alphabetical order would say the opposite. The single
    // call counted below shows that the given function decides alone when it finds a difference.
    EXPECT_LT(c.compare("zz", "aaa"), 0);
    EXPECT_EQ(calls, 1);

    // A layout needs exactly one n: this one has no place for the number, and the next has two.
    // Both are refused when the culture is built, not at the first format call.
    conv.percentPositive = "%";
    EXPECT_THROW(Culture{conv}, std::invalid_argument);
    conv.percentPositive = "n n";
    EXPECT_THROW(Culture{conv}, std::invalid_argument);
}

TEST(Culture, ByName) {
    for (const char* name : {"invariant", "en", "pl"}) {
        auto c = Culture::byName(name);
        ASSERT_TRUE(c) << name;
        EXPECT_EQ(c->name(), name);
    }
    EXPECT_EQ(Culture::byName("pl")->format(0.5f, "0.00"), "0,50");
    // An unknown name gives no culture instead of falling back to another one, and the empty name
    // is not taken for the invariant culture.
    EXPECT_FALSE(Culture::byName("de"));
    EXPECT_FALSE(Culture::byName(""));
}

// Takes its own copy of the names, so the shared list keeps its order for the other test. The sort
// needs less() to be a consistent strict order, which the pair tests below probe.
std::vector<std::string> sorted(const Culture& c, std::vector<std::string> names) {
    std::stable_sort(names.begin(), names.end(),
                     [&](const std::string& a, const std::string& b) { return c.less(a, b); });
    return names;
}

// Mixes accented letters, a capital, a space and digits, in an order that fits none of the
// cultures.
const std::vector<std::string> kNames = {"żarówka", "śrubki", "Zegar",  "łazienka", "lina", "ćma",
                                         "sprężyna", "ananas", "cebula", "ab",       "a b",  "10 cali"};

TEST(Culture, PolishOrderFollowsTheAlphabet) {
    // An accented letter counts as a letter after its base: "łazienka" follows "lina" although a
    // comes before i, and "żarówka" follows "Zegar". The capital Z makes no difference here.
    EXPECT_EQ(sorted(Culture::polish(), kNames),
              (std::vector<std::string>{"10 cali", "a b", "ab", "ananas", "cebula", "ćma", "lina",
                                        "łazienka", "sprężyna", "śrubki", "Zegar", "żarówka"}));
}

TEST(Culture, EnglishOrderFoldsAccentsAtFirst) {
    for (const Culture& c : {Culture::invariant(), Culture::english()}) {
        // Without their accents the words compare as "lazienka" and "zarowka", so these now come
        // before "lina" and "Zegar". The remaining words keep the places they have in Polish.
        EXPECT_EQ(sorted(c, kNames),
                  (std::vector<std::string>{"10 cali", "a b", "ab", "ananas", "cebula", "ćma",
                                            "łazienka", "lina", "sprężyna", "śrubki", "żarówka",
                                            "Zegar"}))
            << c.name();
    }
}

// Differences are weighed in levels over the whole text: letters first, then accents, then case,
// and bytes last. A later level counts only when the earlier ones are equal, so "Ab" stays before
// "ac" despite its capital.
TEST(Culture, TiesBreakByAccentThenCaseThenBytes) {
    for (const Culture& c : {Culture::english(), Culture::polish()}) {
        EXPECT_LT(c.compare("apple", "Banana"), 0) << c.name();  // case-insensitive first
        EXPECT_LT(c.compare("Banana", "cherry"), 0) << c.name();
        EXPECT_LT(c.compare("a", "A"), 0) << c.name();           // then lower case first
        EXPECT_GT(c.compare("A", "a"), 0) << c.name();
        EXPECT_LT(c.compare("Ab", "ac"), 0) << c.name();         // letters outweigh case
        EXPECT_LT(c.compare("resume", "résumé"), 0) << c.name();
        // The extra letter s outweighs both accents; with equal letters, as in the line above, the
        // accents decide.
        EXPECT_LT(c.compare("résumé", "resumes"), 0) << c.name();
        // A trailing space is not ignored: the shorter text comes first.
        EXPECT_LT(c.compare("pilot", "pilot "), 0) << c.name();
        EXPECT_EQ(c.compare("łódź", "łódź"), 0) << c.name();
        EXPECT_NE(c.compare("e\u0301", "\u00e9"), 0) << c.name();  // distinct texts never tie
        // The byte 0xFF occurs in no valid UTF-8 text. Checking both directions makes sure that
        // the order stays symmetric, which sorting depends on.
        EXPECT_GT(c.compare("\xff", "a"), 0) << c.name();           // stray bytes: deterministic
        EXPECT_LT(c.compare("a", "\xff"), 0) << c.name();
    }
    // Polish letters with a tail follow every word of their base letter; English folds them.
    EXPECT_LT(Culture::english().compare("ą", "b"), 0);
    // Folded, this compares "aa" with "az", and the second letter decides.
    EXPECT_LT(Culture::english().compare("Ąa", "az"), 0);
    // The same words in lower case turn round in Polish, where ą is a letter of its own behind a,
    // so the first letter already decides.
    EXPECT_GT(Culture::polish().compare("ąa", "az"), 0);
    EXPECT_GT(Culture::polish().compare("Ą", "azz"), 0);
    // The upper bound: ą comes after all words in a but still before b.
    EXPECT_LT(Culture::polish().compare("ą", "b"), 0);
}

}  // namespace
}  // namespace fab
