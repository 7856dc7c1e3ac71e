// The data directory: plain names only, whole-file replacement, damaged copies kept aside.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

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
    EXPECT_EQ(names, std::vector<std::string>{"en.dat"});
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

TEST(DiskStorage, ABatchCutShortIsCompletedWhenTheDirectoryIsOpenedAgain) {
    test::TempDir dir;
    {
        DiskStorage s(dir.path());
        ASSERT_TRUE(s.writeAll({{"/cas.dat", Bytes{1}}, {"/podst.dat", Bytes{1}}}));
        // A directory where podst.dat is makes its write fail after cas.dat was written.
        std::filesystem::remove(dir.path() / "podst.dat");
        std::filesystem::create_directory(dir.path() / "podst.dat");
        EXPECT_FALSE(s.writeAll({{"/cas.dat", Bytes{2}}, {"/podst.dat", Bytes{2, 2}}}));
        EXPECT_EQ(*s.read("/cas.dat"), Bytes{2});
    }
    std::filesystem::remove(dir.path() / "podst.dat");
    DiskStorage again(dir.path());
    EXPECT_EQ(again.rolledForward(), 1);
    EXPECT_EQ(*again.read("/cas.dat"), Bytes{2});
    EXPECT_EQ(*again.read("/podst.dat"), (Bytes{2, 2}));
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

// The files of a batch are not flushed one by one: the live journal record holds every file
// written since the last flush, so a power cut that loses or tears them is mended from it. The
// directory is copied while still open (as a power cut would leave it) and the copy damaged.
TEST(DiskStorage, ThePowerCutCopyIsMendedFromTheLatestWholeRecord) {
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
        ASSERT_TRUE(s.writeAll({{"/cas.dat", Bytes{2, 2}}}));
        EXPECT_EQ(s.flushes(), 0u);
        std::filesystem::copy(dir.path(), copy.path(), std::filesystem::copy_options::recursive |
                                                                      std::filesystem::copy_options::overwrite_existing);
        if (c.tearLatestRecord)
            std::filesystem::resize_file(copy.path() / "saves.journal2",
                                         std::filesystem::file_size(copy.path() / "saves.journal2") / 2);
        // Neither file reached the device.
        std::ofstream(copy.path() / "cas.dat", std::ios::binary | std::ios::trunc);
        std::ofstream(copy.path() / "fak.dat", std::ios::binary | std::ios::trunc) << "torn";
        DiskStorage again(copy.path());
        EXPECT_EQ(again.rolledForward(), 1);
        EXPECT_EQ(*again.read("/cas.dat"), c.cas);
        EXPECT_EQ(*again.read("/fak.dat"), Bytes(30, 1));
    }
}

TEST(DiskStorage, FilesAreFlushedOnceTheRecordGrowsPastItsBoundAndAtClose) {
    test::TempDir dir;
    {
        DiskStorage s(dir.path());
        ASSERT_TRUE(s.writeAll({{"/kur.dat", Bytes(DiskStorage::kCoveredBytes + 1, 3)}}));
        ASSERT_TRUE(s.writeAll({{"/st.dat", Bytes{1}}}));
        EXPECT_EQ(s.flushes(), 1u);
        // The record after the flush holds the new batch only.
        EXPECT_LT(std::filesystem::file_size(dir.path() / "saves.journal2"), 100u);
        ASSERT_TRUE(s.writeAll({{"/st.dat", Bytes{2}}}));
        EXPECT_EQ(s.flushes(), 1u);
    }
    DiskStorage again(dir.path());
    EXPECT_EQ(again.rolledForward(), 0);
    EXPECT_EQ(*again.read("/st.dat"), Bytes{2});
    EXPECT_EQ(again.read("/kur.dat")->size(), DiskStorage::kCoveredBytes + 1);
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
    MemoryStorage files;
    std::vector<std::vector<FileWrite>> batches;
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
