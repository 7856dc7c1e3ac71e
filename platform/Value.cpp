/*
 * Converts values between kinds, writes them as JSON text, compares them and parses JSON text
 * back. Writing recurses through appendJson into one shared output string, with the helpers for
 * strings and floats adding the leaves. Parsing runs one Parser per call: run starts value, which
 * recurses for arrays and objects and hands leaves to string and number, all advancing the same
 * position. The first failure is kept and ends the parse, so callers get a whole value or none. A
 * Float that is written and parsed returns as a Double, and equality is built to accept that.
 */
#include "platform/Value.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace fab {

// Fractions are cut toward zero, so -2.7 gives -2. Null, strings, arrays and objects give 0
// instead of throwing, unlike asBool and asString, which throw on another kind.
std::int64_t Value::asInt() const {
    switch (kind()) {
        case Kind::Int: return std::get<std::int64_t>(v_);
        case Kind::Float: return static_cast<std::int64_t>(std::get<float>(v_));
        case Kind::Double: return static_cast<std::int64_t>(std::get<double>(v_));
        case Kind::Bool: return std::get<bool>(v_) ? 1 : 0;
        default: return 0;
    }
}

double Value::asDouble() const {
    switch (kind()) {
        case Kind::Int: return static_cast<double>(std::get<std::int64_t>(v_));
        case Kind::Float: return std::get<float>(v_);
        case Kind::Double: return std::get<double>(v_);
        case Kind::Bool: return std::get<bool>(v_) ? 1.0 : 0.0;
        default: return 0.0;
    }
}

// Scans in order, so with duplicate keys the first one wins. The pointer refers into the shared
// object and lasts only as long as that object lives unchanged.
const Value* Value::find(std::string_view key) const {
    if (kind() != Kind::Object) return nullptr;
    for (const auto& [k, v] : asObject())
        if (k == key) return &v;
    return nullptr;
}

namespace {

// to_chars picks the shortest digits for the type F, which is why float and double each need their
// own instance: 0.1f prints as 0.1, but widened to double first it would print many more digits.
template <class F>
std::string shortest(F f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    std::string s(buf, res.ptr);
    // Keep a float recognisable as one: 45 prints as 45.0.
    if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
    return s;
}

}  // namespace

std::string shortestFloat(float f) { return shortest(f); }
std::string shortestDouble(double d) { return shortest(d); }

void appendJsonString(std::string& out, std::string_view s) {
    out += '"';
    // The unsigned type matters: where char is signed, UTF-8 bytes from 0x80 up would be negative,
    // pass the test below 0x20 and be escaped instead of copied.
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

void Value::appendJson(std::string& out) const {
    switch (kind()) {
        case Kind::Null: out += "null"; break;
        case Kind::Bool: out += std::get<bool>(v_) ? "true" : "false"; break;
        case Kind::Int: out += std::to_string(std::get<std::int64_t>(v_)); break;
        case Kind::Float: {
            float f = std::get<float>(v_);
            // JSON has no literal for NaN or infinity, so these go out quoted. Parsed back they
            // are Strings, which do not equal the original number.
            if (std::isfinite(f)) out += shortestFloat(f);
            else appendJsonString(out, shortestFloat(f));
            break;
        }
        case Kind::Double: {
            double d = std::get<double>(v_);
            if (std::isfinite(d)) out += shortestDouble(d);
            else appendJsonString(out, shortestDouble(d));
            break;
        }
        case Kind::String: appendJsonString(out, asString()); break;
        case Kind::Array: {
            out += '[';
            bool first = true;
            for (const auto& v : asArray()) {
                if (!first) out += ", ";
                first = false;
                v.appendJson(out);
            }
            out += ']';
            break;
        }
        case Kind::Object: {
            out += '{';
            bool first = true;
            for (const auto& [k, v] : asObject()) {
                if (!first) out += ", ";
                first = false;
                appendJsonString(out, k);
                out += ": ";
                v.appendJson(out);
            }
            out += '}';
            break;
        }
    }
}

std::string Value::json() const {
    std::string out;
    appendJson(out);
    return out;
}

bool operator==(const Value& a, const Value& b) {
    if (a.isNumber() && b.isNumber()) {
        // Two Ints are compared as integers because a double cannot hold every value above 2^53:
        // 9007199254740993 would otherwise equal 9007199254740992.
        if (a.kind() == Value::Kind::Int && b.kind() == Value::Kind::Int) return a.asInt() == b.asInt();
        bool anyFloat = a.kind() == Value::Kind::Float || b.kind() == Value::Kind::Float;
        if (anyFloat) {
            float x = static_cast<float>(a.asDouble()), y = static_cast<float>(b.asDouble());
            return x == y || (std::isnan(x) && std::isnan(y));
        }
        double x = a.asDouble(), y = b.asDouble();
        return x == y || (std::isnan(x) && std::isnan(y));
    }
    // Numbers of differing kinds were settled above; here a mismatch is final, so Bool true does
    // not equal Int 1.
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
        case Value::Kind::Null: return true;
        case Value::Kind::Bool: return a.asBool() == b.asBool();
        case Value::Kind::String: return a.asString() == b.asString();
        case Value::Kind::Array: return a.asArray() == b.asArray();
        // Members are compared pairwise in order, so the same members in another order make
        // unequal objects.
        case Value::Kind::Object: return a.asObject() == b.asObject();
        default: return false;
    }
}

