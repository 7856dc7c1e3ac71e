#include "platform/Culture.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "platform/CultureDecimal.h"

namespace fab {

using culture_detail::Decimal;
using culture_detail::fixedPoint;
using culture_detail::fromBinary;
using culture_detail::fromInt;
using culture_detail::roundAt;

namespace {

// Significant digits the runtime keeps before applying a pattern.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kIntDigits = 10;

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
    const double below = std::floor(scaled);
    const double fraction = scaled - below;
    if (std::fabs(fraction - 0.5) < kEdgeMargin) return std::nullopt;
    // Away from a half, rounding to the nearest is the step below or the one above it.
    return static_cast<std::int64_t>(below) + (fraction > 0.5 ? 1 : 0);
}

// The text of a fixed-decimal pattern from the value's rounded step: the step's digits with at
// least decimals + 1 of them, the whole part without its leading zeros but with integerZeros at
// least, then the separator and the decimals. Built in place, as the per-step displays call it.
std::string Culture::renderStep(std::int64_t step, int integerZeros, int decimals) const {
    const auto d = static_cast<std::size_t>(decimals);
    const std::uint64_t magnitude = step < 0 ? 0 - static_cast<std::uint64_t>(step) : static_cast<std::uint64_t>(step);
    char buffer[24];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    const auto n = static_cast<std::size_t>(r.ptr - buffer);
    // Digits before the last d, with no leading zero (to_chars writes none, the padding to d + 1
    // digits only zeros, which go).
    const std::size_t whole = n > d && !(n == 1 && buffer[0] == '0') ? n - d : 0;
    const std::size_t zeros = std::max<std::size_t>(static_cast<std::size_t>(std::max(integerZeros, 0)), whole) - whole;
    std::string out;
    out.reserve((step < 0 ? conv_.negativeSign.size() : 0) + zeros + whole + (d ? conv_.decimalSeparator.size() + d : 0));
    if (step < 0) out += conv_.negativeSign;
    out.append(zeros, '0');
    out.append(buffer, whole);
    if (d > 0) {
        out += conv_.decimalSeparator;
        if (n < d) out.append(d - n, '0');
        out.append(buffer + (n > d ? n - d : 0), std::min(n, d));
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
