// The invoice manager: the due routine's countdown, settlement, removal and order, the rows, the
// opening of an invoice and the save file.
#include <gtest/gtest.h>

#include "competition/companysScript.h"
#include "competition/quartellyRepScript.h"
#include "money/cashScript.h"
#include "money/fakKlikScript.h"
#include "money/wyswFaktScript.h"
#include "money/zarzadFakturamiScript.h"
#include "state/daneScript.h"
#include "state/statsScript.h"
#include "support/GameRig.h"

namespace fab {
namespace {

using test::GameRig;

// Without lines the optional stays empty, which differs from an invoice holding an empty list.
// Comparisons of whole invoices depend on that difference.
faktura inv(char16_t typ, float kwota, int czas, int nr, std::vector<std::string> lines = {}) {
    faktura f;
    f.typ = typ;
    f.kwota = kwota;
    f.czas = czas;
    f.nr = nr;
    if (!lines.empty()) {
        f.listaSprzedanychT.emplace();
        for (auto& l : lines) f.listaSprzedanychT->push_back(std::move(l));
    }
    return f;
}

// The invoice manager with the components it talks to.
struct Desk {
    // References into the rig, which must outlive this object. wysFak and wysMark are two objects
    // of the same class: the first shows product invoices, the second market ones.
    explicit Desk(GameRig& rig)
        : dane(rig.c.dane), stat(rig.c.stats), kasa(rig.c.kasa), fak(rig.c.zarzadFaktur), comp(rig.c.companys),
          wysFak(rig.c.wysFak), wysMark(rig.c.wysMark), qua(rig.c.quartRep) {}
    // Returns the times in list order, so a single comparison checks the countdown, the removals
    // and the sorting.
    std::vector<int> czasy() const {
        std::vector<int> out;
        for (const auto& f : fak.fak) out.push_back(f.czas);
        return out;
    }
    std::vector<int> numery() const {
        std::vector<int> out;
        for (const auto& f : fak.fak) out.push_back(f.nr);
        return out;
    }

    daneScript& dane;
    statsScript& stat;
    cashScript& kasa;
    zarzadFakturamiScript& fak;
    companysScript& comp;
    wyswFaktScript& wysFak;
    wyswFaktScript& wysMark;
    quartellyRepScript& qua;
};

TEST(zarzadFakturamiScript, NewListHoldsOnlyTheQuarterMarker) {
    GameRig rig;
    Desk d(rig);
    ASSERT_EQ(d.fak.fak.size(), 1u);
    // A new list has one entry: type 'k', number 0, 100 s to run and no item lines.
    EXPECT_EQ(d.fak.fak[0], inv(u'k', 0, 100, 0));
    EXPECT_EQ(d.fak.nastepnyNR, 0);
    // The counter is raised first and then returned. That makes 1 the first number handed out and
    // leaves 0 for entries that take none.
    EXPECT_EQ(d.fak.fakNast(), 1);
    EXPECT_EQ(d.fak.fakNast(), 2);
    EXPECT_TRUE(rig.storage->exists("/fak.dat"));
}

TEST(zarzadFakturamiScript, DueInvoicesSettleByType) {
    struct Case {
        faktura f;
        float balance;  // after the step, from 200
        float iRawS, iProd, cTot;
        int soldOf16;   // the player's quarter count of product 16
        bool cashSaved;  // the account's record changed
    };
    const Case cases[] = {
        {inv(u'e', -12.5f, 1, 1), 187.5f, 0, 0, 0, 0, true},   // energy: "en", no cost total
        {inv(u'm', 18, 1, 1, {"3;17.6;18;0.40"}), 218, 18, 0, 0, 0, true},
        {inv(u'p', 30, 1, 1, {"16;15", "16;15"}), 230, 0, 30, 0, 2, true},
        {inv(u'k', 0, 1, 0), 200, 0, 0, 0, 0, false},           // pays 0 with "tbc"
        {inv(u'o', 0, 1, 0), 200, 0, 0, 0, 0, false},
        {inv(u's', -4, 1, 0), 196, 0, 0, 0, 0, true},           // "tbc": no total
        {inv(u's', 5, 1, 0), 200, 0, 0, 0, 0, false},           // positive 's' settles nothing
        {inv(u'e', 9, 1, 1), 200, 0, 0, 0, 0, false},           // nor does a positive bill
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, static_cast<char>(c.f.typ)) + " " + std::to_string(c.f.kwota));
        GameRig rig;
        Desk d(rig);
        d.fak.fak = {c.f};
        rig.game.commit();
        auto before = rig.storage->writes();
        d.fak.postepCheck();
        rig.game.commit();
        EXPECT_TRUE(d.fak.fak.empty());
        EXPECT_FLOAT_EQ(d.kasa.CashCountN(), c.balance);
        EXPECT_EQ(d.kasa.iRawS, c.iRawS);
        EXPECT_EQ(d.kasa.iProd, c.iProd);
        EXPECT_EQ(d.kasa.iTot, c.iRawS + c.iProd);
        EXPECT_EQ(d.kasa.cTot, c.cTot);
        EXPECT_EQ(d.comp.companyProdBuildKw[0][16], c.soldOf16);
        EXPECT_EQ(d.comp.companyProdBuildAn[0][16], c.soldOf16);
        // "/fak.dat" is written every step; "/cas.dat" and the history "/hist.dat" too when money
        // moved through the account (a payment of 0 leaves their bytes as they were).
        EXPECT_EQ(rig.storage->writes() - before, c.cashSaved ? 3u : 1u);
    }
}

