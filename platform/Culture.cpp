#include "platform/Culture.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace fab {

namespace culture_detail {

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

}  // namespace culture_detail

using culture_detail::Decimal;

namespace {

// Significant digits the runtime keeps before applying a pattern.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kIntDigits = 10;

void trimTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) {
        d.scale = 0;
        d.negative = false;  // a value that rounds to zero is shown without a sign
    }
}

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

struct Pattern {
    enum class Kind { General, Percent, Custom };
    Kind kind = Kind::General;
    char exponentChar = 'E';
    int decimals = 0;  // percent
    int minInt = 0, maxFrac = 0, minFrac = 0;
    bool grouping = false;
};

[[noreturn]] void unsupported(std::string_view pattern) {
    throw std::invalid_argument("unsupported number format pattern \"" + std::string(pattern) +
                                "\"");
}

Pattern parsePattern(std::string_view p) {
    Pattern out;
    if (p.empty() || p == "G" || p == "g") {
        out.exponentChar = p == "g" ? 'e' : 'E';
        return out;
    }
    if (p[0] == 'P' || p[0] == 'p') {
        out.kind = Pattern::Kind::Percent;
        out.decimals = 2;
        if (p.size() > 1) {
            std::string_view n = p.substr(1);
            auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), out.decimals);
            if (ec != std::errc() || end != n.data() + n.size() || n.size() > 2) unsupported(p);
        }
        return out;
    }
    out.kind = Pattern::Kind::Custom;
    int digitCount = 0, decimalPos = -1, firstZero = -1, lastZero = -1;
    bool pendingComma = false;
    for (char c : p) {
        switch (c) {
            case '0':
                if (firstZero < 0) firstZero = digitCount;
                lastZero = digitCount + 1;
                [[fallthrough]];
            case '#':
                if (pendingComma) out.grouping = true;
                pendingComma = false;
                ++digitCount;
                break;
            case '.':
                // A comma right before the point would scale by 1000: not a pattern of ours.
                if (decimalPos >= 0 || pendingComma) unsupported(p);
                decimalPos = digitCount;
                break;
            case ',':
                if (decimalPos >= 0 || digitCount == 0 || pendingComma) unsupported(p);
                pendingComma = true;
                break;
            default: unsupported(p);
        }
    }
    if (pendingComma || digitCount == 0) unsupported(p);
    if (decimalPos < 0) decimalPos = digitCount;
    out.minInt = firstZero >= 0 && firstZero < decimalPos ? decimalPos - firstZero : 0;
    out.maxFrac = digitCount - decimalPos;
    out.minFrac = lastZero > decimalPos ? lastZero - decimalPos : 0;
    return out;
}

std::string grouped(const std::string& digits, std::string_view separator) {
    std::string out;
    std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

std::string integerDigits(const Decimal& d) {
    std::string out;
    for (int i = 0; i < d.scale; ++i)
        out += i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0';
    return out;
}

std::string fractionDigits(const Decimal& d, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        int idx = d.scale + i;
        out += idx >= 0 && idx < static_cast<int>(d.digits.size())
                   ? d.digits[static_cast<std::size_t>(idx)]
                   : '0';
    }
    return out;
}

void checkLayout(const std::string& layout) {
    std::size_t n = 0;
    for (char c : layout) n += c == 'n';
    if (n != 1) throw std::invalid_argument("percent layout \"" + layout + "\" needs one 'n'");
}

}  // namespace

Culture::Culture(NumberConventions conventions, Comparator comparator)
    : conv_(std::move(conventions)), comparator_(std::move(comparator)) {
    checkLayout(conv_.percentPositive);
    checkLayout(conv_.percentNegative);
    if (!comparator_) comparator_ = &Culture::compareEnglish;
}

Culture Culture::invariant() { return Culture(NumberConventions{}); }

Culture Culture::english() {
    NumberConventions c;
    c.name = "en";
    return Culture(std::move(c));
}

Culture Culture::polish() {
    NumberConventions c;
    c.name = "pl";
    c.decimalSeparator = ",";
    c.groupSeparator = "\u00A0";  // no-break space
    c.percentPositive = "n%";
    c.percentNegative = "-n%";
    return Culture(std::move(c), &Culture::comparePolish);
}

