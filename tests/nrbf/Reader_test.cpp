// The general reader: what it accepts beyond the samples, and how it refuses bad input.
#include <gtest/gtest.h>

#include "StreamBuilder.h"
#include "nrbf/Dump.h"
#include "nrbf/Reader.h"

namespace fab::nrbf {
namespace {

using test::StreamBuilder;

// Reads a stream and dumps its root in one step. A failure is recorded with EXPECT and an empty
// Value comes back, because ASSERT can't be used in a function that returns a value. The caller's
// comparison then runs against that empty Value.
Value dumpOf(const std::vector<std::uint8_t>& bytes) {
    auto g = readGraph(bytes);
    EXPECT_TRUE(g) << g.error().describe();
    if (!g) return Value();
    auto v = dumpGraph(*g);
    EXPECT_TRUE(v) << v.error().describe();
    return v ? *v : Value();
}

// Dereferences the result unchecked, so the text must be valid JSON. It is meant for the literals
// in these tests.
Value parse(std::string_view json) { return *parseJson(json); }

TEST(Reader, StopsAtTheEndRecordAndIgnoresWhatFollows) {
    StreamBuilder s;
    s.start().intClass(1, 1).i32(7).end();
    // Taken right after the end record, before the trailing bytes are added, so endOffset has to
    // be the position just past that record and not the size of the buffer.
    std::size_t end = s.size();
    s.u8s({0xDE, 0xAD, 0x05, 0x01});
    auto g = readGraph(s.bytes);
    ASSERT_TRUE(g) << g.error().describe();
    EXPECT_EQ(g->endOffset, end);
    EXPECT_EQ(*dumpGraph(*g), parse(R"({"class": "C", "members": {"a": 7}})"));
}

TEST(Reader, ResolvesReferencesForwardAndBack) {
    // O{a: "x", b: ref to the string, c: ref to array 5, d: ref to the same array}
    StreamBuilder s;
    // All four members are declared as plain objects, so each value arrives as a record of its
    // own: a string (0x06) or a reference (0x09).
    s.start().objectClass(1, 4);
    s.u8(0x06).i32(3).str("x");
    s.u8(0x09).i32(3);
    // Array 5 is not in the stream yet. It follows the root as a separate record, so this
    // reference can only be resolved once later records have been read.
    s.u8(0x09).i32(5);
    s.u8(0x09).i32(5);
    s.u8(0x0F).i32(5).i32(2).u8(0x08).i32(10).i32(20);
    s.end();
    auto g = readGraph(s.bytes);
    ASSERT_TRUE(g) << g.error().describe();
    const ClassObject* root = g->classAt(g->root);
    ASSERT_TRUE(root);
    // The reference to string 3 is replaced by the text itself, while the two array members stay
    // Refs. Both must carry the same target, so that the sharing is still visible in the graph.
    EXPECT_EQ(std::get<std::string>(root->values[1]), "x");
    EXPECT_EQ(std::get<Ref>(root->values[2]), std::get<Ref>(root->values[3]));
    EXPECT_EQ(*dumpGraph(*g), parse(R"({"class": "O", "members": {"a": "x", "b": "x", "c": [10, 20], "d": [10, 20]}})"));
}

// The array's length of 5 counts slots, not records: one float, a run of three nulls and one
// string fill it with three records. The member run works the same way and covers b and c with one
// record.
TEST(Reader, AcceptsInlineObjectsNullRunsInMembersAndBoxedPrimitives) {
    StreamBuilder s;
    s.start().objectClass(1, 4);
    // a: an inline object array with a boxed float, a null run of 3 and a string
    s.u8(0x10).i32(3).i32(5).u8(0x08).u8(0x0B).f32(1.5f).u8(0x0D).u8(3).u8(0x06).i32(4).str("s");
    // b, c: one null run over two members; d: a library defined just before an inline class
    s.u8(0x0D).u8(2);
    // The library record fills no member slot. Library 7 is defined, then class 6 "N" follows as
    // the value of d, with one Boolean member v, and names library 7 before its value byte 1.
    s.u8(0x0C).i32(7).str("M").u8(0x05).i32(6).str("N").i32(1).str("v").u8(0x00).u8(0x01).i32(7).u8(1);
    s.end();
    EXPECT_EQ(dumpOf(s.bytes), parse(R"({"class": "O", "members": {"a": [1.5, null, null, null, "s"],
        "b": null, "c": null, "d": {"class": "N", "members": {"v": true}}}})"));
}

TEST(Reader, ReadsJaggedAndRectangularArrays) {
    StreamBuilder s;
    s.start().objectClass(1, 2);
    s.u8(0x09).i32(3).u8(0x09).i32(4);
    // int[][] with two rows, one of them null; then int[2,2,2]
    s.u8(0x07).i32(3).u8(0x01).i32(1).i32(2).u8(0x07).u8(0x08).u8(0x09).i32(5).u8(0x0A);
    // Rank 3 with lengths 2, 2, 2, then the eight ints without records of their own. The last
    // index runs fastest, so value 5 lands at [1][0][1].
    s.u8(0x07).i32(4).u8(0x02).i32(3).i32(2).i32(2).i32(2).u8(0x00).u8(0x08);
    for (int i = 0; i < 8; ++i) s.i32(i);
    // The only row that isn't null, defined after the outer array has referred to it.
    s.u8(0x0F).i32(5).i32(1).u8(0x08).i32(9);
    s.end();
    EXPECT_EQ(dumpOf(s.bytes), parse(R"({"class": "O", "members": {"a": [[9], null],
        "b": [[[0, 1], [2, 3]], [[4, 5], [6, 7]]]}})"));
}

