// The general writer: graphs beyond the save records survive a write and a read, metadata and
// shared objects are written once, and inconsistent graphs are refused.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "nrbf/Reader.h"
#include "nrbf/Writer.h"

namespace fab::nrbf {
namespace {

// Returns a shared pointer so that several objects can carry the very same metadata, which the
// test for shared metadata relies on. The library name is the same for all classes built here.
std::shared_ptr<const ClassInfo> classInfo(std::string name, std::vector<MemberInfo> members) {
    auto info = std::make_shared<ClassInfo>();
    info->name = std::move(name);
    info->library = "Lib, Version=1.0.0.0";
    info->members = std::move(members);
    return info;
}

// The graph as read back after writing it.
Graph roundTrip(const Graph& g) {
    // The bytes are kept in a local because the reader works on them in the next line.
    auto bytes = writeGraph(g);
    auto back = readGraph(bytes);
    EXPECT_TRUE(back) << back.error().describe();
    // A failed read is recorded as a test failure and yields an empty graph, so the caller gets a
    // value either way and stops at its own check of the root.
    return back ? std::move(back).value() : Graph{};
}

TEST(Writer, KeepsEveryPrimitiveTypeInMembersAndArrays) {
    // Most of the integers lie outside the next smaller or the signed range: 200 does not fit a
    // signed byte, -70000 needs more than 16 bits, 1 << 40 more than 32, and 18000000000000000000
    // exceeds the largest signed 64-bit value. A wrong width or sign would change them.
    std::vector<Item> values = {true, std::uint8_t{200}, std::int8_t{-5}, Char{u'ż'}, Decimal{"12.50"}, -2.5,
                                std::int16_t{-300}, std::int32_t{-70000}, std::int64_t{1} << 40, 0.25f,
                                TimeSpan{-99}, DateTime{0x4000000000000001ull}, std::uint16_t{65535},
                                std::uint32_t{4000000000u}, std::uint64_t{18000000000000000000ull}};
    std::vector<MemberInfo> members;
    // The declared type is taken from the value itself, so the metadata and the values cannot
    // disagree.
    for (std::size_t i = 0; i < values.size(); ++i)
        members.push_back({"m" + std::to_string(i), TypeInfo::of(primitiveTypeOf(values[i]))});
    members.push_back({"ints", TypeInfo::arrayOf(PrimitiveType::Int64)});
    members.push_back({"chars", TypeInfo::arrayOf(PrimitiveType::Char)});
    members.push_back({"decimals", TypeInfo::arrayOf(PrimitiveType::Decimal)});

    Graph g;
    std::uint32_t ints = g.add(ArrayObject::ofPrimitives(std::vector<std::int64_t>{-1, 2, 3}, PrimitiveType::Int64));
    std::uint32_t chars = g.add(ArrayObject::ofPrimitives(std::vector<char16_t>{u'a', u'ł', u'€'}, PrimitiveType::Char));
    std::uint32_t decimals = g.add(ArrayObject::ofPrimitives(std::vector<std::string>{"1", "-0.001"}, PrimitiveType::Decimal));
    // Values are matched to members by position: the 15 primitives come first, then the three
    // array references in the order in which their members were declared.
    std::vector<Item> all = values;
    all.insert(all.end(), {Ref{ints}, Ref{chars}, Ref{decimals}});
    g.root = g.add(ClassObject{classInfo("All", members), all});

    Graph back = roundTrip(g);
    const ClassObject* root = back.classAt(back.root);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->info->members, members);
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(root->values[i], values[i]) << members[i].name;
    // Follows the reference found in the graph that was read back. Indexes from g are not reused,
    // since the reader numbers objects for itself.
    auto arrayAt = [&](std::size_t member) { return back.arrayAt(std::get<Ref>(root->values[member]).object); };
    EXPECT_EQ(std::get<std::vector<std::int64_t>>(arrayAt(values.size())->primitives), (std::vector<std::int64_t>{-1, 2, 3}));
    EXPECT_EQ(std::get<std::vector<char16_t>>(arrayAt(values.size() + 1)->primitives), (std::vector<char16_t>{u'a', u'ł', u'€'}));
    EXPECT_EQ(std::get<std::vector<std::string>>(arrayAt(values.size() + 2)->primitives),
              (std::vector<std::string>{"1", "-0.001"}));
}

// Two objects share one class and one of them is referenced twice, so both kinds of sharing show
// up in a single stream.
TEST(Writer, WritesSharedObjectsAndClassMetadataOnce) {
    auto point = classInfo("P", {{"x", TypeInfo::of(PrimitiveType::Int32)}});
    auto pair = classInfo("Pair", {{"a", TypeInfo::userClass("P", "Lib, Version=1.0.0.0")},
                                   {"b", TypeInfo::userClass("P", "Lib, Version=1.0.0.0")},
                                   {"c", TypeInfo::userClass("P", "Lib, Version=1.0.0.0")}});
    Graph g;
    std::uint32_t p1 = g.add(ClassObject{point, {std::int32_t{1}}});
    std::uint32_t p2 = g.add(ClassObject{point, {std::int32_t{2}}});
    // The first and third members name the same object; the second has equal metadata but a value
    // of its own.
    g.root = g.add(ClassObject{pair, {Ref{p1}, Ref{p2}, Ref{p1}}});
    auto bytes = writeGraph(g);

    // Root 1, library 2, then P 3 in full, P 4 by class id; the third member points back to 3.
    std::string text(bytes.begin(), bytes.end());
    // The first and the last match coincide, so the library name stands in the stream once
    // although the class infos and member types repeat it.
    EXPECT_EQ(text.find("Lib, Version"), text.rfind("Lib, Version"));
    // Record type 1 (a class by id), then object id 4 and metadata id 3, both as little-endian
    // 32-bit numbers. The length of 9 is given because the text contains zero bytes, which would
    // otherwise end it after the second byte.
    std::size_t second = text.find(std::string("\x01\x04\x00\x00\x00\x03\x00\x00\x00", 9));
    EXPECT_NE(second, std::string::npos);
    Graph back = roundTrip(g);
    const ClassObject* root = back.classAt(back.root);
    ASSERT_TRUE(root);
    // Equal references mean that the reader rebuilt one shared object and not two equal copies.
    EXPECT_EQ(std::get<Ref>(root->values[0]), std::get<Ref>(root->values[2]));
    // The pair and two points; a third point would mean that the shared one had been duplicated.
    EXPECT_EQ(back.objects.size(), 3u);
}

TEST(Writer, WritesNullRunsJaggedRectangularAndObjectArrays) {
    Graph g;
    ArrayObject strings = ArrayObject::ofStrings({});
    // Setting item 150 leaves a run of 150 nulls before the string and one of 149 behind it.
    for (int i = 0; i < 300; ++i) strings.items.emplace_back(Null{});
    strings.items[150] = std::string("mid");
    // The array was created empty and its items were appended directly, so the length has to be
    // set by hand; the writer refuses a length that differs from the content.
    strings.lengths = {300};
    std::uint32_t s = g.add(std::move(strings));

    ArrayObject objects;
    objects.record = ArrayRecord::SingleObject;
    objects.lengths = {4};
    // An untyped array takes a boxed number, a null, a string and a reference side by side. The
    // reference leads to the string array that the holder also names.
    objects.items = {std::int32_t{5}, Null{}, std::string("t"), Ref{s}};
    std::uint32_t o = g.add(std::move(objects));

    ArrayObject cube;
    cube.shape = ArrayShape::Rectangular;
    // The values lie flat, so the lengths must multiply to their count: 2 * 1 * 3 = 6.
    cube.lengths = {2, 1, 3};
    cube.element = TypeInfo::of(PrimitiveType::Double);
    cube.primitives = std::vector<double>{1, 2, 3, 4, 5, 6};
    std::uint32_t c = g.add(std::move(cube));

    ArrayObject jagged;
    jagged.shape = ArrayShape::Jagged;
    jagged.lengths = {3};
    jagged.element = TypeInfo::arrayOf(PrimitiveType::Int32);
    // One real row and two null rows; the inner array is added to the graph while the list is
    // being built.
    jagged.items = {Ref{g.add(ArrayObject::ofPrimitives(std::vector<std::int32_t>{7}, PrimitiveType::Int32))}, Null{}, Null{}};
    std::uint32_t j = g.add(std::move(jagged));

    // The format has member types of its own for one-dimensional string and object arrays, but not
    // for rectangular or jagged ones. Those are declared as system classes by their type names.
    auto holder = classInfo("H", {{"s", TypeInfo::stringArray()},
                                  {"o", {BinaryType::ObjectArray, PrimitiveType::Null, {}, {}}},
                                  {"c", TypeInfo::systemClass("System.Double[,,]")},
                                  {"j", TypeInfo::systemClass("System.Int32[][]")}});
    g.root = g.add(ClassObject{holder, {Ref{s}, Ref{o}, Ref{c}, Ref{j}}});

    Graph back = roundTrip(g);
    const ClassObject* root = back.classAt(back.root);
    ASSERT_TRUE(root);
    auto arrayAt = [&](std::size_t member) { return back.arrayAt(std::get<Ref>(root->values[member]).object); };
    EXPECT_EQ(arrayAt(0)->items.size(), 300u);
    EXPECT_EQ(std::get<std::string>(arrayAt(0)->items[150]), "mid");
    EXPECT_EQ(arrayAt(1)->items[0], Item{std::int32_t{5}});
    // The string array is reached through the object array and through the holder's first member;
    // both must still lead to one object.
    EXPECT_EQ(std::get<Ref>(arrayAt(1)->items[3]), std::get<Ref>(root->values[0]));
    EXPECT_EQ(arrayAt(2)->lengths, (std::vector<std::int32_t>{2, 1, 3}));
    EXPECT_EQ(std::get<std::vector<double>>(arrayAt(2)->primitives), (std::vector<double>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(arrayAt(3)->shape, ArrayShape::Jagged);
    EXPECT_TRUE(std::holds_alternative<Null>(arrayAt(3)->items[2]));
}

// Each case breaks one rule, and the writer must throw for it instead of producing a stream that a
// reader would reject or misread.
TEST(Writer, RefusesInconsistentGraphs) {
    auto info = classInfo("C", {{"a", TypeInfo::of(PrimitiveType::Int32)}});
    struct Case {
        const char* what;
        Graph graph;
    };
    std::vector<Case> cases;
    // Takes the builder as a generic callable and keeps the finished graph with its label, so that
    // one loop can check all cases.
    auto add = [&](const char* what, auto build) {
        Graph g;
        build(g);
        cases.push_back({what, std::move(g)});
    };
    add("root out of range", [&](Graph& g) { g.root = 3; });
    // The class declares one member, the object carries no value.
    add("too few values", [&](Graph& g) { g.root = g.add(ClassObject{info, {}}); });
    // A float stored under a member declared as a 32-bit integer; it must not be converted
    // silently.
    add("wrong primitive", [&](Graph& g) { g.root = g.add(ClassObject{info, {1.5f}}); });
    add("reference out of range", [&](Graph& g) {
        auto o = classInfo("O", {{"a", TypeInfo{}}});
        // The graph holds a single object, so index 9 points at nothing.
        g.root = g.add(ClassObject{o, {Ref{9}}});
    });
    add("length mismatch", [&](Graph& g) {
        auto a = ArrayObject::ofPrimitives(std::vector<std::int32_t>{1, 2}, PrimitiveType::Int32);
        // Claims three elements while two are stored.
        a.lengths = {3};
        g.root = g.add(std::move(a));
    });
    add("element type mismatch", [&](Graph& g) {
        // The storage holds integers but the element type says Single. Both are four bytes wide,
        // so the sizes alone would not give the mismatch away.
        g.root = g.add(ArrayObject::ofPrimitives(std::vector<std::int32_t>{1}, PrimitiveType::Single));
    });
    for (const auto& c : cases) EXPECT_THROW(writeGraph(c.graph), std::invalid_argument) << c.what;
}

}  // namespace
}  // namespace fab::nrbf
