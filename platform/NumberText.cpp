#include "platform/NumberText.h"

namespace fab {

NumberText::NumberText(Element& element, const Culture& culture, std::string pattern)
    : e_(&element), culture_(&culture), pattern_(std::move(pattern)), decimals_(Culture::fixedDecimals(pattern_)) {}

// A pending text reads this object's value: it is settled before the object goes.
NumberText::~NumberText() {
    if (known_ && e_->revision() == revision_ && e_->textPending()) (void)e_->text();
}

void NumberText::show(float value) {
    const bool ours = known_ && e_->revision() == revision_;
    if (ours && value == value_) return;
    // A pending text is formatted from the latest value, and a value not below zero after one not
    // below zero leaves the mark as it was: until a reader looks, only the value moves (a later
    // value on its step would show the same text, so its step waits until it is compared).
    if (ours && e_->textPending() && value >= 0 && value_ >= 0) {
        value_ = value;
        stepKnown_ = false;
        return;
    }
    if (!stepKnown_) {
        step_ = decimals_ ? Culture::fixedStep(value_, *decimals_) : std::nullopt;
        stepKnown_ = true;
    }
    const auto step = decimals_ ? Culture::fixedStep(value, *decimals_) : std::nullopt;
    if (ours && step && step_ && *step == *step_) return;
    value_ = value;
    step_ = step;
    known_ = true;
    // Below zero as shown: a fixed-decimal step below zero, or else the text itself.
    const bool negative = value < 0 && (step_ ? *step_ < 0 : belowZeroAsShown(value, culture_->format(value, pattern_)));
    e_->setMark(negative ? Mark::Negative : Mark::None);
    if (!ours || !e_->textPending()) e_->setTextSource([this] { return culture_->format(value_, pattern_); });
    revision_ = e_->revision();
}

}  // namespace fab