TEST(zarzadFakturamiScript, CountsDownOncePerStepAndSettlesOnce) {
    GameRig rig;
    Desk d(rig);
    d.fak.fak = {inv(u'm', 18, 3, 1)};
    d.fak.postepCheck();
    d.fak.postepCheck();
    // After two steps 3 has become 1 and nothing is paid yet. The third step pays 18; the fourth
    // finds no invoice and must not pay again.
    EXPECT_EQ(d.czasy(), std::vector<int>{1});
    EXPECT_EQ(d.kasa.CashCountN(), 200.0f);
    d.fak.postepCheck();
    d.fak.postepCheck();
    EXPECT_TRUE(d.fak.fak.empty());
    EXPECT_EQ(d.kasa.CashCountN(), 218.0f);
}

TEST(zarzadFakturamiScript, InvoicesAlreadyDueAreRemovedWithoutSettling) {
    GameRig rig;
    Desk d(rig);
    // Payment belongs to the step in which the time reaches 0 from above. Entries that start at 0
    // or -3 have passed that point and are dropped unpaid, while the third goes from 2 to 1 and
    // stays.
    d.fak.fak = {inv(u'm', 18, 0, 1), inv(u'e', -5, -3, 2), inv(u'p', 7, 2, 3, {"16;7"})};
    d.fak.postepCheck();
    EXPECT_EQ(d.numery(), std::vector<int>{3});
    EXPECT_EQ(d.kasa.CashCountN(), 200.0f);
}

TEST(zarzadFakturamiScript, SortsByTimeLeftKeepingTheOrderOfEqualTimes) {
    GameRig rig;
    Desk d(rig);
    // The longest time comes first. Numbers 2 and 4 share one time and 1 and 3 another; each pair
    // must keep its order, or rows with equal times could swap places on screen.
    d.fak.fak = {inv(u'm', 1, 5, 1), inv(u'm', 1, 7, 2), inv(u'm', 1, 5, 3), inv(u'm', 1, 7, 4), inv(u'm', 1, 9, 5)};
    d.fak.postepCheck();
    EXPECT_EQ(d.numery(), (std::vector<int>{5, 2, 4, 1, 3}));
    EXPECT_EQ(d.czasy(), (std::vector<int>{8, 6, 6, 4, 4}));
}

