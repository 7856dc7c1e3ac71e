// The assembled game's first launch, new game, continue, pause and restart, as the start panel
// and the clock see them.
#include "state/startPanelScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "game/Components.h"
#include "game/Game.h"
#include "nrbf/SaveRecords.h"
#include "platform/Storage.h"
#include "support/GameFixture.h"
#include "support/TempDir.h"

namespace fab {
namespace {

// The data directory in memory, remembering the order in which files are written.
class RecordingStorage final : public Storage {
public:
    bool exists(const std::string& name) const override { return files.exists(name); }
    std::optional<Bytes> read(const std::string& name) const override { return files.read(name); }
    bool write(const std::string& name, const Bytes& bytes) override {
        // Logged before the write is tried, so the list holds attempts, repeats included, in the
        // order they were made.
        written.push_back(name);
        ++writes_;
        return files.write(name, bytes);
    }
    std::optional<std::string> moveAside(const std::string& name) override { return files.moveAside(name); }

    MemoryStorage files;
    std::vector<std::string> written;
};

class StartPanelTest : public ::testing::Test {
protected:
    void SetUp() override { uruchom(); }
    void uruchom() {
        // The old game is destroyed before the new one is built. Assigning directly would
        // construct the new game while the old one was still alive on the same storage, and it
        // could miss whatever the old one saves as it closes.
        game.reset();
        game = std::make_unique<Game>(test::testOptions(storage, 3));
    }
    Components& c() { return game->components(); }
    bool widoczny(const std::string& name) { return game->ui().at(name).visible(); }
    // Whole seconds in quarter-second frames.
    void sekundy(int n) {
        // A quarter is exact in binary, so the frames add up to whole seconds without rounding:
        // sekundy(3) is 12 frames that total exactly 3.
        for (int i = 0; i < 4 * n; ++i) game->advance(0.25);
    }

