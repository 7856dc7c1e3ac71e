// The game's saves go to the data directory one step at a time: a frame, or one operation.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/Game.h"
#include "support/GameFixture.h"

namespace fab {
namespace {

// The data directory in memory, remembering each batch it was given.
class BatchLog final : public Storage {
public:
    bool exists(const std::string& name) const override { return files.exists(name); }
    std::optional<Bytes> read(const std::string& name) const override { return files.read(name); }
    bool write(const std::string& name, const Bytes& bytes) override { return files.write(name, bytes); }
    bool writeAll(const std::vector<FileWrite>& batch) override {
        std::set<std::string> names;
        for (const auto& w : batch) names.insert(w.name);
        batches.push_back(names);
        return files.writeAll(batch);
    }
    std::optional<std::string> moveAside(const std::string& name) override { return files.moveAside(name); }
    MemoryStorage files;
    std::vector<std::set<std::string>> batches;
};

TEST(Steps, AFrameIsOneBatchOfEveryFileItChanged) {
    auto dir = std::make_shared<BatchLog>();
    Game game(test::testOptions(dir));
    game.call("startPanelScript.newGameClick", {});
    dir->batches.clear();
    // The clock, the trading session and the invoice countdown all step at the first second.
    test::run(game, 1.0);
    ASSERT_EQ(dir->batches.size(), 1u);
    for (const char* f : {"/st.dat", "/kur.dat", "/fak.dat"}) EXPECT_EQ(dir->batches[0].count(f), 1u) << f;
    // Frames in which nothing saved write nothing.
    test::run(game, 0.4);
    EXPECT_EQ(dir->batches.size(), 1u);
}

TEST(Steps, AnOperationIsCommittedWhenItReturnsAndDroppedWhenItThrows) {
    auto dir = std::make_shared<BatchLog>();
    Game game(test::testOptions(dir));
    const Bytes before = *dir->files.read("/cas.dat");
    game.call("cashScript.addCash", {Value(5.0), Value("test")});
    EXPECT_NE(*dir->files.read("/cas.dat"), before);

    // An operation that saves and then fails leaves the files as the last step left them.
    game.registry().operation("probeScript", "failAfterSaving", 0, [&game](const Args&) -> Value {
        game.platform().storage.write("/cas.dat", Bytes{1, 2, 3});
        throw ArgumentError("failed half way");
    });
    const Bytes committed = *dir->files.read("/cas.dat");
    EXPECT_THROW(game.call("probeScript.failAfterSaving", {}), ArgumentError);
    EXPECT_EQ(*game.storage().read("/cas.dat"), committed);
    test::run(game, 0.1);
    EXPECT_EQ(*dir->files.read("/cas.dat"), committed);
}

TEST(Steps, ATouchIsCommittedWhenItsHandlerReturns) {
    auto dir = std::make_shared<BatchLog>();
    Game game(test::testOptions(dir));
    game.call("cashScript.addCash", {Value(5.0), Value("test")});
    game.call("surowceMarketScript.kupujTow", {Value(0)});
    dir->batches.clear();
    // The new game's resets of the account and the held goods go in one batch, before any frame.
    ASSERT_TRUE(game.ui().click("startPanelScript.newGameB"));
    ASSERT_EQ(dir->batches.size(), 1u);
    for (const char* f : {"/cas.dat", "/podst.dat"}) EXPECT_EQ(dir->batches[0].count(f), 1u) << f;
}

}  // namespace
}  // namespace fab