TEST(zarzadFakturamiScript, WhilePausedNothingCountsButTheListIsStillTidiedAndSaved) {
    GameRig rig;
    Desk d(rig);
    d.fak.fak = {inv(u'e', -5, 1, 1), inv(u'b', 0, 5, 2), inv(u'm', 3, 4, 3), inv(u'm', 3, 8, 4)};
    d.fak.szykuj();
    d.stat.pauzuj();
    // The pending changes are written before counting, so the one write seen below belongs to the
    // paused step.
    rig.game.commit();
    auto before = rig.storage->writes();
    d.fak.postepCheck();
    rig.game.commit();
    // The countdown flag is clear, so the 'b' invoice goes even while paused.
    EXPECT_EQ(d.numery(), (std::vector<int>{4, 3, 1}));
    // The times are the ones set above, merely in sorted order, and the energy bill with 1 s left
    // is not paid.
    EXPECT_EQ(d.czasy(), (std::vector<int>{8, 4, 1}));
    EXPECT_EQ(d.kasa.CashCountN(), 200.0f);
    EXPECT_EQ(rig.storage->writes() - before, 1u);
    EXPECT_EQ(rig.ui.at("zarzadFakturamiScript.rolkaFaktur[0].nrT").text(), "4");
    d.stat.odpauzuj();
    // Once the pause is lifted, the bill goes from 1 to 0 and takes 5 from the 200.
    d.fak.postepCheck();
    EXPECT_EQ(d.kasa.CashCountN(), 195.0f);
}

TEST(zarzadFakturamiScript, CountdownInvoiceStaysWhileTheFlagIsSet) {
    GameRig rig;
    Desk d(rig);
    // Set by hand, since no payment has gone below zero here. Without it the first step would drop
    // the 'b' invoice before its time ran out.
    d.fak.odliczanieBankrut = true;
    d.fak.fak = {inv(u'b', 0, 2, 1)};
    d.fak.postepCheck();
    EXPECT_EQ(d.czasy(), std::vector<int>{1});
    d.fak.postepCheck();  // runs out: settled with nothing to pay, then removed
    EXPECT_TRUE(d.fak.fak.empty());
    EXPECT_EQ(d.kasa.CashCountN(), 200.0f);
}

TEST(zarzadFakturamiScript, PaymentIntoTheRedAppendsACountdownReachedInTheSameStep) {
    GameRig rig;
    Desk d(rig);
    // Leaves 5, so the bill of 10 takes the balance to -5 in the middle of the step.
    d.kasa.useCash(195, "x");
    d.fak.fak = {inv(u'e', -10, 1, 1)};
    // Settling the bill makes the account append a countdown to the list this step is working
    // through. Appending to a vector can move its elements, so references or iterators held across
    // a settlement may no longer be valid.
    d.fak.postepCheck();
    EXPECT_EQ(d.kasa.CashCountN(), -5.0f);
    EXPECT_TRUE(d.fak.odliczanieBankrut);
    // Its due time is 0 here (upgrade 11 at level 0), so it is gone after the same step.
    EXPECT_TRUE(d.fak.fak.empty());
    // The counter shows that a countdown invoice was appended and numbered, although the list is
    // already empty again.
    EXPECT_EQ(d.fak.nastepnyNR, 1);
}

TEST(zarzadFakturamiScript, RowsShowNumberAmountTimeAndABarThatEmpties) {
    GameRig rig;
    Desk d(rig);
    d.fak.fak = {inv(u'o', 0, 30, 0), inv(u'm', 18, 10, 3), inv(u'b', 0, 5, 4), inv(u'e', -0.5f, 2, 5)};
    d.fak.szykuj();
    struct Row {
        const char *nr, *kwota, *czas, *picture;
    };
    // Offers and countdowns show a word in place of the amount. The picture follows the type: an
    // offer is neutral, a market invoice is money coming in, and a countdown or an energy bill is
    // money going out.
    const Row rows[] = {{"0", "OFERTA", "30", "neutral"},
                        {"3", "18.00", "10", "receivable"},
                        {"4", "BANKRUCTWO", "5", "payable"},
                        {"5", "-.50", "2", "payable"}};
    ASSERT_EQ(d.fak.rolkaFaktur->rows().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const Element& row = *d.fak.rolkaFaktur->rows()[i];
        EXPECT_EQ(row.child("nrT")->text(), rows[i].nr);
        EXPECT_EQ(row.child("kwotaT")->text(), rows[i].kwota);
        EXPECT_EQ(row.child("czasT")->text(), rows[i].czas);
        EXPECT_EQ(row.child("pasek")->picture(), rows[i].picture);
    }
    // Keeps the 'b' invoice from being dropped at the first of the five steps.
    d.fak.odliczanieBankrut = true;
    for (int i = 0; i < 5; ++i) d.fak.postepCheck();
    // The market invoice is halfway down; the offer has used 5 of its 30 s.
    EXPECT_EQ(rig.ui.at("zarzadFakturamiScript.rolkaFaktur[1].nrT").text(), "3");
    // The bar is the time left divided by the time when the invoice was first shown: 5 / 10 for
    // the market invoice and 25 / 30 for the offer.
    EXPECT_FLOAT_EQ(rig.ui.at("zarzadFakturamiScript.rolkaFaktur[1].pasek").fill(), 0.5f);
    EXPECT_FLOAT_EQ(rig.ui.at("zarzadFakturamiScript.rolkaFaktur[0].pasek").fill(), 25.0f / 30.0f);
}