    // Shared with each game and kept by the fixture, so the files outlive the game that wrote them
    // and uruchom acts as a restart.
    std::shared_ptr<RecordingStorage> storage = std::make_shared<RecordingStorage>();
    std::unique_ptr<Game> game;
};

// Every file is written at the first launch (its owner's load found it missing and reset it), so
// a component that never loads its record fails here; the rivals' file is not written in play.
TEST_F(StartPanelTest, FirstLaunchWritesEverySaveFileAndShowsTheStartPanel) {
    for (const SaveFileEntry& f : kSaveFiles)
        if (f.file != "/daneComp.dat") {
            EXPECT_TRUE(storage->exists(std::string(f.file))) << f.file;
        }
    EXPECT_TRUE(widoczny("ekranyScript.startPan"));
    EXPECT_TRUE(widoczny("startPanelScript.newGameB"));
    // Nothing to continue yet: only the new game is offered.
    EXPECT_FALSE(widoczny("startPanelScript.contB"));
    EXPECT_FALSE(widoczny("statsScript.odpauzuj"));
    EXPECT_EQ(game->get("daneScript.prodCenaValue[16]"), Value(10));
    EXPECT_EQ(game->get("daneScript.pieceStatus[5]"), Value("n/a"));
}

TEST_F(StartPanelTest, NewGameResetsInOrderAndKeepsPlantsMinesAndMarket) {
    // Puts the clock at a value other than zero, so that the reset checked below can be seen.
    sekundy(12);
    // Values that differ from a fresh game's, some of which the new game must clear and some of
    // which it must keep. Without them a reset could not be told from a field that nobody touched.
    c().dane.prodGotoweSzt[16] = 5;
    c().dane.prodUnlocked[16] = true;
    c().dane.save();
    c().dane.towDrugIle[2] = 3;
    c().dane.savePods();
    c().dane.pieceStatus[0] = "idle";
    c().dane.savePiece();
    c().dane.mineLevel[0] = 1;
    c().dane.towDrugCena[0] = 55;
    c().stats.prodAdd(16);
    // Committed before the files are read, so that przed holds the state these edits left and not
    // an earlier one.
    game->commit();
    std::map<std::string, Bytes> przed;
    for (const char* f : {"/danePiece.dat", "/kur.dat", "/en.dat", "/upgOpt.dat"})
        if (auto b = storage->read(f)) przed[f] = *b;

    // From here the log holds only what the new game itself writes.
    storage->written.clear();
    ASSERT_TRUE(game->ui().click("startPanelScript.newGameB"));

    // The resets write their files in the new game's order (of the components present).
    const std::vector<std::string> kolejnosc = {"/daneGry.dat", "/podst.dat", "/cas.dat", "/fak.dat", "/upg.dat", "/st.dat"};
    // Keeps the first write of each listed file and ignores later repeats and files outside the
    // list, since a component may save again once it has been reset.
    std::vector<std::string> pierwsze;
    for (const auto& f : storage->written)
        if (std::find(kolejnosc.begin(), kolejnosc.end(), f) != kolejnosc.end() &&
            std::find(pierwsze.begin(), pierwsze.end(), f) == pierwsze.end())
            pierwsze.push_back(f);
    // The same files put in the required order, so the comparison tests order alone. If only
    // /podst.dat and then /daneGry.dat were written, this would hold them the other way round and
    // the test would fail. Files never written are left to the loop after it.
    std::vector<std::string> oczekiwane;
    for (const auto& f : kolejnosc)
        if (std::find(pierwsze.begin(), pierwsze.end(), f) != pierwsze.end()) oczekiwane.push_back(f);
    EXPECT_EQ(pierwsze, oczekiwane);
    for (const char* f : {"/daneGry.dat", "/podst.dat", "/st.dat"})
        EXPECT_NE(std::find(pierwsze.begin(), pierwsze.end(), f), pierwsze.end()) << f;
    // Compares whole contents. A file that has vanished reads as an empty optional and so fails as
    // well.
    for (const auto& [f, b] : przed) EXPECT_EQ(storage->read(f), b) << f;

    EXPECT_EQ(c().dane.prodGotoweSzt[16], 0);
    EXPECT_FALSE(c().dane.prodUnlocked[16]);
    EXPECT_EQ(c().dane.towDrugIle[2], 0);
    // From here to the market price, the values set above must have survived the new game.
    EXPECT_EQ(c().dane.pieceStatus[0], "idle");
    EXPECT_EQ(c().dane.mineLevel[0], 1);
    EXPECT_EQ(c().dane.towDrugCena[0], 55.0f);
    EXPECT_EQ(c().stats.gameTime, 0);
    EXPECT_EQ(c().stats.ileProdBuild[16], 0);
    if (game->registry().findField("cashScript.kasa")) {
        EXPECT_EQ(game->get("cashScript.kasa"), Value(200.0f));
    }
    EXPECT_FALSE(widoczny("ekranyScript.startPan"));
    EXPECT_TRUE(widoczny("ekranyScript.podstawowePan"));

    sekundy(1);
    // With the 12 seconds played earlier, a clock that had not been reset would read 13.
    EXPECT_EQ(game->ui().at("ekranyScript.gameTime").text(), "czas gry: 1");
}

TEST_F(StartPanelTest, ContinueOnlyClosesThePanel) {
    ASSERT_TRUE(game->ui().click("startPanelScript.newGameB"));
    game->call("ekranyScript.startPanShow", {});
    // The clock runs on behind the open start panel: these are the 3 seconds expected after the
    // click.
    sekundy(3);
    c().dane.prodGotoweSzt[20] = 2;
    c().dane.save();
    // Flushes the edit first, so that any write logged after the clear belongs to the continue
    // button.
    game->commit();
    // Hidden by hand, so that continuing has to bring it back.
    game->ui().at("ekranyScript.podstawowePan").setVisible(false);
    storage->written.clear();
    ASSERT_TRUE(game->ui().click("startPanelScript.contB"));
    EXPECT_TRUE(storage->written.empty());
    EXPECT_EQ(c().dane.prodGotoweSzt[20], 2);
    EXPECT_EQ(c().stats.gameTime, 3);
    EXPECT_FALSE(widoczny("ekranyScript.startPan"));
    EXPECT_TRUE(widoczny("ekranyScript.podstawowePan"));

    game->call("ekranyScript.startPanShow", {});
    EXPECT_TRUE(widoczny("ekranyScript.startPan"));
}

TEST_F(StartPanelTest, ClockStandsStillWhilePausedAndTheResumeButtonRestartsIt) {
    game->ui().click("startPanelScript.contB");
    sekundy(5);
    game->call("statsScript.pauzuj", {});
    EXPECT_TRUE(widoczny("statsScript.odpauzuj"));
    sekundy(20);
    EXPECT_EQ(game->get("statsScript.gameTime"), Value(5));
    EXPECT_EQ(game->ui().at("ekranyScript.gameTime").text(), "czas gry: 5");
    ASSERT_TRUE(game->ui().click("statsScript.odpauzuj"));
    EXPECT_EQ(game->get("statsScript.pause"), Value(false));
    sekundy(2);
    // The 5 seconds before the pause plus the 2 after it. Had the 20 paused seconds counted, this
    // would be 27.
    EXPECT_EQ(game->get("statsScript.gameTime"), Value(7));
}

TEST_F(StartPanelTest, EnergyInvoiceEveryHundredGameSeconds) {
    if (!game->registry().findField("zarzadFakturamiScript.fak")) GTEST_SKIP() << "no invoice manager in this build";
    game->ui().click("startPanelScript.newGameB");
    // Counts the open invoices of type "e". The list is taken anew at each call, so a paid invoice
    // that has left it is no longer counted.
    const auto energia = [&] {
        int n = 0;
        const Value lista = game->get("zarzadFakturamiScript.fak");
        for (const auto& f : lista.asArray()) {
            const Value* m = f.find("members");
            // An entry may hold its fields under "members" or directly, so the lookup falls back
            // to the entry itself.
            const Value* typ = (m ? m : &f)->find("typ");
            if (typ && *typ == Value("e")) ++n;
        }
        return n;
    };
    sekundy(99);
    EXPECT_EQ(energia(), 0);
    sekundy(1);
    EXPECT_EQ(energia(), 1);
    game->call("statsScript.pauzuj", {});
    // Long enough to cover a whole period. If paused time counted, the next invoice would fall due
    // at once and not at game second 200.
    sekundy(100);
    game->call("statsScript.odpauzuj", {});
    // The pause delays the next period; the first invoice has been paid by then.
    sekundy(99);
    EXPECT_EQ(energia(), 0);
    sekundy(1);
    EXPECT_EQ(energia(), 1);
}

TEST_F(StartPanelTest, StatisticsSurviveARestart) {
    game->ui().click("startPanelScript.newGameB");
    sekundy(42);
    game->call("statsScript.prodAdd", {Value(30)});
    game->call("statsScript.rawAdd", {Value(1)});
    // Nothing is committed by hand here, so the counts must have reached the storage by the time
    // the old game is gone.
    uruchom();
    EXPECT_EQ(game->get("statsScript.gameTime"), Value(42));
    EXPECT_EQ(game->get("statsScript.ileProdBuild[30]"), Value(1));
    EXPECT_EQ(game->get("statsScript.ileRawKupione"), Value(1));
    EXPECT_EQ(game->get("statsScript.ileRawKupioneSz[1]"), Value(1));
    EXPECT_TRUE(widoczny("ekranyScript.startPan"));
    game->ui().click("startPanelScript.contB");
    sekundy(1);
    EXPECT_EQ(game->get("statsScript.gameTime"), Value(43));
}

// Two copies of the game started on one data folder: the second says so and plays nothing, and
// the first's saves are all that is kept.
TEST(StartPanel, ASecondCopyOnTheSameFolderPlaysNothing) {
    test::TempDir dir;
    auto first = std::make_unique<Game>(test::testOptions(std::make_shared<DiskStorage>(dir.path()), 3));
    ASSERT_TRUE(first->ui().click("startPanelScript.newGameB"));
    first->call("cashScript.addCash", {Value(500.0f), Value(std::string("test"))});
    first->advance(2);
    {
        // Lives only in this block, so it is closed again before the first game plays on and its
        // saves are checked.
        Game second(test::testOptions(std::make_shared<DiskStorage>(dir.path()), 4));
        EXPECT_TRUE(second.ui().at("startPanelScript.zajetyT").visible());
        EXPECT_FALSE(second.ui().at("startPanelScript.newGameB").enabled());
        EXPECT_FALSE(second.ui().at("startPanelScript.contB").enabled());
        // Calls the handler directly, past the disabled button, so the refusal must not rest on
        // the button alone.
        second.call("startPanelScript.newGameClick", {});
        second.advance(5);
        EXPECT_TRUE(second.components().ekrany.startPan->visible());
        EXPECT_FALSE(first->ui().at("startPanelScript.zajetyT").visible());
    }
    first->advance(2);
    const float kasa = static_cast<float>(first->get("cashScript.kasa").asDouble());
    // Closed before the next start, which would otherwise be a second copy on the folder. The cash
    // is read beforehand because it needs the live game.
    first.reset();
    Game again(test::testOptions(std::make_shared<DiskStorage>(dir.path()), 5));
    EXPECT_FALSE(again.ui().at("startPanelScript.zajetyT").visible());
    EXPECT_FLOAT_EQ(static_cast<float>(again.get("cashScript.kasa").asDouble()), kasa);
    // The 200 a new game starts with plus the 500 added. A save by the second copy could have
    // replaced it.
    EXPECT_FLOAT_EQ(kasa, 700.0f);
}

}  // namespace
}  // namespace fab

