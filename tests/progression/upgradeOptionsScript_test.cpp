// The automation options in the assembled game: the panel, its toggles and its file.
#include <gtest/gtest.h>

#include "nrbf/RecordCodec.h"
#include "support/GameFixture.h"
#include "support/SaveSamples.h"

namespace fab {
namespace {

// The game is held by pointer so that one test can launch several times, while pliki lives as long
// as the fixture and carries the files from one launch to the next. A test that wants a prepared
// file must write it before uruchom.
struct Opcje : ::testing::Test {
    std::shared_ptr<MemoryStorage> pliki = std::make_shared<MemoryStorage>();
    std::unique_ptr<Game> g;

    // The new game is built before the old one is destroyed, so it loads what had been written by
    // that moment. A change still held only in memory by the old game is lost.
    void uruchom() { g = std::make_unique<Game>(test::testOptions(pliki)); }
    Components& c() { return g->components(); }
    upgradeOptionsScript& o() { return c().upgOpt; }
    // A failed ASSERT leaves this helper only, not the test that called it, so the lines after a
    // failed opening still run and may report follow-on failures.
    void otworz(int kery) { ASSERT_TRUE(g->ui().click("upgradePanelScript.upgrOptB[" + std::to_string(kery) + "]")); }
    std::string przelacznik(const char* lista, int i) {
        return std::string("upgradeOptionsScript.") + lista + "[" + std::to_string(i) + "]";
    }
};

// With no file in storage the launch itself must write one, before the panel is opened. OK then
// closes the panel, and the next set is opened through its own button.
TEST_F(Opcje, AFirstRunWritesTheDefaultsAndThePanelShowsThem) {
    uruchom();
    EXPECT_TRUE(pliki->exists("/upgOpt.dat"));
    otworz(0);
    EXPECT_TRUE(o().panelWidoczny());
    EXPECT_EQ(g->get("upgradeOptionsScript.odIluT"), Value("100"));
    EXPECT_EQ(g->get("upgradeOptionsScript.rawBuyActiveToggle"), Value(false));
    EXPECT_EQ(g->get("upgradeOptionsScript.listaOptRawToggle"), Value::list(std::vector<bool>(11, false)));
    // Set 0 shows the buying list and hides the processing one; set 1 below shows the processing
    // list in its place.
    EXPECT_EQ(g->get("upgradeOptionsScript.listaRawBuy"), Value(true));
    EXPECT_EQ(g->get("upgradeOptionsScript.listaRawProcess"), Value(false));
    EXPECT_EQ(c().upgOpt.listaOptRawToggle[0]->text(), c().dane.prodNazwa[0]);
    ASSERT_TRUE(g->ui().click("upgradeOptionsScript.okButt"));
    EXPECT_FALSE(o().panelWidoczny());

    otworz(1);
    EXPECT_EQ(g->get("upgradeOptionsScript.odIluT"), Value("100"));
    // Set 1 was opened after OK had closed the panel, so its list and its threshold come from a
    // new opening and are not left over from set 0.
    EXPECT_EQ(g->get("upgradeOptionsScript.listaRawProcess"), Value(true));
    // The build sets have no threshold.
    otworz(2);
    EXPECT_FALSE(o().odIluT->visible());
    EXPECT_FALSE(o().ButtonPlus->visible());
    EXPECT_EQ(g->get("upgradeOptionsScript.listaBuild"), Value::list(std::vector<bool>{true, false}));
}

// Flags 3 and 10 are an inner index and the last of 11, so a toggle wired to its neighbour or to a
// shared index shows up in the loop.
TEST_F(Opcje, EveryRawBuyingToggleShowsItsOwnFlag) {
    daneUpgOpt r;
    // The record's arrays are optional, so the vector has to be assigned before the next line may
    // index into it.
    r.s_RawBuyProdActive = std::vector<bool>(11, false);
    (*r.s_RawBuyProdActive)[3] = (*r.s_RawBuyProdActive)[10] = true;
    r.s_RawOdIlu = 42;
    ASSERT_TRUE(pliki->write("/upgOpt.dat", nrbf::encode(r)));
    uruchom();
    otworz(0);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(o().listaOptRawToggle[static_cast<std::size_t>(i)]->isOn(), i == 3 || i == 10) << i;
    EXPECT_EQ(g->get("upgradeOptionsScript.odIluT"), Value("42"));
}

// A toggle changes the live flag at once, before OK. Closing by zamknijB therefore has to bring
// the saved options back, and only OK makes a change last.
TEST_F(Opcje, ChangesLeftWithoutOkAreDroppedAndOkSavesThem) {
    uruchom();
    otworz(0);
    ASSERT_TRUE(g->ui().toggle(przelacznik("listaOptRawToggle", 7), true));
    ASSERT_TRUE(g->ui().toggle("upgradeOptionsScript.rawBuyActiveToggle", true));
    // This moves the threshold away from its default, so that the later check for 100 proves the
    // close restored it along with the flags.
    o().plusMinusOpt(5);
    EXPECT_TRUE(o().RawBuyProdActive[7]);
    ASSERT_TRUE(g->ui().click("upgradeOptionsScript.zamknijB"));
    // Closed without OK: the saved options hold again, and the buyer follows them.
    EXPECT_FALSE(o().RawBuyProdActive[7]);
    EXPECT_FALSE(o().RawBuyActive);
    EXPECT_EQ(o().RawOdIlu, 100);
    otworz(0);
    EXPECT_FALSE(o().listaOptRawToggle[7]->isOn());

    ASSERT_TRUE(g->ui().toggle(przelacznik("listaOptRawToggle", 7), true));
    ASSERT_TRUE(g->ui().click("upgradeOptionsScript.okButt"));
    // Only the file links this launch to the previous one, so the flag for good 7 holds here only
    // if OK wrote it.
    uruchom();
    EXPECT_TRUE(o().RawBuyProdActive[7]);
    // A hidden list's toggles cannot be flipped.
    otworz(1);
    EXPECT_FALSE(g->ui().toggle(przelacznik("listaOptRawToggle", 2), true));
    EXPECT_TRUE(g->ui().toggle(przelacznik("listaOptRawProcessToggle", 10), true));
    EXPECT_TRUE(o().RawProcessProdActive[10]);
    // Goods 11-15 have no market stock: not offered.
    EXPECT_FALSE(g->ui().toggle(przelacznik("listaOptRawProcessToggle", 15), true));
}

// A toggle's position in the build list is not its catalogue index: position 10 stands for entry
// 27 and position 37 for entry 86. Code that reads BuildProdActive needs the catalogue index.
TEST_F(Opcje, BuildTogglesStandForTheirCatalogueEntries) {
    uruchom();
    otworz(2);
    // Toggle 10 of the tier-1 list is entry 27, a tier-2 product.
    ASSERT_TRUE(g->ui().toggle(przelacznik("listaBuildToggle", 10), true));
    EXPECT_TRUE(o().BuildProdActive[27]);
    EXPECT_EQ(o().listaBuildToggle[10]->text(), c().dane.prodNazwa[27]);
    EXPECT_FALSE(g->ui().toggle(przelacznik("listaBuildToggle", 37), true));  // tier-2 list hidden
    otworz(3);
    ASSERT_TRUE(g->ui().toggle(przelacznik("listaBuildToggle", 37), true));
    // Position 37 refused to flip while set 2 was open; the same toggle works once set 3 shows the
    // second list.
    EXPECT_TRUE(o().BuildProdActive[86]);
    // One master toggle serves the option sets, and the open set decides which flag it writes.
    // With set 3 open that is BuildActive[1], so BuildActive[0] has to stay false.
    ASSERT_TRUE(g->ui().toggle("upgradeOptionsScript.rawBuyActiveToggle", true));
    EXPECT_TRUE(o().BuildActive[1]);
    EXPECT_FALSE(o().BuildActive[0]);
}

// Loading keeps the stored flags and fills the rest with false: 1 entry grows to 11, an absent
// array to 16, 2 entries to 6 and 30 to 100. Entry 29 is the last stored one and stays true, while
// entry 86 was added and is false.
TEST_F(Opcje, ShortStoredArraysAreCompleted) {
    daneUpgOpt r;
    r.s_RawBuyProdActive = std::vector<bool>{true};
    r.s_RawProcessProdActive = std::nullopt;
    r.s_BuildActive = std::vector<bool>{false, true};
    r.s_BuildProdActive = std::vector<bool>(30, true);
    ASSERT_TRUE(pliki->write("/upgOpt.dat", nrbf::encode(r)));
    uruchom();
    EXPECT_EQ(o().RawBuyProdActive.size(), 11U);
    EXPECT_TRUE(o().RawBuyProdActive[0]);
    EXPECT_EQ(o().RawProcessProdActive.size(), 16U);
    EXPECT_EQ(o().BuildActive.size(), 6U);
    EXPECT_TRUE(o().BuildActive[1]);
    ASSERT_EQ(o().BuildProdActive.size(), 100U);
    EXPECT_TRUE(o().BuildProdActive[29]);
    EXPECT_FALSE(o().BuildProdActive[86]);
    otworz(0);  // every toggle has a flag to show
    otworz(3);
}

// The order matters: loading fills the live options, save() refills the record from them, and only
// then are the bytes compared. A field dropped or changed on either way would alter the encoding.
TEST_F(Opcje, TheCanonicalSampleLoadsAndSavesByteForByte) {
    const auto probka = test::readBytes(std::string(FABRYKANT_SAMPLES_DIR) + "/canonical/upgOpt.dat");
    ASSERT_TRUE(pliki->write("/upgOpt.dat", probka));
    uruchom();
    EXPECT_EQ(o().RawOdIlu, 500);
    EXPECT_EQ(o().RawProcessOdIlu, 150);
    EXPECT_TRUE(o().RawBuyActive);
    EXPECT_TRUE(o().BuildProdActive[28]);
    o().save();
    // The record refilled from the live options encodes to the very same bytes.
    EXPECT_EQ(nrbf::encode(o().dane), probka);
    EXPECT_EQ(*pliki->read("/upgOpt.dat"), probka);
}

// The market's toggle keeps no state of its own; it shows and flips RawBuyProdActive for the
// selected good. Selecting a good has to set the toggle without running its flip, or merely
// browsing the goods would change what is bought.
TEST_F(Opcje, TheMarketsAutoBuyToggleFollowsTheSelectedGoodAndFlipsItsFlag) {
    uruchom();
    c().market.clickWProd(4);
    ASSERT_TRUE(g->ui().toggle("surowceMarketScript.autoBuildToggle", true));
    EXPECT_TRUE(o().RawBuyProdActive[4]);
    c().market.clickWProd(5);
    EXPECT_FALSE(c().market.autoBuildToggle->isOn());
    c().market.clickWProd(4);
    EXPECT_TRUE(c().market.autoBuildToggle->isOn());
    EXPECT_TRUE(o().RawBuyProdActive[4]);  // selecting did not flip it
    uruchom();
    EXPECT_TRUE(o().RawBuyProdActive[4]);  // saved by the flip
    // A flag set on the options panel shows on the market's toggle once the panel closes.
    c().market.clickWProd(6);
    otworz(0);
    ASSERT_TRUE(g->ui().toggle(przelacznik("listaOptRawToggle", 6), true));
    ASSERT_TRUE(g->ui().click("upgradeOptionsScript.okButt"));
    EXPECT_TRUE(c().market.autoBuildToggle->isOn());
}

}  // namespace
}  // namespace fab