namespace {

// A recursive-descent parser for a single use. It only views the text, which must stay alive until
// run returns; the values it builds own their strings.
class Parser {
public:
    explicit Parser(std::string_view t) : t_(t) {}

    std::optional<Value> run(std::string* error) {
        auto v = value(0);
        ws();
        // Without this check "1 2" would pass as 1. The reported offset is where reading stopped:
        // for "[1 x]" it is 3, the position of the x.
        if (v && pos_ != t_.size()) fail("unexpected text after the value");
        if (!err_.empty()) {
            if (error) *error = err_ + " at offset " + std::to_string(pos_);
            return std::nullopt;
        }
        return v;
    }

private:
    std::string_view t_;
    std::size_t pos_ = 0;
    std::string err_;

    void fail(const char* m) {
        // Keeps the first message, which is the one closest to the cause.
        if (err_.empty()) err_ = m;
    }
    void ws() {
        while (pos_ < t_.size() && (t_[pos_] == ' ' || t_[pos_] == '\n' || t_[pos_] == '\r' || t_[pos_] == '\t')) ++pos_;
    }
    // Skips whitespace even when the character does not match, so callers may try one character
    // after another.
    bool eat(char c) {
        ws();
        if (pos_ < t_.size() && t_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool word(std::string_view w) {
        if (t_.substr(pos_, w.size()) == w) {
            pos_ += w.size();
            return true;
        }
        return false;
    }

    std::optional<Value> value(int depth) {
        // Bounds the recursion so that deeply nested text fails cleanly instead of exhausting the
        // stack. The outermost value has depth 0.
        if (depth > 256) {
            fail("nesting too deep");
            return std::nullopt;
        }
        ws();
        if (pos_ >= t_.size()) {
            fail("unexpected end of text");
            return std::nullopt;
        }
        char c = t_[pos_];
        if (c == '{') {
            ++pos_;
            Object o;
            if (eat('}')) return Value(std::move(o));
            do {
                // string expects the quote exactly at the current position and skips nothing
                // itself.
                ws();
                auto k = string();
                if (!k) return std::nullopt;
                if (!eat(':')) {
                    fail("expected ':'");
                    return std::nullopt;
                }
                auto v = value(depth + 1);
                if (!v) return std::nullopt;
                // Duplicate keys are all kept, in text order.
                o.emplace_back(std::move(*k), std::move(*v));
            } while (eat(','));
            if (!eat('}')) {
                fail("expected '}'");
                return std::nullopt;
            }
            return Value(std::move(o));
        }
        if (c == '[') {
            ++pos_;
            Array a;
            if (eat(']')) return Value(std::move(a));
            // The empty array has returned already, so a value must follow each comma: "[1,]"
            // fails with "expected a value".
            do {
                auto v = value(depth + 1);
                if (!v) return std::nullopt;
                a.push_back(std::move(*v));
            } while (eat(','));
            if (!eat(']')) {
                fail("expected ']'");
                return std::nullopt;
            }
            return Value(std::move(a));
        }
        if (c == '"') {
            auto s = string();
            if (!s) return std::nullopt;
            return Value(std::move(*s));
        }
        if (word("true")) return Value(true);
        if (word("false")) return Value(false);
        if (word("null")) return Value();
        // Any other character lands here too, and number reports it when it finds no digits.
        return number();
    }

    std::optional<std::string> string() {
        if (pos_ >= t_.size() || t_[pos_] != '"') {
            fail("expected a string");
            return std::nullopt;
        }
        ++pos_;
        std::string s;
        while (pos_ < t_.size() && t_[pos_] != '"') {
            char c = t_[pos_++];
            if (c != '\\') {
                s += c;
                continue;
            }
            // A backslash at the very end leaves the loop and is reported as an unterminated
            // string.
            if (pos_ >= t_.size()) break;
            char e = t_[pos_++];
            switch (e) {
                case 'n': s += '\n'; break;
                case 't': s += '\t'; break;
                case 'r': s += '\r'; break;
                case 'b': s += '\b'; break;
                case 'f': s += '\f'; break;
                case 'u': {
                    if (pos_ + 4 > t_.size()) {
                        fail("bad \\u escape");
                        return std::nullopt;
                    }
                    unsigned cp = 0;
                    auto r = std::from_chars(t_.data() + pos_, t_.data() + pos_ + 4, cp, 16);
                    // from_chars stops at the first character that is not a hex digit, so "12G4"
                    // ends early and is refused.
                    if (r.ptr != t_.data() + pos_ + 4) {
                        fail("bad \\u escape");
                        return std::nullopt;
                    }
                    pos_ += 4;
                    if (cp >= 0xD800 && cp < 0xDC00 && t_.substr(pos_, 2) == "\\u" && pos_ + 6 <= t_.size()) {
                        unsigned lo = 0;
                        std::from_chars(t_.data() + pos_ + 2, t_.data() + pos_ + 6, lo, 16);
                        if (lo >= 0xDC00 && lo < 0xE000) {
                            cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                            pos_ += 6;
                        }
                    }
                    appendUtf8(s, cp);
                    break;
                }
                // Covers the quote, backslash and slash, which stand for themselves; an unknown
                // escape likewise keeps its character.
                default: s += e;
            }
        }
        if (pos_ >= t_.size()) {
            fail("unterminated string");
            return std::nullopt;
        }
        ++pos_;
        return s;
    }

    // Splits the code point into six-bit groups behind a lead byte that tells the length: 0xE9
    // becomes C3 A9, and 0x20AC becomes E2 82 AC.
    static void appendUtf8(std::string& s, unsigned cp) {
        if (cp < 0x80) {
            s += static_cast<char>(cp);
        } else if (cp < 0x800) {
            s += static_cast<char>(0xC0 | (cp >> 6));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            s += static_cast<char>(0xE0 | (cp >> 12));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (cp >> 18));
            s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    std::optional<Value> number() {
        std::size_t start = pos_;
        if (pos_ < t_.size() && (t_[pos_] == '-' || t_[pos_] == '+')) ++pos_;
        bool isInt = true;
        // Collects the characters first and leaves the exact form to from_chars. A sign is taken
        // only right after an exponent letter, so "1e-5" is read whole while "1-5" stops after the
        // 1.
        while (pos_ < t_.size()) {
            char c = t_[pos_];
            if (c >= '0' && c <= '9') {
                ++pos_;
            } else if (c == '.' || c == 'e' || c == 'E' || ((c == '-' || c == '+') && (t_[pos_ - 1] == 'e' || t_[pos_ - 1] == 'E'))) {
                isInt = false;
                ++pos_;
            } else {
                break;
            }
        }
        std::string_view num = t_.substr(start, pos_ - start);
        // from_chars does not accept a leading plus, so it is dropped here.
        if (!num.empty() && num[0] == '+') num.remove_prefix(1);
        if (num.empty() || num == "-") {
            fail("expected a value");
            return std::nullopt;
        }
        if (isInt) {
            std::int64_t i = 0;
            auto r = std::from_chars(num.data(), num.data() + num.size(), i);
            // An integer too large for 64 bits falls through and becomes a Double, as
            // 9223372036854775808 does.
            if (r.ec == std::errc() && r.ptr == num.data() + num.size()) return Value(i);
        }
        double d = 0;
        auto r = std::from_chars(num.data(), num.data() + num.size(), d);
        // Catches text that from_chars reads only in part, such as "1.2.3", where it stops after
        // 1.2.
        if (r.ptr != num.data() + num.size()) {
            fail("bad number");
            return std::nullopt;
        }
        return Value(d);
    }
};

}  // namespace

// On success the error string is left as it was.
std::optional<Value> parseJson(std::string_view text, std::string* error) { return Parser(text).run(error); }

}  // namespace fab