TEST(Reader, RefusesEmptyArraysWhoseRowsAloneOutgrowTheInput) {
    // Zero elements in all, but a reader would still build 2^40 rows (or, multiplied without
    // care, the lengths' product wraps to nothing at all).
    const std::vector<std::vector<std::int32_t>> shapes{{1 << 20, 1 << 20, 0, 5},
                                                       {1 << 20, 1 << 20, 1 << 20, 1 << 20, 0}};
    // The first shape has 2^20 * 2^20 = 2^40 rows before its zero length. The second multiplies to
    // 2^80 without the final zero, which is 0 modulo 2^64, so a wrapped product would look
    // harmless.
    for (const auto& lengths : shapes) {
        StreamBuilder s;
        s.start().objectClass(1, 1).u8(0x09).i32(3);
        s.u8(0x07).i32(3).u8(0x02).i32(static_cast<std::int32_t>(lengths.size()));
        for (auto len : lengths) s.i32(len);
        // No element data is needed for zero elements, so the stream is complete and the refusal
        // can't come from running out of bytes.
        s.u8(0x00).u8(0x08).end();
        auto g = readGraph(s.bytes);
        ASSERT_FALSE(g);
        EXPECT_NE(g.error().message.find("more rows"), std::string::npos) << g.error().describe();
    }
}

TEST(Reader, ReplacesInvalidUtf8AsDotNetDoes) {
    StreamBuilder s;
    // The length prefix 4 counts bytes. 0xFF can't start a UTF-8 sequence, and 0xC5 needs a
    // continuation byte, which 'b' is not. Each becomes one U+FFFD and 'b' is kept.
    s.start().objectClass(1, 1).u8(0x06).i32(3).u8(4).u8s({'a', 0xFF, 0xC5, 'b'}).end();
    // The literal is split before b because a hex escape takes every hex digit that follows, and b
    // is one.
    EXPECT_EQ(dumpOf(s.bytes), parse("{\"class\": \"O\", \"members\": {\"a\": \"a\xEF\xBF\xBD\xEF\xBF\xBD" "b\"}}"));
}

TEST(Reader, RefusesAStringSharedFarBeyondTheSizeOfTheData) {
    // Builds an array whose first slot defines string 3 and whose other slots refer to it. Each
    // reference costs 5 bytes in the stream, however long the string is.
    auto shared = [](std::size_t length, int references) {
        StreamBuilder s;
        s.start().objectClass(1, 1).u8(0x10).i32(5).i32(references + 1).u8(0x06).i32(3).str(std::string(length, 'x'));
        for (int i = 0; i < references; ++i) s.u8(0x09).i32(3);
        return s.end().bytes;
    };
    // Moderate sharing must still pass: 100 references to 100 characters come to about 10 kB of
    // text.
    EXPECT_TRUE(readGraph(shared(100, 100)));
    auto r = readGraph(shared(10'000, 20'000));  // 110 kB that would copy 200 MB
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().message.find("strings shared through references expand far beyond"), std::string::npos)
        << r.error().message;
}

// One malformed stream with the error expected for it. The what text also becomes the test's name,
// so it must stay unique after its punctuation and spaces are replaced.
struct BadStream {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::string message;  // part of the error message
    // Expected position of the error in bytes. Zero means that the position is not compared.
    std::size_t offset;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const BadStream& c, std::ostream* os) { *os << c.what; }