std::optional<Culture> Culture::byName(std::string_view name) {
    if (name == "invariant") return invariant();
    if (name == "en") return english();
    if (name == "pl") return polish();
    return std::nullopt;
}

std::string Culture::format(float value, std::string_view pattern) const {
    return format(value, pattern, conv_.groupSeparator);
}
std::string Culture::format(double value, std::string_view pattern) const {
    return format(value, pattern, conv_.groupSeparator);
}
std::string Culture::format(int value, std::string_view pattern) const {
    return format(value, pattern, conv_.groupSeparator);
}

namespace {
struct FixedLayout {
    int integerZeros = 0;  // digits always shown before the separator
    int decimals = 0;
};

std::optional<FixedLayout> fixedLayout(std::string_view pattern) {
    FixedLayout l;
    std::size_t i = 0;
    bool placeholder = false;
    for (; i < pattern.size() && pattern[i] == '#'; ++i) placeholder = true;
    for (; i < pattern.size() && pattern[i] == '0'; ++i, placeholder = true) ++l.integerZeros;
    if (!placeholder) return std::nullopt;
    if (i < pattern.size() && pattern[i] == '.') {
        for (++i; i < pattern.size() && pattern[i] == '0'; ++i) ++l.decimals;
        if (l.decimals == 0) return std::nullopt;
    }
    if (i != pattern.size() || l.decimals > 6) return std::nullopt;
    return l;
}

constexpr double kPow10[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
// Below 10^(6 - d) the scaled value is exact to far better than a tenth of its shown step;
// staying that far from a half keeps its rounding the rounding of the float's own value.
constexpr double kEdgeMargin = 0.1;

// The general format shows a float to the 7 digits the runtime keeps; the fixed-decimal and
// percent patterns show its own value rounded to their decimals, so amounts from 100 000 up keep
// their cents.
Decimal decimalFor(float value, int exactDigits, int precision, std::string_view pattern) {
    const Pattern p = parsePattern(pattern);
    switch (p.kind) {
        case Pattern::Kind::General: return fromBinary(value, exactDigits, precision);
        case Pattern::Kind::Percent: return fixedPoint(value, exactDigits, p.decimals + 2);
        case Pattern::Kind::Custom: break;
    }
    return fixedPoint(value, exactDigits, p.maxFrac);
}
}  // namespace

std::optional<int> Culture::fixedDecimals(std::string_view pattern) {
    auto l = fixedLayout(pattern);
    return l ? std::optional<int>(l->decimals) : std::nullopt;
}

std::optional<std::int64_t> Culture::fixedStep(float value, int decimals) {
    if (decimals < 0 || decimals > 6) return std::nullopt;
    const double v = value;
    if (!(std::fabs(v) < kPow10[6 - decimals])) return std::nullopt;  // NaN and infinities too
    const double scaled = v * kPow10[decimals];
    if (std::fabs(scaled - std::floor(scaled) - 0.5) < kEdgeMargin) return std::nullopt;
    return static_cast<std::int64_t>(std::llround(scaled));
}

// The text of a fixed-decimal pattern from the value's rounded step.
std::string Culture::renderStep(std::int64_t step, int integerZeros, int decimals) const {
    const auto d = static_cast<std::size_t>(decimals);
    const std::uint64_t magnitude = step < 0 ? 0 - static_cast<std::uint64_t>(step) : static_cast<std::uint64_t>(step);
    char buffer[24];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    std::string digits(buffer, r.ptr);
    if (digits.size() < d + 1) digits.insert(0, d + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - d);
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.size() < static_cast<std::size_t>(integerZeros))
        whole.insert(0, static_cast<std::size_t>(integerZeros) - whole.size(), '0');
    std::string out = step < 0 ? conv_.negativeSign : std::string();
    out += whole;
    if (d > 0) {
        out += conv_.decimalSeparator;
        out.append(digits, digits.size() - d);
    }
    return out;
}

