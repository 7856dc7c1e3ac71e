#include "platform/CultureDecimal.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace fab::culture_detail {

namespace {

void trimTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) {
        d.scale = 0;
        d.negative = false;  // a value that rounds to zero is shown without a sign
    }
}

}  // namespace

// Keeps the first pos digits, rounding half away from zero on the digit after them.
void roundAt(Decimal& d, int pos) {
    if (d.zero() || pos >= static_cast<int>(d.digits.size())) return;
    bool up = pos >= 0 && d.digits[static_cast<std::size_t>(pos)] >= '5';
    d.digits.resize(static_cast<std::size_t>(pos < 0 ? 0 : pos));
    if (up) {
        int i = pos - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') --i;
        if (i < 0) {
            d.digits = "1";
            ++d.scale;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
            d.digits.resize(static_cast<std::size_t>(i + 1));
        }
    }
    trimTrailingZeros(d);
}

namespace {

// Digits and decimal exponent of a number printed by to_chars in scientific notation.
void parseScientific(std::string_view text, Decimal& d) {
    const std::size_t e = text.find('e');
    d.digits.clear();
    for (char ch : text.substr(0, e))
        if (ch != '.') d.digits += ch;
    int exponent = 0;
    std::string_view exp = text.substr(e + 1);
    if (!exp.empty() && exp[0] == '+') exp.remove_prefix(1);
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    d.scale = exponent + 1;
}

// NaN, the infinities and zero carry no digits: sets d for them and returns true; otherwise
// records the sign and returns false.
bool settledWithoutDigits(double v, Decimal& d) {
    if (std::isnan(v)) {
        d.kind = Decimal::Kind::NaN;
        return true;
    }
    if (std::isinf(v)) {
        d.kind = v > 0 ? Decimal::Kind::PositiveInfinity : Decimal::Kind::NegativeInfinity;
        return true;
    }
    if (v == 0) return true;
    d.negative = v < 0;
    return false;
}

// The digits of a (positive, finite) printed to exactDigits significant digits, enough for
// its exact decimal expansion.
void exactExpansion(double a, int exactDigits, Decimal& d) {
    char buf[1200];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, exactDigits);
    parseScientific(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)), d);
}

// The common case of fromBinary without printing: for up to 9 significant digits and a
// magnitude whose scaling by a power of ten is exact or correctly rounded, a * 10^k lands within
// a few units of 1e-9 of its true value, so a fraction clear of one half rounds the same as
// the exact expansion would. Returns false when the slower exact path must decide.
bool roundedByScaling(double a, int precision, Decimal& d) {
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (precision < 1 || precision > 9) return false;
    const auto scaled = [&](int k) { return k >= 0 ? a * kPow10[k] : a / kPow10[-k]; };
    int k = precision - 1 - static_cast<int>(std::floor(std::log10(a)));
    if (k < -21 || k > 21) return false;
    const double lo = kPow10[precision - 1], hi = kPow10[precision];
    double y = scaled(k);
    if (y < lo) y = scaled(++k);
    else if (y >= hi) y = scaled(--k);
    if (y < lo || y >= hi) return false;
    const double whole = std::floor(y);
    const double frac = y - whole;
    if (std::fabs(frac - 0.5) < 1e-6) return false;
    auto n = static_cast<std::uint64_t>(whole) + (frac > 0.5 ? 1 : 0);
    d.scale = precision - k;
    if (static_cast<double>(n) >= hi) {
        n /= 10;
        ++d.scale;
    }
    d.digits = std::to_string(n);
    trimTrailingZeros(d);
    return true;
}

}  // namespace

// Rounds v to precision significant digits, halves away from zero, as if on its exact decimal
// expansion (exactDigits covers it: a float needs up to 112). Correctly rounded output of
// to_chars differs from that only at an exact half, which needs the expansion to end right
// after the rounding digit; two extra digits reading "50" are the only case that needs the
// long exact expansion.
Decimal fromBinary(double v, int exactDigits, int precision) {
    Decimal d;
    if (settledWithoutDigits(v, d)) return d;
    const double a = std::fabs(v);
    if (roundedByScaling(a, precision, d)) return d;
    char buf[64];
    auto res = std::to_chars(buf, buf + 64, a, std::chars_format::scientific, precision + 1);
    std::string_view probe(buf, static_cast<std::size_t>(res.ptr - buf));
    // probe is "d.ddd...e±x" with precision + 2 significant digits: the two after the kept ones
    // sit at text positions precision + 1 and precision + 2 (after the point).
    const bool maybeHalf = probe[static_cast<std::size_t>(precision) + 1] == '5' &&
                           probe[static_cast<std::size_t>(precision) + 2] == '0';
    if (!maybeHalf) {
        res = std::to_chars(buf, buf + 64, a, std::chars_format::scientific, precision - 1);
        parseScientific(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)), d);
        trimTrailingZeros(d);
        return d;
    }
    exactExpansion(a, exactDigits, d);
    trimTrailingZeros(d);
    roundAt(d, precision);
    return d;
}

// v rounded to fracDigits digits after the point, halves away from zero, on its exact value
// (exactDigits significant digits cover it). The digits two places further, correctly rounded,
// decide every case but the one where they read "50", which may be an exact half.
Decimal fixedPoint(double v, int exactDigits, int fracDigits) {
    Decimal d;
    if (settledWithoutDigits(v, d)) return d;
    const double a = std::fabs(v);
    char buf[1200];
    auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed, fracDigits + 2);
    const std::string_view probe(buf, static_cast<std::size_t>(res.ptr - buf));
    if (probe.substr(probe.size() - 2) == "50") {
        exactExpansion(a, exactDigits, d);
    } else {
        const std::size_t point = probe.find('.');
        d.digits.assign(probe.substr(0, point));
        d.digits.append(probe.substr(point + 1));
        d.scale = static_cast<int>(point);
        std::size_t lead = 0;
        while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
        d.digits.erase(0, lead);
        d.scale -= static_cast<int>(lead);
    }
    trimTrailingZeros(d);
    roundAt(d, d.scale + fracDigits);
    return d;
}

Decimal fromInt(int v) {
    Decimal d;
    std::int64_t a = v;
    d.negative = a < 0;
    d.digits = std::to_string(a < 0 ? -a : a);
    d.scale = static_cast<int>(d.digits.size());
    trimTrailingZeros(d);
    return d;
}

}  // namespace fab::culture_detail