// Builds arrays of one element, each holding the next inline, with a null in the innermost. No
// references are involved, so the nesting is in the records themselves.
std::vector<std::uint8_t> nested(int depth) {
    StreamBuilder s;
    s.start().objectClass(1, 1);
    for (int i = 0; i < depth; ++i) s.u8(0x10).i32(10 + i).i32(1);
    s.u8(0x0A);
    return s.end().bytes;
}

std::vector<BadStream> badStreams() {
    std::vector<BadStream> out;
    // Each case extends its own copy of hdr, so the cases don't affect each other and body stays
    // valid for all of them.
    auto add = [&](const char* what, StreamBuilder s, std::string message, std::size_t offset) {
        out.push_back({what, std::move(s.bytes), std::move(message), offset});
    };
    StreamBuilder hdr;
    hdr.start();
    const std::size_t body = hdr.size();  // where the first object record starts

    add("empty", StreamBuilder(), "empty input", 0);
    add("no header", StreamBuilder().u8(0x0C).i32(2).str("L"), "does not start with a header", 0);
    add("version", StreamBuilder().u8(0).i32(1).i32(-1).i32(2).i32(0).end(), "unsupported format version 2.0", 0);
    // The class record takes 19 bytes and its int 4, so body + 23 is the end of the data, where
    // the next record should begin.
    add("no end record", StreamBuilder(hdr).intClass(1, 1).i32(5), "unexpected end of data", body + 23);
    add("unknown record", StreamBuilder(hdr).u8(0x55).end(), "unknown (0x55)", body);
    add("untyped class", StreamBuilder(hdr).u8(0x03).i32(1).str("C").i32(0).end(), "not supported", body);
    add("value outside object", StreamBuilder(hdr).u8(0x09).i32(1).end(), "outside an object", body);
    // The bytes FF FF 03 encode a length of 65535. The error points at the length prefix: 18 bytes
    // of class record, then the string's type byte and 4-byte id.
    add("string too long", StreamBuilder(hdr).objectClass(1, 1).u8(0x06).i32(3).u8s({0xFF, 0xFF, 0x03}).end(),
        "runs past the end", body + 23);
    // The fifth byte supplies bits from 28 upwards, so only its low three bits fit in 31. 0x7F
    // sets more than those.
    add("length varint too wide", StreamBuilder(hdr).objectClass(1, 1).u8(0x06).i32(3).u8s({0xFF, 0xFF, 0xFF, 0xFF, 0x7F}).end(),
        "does not fit 31 bits", body + 23);
    add("negative array length", StreamBuilder(hdr).u8(0x0F).i32(1).i32(-1).u8(0x08).end(), "negative array length -1", body + 5);
    add("array past the end", StreamBuilder(hdr).u8(0x0F).i32(1).i32(0x7FFFFFFF).u8(0x08).i32(1).end(), "runs past the end", body);
    add("bad primitive type", StreamBuilder(hdr).u8(0x0F).i32(1).i32(1).u8(0x04).end(), "unknown primitive type 4", body + 9);
    add("null run too long", StreamBuilder(hdr).u8(0x11).i32(1).i32(3).u8(0x0D).u8(5).end(), "null run of 5 is longer", body + 9);
    add("empty null run", StreamBuilder(hdr).u8(0x11).i32(1).i32(3).u8(0x0D).u8(0).end(), "empty null run", body + 9);
    // The run is exactly as long as the array, so the check for an overlong run doesn't apply.
    // What is refused is the size claimed by so few bytes.
    add("huge null run", StreamBuilder(hdr).u8(0x11).i32(1).i32(0x7FFFFFFF).u8(0x0E).i32(0x7FFFFFFF).end(),
        "more elements than the input can justify", body + 9);
    add("many empty rows", StreamBuilder(hdr).u8(0x07).i32(1).u8(0x02).i32(2).i32(0x7FFFFFFF).i32(0).u8(0x00).u8(0x08).end(),
        "more rows than the input can justify", body);
    // The reference is reported at its own record, 18 bytes after body, although its target can
    // only be known to be absent once the stream has been read.
    add("unknown reference", StreamBuilder(hdr).objectClass(1, 1).u8(0x09).i32(42).end(), "object 42, which is not in the stream",
        body + 18);
    add("duplicate id", StreamBuilder(hdr).intClass(1, 1).i32(0).u8(0x0F).i32(1).i32(0).u8(0x08).end(), "id 1 is used twice",
        body + 23);
    add("unknown class metadata", StreamBuilder(hdr).u8(0x01).i32(1).i32(9).end(), "class metadata 9 is not defined", body);
    add("unknown library", StreamBuilder().start().u8(0x05).i32(1).str("C").i32(0).i32(3).end(), "unknown library id 3", body);
    // Root errors point at offset 1, where the root id follows the header's type byte.
    add("missing root", StreamBuilder().start(7).intClass(1, 1).i32(0).end(), "root object 7 is not in the stream", 1);
    add("string root", StreamBuilder().start(3).u8(0x06).i32(3).str("s").end(), "root object is a string", 1);
    // The four bytes are one valid UTF-8 character above U+FFFF, which would need two UTF-16 units
    // and so can't be a single char. The data starts after 1 + 4 + 4 + 1 bytes.
    add("wide char", StreamBuilder(hdr).u8(0x0F).i32(1).i32(1).u8(0x03).u8s({0xF0, 0x9F, 0x98, 0x80}).end(), "outside 16 bits",
        body + 10);
    out.push_back({"deep nesting", nested(100), "nested too deeply", 0});
    return out;
}

