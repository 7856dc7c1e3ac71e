// The data directory: plain names only, whole-file replacement, damaged copies kept aside.
#include <gtest/gtest.h>

#include <fstream>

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

}  // namespace
}  // namespace fab
