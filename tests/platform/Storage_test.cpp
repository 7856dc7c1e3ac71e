// The data directory: plain names only, batches through a journal, hostile files and damaged
// copies kept aside, one process per folder.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>

#include "platform/Journal.h"
#include "platform/Storage.h"
#include "support/TempDir.h"

namespace fab {
namespace {

TEST(Storage, AcceptsOnlyPlainNamesInTheDirectory) {
    struct Case {
        const char* name;
        const char* plain;
    };
    for (const Case& c : {Case{"/cas.dat", "cas.dat"}, Case{"/cas.dat.damaged-1", "cas.dat.damaged-1"}, Case{"/..x", "..x"},
                          Case{"cas.dat", ""}, Case{"", ""}, Case{"/", ""}, Case{"/.", ""}, Case{"/..", ""},
                          Case{"/../cas.dat", ""}, Case{"/a/b", ""}, Case{"//cas.dat", ""}, Case{"/a\\b", ""},
                          Case{"/c:x", ""}, Case{"/a\nb", ""}})
        EXPECT_EQ(plainFileName(c.name), c.plain) << c.name;
}

// The behaviours both storages share, run on each.
template <class S>
class StorageTest : public testing::Test {
protected:
    test::TempDir dir;
    S storage = make();
    S make() {
        if constexpr (std::is_same_v<S, DiskStorage>) return DiskStorage(dir.path() / "data");
        else return S();
    }
};
using Kinds = testing::Types<DiskStorage, MemoryStorage>;
TYPED_TEST_SUITE(StorageTest, Kinds);

TYPED_TEST(StorageTest, WritesReplaceTheWholeFile) {
    Storage& s = this->storage;
    EXPECT_FALSE(s.exists("/fak.dat"));
    EXPECT_FALSE(s.read("/fak.dat"));
    ASSERT_TRUE(s.write("/fak.dat", Bytes(100, 7)));
    ASSERT_TRUE(s.write("/fak.dat", Bytes{1, 2, 3}));
    EXPECT_TRUE(s.exists("/fak.dat"));
    EXPECT_EQ(*s.read("/fak.dat"), (Bytes{1, 2, 3}));
    ASSERT_TRUE(s.write("/fak.dat", Bytes{}));
    EXPECT_EQ(*s.read("/fak.dat"), Bytes{});
    EXPECT_EQ(s.writes(), 3u);
}

TYPED_TEST(StorageTest, RefusesNamesThatLeaveTheDirectory) {
    Storage& s = this->storage;
    for (const char* name : {"/../escape.dat", "/sub/x.dat", "", "/", "/.."}) {
        EXPECT_FALSE(s.write(name, Bytes{1})) << name;
        EXPECT_FALSE(s.read(name)) << name;
        EXPECT_FALSE(s.exists(name)) << name;
        EXPECT_FALSE(s.moveAside(name)) << name;
    }
    EXPECT_EQ(s.writes(), 0u);
    EXPECT_FALSE(std::filesystem::exists(this->dir.path() / "escape.dat"));
}

TYPED_TEST(StorageTest, MovesDamagedFilesAsideWithoutOverwritingEarlierCopies) {
    Storage& s = this->storage;
    EXPECT_FALSE(s.moveAside("/cas.dat"));
    for (std::uint8_t i = 1; i <= 3; ++i) {
        ASSERT_TRUE(s.write("/cas.dat", Bytes{i}));
        EXPECT_EQ(s.moveAside("/cas.dat"), "/cas.dat.damaged-" + std::to_string(i));
        EXPECT_FALSE(s.exists("/cas.dat"));
    }
    for (std::uint8_t i = 1; i <= 3; ++i) EXPECT_EQ(*s.read("/cas.dat.damaged-" + std::to_string(i)), Bytes{i});
}

TEST(DiskStorage, LeavesNoTemporaryFileAndCreatesItsDirectory) {
    test::TempDir dir;
    DiskStorage s(dir.path() / "new");
    ASSERT_TRUE(s.write("/en.dat", Bytes{9, 9}));
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path() / "new")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    // The lock file keeps the folder to one process.
    EXPECT_EQ(names, (std::vector<std::string>{"en.dat", "saves.lock"}));
    EXPECT_EQ(s.pathOf("/en.dat"), dir.path() / "new" / "en.dat");
    EXPECT_TRUE(s.pathOf("/../en.dat").empty());
}

TEST(DiskStorage, AFailedWriteKeepsTheOldContents) {
    test::TempDir dir;
    DiskStorage s(dir.path());
    ASSERT_TRUE(s.write("/kur.dat", Bytes{1}));
    // A directory where the temporary file would go makes the write fail before the rename.
    std::filesystem::create_directory(dir.path() / "kur.dat.tmp");
    std::ofstream(dir.path() / "kur.dat.tmp" / "x") << "x";
    EXPECT_FALSE(s.write("/kur.dat", Bytes{2}));
    EXPECT_EQ(*s.read("/kur.dat"), Bytes{1});
    EXPECT_EQ(s.writes(), 1u);
    // A directory in place of the file itself cannot be replaced either.
    std::filesystem::create_directory(dir.path() / "st.dat");
    std::ofstream(dir.path() / "st.dat" / "x") << "x";
    EXPECT_FALSE(s.write("/st.dat", Bytes{2}));
    EXPECT_FALSE(s.read("/st.dat"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "st.dat.tmp"));
}

// ---- batches ---------------------------------------------------------------------------

TEST(DiskStorage, ABatchReplacesEveryFileExactlyAndLeavesNothingToRedo) {
    test::TempDir dir;
    {
        DiskStorage s(dir.path());
        ASSERT_TRUE(s.writeAll({{"/cas.dat", Bytes(300, 1)}, {"/fak.dat", Bytes(50, 2)}}));
        // A shorter record leaves no tail of the longer one behind it.
        ASSERT_TRUE(s.writeAll({{"/cas.dat", Bytes{7, 8}}, {"/st.dat", Bytes{9}}}));
        EXPECT_EQ(*s.read("/cas.dat"), (Bytes{7, 8}));
        EXPECT_EQ(*s.read("/fak.dat"), Bytes(50, 2));
        EXPECT_EQ(s.writes(), 4u);
        EXPECT_FALSE(s.writeAll({{"/../x.dat", Bytes{1}}, {"/cas.dat", Bytes{1}}}));
        EXPECT_EQ(*s.read("/cas.dat"), (Bytes{7, 8}));
    }
    EXPECT_EQ(std::filesystem::file_size(dir.path() / "cas.dat"), 2u);
    DiskStorage again(dir.path());
    EXPECT_EQ(again.rolledForward(), 0);
    EXPECT_EQ(*again.read("/st.dat"), Bytes{9});
}

TEST(DiskStorage, ABatchWithAFileThatCannotBeWrittenWritesNothingAndGoesAgain) {
    test::TempDir dir;
    DiskStorage s(dir.path());
    ASSERT_TRUE(s.writeAll({{"/cas.dat", Bytes{1}}, {"/podst.dat", Bytes{1}}}));
    // A directory where podst.dat is makes the batch fail before any file is touched.
    std::filesystem::remove(dir.path() / "podst.dat");
    std::filesystem::create_directory(dir.path() / "podst.dat");
    EXPECT_FALSE(s.writeAll({{"/cas.dat", Bytes{2}}, {"/podst.dat", Bytes{2, 2}}}));
    EXPECT_EQ(*s.read("/cas.dat"), Bytes{1});
    std::filesystem::remove(dir.path() / "podst.dat");
    ASSERT_TRUE(s.writeAll({{"/cas.dat", Bytes{2}}, {"/podst.dat", Bytes{2, 2}}}));
    EXPECT_EQ(*s.read("/podst.dat"), (Bytes{2, 2}));
}

TEST(DiskStorage, ATornJournalIsIgnored) {
    test::TempDir dir;
    {
        DiskStorage s(dir.path());
        ASSERT_TRUE(s.writeAll({{"/cas.dat", Bytes{1}}, {"/fak.dat", Bytes{1}}}));
    }
    // A journal whose body does not match its checksum was cut short before any file of its
    // batch was touched.
    std::string torn = "FBJ1";
    torn += std::string(12, '\x7f') + std::string(40, 'x');
    std::ofstream(dir.path() / "saves.journal", std::ios::binary) << torn;
    DiskStorage again(dir.path());
    EXPECT_EQ(again.rolledForward(), 0);
    EXPECT_EQ(*again.read("/cas.dat"), Bytes{1});
}

// The files of a batch are not flushed one by one: the live log holds every change since the
// last flush, so a power cut that loses or tears them is mended from it. The directory is copied
// while still open (as a power cut would leave it) and the copy damaged.
TEST(DiskStorage, ThePowerCutCopyIsMendedFromTheLog) {
    struct Case {
        const char* what;
        bool tearLatestRecord;  // the cut came while the second batch's record was written
        Bytes cas;              // what cas.dat holds once the copy is opened
    };
    for (const Case& c : {Case{"after the second batch", false, Bytes{2, 2}},
                          Case{"inside the second batch's record", true, Bytes{1}}}) {
        SCOPED_TRACE(c.what);
        test::TempDir dir, copy;
        DiskStorage s(dir.path());
        ASSERT_TRUE(s.writeAll({{"/cas.dat", Bytes{1}}, {"/fak.dat", Bytes(30, 1)}}));
        const auto first = std::filesystem::file_size(dir.path() / "saves.journal");
        ASSERT_TRUE(s.writeAll({{"/cas.dat", Bytes{2, 2}}}));
        EXPECT_EQ(s.flushes(), 0u);
        std::filesystem::copy(dir.path(), copy.path(), std::filesystem::copy_options::recursive |
                                                                      std::filesystem::copy_options::overwrite_existing);
        const auto whole = std::filesystem::file_size(copy.path() / "saves.journal");
        if (c.tearLatestRecord) std::filesystem::resize_file(copy.path() / "saves.journal", first + (whole - first) / 2);
        // Neither file reached the device whole: cas.dat not at all, fak.dat half written.
        std::ofstream(copy.path() / "cas.dat", std::ios::binary | std::ios::trunc);
        std::ofstream(copy.path() / "fak.dat", std::ios::binary | std::ios::trunc) << std::string(15, '\x01')
                                                                                  << std::string(15, '\0');
        DiskStorage again(copy.path());
        EXPECT_EQ(again.rolledForward(), 1);
        EXPECT_EQ(*again.read("/cas.dat"), c.cas);
        EXPECT_EQ(*again.read("/fak.dat"), Bytes(30, 1));
    }
}

#if defined(FABRYKANT_FAULT_INJECTION)
// A full log is left without flushing the files: the next one begins with a catch-up record of
// every range written in place since they were last flushed, so a commit waits for one flush
// only, and a power cut that kept a write undone later still mends (the byte written and
// written back is in no diff of the flushed file against the latest).
TEST(DiskStorage, ANewLogCatchesUpInsteadOfFlushingTheFiles) {
    test::TempDir dir, copy;
    const Bytes flushed(300, 1);
    { DiskStorage(dir.path()).writeAll({{"/fak.dat", flushed}}); }
    setenv("FABRYKANT_LOG_BYTES", "1", 1);
    DiskStorage s(dir.path());
    unsetenv("FABRYKANT_LOG_BYTES");
    Bytes between = flushed, latest = flushed;
    between[10] = 2;
    latest[200] = 3;
    const std::uint64_t syncs = s.syncs();
    ASSERT_TRUE(s.writeAll({{"/fak.dat", between}}));
    ASSERT_TRUE(s.settle());
    ASSERT_TRUE(s.writeAll({{"/fak.dat", latest}}));
    ASSERT_TRUE(s.settle());
    ASSERT_TRUE(s.writeAll({{"/cas.dat", Bytes{7}}}));
    EXPECT_EQ(s.syncs() - syncs, 3u);
    EXPECT_EQ(s.flushes(), 0u);
    EXPECT_EQ(s.catchUps(), 2u);
    std::filesystem::copy(dir.path(), copy.path(), std::filesystem::copy_options::recursive |
                                                       std::filesystem::copy_options::overwrite_existing);
    // On the device: the first write in place, not the second.
    std::ofstream(copy.path() / "fak.dat", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(between.data()), static_cast<std::streamsize>(between.size()));
    DiskStorage again(copy.path());
    EXPECT_EQ(again.rolledForward(), 1);
    EXPECT_EQ(*again.read("/fak.dat"), latest);
    EXPECT_EQ(*again.read("/cas.dat"), Bytes{7});
}
#endif

std::optional<Bytes> onDisk(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

#if defined(FABRYKANT_FAULT_INJECTION)
// The handles are trusted while the folder's names stand as they did when all were last found
// linked; a name deleted or replaced after that changes the folder and is noticed.
TEST(DiskStorage, AFileReplacedOrDeletedInAQuietFolderIsNoticed) {
    for (const char* what : {"replaced", "deleted", "journal deleted"}) {
        SCOPED_TRACE(what);
        test::TempDir dir;
        setenv("FABRYKANT_QUIET_FOLDER_MS", "50", 1);
        {
            DiskStorage s(dir.path());
            ASSERT_TRUE(s.writeAll({{"/cas.dat", Bytes{1}}, {"/st.dat", Bytes{1}}}));
            std::this_thread::sleep_for(std::chrono::milliseconds(80));
            // Quiet long enough: every handle looked at once, then trusted.
            ASSERT_TRUE(s.writeAll({{"/cas.dat", Bytes{2}}, {"/st.dat", Bytes{2}}}));
            ASSERT_TRUE(s.writeAll({{"/cas.dat", Bytes{3}}, {"/st.dat", Bytes{3}}}));
            const std::string w = what;
            if (w == "replaced") {
                std::ofstream(dir.path() / "other", std::ios::binary) << std::string(4, '\x09');
                std::filesystem::rename(dir.path() / "other", dir.path() / "cas.dat");
            } else if (w == "deleted") std::filesystem::remove(dir.path() / "cas.dat");
            else std::filesystem::remove(dir.path() / "saves.journal");
            ASSERT_TRUE(s.writeAll({{"/cas.dat", Bytes{5, 5}}, {"/st.dat", Bytes{5}}}));
            ASSERT_TRUE(s.settle());
            EXPECT_EQ(onDisk(dir.path() / "cas.dat"), (Bytes{5, 5}));
        }
        unsetenv("FABRYKANT_QUIET_FOLDER_MS");
        DiskStorage again(dir.path());
        EXPECT_EQ(*again.read("/cas.dat"), (Bytes{5, 5}));
        EXPECT_EQ(*again.read("/st.dat"), Bytes{5});
    }
}
#endif


// A commit writes the ranges that changed to the journal and waits on the device once, however
// large the files it did not touch; the files themselves get the ranges at a checkpoint, and a
// read through the storage sees them at once.
TEST(DiskStorage, ACommitWritesOnlyWhatChangedAndFlushesOnce) {
    test::TempDir dir;
    Bytes big(600 * 1024, 5), small(40 * 1024, 1);
    {
        DiskStorage s(dir.path());
        ASSERT_TRUE(s.writeAll({{"/fak.dat", big}, {"/kur.dat", small}}));
        ASSERT_TRUE(s.settle());
        EXPECT_EQ(onDisk(dir.path() / "fak.dat"), big);
        const auto written = s.bytesWritten(), changed = s.bytesChanged(), syncs = s.syncs();
        for (int i = 0; i < 200; ++i) {
            small[100 + static_cast<std::size_t>(i)] = 9;
            small[30000] = static_cast<std::uint8_t>(i);
            ASSERT_TRUE(s.writeAll({{"/kur.dat", small}}));
        }
        // Two bytes a commit with a few dozen bytes of framing, and in place once a checkpoint.
        EXPECT_LT(s.bytesWritten() - written, 200u * 100);
        EXPECT_EQ(s.bytesChanged() - changed, 200u * 2);
        EXPECT_EQ(s.syncs() - syncs, 200u);
        EXPECT_EQ(s.checkpoints(), 1u + 200 / DiskStorage::kCheckpointCommits);
        EXPECT_NE(onDisk(dir.path() / "kur.dat"), small);
        EXPECT_EQ(*s.read("/kur.dat"), small);
        EXPECT_EQ(onDisk(dir.path() / "kur.dat"), small);
        // Thousands of scattered one-byte changes, every 28 bytes as due times in an invoice
        // list: the journal holds little more than the bytes themselves.
        const auto before = s.bytesWritten();
        for (std::size_t i = 0; i < big.size(); i += 28) big[i] = static_cast<std::uint8_t>(i / 28 % 3 + 6);
        ASSERT_TRUE(s.writeAll({{"/fak.dat", big}}));
        const auto ones = big.size() / 28 + 1;
        EXPECT_EQ(s.bytesChanged() - changed - 400, ones);
        EXPECT_LT(s.bytesWritten() - before, ones + ones / 10);
        // A shorter file loses its tail.
        small.resize(100);
        ASSERT_TRUE(s.writeAll({{"/kur.dat", small}}));
    }
    EXPECT_EQ(std::filesystem::file_size(dir.path() / "kur.dat"), 100u);
    EXPECT_EQ(onDisk(dir.path() / "fak.dat"), big);
    DiskStorage again(dir.path());
    EXPECT_EQ(again.rolledForward(), 0);
    EXPECT_EQ(*again.read("/kur.dat"), small);
    EXPECT_EQ(*again.read("/fak.dat"), big);
}

// A record holds the bytes that changed with about a byte of framing for each run of them, and
// much less when the runs follow a pattern; decoded and applied it gives the new contents back.
TEST(Journal, ARecordHoldsTheChangedBytesAndAppliesBack) {
    struct Case {
        const char* what;
        Bytes before, after;
        double framing;  // bytes of the record beyond the changed ones, per changed byte
    };
    Bytes list(28 * 3000, 7), due = list;
    for (std::size_t i = 0; i < due.size(); i += 28) due[i + (i / 28 % 3 == 2 ? 4 : 0)] = 8;
    Bytes runs(5000, 1), longer = runs;
    for (std::size_t i = 0; i < longer.size(); i += 300) std::fill_n(longer.begin() + static_cast<std::ptrdiff_t>(i), 40, 2);
    Bytes grown = runs;
    grown[0] = 9;
    grown.resize(6000, 3);
    std::vector<Case> cases = {{"one byte", Bytes(100, 1), Bytes(100, 1), 1.0},
                               {"due times in a pattern of three", list, due, 0.05},
                               {"long runs far apart", runs, longer, 0.1},
                               {"the first byte and growth", runs, grown, 0.1},
                               {"a shorter file", longer, Bytes(longer.begin(), longer.begin() + 999), 1.0},
                               {"a new file", Bytes{}, longer, 0.1}};
    cases[0].after[50] = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::uint64_t changed = 0;
        auto spans = journal::diff(c.before, c.after, 1, changed);
        Bytes record;
        journal::encode(7, {{"/fak.dat", journal::stateOf(c.before), journal::stateOf(c.after), &c.after, spans}}, record);
        // The header, the name and the two states take a few dozen bytes.
        EXPECT_LE(static_cast<double>(record.size()), 64 + static_cast<double>(changed) * (1 + c.framing));
        const journal::Log log = journal::decodeLog(record);
        ASSERT_EQ(log.records.size(), 1u);
        EXPECT_EQ(log.length, record.size());
        Bytes contents = c.before;
        ASSERT_TRUE(journal::apply(log, log.records[0].files[0], contents));
        EXPECT_EQ(contents, c.after);
    }
}

// A checkpoint stopped half way leaves a file partly written; the log mends it, and a file
// that differs from the log's states anywhere else is not the one it was written for.
TEST(DiskStorage, AFileTornByACheckpointIsMended) {
    test::TempDir dir, copy;
    Bytes a(1000, 1), b = a, c = a;
    std::fill_n(b.begin() + 100, 10, 2), std::fill_n(b.begin() + 500, 10, 2);
    std::fill_n(c.begin() + 100, 10, 3), std::fill_n(c.begin() + 500, 10, 3), c[900] = 3;
    { ASSERT_TRUE(DiskStorage(dir.path()).writeAll({{"/cas.dat", a}})); }
    DiskStorage s(dir.path());
    ASSERT_TRUE(s.writeAll({{"/cas.dat", b}}));
    ASSERT_TRUE(s.settle());
    ASSERT_TRUE(s.writeAll({{"/cas.dat", c}}));
    std::filesystem::copy(dir.path(), copy.path(), std::filesystem::copy_options::recursive |
                                                              std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(onDisk(copy.path() / "cas.dat"), b);
    // The next checkpoint's first write made, the others not.
    Bytes torn = b;
    std::fill_n(torn.begin() + 100, 10, 3);
    std::ofstream(copy.path() / "cas.dat", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(torn.data()), static_cast<std::streamsize>(torn.size()));
    {
        DiskStorage again(copy.path());
        EXPECT_EQ(again.rolledForward(), 1);
        EXPECT_EQ(*again.read("/cas.dat"), c);
    }
    EXPECT_EQ(onDisk(copy.path() / "cas.dat"), c);
}

// Journals and save files of the folder are opened only when they are regular files and never
// through a symlink; anything else is set aside, so the game neither writes outside its folder
// nor waits on a FIFO.
TEST(DiskStorage, SetsAsideWhatIsNotARegularFile) {
    test::TempDir dir, outside;
    const auto data = dir.path() / "data";
    std::filesystem::create_directories(data);
    std::ofstream(outside.path() / "victim", std::ios::binary) << "keep";
    std::filesystem::create_symlink(outside.path() / "victim", data / "saves.journal");
    std::filesystem::create_symlink(outside.path() / "victim", data / "cas.dat");
    std::filesystem::create_symlink(outside.path() / "nowhere", data / "fak.dat");
    ASSERT_EQ(::mkfifo((data / "saves.journal2").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((data / "kur.dat").c_str(), 0600), 0);
    {
        DiskStorage s(data);
        EXPECT_FALSE(s.read("/cas.dat"));
        EXPECT_FALSE(s.exists("/kur.dat"));
        ASSERT_TRUE(s.writeAll({{"/cas.dat", Bytes{1}}, {"/fak.dat", Bytes{2}}, {"/kur.dat", Bytes{3}}}));
        ASSERT_TRUE(s.writeAll({{"/cas.dat", Bytes{4}}}));
        const auto notes = s.takeNotes();
        EXPECT_EQ(notes.size(), 5u);
        EXPECT_NE(notes.front().find("set aside as saves.journal.damaged-1"), std::string::npos) << notes.front();
    }
    std::ifstream victim(outside.path() / "victim");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "keep");
    EXPECT_FALSE(std::filesystem::exists(outside.path() / "nowhere"));
    for (const char* name : {"saves.journal", "cas.dat", "fak.dat", "saves.journal2", "kur.dat"})
        EXPECT_TRUE(std::filesystem::is_symlink(data / (std::string(name) + ".damaged-1")) ||
                    std::filesystem::is_fifo(data / (std::string(name) + ".damaged-1")))
            << name;
    DiskStorage again(data);
    EXPECT_EQ(*again.read("/cas.dat"), Bytes{4});
    EXPECT_EQ(*again.read("/kur.dat"), Bytes{3});
}

// A file larger than any save is set aside from its size alone, without reading it.
TEST(DiskStorage, SetsAsideAHugeFileWithoutReadingIt) {
    test::TempDir dir;
    std::ofstream(dir.path() / "cas.dat");
    std::filesystem::resize_file(dir.path() / "cas.dat", 100ull << 30);  // sparse
    DiskStorage s(dir.path());
    EXPECT_FALSE(s.read("/cas.dat"));
    EXPECT_FALSE(s.exists("/cas.dat"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "cas.dat.damaged-1"));
    ASSERT_TRUE(s.writeAll({{"/cas.dat", Bytes{1}}}));
    EXPECT_EQ(*s.read("/cas.dat"), Bytes{1});
}

// One process at a time keeps its saves in a folder; another reads it but writes nothing.
TEST(DiskStorage, ASecondOpeningOfTheFolderWritesNothing) {
    test::TempDir dir;
    auto first = std::make_unique<DiskStorage>(dir.path());
    ASSERT_TRUE(first->writeAll({{"/cas.dat", Bytes{1}}}));
    {
        DiskStorage second(dir.path());
        EXPECT_TRUE(second.heldElsewhere());
        EXPECT_FALSE(first->heldElsewhere());
        EXPECT_EQ(*second.read("/cas.dat"), Bytes{1});
        EXPECT_FALSE(second.writeAll({{"/cas.dat", Bytes{2}}}));
        EXPECT_FALSE(second.write("/cas.dat", Bytes{2}));
        EXPECT_FALSE(second.moveAside("/cas.dat"));
        StepStorage step(std::make_shared<DiskStorage>(dir.path()));
        step.write("/cas.dat", Bytes{3});
        EXPECT_TRUE(step.commit());
        EXPECT_FALSE(step.pending());
    }
    ASSERT_TRUE(first->writeAll({{"/cas.dat", Bytes{5}}}));
    // What the first has committed is read, though not yet written in place.
    EXPECT_NE(onDisk(dir.path() / "cas.dat"), Bytes{5});
    EXPECT_EQ(*DiskStorage(dir.path()).read("/cas.dat"), Bytes{5});
    first.reset();
    DiskStorage after(dir.path());
    EXPECT_FALSE(after.heldElsewhere());
    EXPECT_EQ(*after.read("/cas.dat"), Bytes{5});
}

// A game killed with a live journal, then another game's files copied over its own (as the
// README's move describes): the journal is not replayed over them but kept aside.
TEST(DiskStorage, AJournalIsReplayedOnlyOverTheFilesItWasWrittenFor) {
    test::TempDir dir, killed, other;
    Bytes cas(200, 1), fak(300, 1);
    {
        DiskStorage s(dir.path());
        ASSERT_TRUE(s.writeAll({{"/cas.dat", cas}, {"/fak.dat", fak}}));
        cas[10] = fak[20] = 2;
        ASSERT_TRUE(s.writeAll({{"/cas.dat", cas}, {"/fak.dat", fak}}));
        std::filesystem::copy(dir.path(), killed.path(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    // The other game's files differ where this one's last batch wrote, and elsewhere too.
    Bytes otherCas = cas;
    otherCas[10] = otherCas[100] = 7;
    {
        DiskStorage o(other.path());
        ASSERT_TRUE(o.writeAll({{"/cas.dat", otherCas}, {"/fak.dat", fak}}));
    }
    for (const char* name : {"cas.dat", "fak.dat"})
        std::filesystem::copy_file(other.path() / name, killed.path() / name, std::filesystem::copy_options::overwrite_existing);
    DiskStorage moved(killed.path());
    EXPECT_EQ(moved.rolledForward(), 0);
    EXPECT_EQ(*moved.read("/cas.dat"), otherCas);
    EXPECT_EQ(*moved.read("/fak.dat"), fak);
    EXPECT_TRUE(std::filesystem::exists(killed.path() / "saves.journal.damaged-1"));
    const auto notes = moved.takeNotes();
    ASSERT_FALSE(notes.empty());
    EXPECT_NE(notes.back().find("kept as saves.journal.damaged-1"), std::string::npos) << notes.back();
}

// The data folder removed while the game runs is made again, with every file of the game.
TEST(DiskStorage, ARemovedFolderIsMadeAgainWithTheWholeGame) {
    test::TempDir dir;
    const auto data = dir.path() / "data";
    std::filesystem::create_directories(data);
    std::ofstream(data / "upg.dat", std::ios::binary) << "u";
    DiskStorage s(data);
    ASSERT_TRUE(s.read("/upg.dat"));
    ASSERT_TRUE(s.writeAll({{"/cas.dat", Bytes{1}}, {"/fak.dat", Bytes{2}}}));
    std::filesystem::remove_all(data);
    ASSERT_TRUE(s.writeAll({{"/cas.dat", Bytes{3}}}));
    EXPECT_EQ(*s.read("/cas.dat"), Bytes{3});
    EXPECT_EQ(*s.read("/fak.dat"), Bytes{2});
    EXPECT_EQ(*s.read("/upg.dat"), Bytes{'u'});
    // The folder made again is locked again.
    EXPECT_TRUE(DiskStorage(data).heldElsewhere());
}

// A directory that refuses the next n batches.
class RefusingStorage final : public Storage {
public:
    bool exists(const std::string& name) const override { return files.exists(name); }
    std::optional<Bytes> read(const std::string& name) const override { return files.read(name); }
    bool write(const std::string& name, const Bytes& bytes) override { return files.write(name, bytes); }
    bool writeAll(const std::vector<FileWrite>& batch) override {
        batches.push_back(batch);
        if (refuse > 0) return --refuse, false;
        return files.writeAll(batch);
    }
    std::optional<std::string> moveAside(const std::string& name) override { return files.moveAside(name); }
    bool settle() override {
        settled.push_back(batches.size());
        return true;
    }
    MemoryStorage files;
    std::vector<std::vector<FileWrite>> batches;
    std::vector<std::size_t> settled;  // the batches written by each settle
    int refuse = 0;
};

std::vector<std::string> namesOf(const std::vector<FileWrite>& batch) {
    std::vector<std::string> names;
    for (const auto& w : batch) names.push_back(w.name);
    return names;
}

TEST(StepStorage, AStepIsOneBatchOfTheFilesItChangedAndItsReadsSeeItsWrites) {
    auto dir = std::make_shared<RefusingStorage>();
    dir->files.write("/cas.dat", Bytes{1});
    StepStorage step(dir);
    ASSERT_EQ(*step.read("/cas.dat"), Bytes{1});

    step.write("/st.dat", Bytes{5});
    step.write("/cas.dat", Bytes{2});
    step.write("/st.dat", Bytes{6});
    step.write("/kur.dat", Bytes{3});
    step.write("/kur.dat", Bytes{3});
    EXPECT_EQ(*step.read("/st.dat"), Bytes{6});
    EXPECT_TRUE(step.exists("/kur.dat"));
    EXPECT_FALSE(dir->files.exists("/st.dat"));
    ASSERT_TRUE(step.commit());
    ASSERT_EQ(dir->batches.size(), 1u);
    // In the order first written, each once with its last bytes.
    EXPECT_EQ(namesOf(dir->batches[0]), (std::vector<std::string>{"/st.dat", "/cas.dat", "/kur.dat"}));
    EXPECT_EQ(dir->batches[0][0].bytes, Bytes{6});

    // Bytes the file already holds are not written again; a step that changed nothing writes nothing.
    step.write("/cas.dat", Bytes{2});
    step.write("/st.dat", Bytes{7});
    step.write("/st.dat", Bytes{6});
    EXPECT_FALSE(step.pending());
    ASSERT_TRUE(step.commit());
    EXPECT_EQ(dir->batches.size(), 1u);
    EXPECT_EQ(step.commits(), 1u);
    EXPECT_EQ(step.replacements().at("/st.dat"), 1u);
}

// A step that asks for the files to be brought up to date (a pause) gets it after its commit.
TEST(StepStorage, ASettleWithinAStepWaitsForItsCommit) {
    auto dir = std::make_shared<RefusingStorage>();
    StepStorage step(dir);
    step.write("/cas.dat", Bytes{1});
    step.settle();
    EXPECT_TRUE(dir->settled.empty());
    ASSERT_TRUE(step.commit());
    step.settle();
    EXPECT_EQ(dir->settled, (std::vector<std::size_t>{1, 1}));
}

TEST(StepStorage, ARefusedBatchGoesWithTheNextCommit) {
    auto dir = std::make_shared<RefusingStorage>();
    StepStorage step(dir);
    dir->refuse = 1;
    step.write("/cas.dat", Bytes{1});
    EXPECT_FALSE(step.commit());
    EXPECT_TRUE(step.pending());
    step.write("/fak.dat", Bytes{2});
    ASSERT_TRUE(step.commit());
    EXPECT_EQ(namesOf(dir->batches.back()), (std::vector<std::string>{"/cas.dat", "/fak.dat"}));
    EXPECT_EQ(*dir->files.read("/cas.dat"), Bytes{1});
    // A file moved aside is forgotten, so the same bytes are written again.
    step.moveAside("/cas.dat");
    step.write("/cas.dat", Bytes{1});
    EXPECT_TRUE(step.pending());
}

}  // namespace
}  // namespace fab
