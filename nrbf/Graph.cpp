/*
 * Implements the small operations on an object graph: finding members and objects, pairing
 * primitive types with their vector types, and building arrays and objects by hand. Objects refer
 * to one another by index into Graph::objects, so an index returned by add can be put in a Ref or
 * set as the root. Lookups report a miss through npos or a null pointer, not an exception.
 */
#include "nrbf/Graph.h"

namespace fab::nrbf {

// Searches in declaration order, so the first of two members with the same name wins. The result
// must be checked for npos before it is used as an index.
std::size_t ClassInfo::indexOf(std::string_view member) const {
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].name == member) return i;
    return npos;
}

PrimitiveType primitiveTypeOf(const Item& item) {
    // One exact overload per alternative keeps the integer types apart; without its own, a small
    // integer could convert to another.
    struct V {
        PrimitiveType operator()(Null) const { return PrimitiveType::Null; }
        PrimitiveType operator()(bool) const { return PrimitiveType::Boolean; }
        PrimitiveType operator()(std::uint8_t) const { return PrimitiveType::Byte; }
        PrimitiveType operator()(std::int8_t) const { return PrimitiveType::SByte; }
        PrimitiveType operator()(Char) const { return PrimitiveType::Char; }
        PrimitiveType operator()(const Decimal&) const { return PrimitiveType::Decimal; }
        PrimitiveType operator()(double) const { return PrimitiveType::Double; }
        PrimitiveType operator()(std::int16_t) const { return PrimitiveType::Int16; }
        PrimitiveType operator()(std::int32_t) const { return PrimitiveType::Int32; }
        PrimitiveType operator()(std::int64_t) const { return PrimitiveType::Int64; }
        PrimitiveType operator()(float) const { return PrimitiveType::Single; }
        PrimitiveType operator()(TimeSpan) const { return PrimitiveType::TimeSpan; }
        PrimitiveType operator()(DateTime) const { return PrimitiveType::DateTime; }
        PrimitiveType operator()(std::uint16_t) const { return PrimitiveType::UInt16; }
        PrimitiveType operator()(std::uint32_t) const { return PrimitiveType::UInt32; }
        PrimitiveType operator()(std::uint64_t) const { return PrimitiveType::UInt64; }
        PrimitiveType operator()(const std::string&) const { return PrimitiveType::String; }
        PrimitiveType operator()(Ref) const { return PrimitiveType::String; }
    };
    return std::visit(V{}, item);
}

PrimitiveValues emptyValues(PrimitiveType p) {
    switch (p) {
        case PrimitiveType::Boolean: return std::vector<bool>{};
        case PrimitiveType::Byte: return std::vector<std::uint8_t>{};
        case PrimitiveType::SByte: return std::vector<std::int8_t>{};
        case PrimitiveType::Char: return std::vector<char16_t>{};
        case PrimitiveType::Decimal: return std::vector<std::string>{};
        case PrimitiveType::Double: return std::vector<double>{};
        case PrimitiveType::Int16: return std::vector<std::int16_t>{};
        case PrimitiveType::Int32: return std::vector<std::int32_t>{};
        case PrimitiveType::Int64:
        case PrimitiveType::TimeSpan: return std::vector<std::int64_t>{};
        case PrimitiveType::Single: return std::vector<float>{};
        case PrimitiveType::UInt16: return std::vector<std::uint16_t>{};
        case PrimitiveType::UInt32: return std::vector<std::uint32_t>{};
        case PrimitiveType::UInt64:
        case PrimitiveType::DateTime: return std::vector<std::uint64_t>{};
        case PrimitiveType::Null:
        case PrimitiveType::String: break;
    }
    return std::vector<bool>{};
}

std::size_t valueCount(const PrimitiveValues& values) {
    return std::visit([](const auto& v) { return v.size(); }, values);
}

std::size_t ArrayObject::count() const {
    // A product over no dimensions would be 1, so an array without lengths is answered separately
    // with 0. {2, 3} gives 6, and a zero or negative length makes the whole count 0.
    std::size_t n = 1;
    for (auto l : lengths) n *= l > 0 ? static_cast<std::size_t>(l) : 0;
    return lengths.empty() ? 0 : n;
}

ArrayObject ArrayObject::ofPrimitives(PrimitiveValues values, PrimitiveType type) {
    ArrayObject a;
    a.record = ArrayRecord::SinglePrimitive;
    // Counted before values is moved from below. The caller has to pass a vector of the kind that
    // belongs to type.
    a.lengths = {static_cast<std::int32_t>(valueCount(values))};
    a.element = TypeInfo::of(type);
    a.primitives = std::move(values);
    return a;
}

ArrayObject ArrayObject::ofStrings(std::vector<Item> items) {
    ArrayObject a;
    a.record = ArrayRecord::SingleString;
    a.lengths = {static_cast<std::int32_t>(items.size())};
    a.element = TypeInfo::string();
    a.items = std::move(items);
    return a;
}

std::uint32_t Graph::add(ClassObject object) {
    // The zeros are the id and offset of an object that came from no stream. Growing the vector
    // can move its elements, so pointers from classAt and arrayAt may dangle after an add, while
    // indexes stay good.
    objects.push_back(GraphObject{std::move(object), 0, 0});
    return static_cast<std::uint32_t>(objects.size() - 1);
}

std::uint32_t Graph::add(ArrayObject array) {
    objects.push_back(GraphObject{std::move(array), 0, 0});
    return static_cast<std::uint32_t>(objects.size() - 1);
}

// Null covers both an index out of range and an object that is an array, so callers need one test.
const ClassObject* Graph::classAt(std::uint32_t index) const {
    if (index >= objects.size()) return nullptr;
    return std::get_if<ClassObject>(&objects[index].body);
}

const ArrayObject* Graph::arrayAt(std::uint32_t index) const {
    if (index >= objects.size()) return nullptr;
    return std::get_if<ArrayObject>(&objects[index].body);
}

}  // namespace fab::nrbf
