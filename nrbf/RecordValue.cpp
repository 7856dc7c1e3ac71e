// Save records to the dump form (fab::Value) and back, and the any-record helpers.
#include <bit>
#include <cmath>
#include <limits>

#include "nrbf/RecordCodec.h"
#include "nrbf/RecordLayout.h"
#include "nrbf/Utf8.h"

namespace fab::nrbf {

using detail::Layout;
using detail::ListOf;

namespace {

// A missing string becomes null in the dump and an empty one stays "", so the two can be told
// apart when read back.
Value strings(const std::vector<OptString>& v) {
    Array a;
    a.reserve(v.size());
    for (const auto& s : v) a.push_back(s ? Value(*s) : Value());
    return Value(std::move(a));
}

// Walks the same layout as the graph conversion and appends one entry per member, so the dump
// keeps the declaration order.
struct ToValue {
    fab::Object& out;

    template <class T>
        requires(std::is_same_v<T, float> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, bool>)
    void operator()(std::string_view name, const T& x) { out.emplace_back(std::string(name), Value(x)); }
    void operator()(std::string_view name, char16_t x) { out.emplace_back(std::string(name), Value(charToUtf8(x))); }
    template <class T>
    void operator()(std::string_view name, const OptVector<T>& a) {
        // No vector prints as null, an empty one as an empty array.
        out.emplace_back(std::string(name), a ? convert(*a) : Value());
    }
    // A list and a plain array look alike in the dump; the wrapper is removed and the vector
    // inside goes through the matching overload. The record's layout, not the dump, decides which
    // of the two is written to a file.
    template <class M>
    void operator()(std::string_view name, ListOf<M> l) {
        (*this)(name, *l.member);
    }
    void operator()(std::string_view name, const std::optional<IntGrid>& grid) {
        if (!grid) {
            out.emplace_back(std::string(name), Value());
            return;
        }
        // One inner array per row, so a 2x3 grid prints as two arrays of three numbers. With no
        // rows the result is an empty array, which does not show the number of columns.
        Array rows;
        for (std::int32_t r = 0; r < grid->rows; ++r) {
            Array row;
            for (std::int32_t c = 0; c < grid->cols; ++c) row.emplace_back(grid->at(r, c));
            rows.emplace_back(std::move(row));
        }
        out.emplace_back(std::string(name), Value(std::move(rows)));
    }

