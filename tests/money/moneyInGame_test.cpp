// The cash account and the invoices inside the assembled game: new game, restart, the
// countdown with a real upgrade level, pause and resume through the screen's controls.
#include <gtest/gtest.h>

#include "game/Script.h"
#include "support/GameFixture.h"

namespace fab {
namespace {

using test::testOptions;

// Whole seconds in quarter-second frames, so the routines' due times fall exactly on frames.
void run(Game& g, int seconds) {
    // A quarter is exact in binary, so the frame times add up without rounding: run(g, 2) is eight
    // frames that end at exactly 2.0 s.
    for (int i = 0; i < 4 * seconds; ++i) g.advance(0.25);
}

// Builds a type 'p' invoice with one sold line, "16;" and the amount. std::to_string writes six
// decimals, so 29.16 becomes "16;29.160000". The 16 is the product index that the later checks use
// in prodNazwa and companyProdBuildKw.
faktura productInvoice(int nr, float kwota, int czas) {
    faktura f;
    f.typ = u'p';
    f.kwota = kwota;
    f.czas = czas;
    f.nr = nr;
    // The list is optional and starts empty, so it has to be created before a line can be pushed
    // through ->.
    f.listaSprzedanychT.emplace();
    f.listaSprzedanychT->push_back(std::string("16;") + std::to_string(kwota));
    return f;
}

TEST(moneyInGame, NewGameShowsTwoHundredAndTheQuarterMarkerOpensTheReport) {
    Game g(testOptions());
    auto& c = g.components();
    // Money is spent before the new game, so 200.00 and a zero cRawB afterwards show a reset and
    // not merely untouched starting values.
    c.kasa.useCash(55, "rb");
    run(g, 1);
    g.call("startPanelScript.newGameClick", {});
    EXPECT_EQ(g.ui().at("cashScript.kasaT").text(), "200.00");
    EXPECT_EQ(g.get("cashScript.kasa"), Value(200.0f));
    EXPECT_EQ(g.get("cashScript.cRawB"), Value(0.0f));
    Value marker = g.get("zarzadFakturamiScript.fak[0]");
    // No frame has run since the click, so the marker still has its full 100 s. Its number is 0,
    // which is why wyszukaj is called with 0 below.
    EXPECT_EQ(marker, Value(Object{{"kwota", 0.0f}, {"czas", 100}, {"typ", "k"}, {"nr", 0}, {"listaSprzedanychT", Value()}}));

    run(g, 1);
    ASSERT_TRUE(g.ui().click("zarzadFakturamiScript.fakturyB"));
    ASSERT_EQ(c.zarzadFaktur.rolkaFaktur->rows().size(), 1u);
    EXPECT_EQ(g.ui().at("zarzadFakturamiScript.rolkaFaktur[0].czasT").text(), "99");

    g.call("zarzadFakturamiScript.wyszukaj", {Value(0)});
    EXPECT_TRUE(g.ui().at("quartellyRepScript").visible());
    EXPECT_EQ(g.ui().at("quartellyRepScript.P").text(), ".00");
    EXPECT_TRUE(c.stats.pause);
    // Unpaused, these three seconds would take the marker from 99 to 96.
    run(g, 3);
    EXPECT_EQ(c.zarzadFaktur.fak[0].czas, 99);  // paused: no countdown
    ASSERT_TRUE(g.ui().click("quartellyRepScript.wznowB"));
    EXPECT_FALSE(g.ui().at("quartellyRepScript").visible());
    EXPECT_FALSE(c.stats.pause);
    run(g, 1);
    // The countdown goes on from 99, so the paused seconds are not caught up after resuming.
    EXPECT_EQ(c.zarzadFaktur.fak[0].czas, 98);
}

TEST(moneyInGame, DriverScriptOpensTheQuarterlyReportFromTheMarker) {
    Game g(testOptions());
    std::vector<Value> out;
    // Of the six commands only the two reads and the get produce an output line, so out holds
    // three results in script order.
    ScriptRunner runner(parseScript("tap startPanelScript.newGameB\n"
                                    "read cashScript.kasaT\n"
                                    "wait 1\n"
                                    "call zarzadFakturamiScript.wyszukaj 0\n"
                                    "read quartellyRepScript.P\n"
                                    "get statsScript.pause\n"),
                        60, [&](const std::string& line) { out.push_back(*parseJson(line)); });
    runner.runAll(g);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(*out[0].find("value")->find("text"), Value("200.00"));
    // The report's texts are filled only when it is shown.
    EXPECT_EQ(*out[1].find("value")->find("text"), Value(".00"));
    EXPECT_TRUE(g.ui().at("quartellyRepScript").visible());
    EXPECT_EQ(*out[2].find("value"), Value(true));
}

TEST(moneyInGame, TappingAnInvoiceRowPausesUntilTheDetailIsClosed) {
    Game g(testOptions());
    auto& c = g.components();
    // fakNast gives number 1 here, as the marker holds 0. After one second the marker has 99 s
    // left and this invoice 49, which puts it in row 1.
    c.zarzadFaktur.fak.push_back(productInvoice(c.zarzadFaktur.fakNast(), 29.16f, 50));
    run(g, 1);
    ASSERT_TRUE(g.ui().click("zarzadFakturamiScript.fakturyB"));
    // Below the quarter marker, which has longer to run.
    ASSERT_EQ(g.ui().at("zarzadFakturamiScript.rolkaFaktur[1].nrT").text(), "1");
    ASSERT_TRUE(g.ui().click("zarzadFakturamiScript.rolkaFaktur[1]"));
    EXPECT_TRUE(g.ui().at("wyswFaktScript.WYSFAK").visible());
    EXPECT_EQ(g.ui().at("wyswFaktScript.WYSFAK.poleFakt[0].nazwaT").text(), c.dane.prodNazwa[16]);
    EXPECT_TRUE(c.stats.pause);
    // The open detail holds the time at 49; five running seconds would leave 44.
    run(g, 5);
    EXPECT_EQ(c.zarzadFaktur.fak[1].czas, 49);
    ASSERT_TRUE(g.ui().click("wyswFaktScript.WYSFAK.wznowB"));
    EXPECT_FALSE(g.ui().at("wyswFaktScript.WYSFAK").visible());
    EXPECT_FALSE(c.stats.pause);
    // The driver reaches the same row control by position.
    g.call("fakKlikScript.klik", {Value(1)});
    EXPECT_TRUE(g.ui().at("wyswFaktScript.WYSFAK").visible());
    // The argument is a row position, and only rows 0 and 1 exist. A position without a row
    // throws, whereas wyszukaj ignores a number it can't find.
    EXPECT_THROW(g.call("fakKlikScript.klik", {Value(7)}), ArgumentError);
}

TEST(moneyInGame, PaidProductInvoiceCountsForTheQuarter) {
    Game g(testOptions());
    auto& c = g.components();
    // Due in 2 s: the first step leaves 1, the second reaches 0 and settles it, so two seconds are
    // just enough.
    c.zarzadFaktur.fak.push_back(productInvoice(c.zarzadFaktur.fakNast(), 20, 2));
    run(g, 2);
    EXPECT_EQ(c.kasa.iProd, 20.0f);
    // The count goes up by one for each sold line, not by the amount: one line naming product 16
    // gives 1, while the 20 shows up as income and profit.
    EXPECT_EQ(c.companys.companyProdBuildKw[0][16], 1);
    EXPECT_EQ(g.ui().at("companysScript.lista[0].nazwaT").text(), "TWOJA FIRMA");
    EXPECT_EQ(g.ui().at("companysScript.lista[0].zyskT").text(), "20.00");
}

TEST(moneyInGame, RestartKeepsMoneyAndInvoicesWithTheCountdownFlagsClear) {
    // Both games share this storage. The first is destroyed at the end of its block, so the second
    // can know its state only from the saved files.
    auto storage = std::make_shared<MemoryStorage>();
    Value kasa, fak, nr;
    {
        Game g(testOptions(storage));
        auto& c = g.components();
        // At level 0 the countdown would get 0 s and be gone after its first step, leaving nothing
        // to carry over the restart.
        c.upg.currUpgrLev[11] = 1;  // the countdown lasts 10 s
        c.kasa.useCash(12.5f, "rp");
        c.kasa.addCash(3, "rs");
        c.zarzadFaktur.fak.push_back(productInvoice(c.zarzadFaktur.fakNast(), 7, 40));
        // 200 - 12.5 + 3 - 300 = -109.5. Falling below zero sets the flag and appends a 'b'
        // invoice, which takes number 2 after the product invoice's 1.
        c.kasa.useCash(300, "x");
        ASSERT_TRUE(c.kasa.odliczanieBankrut);
        run(g, 2);
        // The list is sorted with the longest time first: marker 98, product 38, countdown 8. That
        // keeps the countdown at the back.
        ASSERT_EQ(c.zarzadFaktur.fak.back().typ, u'b');
        EXPECT_EQ(c.zarzadFaktur.fak.back().czas, 8);
        kasa = g.get("cashScript.kasa");
        fak = g.get("zarzadFakturamiScript.fak");
        nr = g.get("zarzadFakturamiScript.nastepnyNR");
    }
    Game g(testOptions(storage));
    auto& c = g.components();
    EXPECT_EQ(g.get("cashScript.kasa"), kasa);
    EXPECT_EQ(g.get("cashScript.cRawP"), Value(12.5f));
    EXPECT_EQ(g.get("cashScript.iRawS"), Value(3.0f));
    // The 300 spent under "x" lowers the balance but is not in this total.
    EXPECT_EQ(g.get("cashScript.cTot"), Value(12.5f));
    EXPECT_EQ(g.get("zarzadFakturamiScript.fak"), fak);
    EXPECT_EQ(g.get("zarzadFakturamiScript.nastepnyNR"), nr);
    // The flag comes back clear even though the restored balance is negative and a 'b' invoice is
    // still in the list.
    EXPECT_EQ(g.get("cashScript.odliczanieBankrut"), Value(false));
    EXPECT_EQ(g.get("zarzadFakturamiScript.odliczanieBankrut"), Value(false));
    EXPECT_EQ(g.ui().at("cashScript.kasaT").text(), "-109.50");

    // The stored countdown goes at the first step although time was left on it; the next cash
    // operation starts a fresh one with the next number.
    run(g, 1);
    for (const auto& f : c.zarzadFaktur.fak) EXPECT_NE(f.typ, u'b');
    c.upg.currUpgrLev[11] = 1;
    // The balance is already negative, and with the flag clear this payment is enough to start a
    // countdown again.
    c.kasa.useCash(1, "x");
    ASSERT_EQ(c.zarzadFaktur.fak.back().typ, u'b');
    EXPECT_EQ(c.zarzadFaktur.fak.back().czas, 10);
    // The removed countdown's number is not reused: it had 2, so the fresh one gets 3.
    EXPECT_EQ(c.zarzadFaktur.fak.back().nr, nr.asInt() + 1);
}

}  // namespace
}  // namespace fab
