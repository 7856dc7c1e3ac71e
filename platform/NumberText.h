// A text element that shows one number in one format pattern, formatted only when the text it
// shows can change, and then only when someone reads it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Culture.h"
#include "platform/Ui.h"

namespace fab {

// Per-frame displays (a meter fed by every plant each frame, an animated balance) call show()
// far more often than their text changes, and far more often than anyone reads it. A value that
// lands on the same shown step as the last one (Culture::fixedStep, for a fixed-decimal pattern
// such as "#.000", "#.00", "0.00", "#" or "000"; in any other pattern the same value) changes
// nothing; any other value makes the element's text pending, formatted from the latest value
// when it is next read. A change made to the element by anyone else is noticed by its revision.
// The element is marked Mark::Negative while the value is below zero as shown. The element must
// outlive this object.
class NumberText {
public:
    NumberText(Element& element, const Culture& culture, std::string pattern);
    ~NumberText();
    NumberText(const NumberText&) = delete;
    NumberText& operator=(const NumberText&) = delete;

    void show(float value);
    Element& element() const { return *e_; }

private:
    Element* e_;
    const Culture* culture_;
    std::string pattern_;
    std::optional<int> decimals_;
    bool known_ = false;  // value_ is what the element shows or will show when read
    float value_ = 0;
    std::optional<std::int64_t> step_;
    bool stepKnown_ = true;  // step_ is value_'s step
    std::uint64_t revision_ = 0;
};

}  // namespace fab