    static Value convert(const std::vector<OptString>& v) { return strings(v); }
    static Value convert(const std::vector<faktura>& v) {
        Array a;
        a.reserve(v.size());
        for (const auto& f : v) a.push_back(toValue(f));
        return Value(std::move(a));
    }
    static Value convert(const std::vector<OptVector<float>>& v) {
        Array a;
        a.reserve(v.size());
        for (const auto& l : v) a.push_back(l ? Value::list(*l) : Value());
        return Value(std::move(a));
    }
    // Takes the vectors of int, float and bool. For strings, invoices and lists of floats the
    // plain overloads above win over a template.
    template <class T>
    static Value convert(const std::vector<T>& v) {
        return Value::list(v);
    }
};

// Has no offset, since a dump has no byte positions; the path in the message tells where the
// trouble is.
struct Failure {
    std::string message;
};

[[noreturn]] void fail(std::string message) { throw Failure{std::move(message)}; }

// .NET's float.NaN, so that a NaN read from the dump writes the same bytes as BinaryFormatter.
constexpr std::uint32_t kNaNBits = 0xFFC00000u;

// Numbers are narrowed from double to float. The three special values are matched exactly, so
// "nan" or "inf" is refused.
float toFloat(const Value& v, const std::string& where) {
    if (v.isNumber()) return static_cast<float>(v.asDouble());
    if (v.kind() == Value::Kind::String) {
        const std::string& s = v.asString();
        if (s == "NaN") return std::bit_cast<float>(kNaNBits);
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    fail(where + ": expected a float");
}

// A fractional number is refused rather than rounded. The range is checked while the value still
// has 64 bits: 2147483648 is an error and does not turn into a negative number.
std::int32_t toInt(const Value& v, const std::string& where) {
    if (v.kind() != Value::Kind::Int) fail(where + ": expected a whole number");
    std::int64_t i = v.asInt();
    if (i < std::numeric_limits<std::int32_t>::min() || i > std::numeric_limits<std::int32_t>::max())
        fail(where + ": " + std::to_string(i) + " does not fit a 32-bit int");
    return static_cast<std::int32_t>(i);
}

bool toBool(const Value& v, const std::string& where) {
    if (v.kind() != Value::Kind::Bool) fail(where + ": expected true or false");
    return v.asBool();
}

char16_t toChar(const Value& v, const std::string& where) {
    if (v.kind() == Value::Kind::String) {
        const std::string& s = v.asString();
        auto* p = reinterpret_cast<const std::uint8_t*>(s.data());
        std::size_t pos = 0;
        if (!s.empty()) {
            char32_t cp = nextCodePoint(p, s.size(), pos);
            // The first code point must use up the whole string and fit one UTF-16 unit. "é" is
            // two bytes read as one code point and passes; "ab" leaves a byte over, and an emoji
            // above 0xFFFF would need two units, so both fail.
            if (pos == s.size() && cp <= 0xFFFF) return static_cast<char16_t>(cp);
        }
    }
    fail(where + ": expected a one-character string");
}

const Array& toArray(const Value& v, const std::string& where) {
    if (v.kind() != Value::Kind::Array) fail(where + ": expected an array");
    return v.asArray();
}

// Declared early because FromValue reads invoices through it, while it runs a FromValue itself.
template <class R>
R recordFrom(const Value& dump, const std::string& where);

// The counterpart of ToValue. It refers to the dump's members without copying them, so the dump
// must outlive it.
struct FromValue {
    const fab::Object& members;
    std::string path;

    const Value& member(std::string_view name) const {
        // Members may come in any order. If a name appears twice, the first one counts.
        for (const auto& [k, v] : members)
            if (k == name) return v;
        fail(path + "." + std::string(name) + " is missing");
    }
    std::string where(std::string_view name) const { return path + "." + std::string(name); }

    void operator()(std::string_view name, float& x) const { x = toFloat(member(name), where(name)); }
    void operator()(std::string_view name, std::int32_t& x) const { x = toInt(member(name), where(name)); }
    void operator()(std::string_view name, bool& x) const { x = toBool(member(name), where(name)); }
    void operator()(std::string_view name, char16_t& x) const { x = toChar(member(name), where(name)); }
    template <class T>
    void operator()(std::string_view name, OptVector<T>& x) const {
        const Value& v = member(name);
        if (v.isNull()) {
            x = std::nullopt;
            return;
        }
        const Array& a = toArray(v, where(name));
        std::vector<T> out;
        out.reserve(a.size());
        for (std::size_t i = 0; i < a.size(); ++i) out.push_back(element<T>(a[i], where(name) + "[" + std::to_string(i) + "]"));
        // Assigned once all elements have been converted; an unsuitable element throws before x is
        // touched.
        x = std::move(out);
    }
    template <class M>
    void operator()(std::string_view name, ListOf<M> l) const {
        (*this)(name, *l.member);
    }
    void operator()(std::string_view name, std::optional<IntGrid>& x) const {
        const Value& v = member(name);
        if (v.isNull()) {
            x = std::nullopt;
            return;
        }
        const Array& rows = toArray(v, where(name));
        IntGrid grid;
        grid.rows = static_cast<std::int32_t>(rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            std::string label = where(name) + "[" + std::to_string(r) + "]";
            const Array& row = toArray(rows[r], label);
            // The first row sets the width and the others must match it: [[1,2,3],[4,5]] fails at
            // row 1. This keeps cells.size() equal to rows times cols, which the conversion to a
            // graph insists on.
            if (r == 0) grid.cols = static_cast<std::int32_t>(row.size());
            else if (row.size() != static_cast<std::size_t>(grid.cols)) fail(label + ": rows differ in length");
            for (std::size_t c = 0; c < row.size(); ++c) grid.cells.push_back(toInt(row[c], label + "[" + std::to_string(c) + "]"));
        }
        x = std::move(grid);
    }

    template <class T>
    static T element(const Value& v, const std::string& where) {
        if constexpr (std::is_same_v<T, float>) return toFloat(v, where);
        else if constexpr (std::is_same_v<T, std::int32_t>) return toInt(v, where);
        else if constexpr (std::is_same_v<T, bool>) return toBool(v, where);
        else if constexpr (std::is_same_v<T, faktura>) return recordFrom<faktura>(v, where);
        else if constexpr (std::is_same_v<T, OptString>) {
            if (v.isNull()) return std::nullopt;
            if (v.kind() != Value::Kind::String) fail(where + ": expected a string or null");
            return v.asString();
        } else {
            // An element type without a branch of its own stops the build here instead of being
            // read as a list of floats.
            static_assert(std::is_same_v<T, OptVector<float>>);
            if (v.isNull()) return std::nullopt;
            const Array& a = toArray(v, where);
            std::vector<float> out;
            out.reserve(a.size());
            for (std::size_t i = 0; i < a.size(); ++i) out.push_back(toFloat(a[i], where + "[" + std::to_string(i) + "]"));
            return out;
        }
    }
};

template <class R>
R recordFrom(const Value& dump, const std::string& where) {
    const Value* cls = dump.find("class");
    const Value* members = dump.find("members");
    if (!cls || cls->kind() != Value::Kind::String || !members || members->kind() != Value::Kind::Object)
        fail(where + ": expected {\"class\": ..., \"members\": {...}}");
    if (cls->asString() != Layout<R>::name)
        fail(where + ": class is " + cls->asString() + ", expected " + std::string(Layout<R>::name));
    // The outermost record is read with an empty where and takes its class name as the start of
    // the path. An invoice keeps the path of its place in the list.
    std::string path = where.empty() ? std::string(Layout<R>::name) : where;
    // Every member must be known, so that a misspelt name is reported rather than dropped.
    const R sample{};
    for (const auto& member : members->asObject()) {
        const std::string& k = member.first;
        bool known = false;
        // The walk serves only to collect the names; the sample's values are ignored. Missing
        // members are found afterwards, when FromValue asks for them.
        Layout<R>::each(sample, [&](std::string_view name, const auto&) { known = known || name == k; });
        if (!known) fail(path + "." + k + " is not a member of " + std::string(Layout<R>::name));
    }
    R out{};
    Layout<R>::each(out, FromValue{members->asObject(), path});
    return out;
}

}  // namespace

template <SaveRecord R>
Value toValue(const R& record) {
    fab::Object members;
    Layout<R>::each(record, ToValue{members});
    return Value(fab::Object{{"class", Value(std::string(Layout<R>::name))}, {"members", Value(std::move(members))}});
}

template <SaveRecord R>
Result<R> fromValue(const Value& dump) {
    try {
        return recordFrom<R>(dump, "");
    } catch (Failure& f) {
        // The offset is 0 because the position is already in the message as a path.
        return Error{std::move(f.message), 0};
    }
}

#define FAB_INSTANTIATE(R, file)         \
    template Value toValue<R>(const R&); \
    template Result<R> fromValue<R>(const Value&);

FAB_FOR_EACH_SAVE_RECORD(FAB_INSTANTIATE)

#undef FAB_INSTANTIATE

namespace {

// Tries the alternatives of AnyRecord one after another and calls make with a tag of the type
// whose class name matches. The tag holds no data; it lets a generic lambda learn the type.
template <std::size_t I = 0>
Result<AnyRecord> anyByName(std::string_view name, auto&& make) {
    // Ends the recursion at compile time. The other branch is not instantiated for this index,
    // which would lie beyond the last alternative.
    if constexpr (I == std::variant_size_v<AnyRecord>) {
        return Error{"unknown record class " + std::string(name), 0};
    } else {
        using R = std::variant_alternative_t<I, AnyRecord>;
        if (name == Layout<R>::name) {
            Result<R> r = make(std::type_identity<R>{});
            // A matching name settles the choice: if make fails, its error is returned and no
            // other class is tried.
            if (!r) return r.error();
            return AnyRecord{std::move(r).value()};
        }
        return anyByName<I + 1>(name, make);
    }
}

}  // namespace

Result<AnyRecord> anyFromValue(const Value& dump) {
    const Value* cls = dump.find("class");
    // Checks only what is needed to choose the type; fromValue checks the members.
    if (!cls || cls->kind() != Value::Kind::String) return Error{"expected {\"class\": NAME, \"members\": {...}}", 0};
    return anyByName(cls->asString(), [&](auto type) { return fromValue<typename decltype(type)::type>(dump); });
}

Result<AnyRecord> decodeAs(std::string_view recordClass, std::span<const std::uint8_t> bytes) {
    // The name chooses the type to decode, and decode still compares it with the class found in
    // the bytes, so a wrong name gives an error.
    return anyByName(recordClass, [&](auto type) { return decode<typename decltype(type)::type>(bytes); });
}

void encodeAny(const AnyRecord& record, std::vector<std::uint8_t>& out) {
    // Replaces the contents of out, as encode does for a known record type.
    std::visit([&](const auto& r) { encode(r, out); }, record);
}

Value toValueAny(const AnyRecord& record) {
    return std::visit([](const auto& r) { return toValue(r); }, record);
}

}  // namespace fab::nrbf
