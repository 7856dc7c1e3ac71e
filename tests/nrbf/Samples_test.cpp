// Every sample save file: the reader loads it to its .json, the writer reproduces the canonical
// ones byte for byte, and no truncated copy is accepted.
#include <gtest/gtest.h>

#include "nrbf/Dump.h"
#include "nrbf/Reader.h"
#include "nrbf/RecordCodec.h"
#include "nrbf/Writer.h"
#include "support/SaveSamples.h"

namespace fab::nrbf {
namespace {

using test::SaveSample;

std::string hexAround(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (std::size_t i = at; i < std::min(bytes.size(), at + 16); ++i) {
        s += digits[bytes[i] >> 4];
        s += digits[bytes[i] & 15];
        s += ' ';
    }
    return s;
}

std::size_t firstDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return i;
}

class SampleTest : public testing::TestWithParam<SaveSample> {};
class CanonicalSampleTest : public testing::TestWithParam<SaveSample> {};

TEST_P(SampleTest, ReadsToItsJson) {
    const SaveSample& s = GetParam();
    auto bytes = test::readBytes(s.dat);
    auto graph = readGraph(bytes);
    ASSERT_TRUE(graph) << graph.error().describe();
    auto dump = dumpGraph(*graph);
    ASSERT_TRUE(dump) << dump.error().describe();
    Value expected = test::readJson(s.json);
    auto d = test::dumpDifference(expected, *dump);
    EXPECT_FALSE(d) << *d;
}

TEST_P(SampleTest, DecodesToTheTypedRecordOfItsJson) {
    const SaveSample& s = GetParam();
    Value expected = test::readJson(s.json);
    auto record = anyFromValue(expected);
    ASSERT_TRUE(record) << record.error().message;
    std::string cls = expected.find("class")->asString();
    auto decoded = decodeAs(cls, test::readBytes(s.dat));
    ASSERT_TRUE(decoded) << decoded.error().describe();
    // Compare through the dump so that NaN equals NaN and -0 differs from 0.
    auto d = test::dumpDifference(toValueAny(*record), toValueAny(*decoded));
    EXPECT_FALSE(d) << *d;
    EXPECT_FALSE(test::dumpDifference(expected, toValueAny(*decoded)));
}

TEST_P(CanonicalSampleTest, IsWrittenByteForByte) {
    const SaveSample& s = GetParam();
    auto expectedBytes = test::readBytes(s.dat);
    // A file rewritten over a longer one keeps the old tail behind its end record.
    auto graph = readGraph(expectedBytes);
    ASSERT_TRUE(graph);
    expectedBytes.resize(graph->endOffset);

    auto record = anyFromValue(test::readJson(s.json));
    ASSERT_TRUE(record) << record.error().message;
    std::vector<std::uint8_t> written;
    encodeAny(*record, written);
    std::size_t at = firstDifference(expectedBytes, written);
    EXPECT_EQ(written.size(), expectedBytes.size());
    EXPECT_EQ(at, expectedBytes.size()) << "first difference at 0x" << std::hex << at << "\nexpected "
                                        << hexAround(expectedBytes, at) << "\nwritten  " << hexAround(written, at);
}

// decode takes a fast path for the canonical layout; the general reader must agree with it, and
// the graph writer with the direct encoder.
TEST_P(SampleTest, GeneralPathsAgreeWithTheFastOnes) {
    const SaveSample& s = GetParam();
    auto bytes = test::readBytes(s.dat);
    Value expected = test::readJson(s.json);
    auto record = anyFromValue(expected);
    ASSERT_TRUE(record);
    std::visit(
        [&](const auto& r) {
            using R = std::decay_t<decltype(r)>;
            auto graph = readGraph(bytes);
            ASSERT_TRUE(graph);
            auto slow = fromGraph<R>(*graph);
            ASSERT_TRUE(slow) << slow.error().describe();
            auto fast = decode<R>(bytes);
            ASSERT_TRUE(fast);
            EXPECT_FALSE(test::dumpDifference(toValue(*slow), toValue(*fast)));
            EXPECT_EQ(writeGraph(toGraph(r)), encode(r));
        },
        *record);
}

TEST_P(SampleTest, EveryTruncatedPrefixIsRejected) {
    const SaveSample& s = GetParam();
    auto bytes = test::readBytes(s.dat);
    auto full = readGraph(bytes);
    ASSERT_TRUE(full);
    std::string cls = test::readJson(s.json).find("class")->asString();
    for (std::size_t n = 0; n < full->endOffset; ++n) {
        auto r = readGraph(std::span(bytes.data(), n));
        ASSERT_FALSE(r) << "a prefix of " << n << " bytes was accepted";
        EXPECT_LE(r.error().offset, n);
        EXPECT_FALSE(r.error().message.empty());
        // The typed path tries the canonical read first; on the large files checking every
        // prefix twice only costs time, so those take every 7th.
        if (full->endOffset < 8192 || n % 7 == 0) {
            auto typed = decodeAs(cls, std::span(bytes.data(), n));
            ASSERT_FALSE(typed) << "a prefix of " << n << " bytes was decoded";
        }
    }
}

std::string sampleName(const testing::TestParamInfo<SaveSample>& p) {
    std::string n = p.param.name;
    for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

std::vector<SaveSample> canonicalSamples() {
    auto all = test::saveSamples();
    std::erase_if(all, [](const auto& s) { return !s.canonical; });
    return all;
}

INSTANTIATE_TEST_SUITE_P(All, SampleTest, testing::ValuesIn(test::saveSamples()), sampleName);
INSTANTIATE_TEST_SUITE_P(All, CanonicalSampleTest, testing::ValuesIn(canonicalSamples()), sampleName);

TEST(Samples, AllArePresent) {
    auto samples = test::saveSamples();
    EXPECT_EQ(std::count_if(samples.begin(), samples.end(), [](auto& s) { return s.canonical; }), 27);
    EXPECT_EQ(std::count_if(samples.begin(), samples.end(), [](auto& s) { return !s.canonical; }), 18);
}

}  // namespace
}  // namespace fab::nrbf
