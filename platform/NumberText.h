// A text element that shows one number in one format pattern, formatted only when the text it
// shows can change.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Culture.h"
#include "platform/Ui.h"

namespace fab {

// Per-frame displays (a meter fed by every plant each frame, an animated balance) call show()
// far more often than their text changes. For the fixed-decimal patterns ("#.000", "#.00",
// "0.00", "#", "000") a value's text follows from the value scaled to its shown decimals, so a
// value that lands in the same shown step as the last one is not formatted again; any other
// pattern is formatted whenever the value differs. A change made to the element by anyone else
// is noticed by its revision, and the next show() formats afresh.
class NumberText {
public:
    NumberText(Element& element, const Culture& culture, std::string pattern);

    void show(float value);
    Element& element() const { return *e_; }

    // The shown step of value for a pattern with that many decimals, when value sits clear of a
    // rounding edge and within the magnitudes where the culture's rounding to 7 significant
    // digits cannot move it across one.
    static std::optional<std::int64_t> step(float value, int decimals);
    // Decimals of a fixed-decimal pattern, or nothing for any other pattern.
    static std::optional<int> fixedDecimals(const std::string& pattern);

private:
    Element* e_;
    const Culture* culture_;
    std::string pattern_;
    std::optional<int> decimals_;
    bool shown_ = false;
    float last_ = 0;
    std::optional<std::int64_t> lastStep_;
    std::uint64_t revision_ = 0;
};

}  // namespace fab
