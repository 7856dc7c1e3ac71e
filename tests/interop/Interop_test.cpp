// The save-file codec against the runtime's BinaryFormatter: files our writer makes must read in
// BinaryFormatter with the declared member types and be byte-identical to what it writes for the
// same values, and files BinaryFormatter writes must read in our reader as the values it holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "DumpCompare.h"
#include "nrbf/SaveRecords.h"
#include "support/TempDir.h"

namespace fab::test {
namespace {

namespace fs = std::filesystem;

const fs::path kSamples = FABRYKANT_SAMPLES_DIR;
// Written over a longer graph without truncating: the file is the new graph plus stale bytes.
constexpr const char* kStaleSample = "fak_stale";
// Generated sets: a fixed seed keeps CI repeatable; FABRYKANT_INTEROP_SEED adds one more.
constexpr int kSeeds[] = {1, 2};

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<fs::path> filesIn(const fs::path& dir, const std::string& ext) {
    std::vector<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (e.is_regular_file() && e.path().extension() == ext) out.push_back(e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

fs::path withExtension(fs::path p, const char* ext) { return p.replace_extension(ext); }

std::string firstDifference(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) +
           ", first difference at offset " + std::to_string(i);
}

class Interop : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        scratch_ = new TempDir();
        if (std::string(FABRYKANT_INTEROP_MISSING).size() > 0) {
            skip_ = std::string(FABRYKANT_INTEROP_MISSING) +
                    ": the BinaryFormatter interop tests are skipped (install mono-mcs and mono-runtime, "
                    "see scripts/lib/deps.sh, and configure again)";
        }
    }

    static void TearDownTestSuite() {
        delete scratch_;
        scratch_ = nullptr;
        generated_.clear();
        genError_.clear();
    }

    void SetUp() override {
        if (!skip_.empty()) GTEST_SKIP() << skip_;
    }

    // The files BinaryFormatter generated, made on first use (ctest runs each test alone).
    static const std::vector<fs::path>& generated() {
        if (!generated_.empty() || !genError_.empty()) return generated_;
        std::vector<int> seeds(std::begin(kSeeds), std::end(kSeeds));
        if (const char* extra = std::getenv("FABRYKANT_INTEROP_SEED")) seeds.push_back(std::atoi(extra));
        for (int seed : seeds) {
            const fs::path dir = scratch_->path() / ("gen-" + std::to_string(seed));
            ChildResult r = mono({"gen", dir.string(), std::to_string(seed)});
            if (r.exitCode != 0) {
                genError_ = "gen " + std::to_string(seed) + ": " + r.describe();
                generated_.clear();
                break;
            }
            for (auto& f : filesIn(dir, ".dat")) generated_.push_back(f);
        }
        EXPECT_TRUE(genError_.empty()) << genError_;
        return generated_;
    }

    static ChildResult mono(std::vector<std::string> args) {
        args.insert(args.begin(), {FABRYKANT_MONO, FABRYKANT_INTEROP_EXE});
        return ChildProcess::run(args, scratch_->path());
    }

    static ChildResult saveTool(std::vector<std::string> args) {
        args.insert(args.begin(), FABRYKANT_SAVE_TOOL);
        return ChildProcess::run(args, scratch_->path());
    }

    static bool haveSaveTool() { return std::string(FABRYKANT_SAVE_TOOL).size() > 0; }

    // Runs a dump of many files in one process and returns one dump text per file.
    static std::vector<std::string> dumpAll(bool ours, std::vector<std::string> args,
                                            const std::vector<fs::path>& files) {
        for (const auto& f : files) args.push_back(f.string());
        ChildResult r = ours ? saveTool(args) : mono(args);
        auto parts = DumpCompare::split(r.out);
        std::vector<std::string> out;
        if (r.exitCode == 0 && parts && parts->size() == files.size()) {
            for (auto p : *parts) out.emplace_back(p);
            return out;
        }
        // Some file failed: one process per file tells which.
        for (const auto& f : files) {
            std::vector<std::string> one(args.begin(), args.end() - static_cast<std::ptrdiff_t>(files.size()));
            one.push_back(f.string());
            ChildResult s = ours ? saveTool(one) : mono(one);
            out.push_back(s.exitCode == 0 ? s.out : "");
            EXPECT_EQ(s.exitCode, 0) << f << ": " << s.describe();
        }
        return out;
    }

