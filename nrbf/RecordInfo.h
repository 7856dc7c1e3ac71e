// The class metadata of the save records and of the generic lists they hold, built once.
#pragma once

#include <memory>

#include "nrbf/Graph.h"
#include "nrbf/RecordLayout.h"
#include "nrbf/RecordTypes.h"

namespace fab::nrbf::detail {

// char16_t is left out although it is also written as a primitive, because graph items hold it
// wrapped in Char. Code that accepts chars too names the type separately.
template <class T>
constexpr bool isPrimitiveElement = std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> || std::is_same_v<T, bool>;

// Anything that is not an int, float or bool falls through to Char, so callers must restrict T
// themselves, as the requires clauses here do.
template <class T>
constexpr PrimitiveType primitiveOf() {
    if constexpr (std::is_same_v<T, std::int32_t>) return PrimitiveType::Int32;
    else if constexpr (std::is_same_v<T, float>) return PrimitiveType::Single;
    else if constexpr (std::is_same_v<T, bool>) return PrimitiveType::Boolean;
    else return PrimitiveType::Char;
}

// The declared type of each kind of member.
struct Describer {
    // Receives one entry per member in the order of the layout walk. Encoder appends its values in
    // that same order, and the two must stay in step.
    std::vector<MemberInfo>& out;
    void add(std::string_view name, TypeInfo t) { out.push_back({std::string(name), std::move(t)}); }
    template <class T>
        requires(isPrimitiveElement<T> || std::is_same_v<T, char16_t>)
    void operator()(std::string_view name, const T&) { add(name, TypeInfo::of(primitiveOf<T>())); }
    template <class T>
        requires isPrimitiveElement<T>
    void operator()(std::string_view name, const OptVector<T>&) { add(name, TypeInfo::arrayOf(primitiveOf<T>())); }
    void operator()(std::string_view name, const OptVector<OptString>&) { add(name, TypeInfo::stringArray()); }
    void operator()(std::string_view name, ListOf<const OptVector<OptString>>) { add(name, TypeInfo::systemClass(types::listOfString())); }
    void operator()(std::string_view name, ListOf<const OptVector<faktura>>) { add(name, TypeInfo::systemClass(types::listOfFaktura())); }
    void operator()(std::string_view name, const OptVector<OptVector<float>>&) { add(name, TypeInfo::systemClass(types::arrayOfListOfFloat())); }
    void operator()(std::string_view name, const std::optional<IntGrid>&) { add(name, TypeInfo::systemClass(types::intGrid())); }
};

template <class R>
std::shared_ptr<const ClassInfo> makeInfo() {
    auto info = std::make_shared<ClassInfo>();
    info->name = std::string(Layout<R>::name);
    info->library = std::string(kSaveLibrary);
    // The sample only gives the walk something to pass; Describer looks at the types and names,
    // not the values. It is const so that the members arrive as the const forms the overloads
    // take.
    const R sample{};
    Layout<R>::each(sample, Describer{info->members});
    return info;
}

// Class metadata is built once and shared by every graph.
template <class R>
const std::shared_ptr<const ClassInfo>& infoOf() {
    // One instance for each record type, built on first use. C++ makes the initialization of a
    // local static safe when several threads arrive together.
    static const std::shared_ptr<const ClassInfo> info = makeInfo<R>();
    return info;
}

// The order of the three members is the order in which listObject supplies its values; changing
// one means changing the other. No library is set, because a list counts as a system class.
inline std::shared_ptr<const ClassInfo> makeListInfo(std::string name, TypeInfo items) {
    auto info = std::make_shared<ClassInfo>();
    info->name = std::move(name);
    info->system = true;
    info->members = {{"_items", std::move(items)},
                     {"_size", TypeInfo::of(PrimitiveType::Int32)},
                     {"_version", TypeInfo::of(PrimitiveType::Int32)}};
    return info;
}

inline const std::shared_ptr<const ClassInfo>& listOfFloatInfo() {
    static const auto info = makeListInfo(types::listOfFloat(), TypeInfo::arrayOf(PrimitiveType::Single));
    return info;
}
inline const std::shared_ptr<const ClassInfo>& listOfStringInfo() {
    static const auto info = makeListInfo(types::listOfString(), TypeInfo::stringArray());
    return info;
}
inline const std::shared_ptr<const ClassInfo>& listOfFakturaInfo() {
    // An array of invoices is declared as a class of the save library, while float and string
    // arrays have kinds of their own in the format.
    static const auto info =
        makeListInfo(types::listOfFaktura(), TypeInfo::userClass("faktura[]", std::string(kSaveLibrary)));
    return info;
}

}  // namespace fab::nrbf::detail
