// The decimal digits behind Culture's number formats: a number as significant digits and the
// rounding of a float or double to a number of digits, halves away from zero, on its exact value.
#pragma once

#include <string>

namespace fab::culture_detail {

// A finite number as significant decimal digits: value = 0.digits x 10^scale. Rounding works on
// these digits, which is what makes halves of the decimal text round away from zero.
struct Decimal {
    enum class Kind { Finite, NaN, PositiveInfinity, NegativeInfinity };
    Kind kind = Kind::Finite;
    std::string digits;  // no leading or trailing zeros; empty for zero
    int scale = 0;
    bool negative = false;

    bool zero() const { return digits.empty(); }
};

// Keeps the first pos digits, rounding half away from zero on the digit after them.
void roundAt(Decimal& d, int pos);
// v rounded to precision significant digits (exactDigits cover its exact expansion).
Decimal fromBinary(double v, int exactDigits, int precision);
// v rounded to fracDigits digits after the point.
Decimal fixedPoint(double v, int exactDigits, int fracDigits);
Decimal fromInt(int v);

}  // namespace fab::culture_detail