std::string Culture::format(float value, std::string_view pattern, std::string_view groupSeparator) const {
    // The displays that change every frame use these patterns: away from rounding edges their
    // text comes straight from the rounded step.
    if (auto l = fixedLayout(pattern))
        if (auto step = fixedStep(value, l->decimals)) return renderStep(*step, l->integerZeros, l->decimals);
    return render(decimalFor(value, 120, kFloatDigits, pattern), pattern, kFloatDigits, groupSeparator);
}
std::string Culture::format(double value, std::string_view pattern, std::string_view groupSeparator) const {
    return render(fromBinary(value, 780, kDoubleDigits), pattern, kDoubleDigits, groupSeparator);
}
std::string Culture::format(int value, std::string_view pattern, std::string_view groupSeparator) const {
    return render(fromInt(value), pattern, kIntDigits, groupSeparator);
}

// The general format of a whole number is its digits after the sign: shown every second for
// every invoice, so it skips the pattern machinery.
std::string Culture::toString(int value) const {
    char digits[16];
    const unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    auto r = std::to_chars(digits, digits + sizeof digits, magnitude);
    std::string out = value < 0 ? conv_.negativeSign : std::string();
    out.append(digits, r.ptr);
    return out;
}

std::string Culture::render(const Decimal& number, std::string_view pattern, int precision,
                            std::string_view groupSeparator) const {
    Pattern p = parsePattern(pattern);  // first, so a bad pattern fails for every value
    switch (number.kind) {
        case Decimal::Kind::NaN: return conv_.nanSymbol;
        case Decimal::Kind::PositiveInfinity: return conv_.positiveInfinity;
        case Decimal::Kind::NegativeInfinity: return conv_.negativeInfinity;
        case Decimal::Kind::Finite: break;
    }
    Decimal d = number;
    std::string out;

    if (p.kind == Pattern::Kind::General) {
        int digitPos = d.scale;
        bool scientific = digitPos > precision || digitPos < -3;
        if (scientific) digitPos = 1;
        if (d.negative) out += conv_.negativeSign;
        std::size_t k = 0;
        if (digitPos > 0) {
            for (int i = 0; i < digitPos; ++i) out += k < d.digits.size() ? d.digits[k++] : '0';
        } else {
            out += '0';
        }
        if (k < d.digits.size() || digitPos < 0) {
            out += conv_.decimalSeparator;
            for (; digitPos < 0; ++digitPos) out += '0';
            out.append(d.digits, k);
        }
        if (scientific) {
            int e = d.scale - 1;
            out += p.exponentChar;
            out += e < 0 ? conv_.negativeSign : std::string("+");
            std::string ed = std::to_string(std::abs(e));
            if (ed.size() < 2) ed.insert(0, 1, '0');
            out += ed;
        }
        return out;
    }

    if (p.kind == Pattern::Kind::Percent) {
        if (!d.zero()) d.scale += 2;
        roundAt(d, d.scale + p.decimals);
        std::string whole = integerDigits(d);
        std::string num = whole.empty() ? "0" : grouped(whole, groupSeparator);
        if (p.decimals > 0) num += conv_.decimalSeparator + fractionDigits(d, p.decimals);
        for (char c : d.negative ? conv_.percentNegative : conv_.percentPositive) {
            if (c == 'n') out += num;
            else if (c == '%') out += conv_.percentSymbol;
            else if (c == '-') out += conv_.negativeSign;
            else out += c;
        }
        return out;
    }

    roundAt(d, d.scale + p.maxFrac);
    std::string whole = integerDigits(d);
    if (static_cast<int>(whole.size()) < p.minInt)
        whole.insert(0, static_cast<std::size_t>(p.minInt) - whole.size(), '0');
    if (p.grouping) whole = grouped(whole, groupSeparator);
    std::string frac = fractionDigits(d, p.maxFrac);
    while (static_cast<int>(frac.size()) > p.minFrac && frac.back() == '0') frac.pop_back();
    if (d.negative) out += conv_.negativeSign;
    out += whole;
    if (!frac.empty()) out += conv_.decimalSeparator + frac;
    return out;
}

}  // namespace fab
