// The basic-production panel in the assembled game: selection, buying, processing orders, the
// counter variant, the bars, and what the shared selection does when the market holds it.
#include <gtest/gtest.h>

#include <string>

#include "production/PodstawoweProdScript.h"
#include "production/ProdQueScript.h"
#include "state/daneScript.h"
#include "support/GameFixture.h"

namespace fab {
namespace {

// The trailing dot lets a bare member name be appended. The same prefix addresses UI elements,
// readable fields and callable operations.
const std::string P = "PodstawoweProdScript.";

// Each test gets its own fixture and so its own game. Members are initialised in declaration
// order, so g must stay above ui and c, which are references into it.
struct Panel : ::testing::Test {
    Game g{test::testOptions()};
    UiModel& ui = g.ui();
    Components& c = g.components();

    // The name may carry an index and a child, as in "buttonyDol[0].powodT".
    Element& el(const std::string& name) { return ui.at(P + name); }
    std::string tekst(const std::string& name) { return el(name).text(); }
    // Read through the game by name and narrowed to float, so that it compares with
    // EXPECT_FLOAT_EQ.
    float kasa() { return static_cast<float>(g.get("cashScript.kasa").asDouble()); }
    int surowiec(int r) { return static_cast<int>(g.get("daneScript.towPodstIle[" + std::to_string(r) + "]").asInt()); }
};

// A case holds the raw material, how many slots it has, the heading it puts up and the label of
// its first button.
TEST_F(Panel, SelectionShowsTheSlotsOfEachRawMaterial) {
    struct Case {
        int r;
        int buttons;
        const char* name;
        const char* first;
    };
    // The slots of the raw materials lie one after another in a single entry table. With 3, 4, 4,
    // 3 and 2 slots the first entries are 0, 3, 7, 11 and 14, and the last entry is 15.
    for (const Case k :
         {Case{0, 3, "drewno", "żelazo"}, Case{1, 4, "rudy metali", "magnes"}, Case{2, 4, "chemikalia", "drewno"},
          Case{3, 3, "sypkie materiały", "Cement"}, Case{4, 2, "tekstylia", "Skóra"}}) {
        SCOPED_TRACE(k.r);
        ASSERT_TRUE(ui.click(P + "towPodstB[" + std::to_string(k.r) + "]"));
        EXPECT_EQ(g.get(P + "wybranyProd"), Value(k.r));
        EXPECT_EQ(tekst("dolProdT"), k.name);
        EXPECT_EQ(tekst("buttonyDolNazwa[0]"), k.first);
        // The loop also covers the buttons past the slot count. Going from raw material 2 with
        // four slots to 3 with three, the fourth button left by the earlier selection has to
        // disappear.
        for (int j = 0; j < PodstawoweProdScript::ileButtonow; ++j)
            EXPECT_EQ(el("buttonyDol[" + std::to_string(j) + "]").visible(), j < k.buttons) << j;
        // Slot numbers count from 0 within the selection. For raw material 1, which starts at
        // entry 3, slot 1 is entry 4.
        EXPECT_EQ(g.call(P + "prodNumSpr", {Value(1)}), Value(PodstawoweProdScript::pierwszy(k.r) + 1));
    }
}

// The selection alone leaves the slots visible but disabled; it is the first unit in stock that
// enables them and clears the reason shown under them.
TEST_F(Panel, BuyingFillsTheStripAndEnablesProcessing) {
    ui.click(P + "towPodstB[1]");
    EXPECT_FALSE(el("buttonyDol[0]").enabled());
    EXPECT_EQ(tekst("buttonyDol[0].powodT"), "NAJPIERW KUP SUROWIEC");
    // Taken just before the purchase, so the difference is the price of one unit, 10.
    const float przed = kasa();
    ASSERT_TRUE(ui.click(P + "kupB"));
    EXPECT_EQ(surowiec(1), 1);
    EXPECT_FLOAT_EQ(kasa(), przed - 10);
    EXPECT_EQ(tekst("towPodstIleT[1]"), "1");
    EXPECT_EQ(tekst("towPodstCenaT[1]"), "10");
    EXPECT_EQ(tekst("dolCenaT"), "10");
    EXPECT_EQ(tekst("dolIleProdT"), "1");
    // Raw material 1 has four slots, and a single unit in stock is enough to enable all four,
    // since they draw on the same stock.
    for (int j = 0; j < 4; ++j) EXPECT_TRUE(el("buttonyDol[" + std::to_string(j) + "]").enabled()) << j;
    EXPECT_EQ(tekst("buttonyDol[0].powodT"), "");
    // A purchase through the button is counted in the statistics. The next test shows that one
    // made by index is not.
    EXPECT_EQ(g.get("statsScript.ileRawKupioneSz[1]"), Value(1));
}

// Stock, cash and the saved data must change even when the panel is hidden; only what is drawn may
// lag behind.
TEST_F(Panel, BuyingByIndexLeavesTheHiddenPanelsLabelsAndTheStatistics) {
    c.ekrany.podstawowePan->setVisible(false);
    const float przed = kasa();
    g.call(P + "kupPodst", {Value(3)});
    EXPECT_EQ(surowiec(3), 1);
    EXPECT_FLOAT_EQ(kasa(), przed - 7);
    // The label still reads 0 with one unit in stock, because a purchase on a hidden panel does
    // not redraw it.
    EXPECT_EQ(tekst("towPodstIleT[3]"), "0");
    EXPECT_EQ(g.get("statsScript.ileRawKupioneSz[3]"), Value(0));
    // The stock is saved: a restart on the same files has it.
    EXPECT_EQ(c.dane.danePod.s_towPodstIle->at(3), 1);

    c.ekrany.podstawowePan->setVisible(true);
    g.call(P + "kupPodst", {Value(3)});
    // The label is rewritten from the stock and not counted up by one, so it shows 2 and catches
    // up with the purchase made while hidden.
    EXPECT_EQ(tekst("towPodstIleT[3]"), "2");
}

// One unit is bought and the order for slot 1 uses it up, so this also covers the buttons going
// dead on the last unit.
TEST_F(Panel, AnOrderTakesTheRawMaterialAndTheCostAndJoinsTheQueue) {
    ui.click(P + "towPodstB[0]");
    ui.click(P + "kupB");
    // Read after the purchase, so only the processing cost of 3.6 shows in the difference below.
    const float przed = kasa();
    ASSERT_TRUE(ui.click(P + "buttonyDol[1]"));
    EXPECT_EQ(surowiec(0), 0);
    EXPECT_FLOAT_EQ(kasa(), przed - 3.6f);
    EXPECT_EQ(g.get("cashScript.cRawP"), Value(3.6f));
    // ASSERT and not EXPECT, because front() on an empty queue would be undefined.
    ASSERT_EQ(c.prodQue.ile(), 1);
    const QueProdIcoScript& e = *c.prodQue.entries().front();
    EXPECT_EQ(e.prod, 1);
    EXPECT_FLOAT_EQ(e.czas, 18);
    EXPECT_EQ(e.nazwa, c.dane.prodNazwa[1]);
    // The order carries its full unit cost, 8 for the raw material plus 3.6 for processing, 11.6
    // together. It has to travel with the order, as the average cost is only updated on
    // completion.
    EXPECT_FLOAT_EQ(e.koszt, 8 + 3.6f);
    // The last unit is gone: the buttons cannot be pressed again.
    EXPECT_FALSE(el("buttonyDol[0]").enabled());
    EXPECT_FALSE(ui.click(P + "buttonyDol[1]"));
}

// This variant counts units in nalicz and the seconds left in postep, both indexed by entry, and
// leaves the production queue alone. Slot 2 of raw material 1 is entry 3 + 2 = 5.
TEST_F(Panel, TheCounterVariantKeepsARunningBarAndDrawsAnIdleOneFull) {
    ui.click(P + "towPodstB[1]");
    const float pelny = PodstawoweProdScript::pelnyPasek;
    EXPECT_FLOAT_EQ(el("buttonyDolPasek[2]").size().x, pelny);  // postep 0: full width
    EXPECT_FLOAT_EQ(el("buttonyDolPasek[2]").size().y, el("pasek").size().y);

    // Without the raw material nothing is ordered: the stock never goes below zero.
    g.call(P + "naliczKlik", {Value(2)});
    EXPECT_EQ(g.get("daneScript.nalicz[5]"), Value(0));
    EXPECT_EQ(surowiec(1), 0);
    EXPECT_EQ(el("buttonyDolNalicz[2]").mark(), Mark::None);

    // Two units, one for each of the two accepted calls that follow.
    ui.click(P + "kupB");
    ui.click(P + "kupB");
    g.call(P + "naliczKlik", {Value(2)});  // entry 5, 10 s
    EXPECT_EQ(g.get("daneScript.nalicz[5]"), Value(1));
    // The first unit starts the countdown at the entry's full time of 10 s.
    EXPECT_EQ(g.get("daneScript.postep[5]"), Value(10.0f));
    EXPECT_EQ(surowiec(1), 1);
    EXPECT_EQ(tekst("buttonyDolNalicz[2]"), "1");
    EXPECT_EQ(el("buttonyDolNalicz[2]").mark(), Mark::Working);  // the screen shows "(1)"

    // Puts the countdown at 4 of 10 s without running the clock, so that a restart by the next
    // call would be noticed.
    c.dane.postep[5] = 4;
    const float przed = kasa();
    // The form with two arguments names the raw material and then the slot, here the same entry 5.
    g.call(P + "naliczKlik", {Value(1), Value(2)});
    EXPECT_EQ(g.get("daneScript.nalicz[5]"), Value(2));
    // A further unit raises the count but must not put the running countdown back to 10.
    EXPECT_EQ(g.get("daneScript.postep[5]"), Value(4.0f));
    // The bar shows the share of time left: 4 of 10 s is 0.4 of the full width.
    EXPECT_FLOAT_EQ(el("buttonyDolPasek[2]").size().x, 4.0f / 10 * pelny);
    EXPECT_FLOAT_EQ(kasa(), przed - 2.0f);
    EXPECT_EQ(c.prodQue.ile(), 0);

    // Below zero counts as idle, like 0, and must not give a negative width. The field is written
    // directly, so dolAkt has to be called for the bar to be redrawn.
    c.dane.postep[5] = -1;
    g.call(P + "dolAkt", {});
    EXPECT_FLOAT_EQ(el("buttonyDolPasek[2]").size().x, pelny);
}

TEST_F(Panel, EntriesBeyondTheTablesCostAndTakeNothing) {
    // Raw materials 3 and 4 make entries 11-15, for which the cost table (0-10) and the time
    // table (0-14) hold nothing: both count as 0, and the order is done at the next step.
    for (int r : {3, 4}) {
        ui.click(P + "towPodstB[" + std::to_string(r) + "]");
        ui.click(P + "kupB");
        const float przed = kasa();
        // The last slot of the raw material. For 3 it is slot 2, entry 11 + 2 = 13; for 4 it is
        // slot 1, entry 14 + 1 = 15.
        const int s = PodstawoweProdScript::sloty(r) - 1;
        ASSERT_TRUE(ui.click(P + "buttonyDol[" + std::to_string(s) + "]"));
        EXPECT_FLOAT_EQ(kasa(), przed);
        const int k = PodstawoweProdScript::pierwszy(r) + s;
        EXPECT_FLOAT_EQ(c.prodQue.entries().back()->czas, 0);
        // Longer than one countdown step of 0.25 s, so the order is finished and the queue is
        // empty again before the next round.
        test::run(g, 0.3);
        EXPECT_EQ(g.get("daneScript.prodGotoweSzt[" + std::to_string(k) + "]"), Value(1)) << k;
        // With no processing cost and no earlier unit in stock, the average cost is just the price
        // of the raw material.
        EXPECT_FLOAT_EQ(c.dane.towGotowyUsrCena[static_cast<std::size_t>(k)],
                        static_cast<float>(c.dane.towPodstCena[static_cast<std::size_t>(r)]));
    }
}

TEST_F(Panel, AMarketGoodInTheSelectionHidesTheButtonsAndStopsTheOperations) {
    ui.click(P + "towPodstB[1]");
    ui.click(P + "kupB");
    // Only the mine build puts a market good in the selection, for its one call; a stray one
    // stops every operation of the panel.
    c.podstawowe.wybranyProd = 7;
    // The selection was written directly, so a few frames must pass before the panel shows it.
    test::run(g, 0.05);
    for (int j = 0; j < 4; ++j) EXPECT_FALSE(el("buttonyDol[" + std::to_string(j) + "]").visible()) << j;
    EXPECT_FALSE(el("kupB").enabled());
    const float przed = kasa();
    // Without an argument the purchase goes to the selected raw material, and here the selection
    // is not one. The unit of raw material 1 bought above must stay untouched as well.
    g.call(P + "kupPodst", {});
    g.call(P + "naliczKlikNowy", {Value(0)});
    g.call(P + "naliczKlik", {Value(0)});
    EXPECT_FLOAT_EQ(kasa(), przed);
    EXPECT_EQ(surowiec(1), 1);
    EXPECT_EQ(c.prodQue.ile(), 0);
    // No slot can be mapped to an entry under such a selection, so the lookup gives brakWpisu and
    // not an index.
    EXPECT_EQ(g.call(P + "prodNumSpr", {Value(0)}), Value(PodstawoweProdScript::brakWpisu));

    // Picking a raw material again is enough to bring the panel back.
    ui.click(P + "towPodstB[1]");
    EXPECT_TRUE(el("buttonyDol[3]").visible());
}

TEST_F(Panel, TheMineIsBuiltForTheGoodChosenOnTheMarket) {
    // The market keeps its chosen good apart from the panel's selection. Good 1 is chosen here and
    // raw material 2 below, so a mix-up would show in mineLevel[2].
    g.call("surowceMarketScript.clickWProd", {Value(1)});
    // The player then picks a raw material on the basic-production screen, and comes back.
    ui.click(P + "towPodstB[2]");
    const float przed = kasa();
    g.call("surowceMarketScript.buildMine", {});
    EXPECT_EQ(c.dane.mineLevel[1], 1);
    EXPECT_TRUE(c.dane.mineAct[1]);
    EXPECT_EQ(c.dane.mineLevel[2], 0);
    EXPECT_FLOAT_EQ(kasa(), przed - c.dane.kosztPrzer[1]);
    // The panel keeps its own choice.
    EXPECT_EQ(c.podstawowe.wybranyProd, 2);
}

TEST_F(Panel, AFullQueueRefusesTheNextOrderBeforeAnythingIsTaken) {
    ui.click(P + "towPodstB[2]");
    // One unit more than the queue can hold. The refusals below then come from the full queue and
    // not from a lack of raw material.
    for (int i = 0; i < ProdQueScript::maxKolejki + 1; ++i) ui.click(P + "kupB");
    for (int i = 0; i < ProdQueScript::maxKolejki; ++i) ASSERT_TRUE(ui.click(P + "buttonyDol[0]")) << i;
    EXPECT_EQ(c.prodQue.ile(), ProdQueScript::maxKolejki);
    EXPECT_FALSE(el("buttonyDol[0]").enabled());
    EXPECT_EQ(tekst("buttonyDol[0].powodT"), "KOLEJKA PEŁNA");  // raw material is left
    EXPECT_TRUE(ui.at("ProdQueScript.pelnaT").visible());
    EXPECT_EQ(ui.at("ProdQueScript.pelnaT").text(), "KOLEJKA PEŁNA");
    // Five icons are shown and the number stands for the rest, so +93 means a queue of 98.
    EXPECT_EQ(ui.at("ProdQueScript.cyfraT").text(), "+93");

    const float przed = kasa();
    // The disabled button is bypassed twice: through the panel's operation, and by queAdd itself,
    // which reports the refusal as false. Cash, stock and queue must stay as they were in both
    // cases.
    g.call(P + "naliczKlikNowy", {Value(0)});
    EXPECT_EQ(g.call("ProdQueScript.queAdd", {Value(7), Value(1.0f), Value("x")}), Value(false));
    EXPECT_FLOAT_EQ(kasa(), przed);
    EXPECT_EQ(surowiec(2), 1);
    EXPECT_EQ(c.prodQue.ile(), ProdQueScript::maxKolejki);

    // One order done: there is room again, and the panel says so at once.
    c.prodQue.entries().front()->postep = 0;
    // One countdown step, which finishes the head and frees one place.
    test::run(g, 0.25);
    EXPECT_EQ(c.prodQue.ile(), ProdQueScript::maxKolejki - 1);
    EXPECT_TRUE(el("buttonyDol[0]").enabled());
    EXPECT_FALSE(ui.at("ProdQueScript.pelnaT").visible());
}

TEST_F(Panel, TheSpeedUpIsOnlyOfferedWithOrdersWaitingAndPowerToGive) {
    ui.click("startPanelScript.newGameB");
    ui.click(P + "towPodstB[0]");
    ui.click(P + "kupB");
    // Two units, because a second order is placed after the first one has run out.
    ui.click(P + "kupB");
    const auto powod = [&] { return tekst("speedUpB.powodT"); };
    // Both conditions fail here, the queue being empty and the upgrade not yet bought. The empty
    // queue is the reason shown first.
    EXPECT_EQ(powod(), "KOLEJKA PUSTA");
    ui.click(P + "buttonyDol[0]");
    EXPECT_FALSE(el("speedUpB").enabled());  // no upgrade yet: a speed-up of 0 s
    EXPECT_EQ(powod(), "KUP MOC ZAKŁADU 2 W ULEPSZENIACH");
    ui.click("upgradePanelScript.upgrButt[9]");
    test::run(g, 0.1);
    EXPECT_TRUE(el("speedUpB").enabled());
    EXPECT_EQ(powod(), "");
    test::run(g, 15);
    EXPECT_EQ(c.prodQue.ile(), 0);
    // The upgrade is still owned, but with the queue empty again there is nothing to speed up.
    EXPECT_FALSE(el("speedUpB").enabled());
    ui.click(P + "buttonyDol[0]");
    EXPECT_TRUE(el("speedUpB").enabled());  // at once, not a frame later
}

TEST_F(Panel, ANewGameLeavesNoStaleLabels) {
    ui.click(P + "towPodstB[0]");
    ui.click(P + "kupB");
    ui.click(P + "kupB");
    // Without this the zeros below would prove nothing, as the label would never have left 0.
    ASSERT_EQ(tekst("towPodstIleT[0]"), "2");
    ui.click("startPanelScript.newGameB");
    EXPECT_EQ(tekst("towPodstIleT[0]"), "0");
    EXPECT_EQ(tekst("dolIleProdT"), "0");
    EXPECT_FALSE(el("buttonyDol[0]").enabled());
}

TEST_F(Panel, ANewGameLeavesNoOrderOfTheOldGameWaiting) {
    ui.click(P + "towPodstB[0]");
    ui.click(P + "kupB");
    ui.click(P + "buttonyDol[0]");
    // The order has to be waiting before the new game starts, otherwise the empty queue below says
    // nothing.
    ASSERT_EQ(c.prodQue.ile(), 1);
    ui.click("startPanelScript.newGameB");
    EXPECT_EQ(c.prodQue.ile(), 0);
}

// Raw materials run from 0 to 4, and the slot limit depends on the raw material: 0 has slots 0-2
// and 4 has slots 0-1. Slot 3 is refused for 0 although raw material 1 has one.
TEST(PanelArguments, ScriptCallsOutsideTheTablesAreRefused) {
    Game g(test::testOptions());
    EXPECT_THROW(g.call(P + "podstProdKlik", {Value(5)}), ArgumentError);
    EXPECT_THROW(g.call(P + "kupPodst", {Value(-1)}), ArgumentError);
    EXPECT_THROW(g.call(P + "naliczKlikNowy", {Value(0), Value(3)}), ArgumentError);
    EXPECT_THROW(g.call(P + "naliczKlik", {Value(4), Value(2)}), ArgumentError);
}

}  // namespace
}  // namespace fab