    // BinaryFormatter's dump of the files is, to the byte, their .json files one after another.
    static void expectDumpsAsText(const std::vector<fs::path>& files) {
        std::vector<std::string> args{"dump"};
        std::string expected;
        for (const auto& f : files) {
            args.push_back(f.string());
            expected += readText(withExtension(f, ".json"));
        }
        ChildResult r = mono(args);
        EXPECT_EQ(r.exitCode, 0) << r.describe();
        if (r.out == expected) return;
        const auto got = DumpCompare::split(r.out);
        const auto want = DumpCompare::split(expected);
        ASSERT_TRUE(got && want && got->size() == want->size()) << "the dump holds another number of files";
        for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ((*got)[i], (*want)[i]) << files[i];
    }

    static std::vector<fs::path> generatedJson() {
        std::vector<fs::path> out;
        for (const auto& f : generated()) out.push_back(withExtension(f, ".json"));
        return out;
    }

    static inline TempDir* scratch_ = nullptr;
    static inline std::string skip_;
    static inline std::string genError_;
    static inline std::vector<fs::path> generated_;
};

// The harness itself: its record classes read every sample file as the sample's .json says,
// and its canonical graphs serialize to the canonical samples byte for byte.
TEST_F(Interop, HarnessReadsAndWritesTheSamplesExactly) {
    const auto files = filesIn(kSamples, ".dat");
    ASSERT_GE(files.size(), 45u);
    expectDumpsAsText(files);

    std::vector<std::string> args{"write"};
    const auto canonical = filesIn(kSamples / "canonical", ".json");
    for (std::size_t i = 0; i < canonical.size(); ++i) {
        args.push_back(canonical[i].string());
        args.push_back((scratch_->path() / ("harness-" + std::to_string(i) + ".dat")).string());
    }
    ChildResult w = mono(args);
    ASSERT_EQ(w.exitCode, 0) << w.describe();
    for (std::size_t i = 0; i < canonical.size(); ++i) {
        const std::string mine = readText(scratch_->path() / ("harness-" + std::to_string(i) + ".dat"));
        std::string sample = readText(withExtension(canonical[i], ".dat"));
        if (canonical[i].stem() == kStaleSample && sample.size() > mine.size()) sample.resize(mine.size());
        EXPECT_TRUE(mine == sample) << canonical[i] << ": " << firstDifference(mine, sample);
    }
}

// The generated files hold what their .json says, as BinaryFormatter itself reads them back.
TEST_F(Interop, GeneratedFilesMatchTheirJsonInBinaryFormatter) {
    ASSERT_FALSE(generated().empty());
    expectDumpsAsText(generated());
}

// Every record with a file of its own is declared for BinaryFormatter too and generated, so a new
// record cannot go unchecked against it: the generator writes it as "NNN_<file>.dat" whose .json
// names the record's class.
TEST_F(Interop, EverySaveRecordIsGeneratedByBinaryFormatter) {
    ASSERT_FALSE(generated().empty());
    for (const SaveFileEntry& e : kSaveFiles) {
        const std::string stem(e.file.substr(1, e.file.rfind('.') - 1));
        const std::string header = "{\"class\": \"" + std::string(e.recordClass) + "\"";
        const bool found = std::any_of(generated().begin(), generated().end(), [&](const fs::path& f) {
            const std::string name = f.stem().string();
            return name.size() > 4 && name.substr(4) == stem &&
                   readText(withExtension(f, ".json")).starts_with(header);
        });
        EXPECT_TRUE(found) << e.recordClass << " (" << e.file << ") has no declaration and no case in "
                           << "tests/interop/mono (Records.cs, Generator.cs)";
    }
}

// BinaryFormatter accepts a member of the wrong primitive type or name without complaint; the
// harness's own check of the stream's class records must refuse both.
TEST_F(Interop, HarnessRefusesMistypedOrRenamedMembers) {
    const std::string cas = readText(kSamples / "canonical" / "cas.dat");
    const std::size_t types = cas.find("s_iTot") + 6;  // the nine member type bytes follow
    ASSERT_EQ(cas.substr(types, 9), std::string(9, '\0'));
    ASSERT_EQ(cas[types + 9], '\x0b');

    struct Case {
        const char* name;
        std::size_t at;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"int for the first float", types + 9, "\x08", "member 0 's_kasa': type primitive 8, declared primitive 11"},
        {"int for float", types + 10, "\x08", "member 1 's_cRawB': type primitive 8, declared primitive 11"},
        {"renamed", cas.find("s_cUnl"), "s_cUnX", "expected the name 's_cUnl'"},
    };
    std::vector<fs::path> files;
    for (const auto& c : cases) {
        std::string bad = cas;
        bad.replace(c.at, c.bytes.size(), c.bytes);
        files.push_back(scratch_->path() / (std::string("bad-") + std::to_string(files.size()) + ".dat"));
        std::ofstream(files.back(), std::ios::binary) << bad;
    }
    std::vector<std::string> args{"dump"};
    for (const auto& f : files) args.push_back(f.string());
    ChildResult r = mono(args);
    EXPECT_EQ(r.exitCode, 1);
    for (const auto& c : cases) EXPECT_NE(r.err.find(c.message), std::string::npos) << c.name << ": " << r.err;
}

