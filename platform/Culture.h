// The device's number conventions and text ordering: every number pattern the game shows, and
// the culture-aware comparison used to sort names.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace fab {

namespace culture_detail {
struct Decimal;
}

// Plain data describing how a culture writes numbers. The app fills it from the device's
// locale; the built-in cultures below carry the values of the runtime the existing save files
// were written with, so texts match what players of that runtime saw.
struct NumberConventions {
    std::string name = "invariant";
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";  // groups of three digits
    std::string negativeSign = "-";
    std::string percentSymbol = "%";
    // Percent layouts: 'n' is the number, '%' the percent symbol, '-' the negative sign; any
    // other character is copied. Each must hold exactly one 'n'.
    std::string percentPositive = "n %";
    std::string percentNegative = "-n %";
    std::string nanSymbol = "NaN";
    std::string positiveInfinity = "Infinity";
    std::string negativeInfinity = "-Infinity";
};

class Culture {
public:
    // <0, 0 or >0 as a sorts before, equal to or after b; texts are UTF-8.
    using Comparator = std::function<int(std::string_view a, std::string_view b)>;

    // Without a comparator the English ordering below is used. Throws std::invalid_argument
    // for a percent layout without exactly one 'n'.
    explicit Culture(NumberConventions conventions, Comparator comparator = {});

    static Culture invariant();
    static Culture english();  // en-US
    static Culture polish();   // pl-PL
    // "invariant", "en" or "pl"; nothing for any other name.
    static std::optional<Culture> byName(std::string_view name);

    const NumberConventions& conventions() const { return conv_; }
    const std::string& name() const { return conv_.name; }

    // value.ToString(pattern) with this culture. A double is first rounded to 15 significant
    // digits; a float is rounded to 7 for the general format only, and every other pattern
    // rounds the float's own value to its decimals. Halves round away from zero.
    // Patterns:
    //   custom, built from '0' (digit always shown), '#' (digit shown when significant), one
    //     '.' and ',' between integer placeholders (thousands grouping): "#.00", "#.000",
    //     "0.00", "#", "000", "#,0", ...; a value that rounds to zero loses its sign
    //   "P"/"p" with optional decimals ("P1", "p2"): value x 100 in the percent layout
    //   "G" or "": the general format, up to 7 (float), 15 (double) or all (int) significant
    //     digits, scientific ("1E-08", "1.234568E+08") for very large or small magnitudes
    // NaN and infinities give their symbols whatever the pattern. Throws std::invalid_argument
    // for any other pattern.
    std::string format(float value, std::string_view pattern) const;
    std::string format(double value, std::string_view pattern) const;
    std::string format(int value, std::string_view pattern) const;
    // The same with groupSeparator in place of the culture's, for "#,0" with a fixed separator.
    std::string format(float value, std::string_view pattern, std::string_view groupSeparator) const;
    std::string format(double value, std::string_view pattern, std::string_view groupSeparator) const;
    std::string format(int value, std::string_view pattern, std::string_view groupSeparator) const;

    // A plain fixed-decimal pattern: '#'s, then '0's, then optionally '.' and '0's ("#.00",
    // "0.000", "#", "000"). Its decimals, or nothing for any other pattern.
    static std::optional<int> fixedDecimals(std::string_view pattern);
    // The value scaled to that many decimals and rounded, wherever the rounding to 7 significant
    // digits cannot move it across a rounding edge; nothing near an edge, for magnitudes of
    // 10^(6 - decimals) and more, NaN and infinities. Equal steps show equal texts in such a
    // pattern, and a float's text in such a pattern is rendered from its step directly.
    static std::optional<std::int64_t> fixedStep(float value, int decimals);

    // value.ToString(): the general format.
    std::string toString(int value) const;
    std::string toString(float value) const { return format(value, "G"); }
    std::string toString(double value) const { return format(value, "G"); }

    // Culture-aware ordering of UTF-8 texts; 0 only for identical texts.
    int compare(std::string_view a, std::string_view b) const { return comparator_(a, b); }
    bool less(std::string_view a, std::string_view b) const { return compare(a, b) < 0; }

    // The built-in orderings. Both compare letters first without regard to case, put spaces,
    // then punctuation, then digits before letters, and break ties by accents, then case
    // (lower first), then bytes. English treats accented letters as their base letter; Polish
    // sorts a ą b c ć d e ę f g h i j k l ł m n ń o ó p q r s ś t u v w x y z ź ż.
    static int compareEnglish(std::string_view a, std::string_view b);
    static int comparePolish(std::string_view a, std::string_view b);

private:
    std::string renderStep(std::int64_t step, int integerZeros, int decimals) const;
    std::string render(const culture_detail::Decimal& number, std::string_view pattern,
                       int precision, std::string_view groupSeparator) const;

    NumberConventions conv_;
    Comparator comparator_;
};

}  // namespace fab
