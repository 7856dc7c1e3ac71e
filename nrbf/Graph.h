// The object graph that an MS-NRBF stream carries: classes with typed members, arrays, strings,
// primitives, nulls and references between objects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fab::nrbf {

// Primitive type codes as they appear in the stream.
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// How a member or an array element is typed.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

struct TypeInfo {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;  // for Primitive and PrimitiveArray
    std::string className;                          // for SystemClass and Class
    std::string library;                            // for Class: the library's name

    static TypeInfo of(PrimitiveType p) { return {BinaryType::Primitive, p, {}, {}}; }
    static TypeInfo arrayOf(PrimitiveType p) { return {BinaryType::PrimitiveArray, p, {}, {}}; }
    static TypeInfo string() { return {BinaryType::String, PrimitiveType::Null, {}, {}}; }
    static TypeInfo stringArray() { return {BinaryType::StringArray, PrimitiveType::Null, {}, {}}; }
    static TypeInfo systemClass(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::Null, std::move(name), {}};
    }
    static TypeInfo userClass(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::Null, std::move(name), std::move(library)};
    }
    friend bool operator==(const TypeInfo&, const TypeInfo&) = default;
};

struct MemberInfo {
    std::string name;
    TypeInfo type;
    friend bool operator==(const MemberInfo&, const MemberInfo&) = default;
};

// A class's metadata, shared by every object of that class.
struct ClassInfo {
    std::string name;
    std::string library;  // the library's name; empty for a system class
    bool system = false;
    std::vector<MemberInfo> members;

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::size_t indexOf(std::string_view member) const;
    friend bool operator==(const ClassInfo&, const ClassInfo&) = default;
};

struct Null {
    friend bool operator==(Null, Null) { return true; }
};
struct Char {
    char16_t unit = 0;
    friend bool operator==(Char, Char) = default;
};
struct Decimal {
    std::string text;
    friend bool operator==(const Decimal&, const Decimal&) = default;
};
struct TimeSpan {
    std::int64_t ticks = 0;
    friend bool operator==(TimeSpan, TimeSpan) = default;
};
struct DateTime {
    std::uint64_t raw = 0;
    friend bool operator==(DateTime, DateTime) = default;
};
// A reference to another object of the graph: an index into Graph::objects.
struct Ref {
    std::uint32_t object = 0;
    friend bool operator==(Ref, Ref) = default;
};

// One member value or array element. Strings are values: a string shared through a reference
// in the stream reads as its own copy.
using Item = std::variant<Null, bool, std::uint8_t, std::int8_t, Char, Decimal, double, std::int16_t,
                          std::int32_t, std::int64_t, float, TimeSpan, DateTime, std::uint16_t,
                          std::uint32_t, std::uint64_t, std::string, Ref>;

// The primitive type of an item, or Null for null, String for a string and a reference.
PrimitiveType primitiveTypeOf(const Item& item);

// The elements of an array of primitives, one vector type per primitive type (TimeSpan shares
// int64, DateTime shares uint64, Decimal holds its text).
using PrimitiveValues =
    std::variant<std::vector<bool>, std::vector<std::uint8_t>, std::vector<std::int8_t>,
                 std::vector<char16_t>, std::vector<std::string>, std::vector<double>,
                 std::vector<std::int16_t>, std::vector<std::int32_t>, std::vector<std::int64_t>,
                 std::vector<float>, std::vector<std::uint16_t>, std::vector<std::uint32_t>,
                 std::vector<std::uint64_t>>;

// An empty vector of the kind that holds elements of type p (p must be a primitive type).
PrimitiveValues emptyValues(PrimitiveType p);
std::size_t valueCount(const PrimitiveValues& values);

struct ClassObject {
    std::shared_ptr<const ClassInfo> info;
    std::vector<Item> values;  // one per member, in member order
};

// Which record an array is written as.
enum class ArrayRecord : std::uint8_t { SinglePrimitive, SingleString, SingleObject, Binary };

enum class ArrayShape : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

struct ArrayObject {
    ArrayRecord record = ArrayRecord::Binary;
    ArrayShape shape = ArrayShape::Single;  // for Binary
    std::vector<std::int32_t> lengths;      // one per dimension
    std::vector<std::int32_t> lowerBounds;  // the *Offset shapes only, one per dimension
    TypeInfo element;
    // The elements in row-major order: primitives when the element type is Primitive,
    // items otherwise.
    PrimitiveValues primitives;
    std::vector<Item> items;

    std::size_t count() const;  // product of the lengths

    static ArrayObject ofPrimitives(PrimitiveValues values, PrimitiveType type);
    static ArrayObject ofStrings(std::vector<Item> items);
};

struct GraphObject {
    std::variant<ClassObject, ArrayObject> body;
    std::int32_t id = 0;      // the id it had in the stream it was read from (0 if built)
    std::size_t offset = 0;   // where its record started in that stream
};

struct Graph {
    std::vector<GraphObject> objects;
    std::uint32_t root = 0;       // index into objects
    std::size_t endOffset = 0;    // after reading: the offset just past the end-of-message record

    std::uint32_t add(ClassObject object);
    std::uint32_t add(ArrayObject array);
    const ClassObject* classAt(std::uint32_t index) const;
    const ArrayObject* arrayAt(std::uint32_t index) const;
};

}  // namespace fab::nrbf
