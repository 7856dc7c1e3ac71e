/*
 * Compares two JSON values and reports the first place where they differ, as a path with both
 * values. split cuts a text holding several JSON values into pieces, parse turns a piece into a
 * Value or throws, and difference walks two such values together. The walk goes depth first and
 * stops at the first mismatch. Numbers are compared at float precision, while array lengths and
 * the order of object members must match exactly.
 */
#include "DumpCompare.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace fab::test {

namespace {

std::string brief(const Value& v) {
    std::string s = v.json();
    return s.size() > 120 ? s.substr(0, 120) + "..." : s;
}

bool sameNumber(const Value& a, const Value& b) {
    if (a.kind() == Value::Kind::Int && b.kind() == Value::Kind::Int) return a.asInt() == b.asInt();
    const float x = static_cast<float>(a.asDouble());
    const float y = static_cast<float>(b.asDouble());
    if (std::isnan(x) || std::isnan(y)) return std::isnan(x) && std::isnan(y);
    return std::bit_cast<std::uint32_t>(x) == std::bit_cast<std::uint32_t>(y);
}

std::optional<std::string> diff(const Value& e, const Value& a, const std::string& path) {
    auto mismatch = [&] {
        return (path.empty() ? std::string("(top)") : path) + ": expected " + brief(e) + ", got " + brief(a);
    };
    // Numbers come before the check of kinds because an integer and a floating value may still be
    // the same number: 5 matches 5.0.
    if (e.isNumber() && a.isNumber()) {
        if (sameNumber(e, a)) return std::nullopt;
        return mismatch();
    }
    if (e.kind() != a.kind()) return mismatch();
    switch (e.kind()) {
        case Value::Kind::Array: {
            const auto& x = e.asArray();
            const auto& y = a.asArray();
            if (x.size() != y.size()) {
                return path + ": expected " + std::to_string(x.size()) + " elements, got " +
                       std::to_string(y.size());
            }
            for (std::size_t i = 0; i < x.size(); ++i) {
                if (auto d = diff(x[i], y[i], path + "[" + std::to_string(i) + "]")) return d;
            }
            return std::nullopt;
        }
        case Value::Kind::Object: {
            const auto& x = e.asObject();
            const auto& y = a.asObject();
            // The loop runs to the longer member list, so a surplus on either side is reported.
            // With a, b expected and only a present, i = 1 reports b as missing.
            for (std::size_t i = 0; i < x.size() || i < y.size(); ++i) {
                if (i >= x.size()) return path + ": unexpected member \"" + y[i].first + "\"";
                if (i >= y.size()) return path + ": missing member \"" + x[i].first + "\"";
                if (x[i].first != y[i].first) {
                    return path + ": member " + std::to_string(i) + " is \"" + y[i].first + "\", expected \"" +
                           x[i].first + "\"";
                }
                // Paths grow like rows[2].name; a member at the top gets no leading dot.
                const std::string sub = path.empty() ? x[i].first : path + "." + x[i].first;
                if (auto d = diff(x[i].second, y[i].second, sub)) return d;
            }
            return std::nullopt;
        }
        default:
            if (e == a) return std::nullopt;
            return mismatch();
    }
}

}  // namespace

std::optional<std::string> DumpCompare::difference(const Value& expected, const Value& actual) {
    return diff(expected, actual, "");
}

// Finds where values end by counting brackets, without checking the JSON inside: {"a":1} [2] gives
// two pieces. Blank text gives an empty list, not nullopt. Values must be objects or arrays, since
// a bare 5 has no closing bracket to end it and gives nullopt. The pieces are views into text,
// which must outlive them.
std::optional<std::vector<std::string_view>> DumpCompare::split(std::string_view text) {
    std::vector<std::string_view> values;
    std::size_t i = 0;
    while (true) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '\r' || text[i] == '\t')) ++i;
        if (i == text.size()) return values;
        const std::size_t start = i;
        int depth = 0;
        bool inString = false;
        for (; i < text.size(); ++i) {
            const char c = text[i];
            // Brackets inside a string do not count. A backslash skips the character after it, so
            // an escaped quote does not end the string.
            if (inString) {
                if (c == '\\') ++i;
                else if (c == '"') inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                // The loop leaves i on the closing bracket, hence the + 1 in the length below. A
                // closing bracket with none open takes depth to -1 and is refused.
                if (--depth == 0) break;
                if (depth < 0) return std::nullopt;
            }
        }
        if (i == text.size()) return std::nullopt;
        values.push_back(text.substr(start, i + 1 - start));
        ++i;
    }
}

Value DumpCompare::parse(std::string_view text, const std::string& what) {
    std::string error;
    auto v = parseJson(text, &error);
    if (!v) {
        // what names the source of the text in the message, and only the first 200 characters are
        // quoted.
        throw std::runtime_error(what + ": not JSON (" + error + "): " +
                                 std::string(text.substr(0, 200)));
    }
    return *v;
}

}  // namespace fab::test
