// A small JSON-like value: what the headless driver prints, the save dump writes, and tests parse.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace fab {

enum class ValueKind { Null, Bool, Int, Float, Double, String, Array, Object };

class Value;
using Array = std::vector<Value>;
// Members keep their insertion order, as the save records and UI elements declare them.
using Object = std::vector<std::pair<std::string, Value>>;

class Value {
public:
    using Kind = ValueKind;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : v_(b) {}
    Value(int i) : v_(std::int64_t{i}) {}
    Value(std::int64_t i) : v_(i) {}
    Value(std::uint32_t i) : v_(std::int64_t{i}) {}
    Value(float f) : v_(f) {}
    Value(double d) : v_(d) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(Array a) : v_(std::make_shared<fab::Array>(std::move(a))) {}
    Value(Object o) : v_(std::make_shared<fab::Object>(std::move(o))) {}

    template <class T>
    static Value list(const std::vector<T>& xs) {
        fab::Array a;
        a.reserve(xs.size());
        for (const auto& x : xs) a.emplace_back(x);
        return Value(std::move(a));
    }
    static Value list(const std::vector<bool>& xs) {
        fab::Array a;
        for (bool x : xs) a.emplace_back(x);
        return Value(std::move(a));
    }
    template <class T, std::size_t N>
    static Value list(const T (&xs)[N]) {
        fab::Array a;
        for (const auto& x : xs) a.emplace_back(x);
        return Value(std::move(a));
    }

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isNumber() const { return kind() == Kind::Int || kind() == Kind::Float || kind() == Kind::Double; }

    bool asBool() const { return std::get<bool>(v_); }
    std::int64_t asInt() const;   // any number, truncated
    double asDouble() const;      // any number
    const std::string& asString() const { return std::get<std::string>(v_); }
    const fab::Array& asArray() const { return *std::get<std::shared_ptr<fab::Array>>(v_); }
    const fab::Object& asObject() const { return *std::get<std::shared_ptr<fab::Object>>(v_); }

    // Object member by name, or nullptr.
    const Value* find(std::string_view key) const;

    // Compact JSON. Floats print as their shortest round-trip decimal; NaN and infinities as the
    // strings "NaN", "Infinity", "-Infinity".
    std::string json() const;
    void appendJson(std::string& out) const;

    // Structural equality; numbers compare by value whatever their kind (floats as float32).
    friend bool operator==(const Value& a, const Value& b);

private:
    std::variant<std::monostate, bool, std::int64_t, float, double, std::string,
                 std::shared_ptr<fab::Array>, std::shared_ptr<fab::Object>>
        v_;
};

// Parses JSON text. Numbers without a fraction or exponent become Int, others Double.
// On failure returns nullopt and, when error is given, a message with the offset.
std::optional<Value> parseJson(std::string_view text, std::string* error = nullptr);

// The shortest decimal that reads back as the same value; a whole number keeps ".0" (45.0).
std::string shortestFloat(float f);
std::string shortestDouble(double d);
void appendJsonString(std::string& out, std::string_view s);

}  // namespace fab