// Our writer -> BinaryFormatter, for every canonical sample's values and every generated set.
TEST_F(Interop, OurWriterMatchesBinaryFormatter) {
    ASSERT_TRUE(haveSaveTool()) << "fabrykant-save is not part of this build";
    std::vector<fs::path> inputs = filesIn(kSamples / "canonical", ".json");
    for (const auto& j : generatedJson()) inputs.push_back(j);

    std::vector<fs::path> ours;
    std::vector<std::vector<std::string>> writes;
    std::vector<std::string> monoArgs{"write"};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        ours.push_back(scratch_->path() / ("ours-" + std::to_string(i) + ".dat"));
        writes.push_back({FABRYKANT_SAVE_TOOL, "write", inputs[i].string(), ours.back().string()});
        monoArgs.push_back(inputs[i].string());
        monoArgs.push_back((scratch_->path() / ("theirs-" + std::to_string(i) + ".dat")).string());
    }
    const auto results = ChildProcess::runAll(writes, scratch_->path());
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        EXPECT_EQ(results[i].exitCode, 0) << inputs[i] << ": " << results[i].describe();
    }
    ChildResult w = mono(monoArgs);
    ASSERT_EQ(w.exitCode, 0) << w.describe();

    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::string mine = readText(ours[i]);
        const std::string theirs = readText(scratch_->path() / ("theirs-" + std::to_string(i) + ".dat"));
        EXPECT_TRUE(mine == theirs) << inputs[i] << ": ours and BinaryFormatter's differ, "
                                    << firstDifference(mine, theirs);
    }

    // BinaryFormatter reads our files with the declared member types, and finds them canonical.
    const auto dumps = dumpAll(false, {"dump", "--canonical"}, ours);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (dumps[i].empty()) continue;  // reported by dumpAll
        const Value expected = DumpCompare::parse(readText(inputs[i]), inputs[i].string());
        const Value actual = DumpCompare::parse(dumps[i], "BinaryFormatter's dump of " + ours[i].string());
        if (auto d = DumpCompare::difference(expected, actual)) ADD_FAILURE() << inputs[i] << ": " << *d;
    }
}

// BinaryFormatter -> our reader: the samples (canonical and natural) and every generated file.
TEST_F(Interop, OurReaderReadsBinaryFormatterFiles) {
    ASSERT_TRUE(haveSaveTool()) << "fabrykant-save is not part of this build";
    std::vector<fs::path> files = filesIn(kSamples, ".dat");
    for (const auto& f : generated()) files.push_back(f);
    const auto dumps = dumpAll(true, {"dump"}, files);
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (dumps[i].empty()) continue;  // reported by dumpAll
        const Value expected = DumpCompare::parse(readText(withExtension(files[i], ".json")), files[i].string());
        const Value actual = DumpCompare::parse(dumps[i], "fabrykant-save's dump of " + files[i].string());
        if (auto d = DumpCompare::difference(expected, actual)) ADD_FAILURE() << files[i] << ": " << *d;
    }
}

}  // namespace
}  // namespace fab::test
