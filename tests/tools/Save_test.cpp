// fabrykant-save: dump, check and write as engineers and the interop tests use them.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "nrbf/RecordCodec.h"
#include "support/Process.h"
#include "support/SaveSamples.h"
#include "support/TempDir.h"

namespace fab::test {
namespace {

// A .dat and the .json with the same stem under this folder describe the same record; the dump and
// write tests compare one against the other.
const std::filesystem::path kSamples = FABRYKANT_SAMPLES_DIR;

// Only the tool's path is quoted here. The arguments go to the shell as they stand, so "check a b"
// splits into three words, and a caller passing a path must wrap it in quoted().
std::string save(const std::string& args) { return shellQuote(toolPath("fabrykant-save")) + " " + args; }
std::string quoted(const std::filesystem::path& p) { return shellQuote(p.string()); }

// The temporary stream closes at the end of the statement, so the bytes are on disk before a tool
// is started on them. Binary mode keeps newline bytes from being translated on platforms that do
// so.
void writeFile(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(FabrykantSave, DumpPrintsOneJsonObjectPerFile) {
    auto fak = kSamples / "natural/fak.dat", kur = kSamples / "canonical/variants/kur_edge.dat";
    auto r = runProcess(save("dump " + quoted(fak) + " " + quoted(kur)));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The first newline is taken as the boundary between the two objects, so each dump must stay
    // on one line. Without the assertion below, nl + 1 would wrap from npos to 0 and the second
    // parse would get the whole output again.
    auto nl = r.out.find('\n');
    ASSERT_NE(nl, std::string::npos);
    ASSERT_EQ(r.out.back(), '\n');
    auto first = parseJson(r.out.substr(0, nl)), second = parseJson(r.out.substr(nl + 1));
    ASSERT_TRUE(first && second) << r.out;
    EXPECT_FALSE(dumpDifference(readJson(kSamples / "natural/fak.json"), *first));
    EXPECT_FALSE(dumpDifference(readJson(kSamples / "canonical/variants/kur_edge.json"), *second));
}

TEST(FabrykantSave, DumpReportsUnreadableFilesAndGoesOn) {
    TempDir dir;
    auto bytes = readBytes(kSamples / "canonical/cas.dat");
    // The string reported at offset 22 claims 64 bytes and so reaches at least offset 86, well
    // past the 50 bytes kept.
    bytes.resize(50);
    writeFile(dir.path() / "cut.dat", bytes);
    auto r = runProcess(save("dump " + quoted(dir.path() / "cut.dat") + " " + quoted(dir.path() / "none.dat") + " " +
                             quoted(kSamples / "canonical/en.dat")));
    // One bad file is enough for exit code 1. The readable file comes last, so its value on stdout
    // shows that both failures before it were passed over.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("cut.dat: damaged: string of 64 bytes runs past the end of the data at offset 22"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("none.dat: no such file"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("\"s_zuzycie\": 37.25"), std::string::npos) << r.out;
}

TEST(FabrykantSave, CheckReportsEveryFileOfADataDirectory) {
    TempDir dir;
    // daneComp is left out on purpose: a missing file is listed as such, yet the exit code stays
    // 0.
    for (const char* f : {"daneGry", "podst", "danePiece", "cas", "upg", "upgOpt", "fak", "kur", "en", "st"})
        std::filesystem::copy_file(kSamples / "canonical" / (std::string(f) + ".dat"), dir.path() / (std::string(f) + ".dat"));
    auto r = runProcess(save("check " + quoted(dir.path())));
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    // The leading slash pins the whole file name; without it "st.dat" would also match the line
    // for podst.dat.
    EXPECT_NE(r.out.find("/kur.dat: ok\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("/daneComp.dat: missing\n"), std::string::npos) << r.out;

    auto bytes = readBytes(kSamples / "canonical/fak.dat");
    bytes.resize(bytes.size() - 1);
    writeFile(dir.path() / "fak.dat", bytes);
    // A whole, decodable record of the wrong class, so the refusal comes from the root type and
    // not from broken bytes. copy_file fails on an existing target unless told to overwrite.
    std::filesystem::copy_file(kSamples / "canonical/cas.dat", dir.path() / "st.dat", std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(dir.path() / "en.dat");
    r = runProcess(save("check " + quoted(dir.path())));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("/fak.dat: damaged: unexpected end of data"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("/st.dat: damaged: the root object is a daneCash, expected statsData"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("/en.dat: missing\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("/cas.dat: ok\n"), std::string::npos) << r.out;
    // check only reports: the damaged file stays where it is.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "fak.dat"));

    // A readable record holding what the game never writes is damaged for the game too.
    writeFile(dir.path() / "cas.dat", nrbf::encode(daneCash{std::numeric_limits<float>::quiet_NaN()}));
    // fak.dat and st.dat are still damaged from the step before, so the exit code would be 1
    // anyway; only the message shows that the NaN was noticed.
    r = runProcess(save("check " + quoted(dir.path())));
    EXPECT_NE(r.out.find("/cas.dat: damaged: s_kasa is NaN, not a finite number\n"), std::string::npos) << r.out;
}

TEST(FabrykantSave, ReadsTheMinesFileTheGameWrites) {
    TempDir dir;
    const std::string sim = shellQuote(toolPath("fabrykant-sim")) + " --data-dir " + quoted(dir.path());
    auto played = runProcess(sim, "tap surowceMarketScript.tabela[1]\ntap surowceMarketScript.buildMineB\n");
    ASSERT_EQ(played.exitCode, 0) << played.err;
    auto r = runProcess(save("dump " + quoted(dir.path() / "mine.dat")));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find(R"("class": "daneMine")"), std::string::npos) << r.out;
    // The mine was built with entry 1 selected, so only index 1 has level 1 and is active between
    // its neighbours. The patterns stop after three entries and leave the array's length open.
    EXPECT_NE(r.out.find(R"("s_mineLevel": [0, 1, 0)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(R"("s_mineAct": [false, true, false)"), std::string::npos) << r.out;
    r = runProcess(save("check " + quoted(dir.path())));
    EXPECT_NE(r.out.find("/mine.dat: ok\n"), std::string::npos) << r.out;
}

TEST(FabrykantSave, WriteEncodesADumpCanonically) {
    TempDir dir;
    auto out = dir.path() / "fak.dat";
    auto r = runProcess(save("write " + quoted(kSamples / "canonical/variants/fak_edge.json") + " " + quoted(out)));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Compared byte for byte: an equivalent record encoded differently would fail.
    EXPECT_EQ(readBytes(out), readBytes(kSamples / "canonical/variants/fak_edge.dat"));

    // Valid JSON with a boolean where a float belongs, so it gets past the parser and fails on the
    // member's type.
    std::ofstream(dir.path() / "bad.json") << R"({"class": "energyData", "members": {"s_zuzycie": true}})";
    r = runProcess(save("write " + quoted(dir.path() / "bad.json") + " " + quoted(dir.path() / "x.dat")));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("energyData.s_zuzycie: expected a float"), std::string::npos) << r.err;
    std::ofstream(dir.path() / "text.json") << "{not json";
    EXPECT_EQ(runProcess(save("write " + quoted(dir.path() / "text.json") + " " + quoted(dir.path() / "x.dat"))).exitCode, 1);
    EXPECT_EQ(runProcess(save("write " + quoted(kSamples / "canonical/en.json") + " " + quoted(dir.path() / "no/such/dir.dat"))).exitCode, 1);
    // Both rejected inputs above named x.dat as their target, so this one check covers them: a
    // failed write leaves no output file.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.dat"));
}

TEST(FabrykantSave, WrongUsageExitsWithTwo) {
    // In turn: no command, an unknown one, and known ones with too few or too many arguments.
    for (const char* args : {"", "frobnicate", "dump", "check", "check a b", "write one.json"}) {
        auto r = runProcess(save(args));
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_NE(r.err.find("usage: fabrykant-save"), std::string::npos) << args;
    }
    // A directory that does not exist counts as wrong usage, 2, unlike damaged files inside an
    // existing one, 1.
    EXPECT_EQ(runProcess(save("check /nonexistent/dir")).exitCode, 2);
}

// A played game exported and imported into a new folder by the tool: the same save files; a
// damaged export is refused with its reason and leaves the folder as it was.
TEST(FabrykantSave, ExportAndImportCarryAWholeGame) {
    TempDir from, to;
    const std::string sim = shellQuote(toolPath("fabrykant-sim")) + " --seed 4 --data-dir " + quoted(from.path());
    ASSERT_EQ(runProcess(sim, "tap startPanelScript.newGameB\ncall surowceMarketScript.kupujTow 1\nwait 20\n").exitCode, 0);
    // The archive lies beside "nowa", not in it, and the test never creates that folder: the
    // import has to.
    const auto archive = to.path() / "gra.fabrykant";
    auto r = runProcess(save("export " + quoted(from.path()) + " " + quoted(archive)));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    r = runProcess(save("import " + quoted(archive) + " " + quoted(to.path() / "nowa")));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const char* f : {"cas.dat", "st.dat", "podst.dat", "kur.dat", "fak.dat"})
        EXPECT_EQ(readBytes(to.path() / "nowa" / f), readBytes(from.path() / f)) << f;

    auto bytes = readBytes(archive);
    // Flipping one bit keeps the length, so the damage must be found in the content and not by
    // running out of data.
    bytes[bytes.size() / 3] ^= 1;
    writeFile(archive, bytes);
    const auto cash = readBytes(to.path() / "nowa" / "cas.dat");
    r = runProcess(save("import " + quoted(archive) + " " + quoted(to.path() / "nowa")));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("refused: the export is damaged"), std::string::npos) << r.err;
    EXPECT_EQ(readBytes(to.path() / "nowa" / "cas.dat"), cash);
    // An archive that does not exist is a failed import, 1; the export below lacks its target
    // argument and is wrong usage, 2.
    EXPECT_EQ(runProcess(save("import " + quoted(to.path() / "none") + " " + quoted(to.path()))).exitCode, 1);
    EXPECT_EQ(runProcess(save("export " + quoted(from.path()))).exitCode, 2);
}

}  // namespace
}  // namespace fab::test