// Rows are rewritten in place: a new invoice sorted in above shifts the others down a row, and
// each bar still follows its own invoice; a list started afresh reuses numbers with full bars.
TEST(zarzadFakturamiScript, RowsStayAndBarsFollowTheirInvoiceAcrossShifts) {
    GameRig rig;
    Desk d(rig);
    auto fill = [&](int row) {
        return rig.ui.at("zarzadFakturamiScript.rolkaFaktur[" + std::to_string(row) + "].pasek").fill();
    };
    auto nr = [&](int row) {
        return rig.ui.at("zarzadFakturamiScript.rolkaFaktur[" + std::to_string(row) + "].nrT").text();
    };
    d.fak.fak = {inv(u'm', 5, 10, 1), inv(u'm', 5, 4, 2)};
    d.fak.pokazFaktury();
    d.fak.postepCheck();
    d.fak.postepCheck();
    const Element* firstRow = d.fak.rolkaFaktur->rows()[0].get();
    EXPECT_FLOAT_EQ(fill(0), 0.8f);
    EXPECT_FLOAT_EQ(fill(1), 0.5f);
    d.fak.fak.push_back(inv(u'm', 5, 20, 3));
    d.fak.postepCheck();
    EXPECT_EQ(d.fak.rolkaFaktur->rows()[0].get(), firstRow);
    EXPECT_EQ(nr(0), "3");
    EXPECT_EQ(nr(1), "1");
    EXPECT_EQ(nr(2), "2");
    EXPECT_FLOAT_EQ(fill(0), 1.0f);
    EXPECT_FLOAT_EQ(fill(1), 0.7f);
    EXPECT_FLOAT_EQ(fill(2), 0.25f);
    d.fak.postepCheck();  // number 2 comes due and goes; its row goes with it
    ASSERT_EQ(d.fak.rolkaFaktur->rows().size(), 2u);
    EXPECT_FLOAT_EQ(fill(1), 0.6f);

    d.fak.zeruj();  // a new game: numbers from 1 again
    d.fak.postepCheck();
    d.fak.fak.push_back(inv(u'm', 5, 3, d.fak.fakNast()));
    d.fak.postepCheck();
    EXPECT_EQ(nr(1), "1");
    EXPECT_FLOAT_EQ(fill(1), 1.0f);
}

