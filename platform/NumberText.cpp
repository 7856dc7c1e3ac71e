#include "platform/NumberText.h"

#include <cmath>

namespace fab {

namespace {
constexpr double kPow10[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
// Rounding to 7 significant digits moves a value below 10^(6 - d) by at most 0.05 of its shown
// step; twice that keeps clear of every edge.
constexpr double kEdge = 0.1;
}  // namespace

NumberText::NumberText(Element& element, const Culture& culture, std::string pattern)
    : e_(&element), culture_(&culture), pattern_(std::move(pattern)), decimals_(fixedDecimals(pattern_)) {}

std::optional<int> NumberText::fixedDecimals(const std::string& pattern) {
    int decimals = -1;
    bool digitBefore = false;
    for (char c : pattern) {
        if (c == '.') {
            if (decimals >= 0) return std::nullopt;
            decimals = 0;
        } else if (c == '#' || c == '0') {
            if (decimals >= 0) ++decimals;
            else digitBefore = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digitBefore || decimals == 0) return std::nullopt;
    if (decimals < 0) decimals = 0;
    if (decimals > 6) return std::nullopt;
    return decimals;
}

std::optional<std::int64_t> NumberText::step(float value, int decimals) {
    if (decimals < 0 || decimals > 6) return std::nullopt;
    const double v = value;
    if (!(std::fabs(v) < kPow10[6 - decimals])) return std::nullopt;  // NaN and infinities too
    const double scaled = v * kPow10[decimals];
    const double fraction = scaled - std::floor(scaled);
    if (std::fabs(fraction - 0.5) < kEdge) return std::nullopt;
    return static_cast<std::int64_t>(std::llround(scaled));
}

void NumberText::show(float value) {
    if (shown_ && e_->revision() == revision_) {
        if (value == last_) return;
        if (decimals_ && lastStep_) {
            const auto s = step(value, *decimals_);
            if (s && *s == *lastStep_) return;
        }
    }
    e_->setText(culture_->format(value, pattern_));
    shown_ = true;
    last_ = value;
    lastStep_ = decimals_ ? step(value, *decimals_) : std::nullopt;
    revision_ = e_->revision();
}

}  // namespace fab
