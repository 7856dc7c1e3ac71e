/*
 * Finds the sample saves on disk, loads them and compares their decoded contents with the expected
 * JSON. The listing pairs each .dat file with the .json path beside it, and the readers throw when
 * a file cannot be opened or parsed, so a broken sample cannot pass as an empty one. The
 * comparison walks both values together and stops at the first difference, which it returns as a
 * path with the two values; an empty result means they agree.
 */
#include "support/SaveSamples.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fab::test {

std::vector<SaveSample> saveSamples() {
    std::vector<SaveSample> out;
    const std::filesystem::path root = FABRYKANT_SAMPLES_DIR;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        if (e.path().extension() != ".dat") continue;
        SaveSample s;
        auto rel = std::filesystem::relative(e.path(), root);
        // The name is the path below the root without its extension, with forward slashes on any
        // platform: canonical/st.dat becomes canonical/st. The canonical flag below depends on
        // this form.
        s.name = rel.replace_extension().generic_string();
        s.dat = e.path();
        s.json = e.path();
        // The path is derived, not checked; a missing JSON file shows up when it is read.
        s.json.replace_extension(".json");
        s.canonical = s.name.starts_with("canonical/");
        out.push_back(std::move(s));
    }
    // Directory iteration has no defined order, so sorting gives the tests the same sequence on
    // each machine.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return out;
}

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

Value readJson(const std::filesystem::path& path) {
    std::string error;
    auto v = parseJson(readText(path), &error);
    if (!v) throw std::runtime_error(path.string() + ": " + error);
    return *v;
}

namespace {

// JSON has no literals for NaN and the infinities, so they are accepted as strings. Anything else
// that is not a number gives an empty result, which the caller reports as a difference.
std::optional<float> asFloat(const Value& v) {
    if (v.isNumber()) return static_cast<float>(v.asDouble());
    if (v.kind() == Value::Kind::String) {
        if (v.asString() == "NaN") return NAN;
        if (v.asString() == "Infinity") return INFINITY;
        if (v.asString() == "-Infinity") return -INFINITY;
    }
    return std::nullopt;
}

bool isFloatKind(const Value& v) { return v.kind() == Value::Kind::Float || v.kind() == Value::Kind::Double; }

std::optional<std::string> diff(const Value& e, const Value& a, const std::string& at) {
    auto differs = [&]() { return at + ": expected " + e.json() + ", got " + a.json(); };
    // One floating-point side is enough to compare both in single precision, so an integer 10
    // matches 10.0, and a double read from text matches the float it was printed from.
    if (isFloatKind(e) || isFloatKind(a)) {
        auto x = asFloat(e), y = asFloat(a);
        if (!x || !y) return differs();
        // NaN equals nothing, itself included, so two NaNs are matched explicitly. The sign bit
        // separates 0.0 from -0.0, which == treats as equal.
        bool same = std::isnan(*x) ? std::isnan(*y) : (*x == *y && std::signbit(*x) == std::signbit(*y));
        if (!same) return differs();
        return std::nullopt;
    }
    if (e.kind() != a.kind()) return differs();
    switch (e.kind()) {
        case Value::Kind::Array: {
            const auto &ea = e.asArray(), &aa = a.asArray();
            if (ea.size() != aa.size())
                return at + ": expected " + std::to_string(ea.size()) + " elements, got " + std::to_string(aa.size());
            for (std::size_t i = 0; i < ea.size(); ++i)
                if (auto d = diff(ea[i], aa[i], at + "[" + std::to_string(i) + "]")) return d;
            return std::nullopt;
        }
        case Value::Kind::Object: {
            const auto &eo = e.asObject(), &ao = a.asObject();
            if (eo.size() != ao.size())
                return at + ": expected " + std::to_string(eo.size()) + " members, got " + std::to_string(ao.size());
            // Members are compared by position, so the same members in another order count as a
            // difference.
            for (std::size_t i = 0; i < eo.size(); ++i) {
                if (eo[i].first != ao[i].first) return at + ": expected member " + eo[i].first + ", got " + ao[i].first;
                if (auto d = diff(eo[i].second, ao[i].second, at + "." + eo[i].first)) return d;
            }
            return std::nullopt;
        }
        default:
            if (!(e == a)) return differs();
            return std::nullopt;
    }
}

}  // namespace

// The root is written as $, and each level adds its member name or index, as in "$.a[2]: expected
// 1, got 3".
std::optional<std::string> dumpDifference(const Value& expected, const Value& actual) {
    return diff(expected, actual, "$");
}

}  // namespace fab::test