namespace fab {
namespace {

// A data directory that refuses every batch while full is set, as a full disk or a read-only
// folder does.
class FullDisk final : public Storage {
public:
    bool exists(const std::string& name) const override { return files.exists(name); }
    std::optional<Bytes> read(const std::string& name) const override { return files.read(name); }
    // While full is set the inner storage is not touched, so the files keep their last good
    // contents.
    bool write(const std::string& name, const Bytes& bytes) override { return !full && files.write(name, bytes); }
    bool writeAll(const std::vector<FileWrite>& batch) override { return !full && files.writeAll(batch); }
    std::optional<std::string> moveAside(const std::string& name) override { return files.moveAside(name); }

    MemoryStorage files;
    bool full = false;
};

TEST(SaveNotices, SavingThatFailsIsShownUntilItWorksAgainAndNothingIsLost) {
    auto disk = std::make_shared<FullDisk>();
    Game g(test::testOptions(disk));
    // A reference to the live element, so each check below sees its current state.
    const Element& blad = g.ui().at("startPanelScript.bladZapisuT");
    g.ui().click("startPanelScript.newGameB");
    EXPECT_FALSE(blad.visible());

    disk->full = true;
    g.call("surowceMarketScript.kupujTow", {Value(0)});
    test::run(g, 3);
    EXPECT_TRUE(blad.visible());
    EXPECT_EQ(g.get("daneScript.towDrugIle[0]").asInt(), 1);  // the game plays on

    disk->full = false;
    // No new purchase is made, so what gets written now is the change that was refused before.
    test::run(g, 1);
    EXPECT_FALSE(blad.visible());
    // Started while g is still alive, so it can read only what g has already written, not
    // something saved as g closes.
    Game again(test::testOptions(disk));
    EXPECT_EQ(again.get("daneScript.towDrugIle[0]").asInt(), 1);
}

TEST(SaveNotices, FilesSetAsideAtStartAreNamedOnTheStartPanel) {
    auto storage = std::make_shared<MemoryStorage>();
    { Game g(test::testOptions(storage)); }
    {
        // The control case: a restart on intact files must name nothing.
        Game g(test::testOptions(storage));
        EXPECT_FALSE(g.ui().at("startPanelScript.odlozoneT").visible());
    }
    // Damaged only after both earlier games have closed, so neither can write over it.
    storage->write("/fak.dat", Bytes{1, 2, 3});  // no readable record: set aside whole
    storage->write("/en.dat", Bytes{4});
    Game g(test::testOptions(storage));
    const Element& odlozone = g.ui().at("startPanelScript.odlozoneT");
    EXPECT_TRUE(odlozone.visible());
    EXPECT_EQ(odlozone.text(), "en.dat.damaged-1, fak.dat.damaged-1");  // in the order they were read
}

// What the data folder itself sets aside, as no save file at all, is named in the same place.
TEST(SaveNotices, FilesTheFolderSetsAsideAreNamedOnTheStartPanelToo) {
    test::TempDir dir;
    { Game g(test::testOptions(std::make_shared<DiskStorage>(dir.path(), false))); }
    // The name must be free first, because create_symlink fails on an existing one. The link's
    // target is never created.
    std::filesystem::remove(dir.path() / "cas.dat");
    std::filesystem::create_symlink(dir.path() / "elsewhere", dir.path() / "cas.dat");
    // Growing the file keeps its original bytes at the front, so its size of 1 GiB is what sets it
    // apart.
    std::filesystem::resize_file(dir.path() / "en.dat", std::uintmax_t{1} << 30);
    Game g(test::testOptions(std::make_shared<DiskStorage>(dir.path(), false)));
    const Element& odlozone = g.ui().at("startPanelScript.odlozoneT");
    EXPECT_TRUE(odlozone.visible());
    // Looks for each name separately, so the order in which they are listed does not matter here.
    for (const char* name : {"cas.dat.damaged-1", "en.dat.damaged-1"})
        EXPECT_NE(odlozone.text().find(name), std::string::npos) << odlozone.text();
}

}  // namespace
}  // namespace fab