// A closed list keeps a row per invoice (the top bar counts them) but leaves their texts and
// bars; opening it shows what a list open all along would show, bars included.
TEST(zarzadFakturamiScript, AClosedListCatchesUpWhenItOpens) {
    auto rowsOf = [](GameRig& rig) {
        std::vector<std::string> out;
        for (const auto& row : rig.c.zarzadFaktur.rolkaFaktur->rows())
            out.push_back(row->child("nrT")->text() + " " + row->child("kwotaT")->text() + " " +
                          row->child("czasT")->text() + " " + std::to_string(row->child("pasek")->fill()));
        return out;
    };
    auto play = [](Desk& d, int step) {
        // New invoices between steps, one given by a sale as it is made, then the countdown.
        if (step == 1) d.fak.fak.push_back(inv(u'm', 5, 10, d.fak.fakNast()));
        if (step == 3) {
            d.fak.fak.push_back(inv(u'p', 8, 6, d.fak.fakNast()));
            d.fak.odswiez();
        }
        if (step == 4) d.fak.fak.push_back(inv(u'e', -2, 3, d.fak.fakNast()));
        d.fak.postepCheck();
    };
    GameRig open, closed;
    Desk a(open), b(closed);
    a.fak.pokazFaktury();
    std::size_t closedRows = 0;
    for (int step = 0; step < 7; ++step) {
        play(a, step);
        play(b, step);
        closedRows = b.fak.rolkaFaktur->rows().size();
        EXPECT_EQ(closedRows, a.fak.rolkaFaktur->rows().size()) << "step " << step;
    }
    EXPECT_EQ(closed.ui.at("zarzadFakturamiScript.rolkaFaktur[1].czasT").text(), "");  // not drawn
    b.fak.pokazFaktury();
    EXPECT_EQ(rowsOf(closed), rowsOf(open));
    EXPECT_GE(closedRows, 3u);
}

TEST(zarzadFakturamiScript, TappingARowOpensItsDetailAndPausesOnlyThen) {
    GameRig rig;
    Desk d(rig);
    d.fak.fak = {inv(u'p', 58.32f, 9, 7, {"16;29.16", "16;29.16"}), inv(u'm', 20.5f, 8, 8, {"3;17.6;20.5;2.90"}),
                 inv(u'e', -3, 7, 9)};
    d.fak.szykuj();

    // The energy bill has no detail: nothing opens, so the game goes on.
    ASSERT_TRUE(rig.ui.click("zarzadFakturamiScript.rolkaFaktur[2]"));
    EXPECT_FALSE(d.stat.pause);
    EXPECT_FALSE(d.wysFak.panel->visible());
    EXPECT_FALSE(d.wysMark.panel->visible());
    d.stat.odpauzuj();

    ASSERT_TRUE(rig.ui.click("zarzadFakturamiScript.rolkaFaktur[0]"));
    EXPECT_TRUE(d.stat.pause);
    EXPECT_TRUE(d.wysFak.panel->visible());
    EXPECT_EQ(rig.ui.at("wyswFaktScript.WYSFAK.total").text(), "58.32");
    EXPECT_EQ(rig.ui.at("wyswFaktScript.WYSFAK.fakNr").text(), "7");
    ASSERT_EQ(d.wysFak.poleFakt->rows().size(), 2u);
    EXPECT_EQ(rig.ui.at("wyswFaktScript.WYSFAK.poleFakt[1].nazwaT").text(), d.dane.prodNazwa[16]);
    EXPECT_EQ(rig.ui.at("wyswFaktScript.WYSFAK.poleFakt[1].cenaT").text(), "29.16");
    EXPECT_EQ(rig.ui.at("wyswFaktScript.WYSFAK.poleFakt[1].sredniaT").text(), "");

    d.fak.wyszukaj(8);
    EXPECT_TRUE(d.wysMark.panel->visible());
    ASSERT_EQ(d.wysMark.poleFakt->rows().size(), 1u);
    const Element& line = *d.wysMark.poleFakt->rows()[0];
    EXPECT_EQ(line.child("nazwaT")->text(), d.dane.prodNazwa[3]);
    EXPECT_EQ(line.child("sredniaT")->text(), "17.60");
    EXPECT_EQ(line.child("cenaT")->text(), "20.50");
    EXPECT_EQ(line.child("zyskT")->text(), "2.90");
}

TEST(zarzadFakturamiScript, NumbersThatFindNothingChangeNothing) {
    GameRig rig;
    Desk d(rig);
    d.fak.fak = {inv(u'm', 5, 9, 3)};
    d.fak.wyszukaj(4);
    // Number 3 is in the list, so reading only the leading digit of "3x" would open it. The whole
    // text has to be a number.
    fakKlikScript notANumber(d.fak, "3x");
    notANumber.klik();
    EXPECT_FALSE(d.stat.pause);
    EXPECT_FALSE(d.wysMark.panel->visible());
}

