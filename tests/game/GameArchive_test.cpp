// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game exported to one file and imported into another data folder: the game goes on
// there as it was; an export that is damaged, from a newer version or not an export at all is
// refused and the folder keeps its game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "game/GameArchive.h"
#include "nrbf/RecordCodec.h"
#include "support/GameFixture.h"
#include "support/TempDir.h"

namespace fab {
namespace {

namespace fs = std::filesystem;

// Every file of a data folder by name, journals included.
std::map<std::string, Bytes> filesOf(const fs::path& dir) {
    std::map<std::string, Bytes> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        out[e.path().filename().string()] = Bytes(std::istreambuf_iterator<char>(in), {});
    }
    return out;
}

// A game with some history: goods bought, time gone by, an invoice running.
void playSome(const fs::path& dir, std::uint64_t seed, double seconds = 30) {
    Game g(test::testOptions(std::make_shared<DiskStorage>(dir), seed));
    g.call("surowceMarketScript.kupujTow", {Value(std::int64_t(0))});
    g.call("surowceMarketScript.kupujTow", {Value(std::int64_t(2))});
    test::run(g, seconds, 10);
}

// What the player sees of a game: cash, clock, stock, invoices.
std::string stateOf(const fs::path& dir) {
    Game g(test::testOptions(std::make_shared<DiskStorage>(dir)));
    std::string s;
    for (const char* f : {"cashScript.kasa", "statsScript.gameTime", "daneScript.towDrugIle", "zarzadFakturamiScript.fak",
                          "surowceMarketScript.czasSesji"})
        s += std::string(f) + "=" + g.get(f).json() + "\n";
    return s;
}

Bytes exportOf(const fs::path& dir) {
    DiskStorage storage(dir);
    return exportGame(storage);
}

TEST(GameArchive, AnExportImportedIntoAnEmptyFolderContinuesTheSameGame) {
    test::TempDir from, to;
    playSome(from.path(), 7);
    const std::string before = stateOf(from.path());
    const Bytes archive = exportOf(from.path());

    std::string why;
    {
        DiskStorage target(to.path());
        ASSERT_TRUE(importGame(target, archive, why)) << why;
    }
    for (const auto& e : kSaveFiles) {
        const std::string name = std::string(e.file).substr(1);
        if (fs::exists(from.path() / name)) {
            EXPECT_EQ(filesOf(to.path())[name], filesOf(from.path())[name]) << name;
        }
    }
    EXPECT_EQ(stateOf(to.path()), before);
}

TEST(GameArchive, FilesTheExportLacksStartAfreshInsteadOfKeepingTheOldGames) {
    test::TempDir old;
    playSome(old.path(), 3);
    const auto oldCash = filesOf(old.path())["cas.dat"];
    // An export of the clock alone: the rest of the game is new.
    Bytes st;
    {
        DiskStorage s(old.path());
        st = *s.read("/st.dat");
    }
    const Bytes archive = encodeArchive({{"/st.dat", st}});
    std::string why;
    {
        DiskStorage target(old.path());
        ASSERT_TRUE(importGame(target, archive, why)) << why;
    }
    EXPECT_NE(filesOf(old.path())["cas.dat"], oldCash);
    Game g(test::testOptions(std::make_shared<DiskStorage>(old.path())));
    EXPECT_EQ(g.get("cashScript.kasa").json(), "200.0");
}

// An old game's journal still holding a batch its files were written for, as a crash leaves it.
TEST(GameArchive, AnOldJournalNeverReplaysOverTheImportedFiles) {
    test::TempDir from, to;
    playSome(from.path(), 5);
    playSome(to.path(), 9, 50);  // another clock than the imported game's
    std::map<std::string, Bytes> journals;
    {
        DiskStorage s(to.path());
        ASSERT_TRUE(s.writeAll({{"/cas.dat", *s.read("/cas.dat")}, {"/st.dat", *s.read("/st.dat")}}));
        for (const char* j : {"saves.journal", "saves.journal2"})
            if (fs::exists(to.path() / j)) journals[j] = filesOf(to.path())[j];
    }
    for (const auto& [name, bytes] : journals)
        std::ofstream(to.path() / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                                static_cast<std::streamsize>(bytes.size()));
    const std::string imported = stateOf(from.path());
    std::string why;
    {
        DiskStorage target(to.path());
        ASSERT_TRUE(importGame(target, exportOf(from.path()), why)) << why;
    }
    // The next start opens the folder (and would roll a live journal forward).
    EXPECT_EQ(stateOf(to.path()), imported);
}

TEST(GameArchive, ADamagedOrForeignExportIsRefusedAndChangesNothing) {
    test::TempDir from, to;
    playSome(from.path(), 11);
    playSome(to.path(), 12);
    const Bytes good = exportOf(from.path());

    // An export whose cash file holds a value the game never writes, with a checksum that fits.
    Bytes cash;
    {
        DiskStorage s(from.path());
        cash = *s.read("/cas.dat");
    }
    auto record = nrbf::decodeAs("daneCash", cash);
    ASSERT_TRUE(record);
    std::get<daneCash>(*record).s_kasa = std::numeric_limits<float>::quiet_NaN();
    Bytes nanCash;
    nrbf::encodeAny(*record, nanCash);
    Bytes cut(cash.begin(), cash.begin() + static_cast<std::ptrdiff_t>(cash.size() / 2));

    Bytes flipped = good;
    flipped[flipped.size() / 2] ^= 0x40;
    Bytes newer = good;
    newer[8] = 2;
    Bytes shortened(good.begin(), good.end() - 9);
    Bytes crlf = good;
    crlf[6] = '\n';

    const struct {
        const char* what;
        Bytes archive;
        const char* why;
    } cases[] = {
        {"empty", {}, "not a Fabrykant game export"},
        {"a save file", cash, "not a Fabrykant game export"},
        {"line ends rewritten", crlf, "not a Fabrykant game export"},
        {"a byte changed", flipped, "checksum does not match"},
        {"cut short", shortened, "checksum does not match"},
        {"a newer format", newer, "newer version of the game"},
        {"an unknown file", encodeArchive({{"/nowy.dat", cash}}), "does not know (/nowy.dat)"},
        {"a file twice", encodeArchive({{"/cas.dat", cash}, {"/cas.dat", cash}}), "holds /cas.dat twice"},
        {"a torn record", encodeArchive({{"/cas.dat", cut}}), "/cas.dat cannot be read"},
        {"an impossible value", encodeArchive({{"/cas.dat", nanCash}}), "s_kasa is NaN"},
        {"a path out of the folder", encodeArchive({{"/../cas.dat", cash}}), "does not know"},
    };
    const auto before = filesOf(to.path());
    for (const auto& c : cases) {
        std::string why;
        {
            DiskStorage target(to.path());
            EXPECT_FALSE(importGame(target, c.archive, why)) << c.what;
        }
        EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;
        EXPECT_EQ(filesOf(to.path()), before) << c.what;
    }
}

}  // namespace
}  // namespace fab