class BadStreamTest : public testing::TestWithParam<BadStream> {};

TEST_P(BadStreamTest, IsRefusedWithWhatAndWhere) {
    const BadStream& c = GetParam();
    auto r = readGraph(c.bytes);
    ASSERT_FALSE(r) << c.what;
    EXPECT_NE(r.error().message.find(c.message), std::string::npos) << r.error().describe();
    if (c.offset) {
        EXPECT_EQ(r.error().offset, c.offset) << r.error().describe();
    }
}

// GoogleTest allows only letters, digits and underscores in these names, so "string too long"
// becomes string_too_long. The cast is needed because isalnum is undefined for negative char
// values.
INSTANTIATE_TEST_SUITE_P(Cases, BadStreamTest, testing::ValuesIn(badStreams()), [](const auto& p) {
    std::string n = p.param.what;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

// Together with the "deep nesting" case this brackets the limit: 60 nested arrays pass and 100
// don't.
TEST(Reader, AcceptsNestingUpToItsLimit) { EXPECT_TRUE(readGraph(nested(60))); }

TEST(Dump, RefusesCyclesAndRunawaySharing) {
    StreamBuilder cycle;
    // Object 1's only member refers to object 1. The reader accepts that, since a reference is
    // only an id in the graph; the dump has to follow it and must stop.
    cycle.start().objectClass(1, 1).u8(0x09).i32(1).end();
    auto g = readGraph(cycle.bytes);
    ASSERT_TRUE(g);
    auto v = dumpGraph(*g);
    ASSERT_FALSE(v);
    EXPECT_NE(v.error().message.find("refers back to itself"), std::string::npos);

    // 40 object arrays, each holding the next one twice: 2^40 leaves when printed.
    StreamBuilder chain;
    chain.start().objectClass(1, 1).u8(0x09).i32(10);
    // Array 10 + i refers twice to array 11 + i, so the last one, 49, needs array 50, the empty
    // one added below. Each link costs 19 bytes and doubles the output.
    for (int i = 0; i < 40; ++i) chain.u8(0x10).i32(10 + i).i32(2).u8(0x09).i32(11 + i).u8(0x09).i32(11 + i);
    chain.u8(0x10).i32(50).i32(0).end();
    g = readGraph(chain.bytes);
    ASSERT_TRUE(g) << g.error().describe();
    v = dumpGraph(*g);
    ASSERT_FALSE(v);
    EXPECT_NE(v.error().message.find("expand"), std::string::npos);
}

TEST(Dump, PrintsListsUpToTheirSize) {
    // A list with capacity 4, _size 2 and stale values behind the count.
    StreamBuilder s;
    s.start().u8(0x04).i32(1).str("System.Collections.Generic.List`1[[System.Int32]]").i32(3);
    // The members are a primitive array and two primitives, all of Int32 (8). The values follow in
    // that order: a reference to array 3, _size 2 and _version 77.
    s.str("_items").str("_size").str("_version").u8s({0x07, 0x00, 0x00}).u8s({0x08, 0x08, 0x08});
    s.u8(0x09).i32(3).i32(2).i32(77);
    s.u8(0x0F).i32(3).i32(4).u8(0x08).i32(1).i32(2).i32(3).i32(4).end();
    auto g = readGraph(s.bytes);
    ASSERT_TRUE(g) << g.error().describe();
    EXPECT_EQ(*dumpGraph(*g), parse("[1, 2]"));
}

}  // namespace
}  // namespace fab::nrbf
