// The sample save files beside the project and a float32-aware comparison of their dumps.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Value.h"

namespace fab::test {

struct SaveSample {
    std::string name;  // "canonical/fak", "natural/variants/kur_edge"
    std::filesystem::path dat;
    std::filesystem::path json;
    bool canonical = false;
};

// For test names and failure messages.
inline void PrintTo(const SaveSample& s, std::ostream* os) { *os << s.name; }

// Every .dat with its .json under the samples directory, in a stable order.
std::vector<SaveSample> saveSamples();
std::vector<std::uint8_t> readBytes(const std::filesystem::path& path);
std::string readText(const std::filesystem::path& path);
Value readJson(const std::filesystem::path& path);

// The first difference between a dump and the expected dump, or nullopt. A number that is not
// an integer on both sides compares as float32 (sign of zero included); the strings "NaN",
// "Infinity" and "-Infinity" stand for those floats.
std::optional<std::string> dumpDifference(const Value& expected, const Value& actual);

}  // namespace fab::test
