// Compares save-record dumps from two programs: as value trees, floats as float32 bit patterns.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Value.h"

namespace fab::test {

class DumpCompare {
public:
    // The first difference between expected and actual ("members.s_fak[2].members.kwota:
    // expected 1.5, got 2.5"), or nullopt when they are equal. Numbers that are not both
    // integers compare as float32 values: -0.0 differs from 0.0, digits beyond float precision
    // do not matter.
    static std::optional<std::string> difference(const Value& expected, const Value& actual);

    // Splits text holding several JSON values one after another (as a dump of many files
    // prints them) into the text of each value. Returns nullopt when the text is unbalanced.
    static std::optional<std::vector<std::string_view>> split(std::string_view text);

    // parseJson, with the error (and a piece of the text) in the message on failure.
    static Value parse(std::string_view text, const std::string& what);
};

}  // namespace fab::test