TEST(zarzadFakturamiScript, QuarterMarkerOpensTheQuarterlyReport) {
    GameRig rig;
    Desk d(rig);
    // Records one sale of product 16 for the player, so the later 0 shows that opening the report
    // cleared the count.
    d.comp.companysProdSoldAdd({"16;1"});
    d.fak.wyszukaj(0);
    EXPECT_TRUE(d.qua.panel->visible());
    EXPECT_TRUE(d.stat.pause);
    EXPECT_EQ(d.comp.companyProdBuildKw[0][16], 0);  // the quarter's demand step ran
}

TEST(wyswFaktScript, LinesAreReadCultureInvariantAndShownInTheDevicesFormat) {
    GameRig rig(Culture::polish());
    Desk d(rig);
    // The item lines use a decimal point whatever the device's culture; the comma appears only
    // when the amounts are shown. Entry 200 is outside the catalogue and "bad" is no number, but
    // both lines still get a row.
    d.wysFak.wypelnij(12, 1234.5f, {"16;29.16", "200;1", "16;bad"}, 'p');
    EXPECT_EQ(d.wysFak.total->text(), "1234,50");
    ASSERT_EQ(d.wysFak.poleFakt->rows().size(), 3u);
    EXPECT_EQ(d.wysFak.poleFakt->rows()[0]->child("cenaT")->text(), "29,16");
    // A line naming no catalogue entry or holding no number shows blanks instead of failing.
    EXPECT_EQ(d.wysFak.poleFakt->rows()[1]->child("nazwaT")->text(), "");
    EXPECT_EQ(d.wysFak.poleFakt->rows()[2]->child("cenaT")->text(), "");
    d.wysFak.wypelnij(13, 1, {"16;29.16"}, 's');
    // Type 's' has no item rows, even though a line was passed in. The three rows of the previous
    // invoice must go as well, as the panel is used again.
    EXPECT_TRUE(d.wysFak.poleFakt->rows().empty());
    EXPECT_EQ(d.wysFak.fakNr->text(), "13");
}

TEST(zarzadFakturamiScript, RestartKeepsInvoicesAndNumbersWithTheFlagClear) {
    auto files = std::make_shared<MemoryStorage>();
    std::vector<faktura> kept;
    {
        GameRig rig(files);
        Desk d(rig);
        // The two invoices take numbers 1 and 2, which leaves the saved counter at 2.
        d.fak.fak.push_back(inv(u'p', 12.5f, 40, d.fak.fakNast(), {"16;12.5"}));
        d.fak.fak.push_back(inv(u'e', -3, 20, d.fak.fakNast()));
        d.fak.postepCheck();
        // Copied after the step, which has lowered the times to 39 and 19 and written the file, so
        // the copy matches what the next rig loads.
        kept = d.fak.fak;
        d.fak.odliczanieBankrut = true;
    }
    GameRig rig(files);
    Desk d(rig);
    EXPECT_EQ(d.fak.fak, kept);
    EXPECT_EQ(d.fak.nastepnyNR, 2);
    EXPECT_FALSE(d.fak.odliczanieBankrut);
    // Numbering goes on from the saved counter. Starting at 1 again would give two invoices the
    // same number, and wyszukaj finds them by number.
    EXPECT_EQ(d.fak.fakNast(), 3);
}

}  // namespace
}  // namespace fab

namespace fab {
namespace {

// An energy bill's row says which billing period it is for, however long it has waited.
TEST(zarzadFakturamiScript, AnEnergyBillSaysItsPeriod) {
    test::GameRig rig;
    rig.ui.click("startPanelScript.newGameB");
    rig.ui.click("zarzadFakturamiScript.fakturyB");
    const auto periods = [&] {
        std::vector<std::string> out;
        for (const auto& row : rig.ui.at("zarzadFakturamiScript.rolkaFaktur").rows())
            if (!row->child("okresT")->text().empty()) out.push_back(row->child("okresT")->text());
        std::sort(out.begin(), out.end());
        return out;
    };
    rig.run(112);
    EXPECT_EQ(periods(), (std::vector<std::string>{"0\u2013100"}));
    rig.run(100);  // the first was paid at 130
    EXPECT_EQ(periods(), (std::vector<std::string>{"100\u2013200"}));
}

}  // namespace
}  // namespace fab
