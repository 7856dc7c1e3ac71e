// The raw-material market with the components it trades through: trends, price steps, sessions,
// trading, the market invoice, the buttons, the chart and the save record.
#include "market/surowceMarketScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "market/wykresTest.h"
#include "money/cashScript.h"
#include "money/zarzadFakturamiScript.h"
#include "nrbf/SaveFile.h"
#include "state/daneScript.h"
#include "state/statsScript.h"
#include "market/MarketWorld.h"

namespace fab {
namespace {

// Runs the raw-material market inside an assembled game and checks its prices, trading sessions,
// sales, invoices, buttons, chart and save record. Tests reach the components through the short
// accessors, set stock, prices or counters by hand, then act through a direct call, a button click
// or whole seconds of game time. Time moves only when sekundy is called, so a price set by hand
// holds until the next call that changes it. The data directory outlives the game object, which
// lets a test restart the game with uruchom and look at what came back from the files.
class MarketTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so this first start meets an empty data
    // directory. A later uruchom in the same test is a restart over what that test saved.
    void SetUp() override { uruchom(); }

    // A start of the game over the same data directory (a restart after the first).
    void uruchom() {
        // The old game goes before the new one is built. Without this line make_unique would
        // construct the second game while the first still held the same storage.
        w.reset();
        w = std::make_unique<test::MarketWorld>(storage);
    }
    void sekundy(int n) { w->sekundy(n); }
    // Looks the component up through w on each call, so it stays right after uruchom. A reference
    // kept from before a restart would dangle.
    surowceMarketScript& m() { return w->market; }
    daneScript& d() { return w->dane; }
    std::string tekst(const std::string& name) { return w->ui.at(name).text(); }
    bool aktywny(const std::string& name) { return w->ui.at(name).enabled(); }
    // Returns copies of the market invoices, typ 'm', in list order. The copies stay valid when a
    // later sale or payment changes the list itself.
    std::vector<faktura> fakturyM() {
        std::vector<faktura> wynik;
        for (const auto& f : w->faktury.fak)
            if (f.typ == u'm') wynik.push_back(f);
        return wynik;
    }

    // Declared before w and therefore destroyed after it. The fixture's own share keeps the files
    // alive while w is empty between two starts.
    std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
    std::unique_ptr<test::MarketWorld> w;
};

// ---- reset, trend and price steps --------------------------------------------------------

TEST_F(MarketTest, ResetLeavesOneStartPriceInEveryHistory) {
    for (int i = 0; i < surowceMarketScript::ileTow; ++i) {
        const float start = d().towDrugCenaOryg[static_cast<std::size_t>(i)];
        // One element, the start price: a fresh market has a point to draw in each of the three
        // histories before its first price step.
        for (const auto* h : {&m().ceny, &m().ceny3, &m().ceny7})
            EXPECT_EQ((*h)[static_cast<std::size_t>(i)], std::vector<float>{start}) << i;
        EXPECT_EQ(m().kursOtw[static_cast<std::size_t>(i)], start);
        EXPECT_EQ(d().towDrugCenaTrend[static_cast<std::size_t>(i)], 0);
    }
    EXPECT_EQ(m().czasSesji, 0);
    // The test has advanced no time, so the record was written by the start itself and not by a
    // session step.
    EXPECT_TRUE(storage->exists("/kur.dat"));
}

TEST_F(MarketTest, TrendRollSetsTargetDurationAndLogsIt) {
    // A new trend starts with chance 39 in 200 000 per good and second: roll until one does.
    int nowy = -1;
    // With eleven goods a step starts a trend with a chance of about 11 * 39 / 200 000, once in
    // some 466 steps on average. The limit only keeps a broken roll from looping forever.
    for (int krok = 0; krok < 200000 && nowy < 0; ++krok) {
        m().trendCalculator();
        // No break on a hit: if two goods start in the same step, the higher index is kept, and
        // that good is compared with the last log line below.
        for (int i = 0; i < surowceMarketScript::ileTow; ++i)
            if (m().doKiedyWTrendzie[static_cast<std::size_t>(i)] > 0) nowy = i;
    }
    ASSERT_GE(nowy, 0);
    const auto i = static_cast<std::size_t>(nowy);
    EXPECT_GE(m().doKiedyWTrendzie[i], 300);
    EXPECT_LE(m().doKiedyWTrendzie[i], 1999);
    const std::string linia = w->log.lines().back();
    const std::string poczatek = "Analiticts say that " + d().towDrug[i];
    // rfind with position 0 can match only at the very start, so this is a prefix test that does
    // not search the rest of the line.
    ASSERT_EQ(linia.rfind(poczatek, 0), 0u) << linia;
    // The percentage is the last word of the line. For a start price of 10 and k = 30 the expected
    // target shift is 3 when the line says higher and -3 when it says lower.
    const int k = std::stoi(linia.substr(linia.rfind(' ') + 1));
    const bool wyzej = linia.find(" price will be much higher ") != std::string::npos;
    EXPECT_TRUE(wyzej || linia.find(" price will be lower ") != std::string::npos) << linia;
    // Multiplied first and divided second, in float: the comparison below is exact, so another
    // order of operations could differ in the last bit.
    const float oczekiwany = wyzej ? d().towDrugCenaOryg[i] * static_cast<float>(k) / 100.0f
                                   : d().towDrugCenaOryg[i] * static_cast<float>(k) / -100.0f;
    EXPECT_EQ(d().towDrugCenaTrend[i], oczekiwany);
    // The spaces on both sides make the duration match as a whole word; 450 would otherwise be
    // found inside 1450.
    EXPECT_NE(linia.find(" " + std::to_string(static_cast<int>(m().doKiedyWTrendzie[i])) + " "), std::string::npos);
}

TEST_F(MarketTest, TrendShiftEndsTwoHundredSecondsBeforeTheTrend) {
    d().towDrugCenaTrend[0] = 1.5f;
    // Two steps above the limit, to see both sides of it: 202 to 201 keeps the shift, 201 to 200
    // clears it. The counter itself is not cleared and still has 200 to run.
    m().doKiedyWTrendzie[0] = 202;
    m().trendCalculator();
    EXPECT_EQ(m().doKiedyWTrendzie[0], 201);
    EXPECT_EQ(d().towDrugCenaTrend[0], 1.5f);
    m().trendCalculator();
    EXPECT_EQ(m().doKiedyWTrendzie[0], 200);
    EXPECT_EQ(d().towDrugCenaTrend[0], 0);
}

TEST_F(MarketTest, DriftOutsideTheBandResetsInsideIt) {
    for (float start : {0.3f, -0.3f}) {
        for (auto& t : m().trendVal) t = start;
        m().trendCalculator();
        int wPasmie = 0;
        for (int i = 0; i < surowceMarketScript::ileTow; ++i) {
            const float t = m().trendVal[static_cast<std::size_t>(i)];
            // From 0.3 the drift may become 0 or 0.15, from -0.3 it may become 0 or -0.15: the
            // sign of the start is kept.
            EXPECT_TRUE(t == 0 || t == std::copysign(0.15f, start)) << t;
            wPasmie += t != 0;
        }
        // Zero passes the check above, so without this count a step that simply zeroed each drift
        // would pass too.
        EXPECT_GT(wPasmie, 0);
    }
}

TEST_F(MarketTest, DriftIsPulledTowardsTheTargetHarderWhileTradingIsOpen) {
    // Price 10 % above target: the pull is -0.1 / 5 (clamped to -0.015) while open, -0.1 / 20
    // while closed; the drift then moves by the pull +- 0.005 (or is zeroed, 1 in 20).
    for (bool otwarta : {true, false}) {
        m().czySesja = otwarta;
        for (int i = 0; i < surowceMarketScript::ileTow; ++i) {
            const auto k = static_cast<std::size_t>(i);
            d().towDrugCena[k] = d().towDrugCenaOryg[k] * 1.1f;
            m().trendVal[k] = 0;
            // One step takes the counter to 999, still far above 200, so the target shift is not
            // cleared here either.
            m().doKiedyWTrendzie[k] = 1000;  // no new trend in this step
        }
        m().trendCalculator();
        // Open: -0.1 / 5 = -0.02, clamped to -0.015, so the drift lands between -0.02 and -0.01.
        // Closed: -0.1 / 20 = -0.005, giving -0.01 to 0. The extra 0.0001 below allows for float
        // rounding.
        const float c = otwarta ? -0.015f : -0.005f;
        for (float t : m().trendVal) {
            // A zeroed drift lies outside the range for open trading, so it has to be skipped
            // rather than checked.
            if (t == 0) continue;
            EXPECT_GE(t, c - 0.0051f);
            EXPECT_LE(t, c + 0.0051f);
        }
    }
}

TEST_F(MarketTest, PriceStepDoesNothingWhileTradingIsClosed) {
    m().czySesja = false;
    // Copies, not references: a reference would be compared with itself and could not show a
    // change.
    const auto ceny = m().ceny;
    const auto cena = d().towDrugCena;
    const int czas = m().czas;
    m().zmianaCeny();
    EXPECT_EQ(m().czas, czas);
    EXPECT_EQ(m().ceny, ceny);
    EXPECT_EQ(d().towDrugCena, cena);
}

TEST_F(MarketTest, PriceStepMovesByWholeCentsAroundTheDrift) {
    m().czySesja = true;
    for (auto& t : m().trendVal) t = 0;
    int ruchy = 0;
    for (int krok = 0; krok < 50; ++krok) {
        const auto przed = d().towDrugCena;
        m().zmianaCeny();
        for (int i = 0; i < surowceMarketScript::ileTow; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const double zmiana = static_cast<double>(d().towDrugCena[k]) - static_cast<double>(przed[k]);
            // Two cents is the largest step at zero drift; the remaining 0.0001 is room for float
            // prices that are not exact in cents.
            EXPECT_LE(std::abs(zmiana), 0.0201);
            const double centy = zmiana * 100;
            // The move in cents must lie within a thousandth of a whole number, which catches a
            // price that was not rounded to cents.
            EXPECT_NEAR(centy, std::round(centy), 1e-3);
            // Adds 1 for a move and 0 for none. A market that stood still would satisfy the limits
            // above, and only this count rejects it.
            ruchy += zmiana != 0;
            EXPECT_EQ(m().ceny[k].back(), d().towDrugCena[k]);
        }
    }
    EXPECT_GT(ruchy, 0);
}

TEST_F(MarketTest, HistoriesKeepTheLatestThreeHundredValues) {
    m().czySesja = true;
    // The counter is raised before the histories are fed, so 20 makes the next step number 21 and
    // that one step feeds all three.
    m().czas = 20;
    const auto przed = m().ceny3[0].size();
    m().zmianaCeny();  // czas 21: divisible by 3 and by 7
    EXPECT_EQ(m().ceny[0].size(), 2u);
    EXPECT_EQ(m().ceny3[0].size(), przed + 1);
    EXPECT_EQ(m().ceny7[0].size(), 2u);

    // The slowest history decides the length of the run: steps 22 to 2221 hold 314 multiples of 7,
    // which with the 2 values already there makes 316, enough to pass the limit of 300.
    for (int krok = 0; krok < 2200; ++krok) m().zmianaCeny();
    for (int i = 0; i < surowceMarketScript::ileTow; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(m().ceny[k].size(), 300u);
        EXPECT_EQ(m().ceny3[k].size(), 300u);
        EXPECT_EQ(m().ceny7[k].size(), 300u);
        // The newest price is at the back, so the trimming takes values from the front.
        EXPECT_EQ(m().ceny[k].back(), d().towDrugCena[k]);
    }
}

TEST_F(MarketTest, ChangeSinceOpeningTextsAndArrows) {
    d().towDrugCena[0] = 10.5f;
    m().kursOtw[0] = 10;
    d().towDrugCena[1] = 9.5f;
    m().kursOtw[1] = 10;
    d().towDrugCena[2] = 10;
    m().kursOtw[2] = 10;
    // Stale texts for the unchanged good: they show that a zero change rewrites both labels
    // instead of leaving the last ones standing. Zero is written without a sign.
    m().zmianaProcT[2]->setText("1.00 %");
    m().zmianaValT[2]->setText("+1.00");
    m().wykazDanych();
    EXPECT_EQ(m().zmianaValT[0]->text(), "+0.50");
    EXPECT_EQ(m().stzralkaI[0]->picture(), "upAr");
    EXPECT_EQ(m().zmianaValT[1]->text(), "-0.50");
    EXPECT_EQ(m().stzralkaI[1]->picture(), "downAr");
    EXPECT_EQ(m().zmianaProcT[2]->text(), "0.00%");
    EXPECT_EQ(m().zmianaValT[2]->text(), "0.00");
    EXPECT_EQ(m().stzralkaI[2]->picture(), "neutrAr");

    m().updateCen();
    EXPECT_EQ(m().cenaT[0]->text(), "10.50");
    m().trendVal[3] = 0.051f;
    m().updateCen();
    EXPECT_EQ(m().stanPoPrzerT[3]->text(), "0.05");
}

// ---- sessions ----------------------------------------------------------------------------

TEST_F(MarketTest, SessionPhasesTextsAndButtons) {
    struct Krok {
        int sekunda;
        const char* tekst;
        bool otwarta;
    };
    // Trading shows 150 minus the counter, settlement 180 minus it, the break 210 minus it: 1
    // gives 149, 151 gives 29, 181 gives 29. Second 150 shows 0 with trading still open. Seconds
    // 210 and 211 both show 150, because the text changes one second before trading opens.
    const Krok kroki[] = {
        {1, "Do zakończenia sesji: 149", true},
        {150, "Do zakończenia sesji: 0", true},
        {151, "Sesja zakończona. Rozliczanie: 29", false},
        {179, "Sesja zakończona. Rozliczanie: 1", false},
        {180, "Start sesji za: 30", false},
        {181, "Start sesji za: 29", false},
        {209, "Start sesji za: 1", false},
        {210, "Do zakończenia sesji: 150", false},
        {211, "Do zakończenia sesji: 150", true},
        {212, "Do zakończenia sesji: 149", true},
    };
    int teraz = 0;
    for (const Krok& k : kroki) {
        // Rows hold seconds since the start, so only the difference is run: 149 seconds between
        // the first two. The rows must stay in rising order, as a negative count would run no
        // frames.
        sekundy(k.sekunda - teraz);
        teraz = k.sekunda;
        SCOPED_TRACE(k.sekunda);
        EXPECT_EQ(tekst("surowceMarketScript.czasSesjiT"), k.tekst);
        const std::string_view t = k.tekst;
        // The colour goes with the text, not with czySesja: at second 210 the session colour is
        // already shown while trading is closed.
        const Color kolor = t.starts_with("Do") ? surowceMarketScript::kolorSesji
                            : t.starts_with("Sesja") ? surowceMarketScript::kolorRozliczenia
                                                     : surowceMarketScript::kolorPrzerwy;
        EXPECT_EQ(m().czasSesjiT->color(), kolor);
        EXPECT_EQ(m().czySesja, k.otwarta);
        EXPECT_EQ(aktywny("surowceMarketScript.buyB"), k.otwarta);
        // The sell button is checked only when trading is closed; while it is open the button also
        // depends on the stock of the selected good.
        if (!k.otwarta) {
            EXPECT_FALSE(aktywny("surowceMarketScript.sellB"));
        }
    }
    // After 212 seconds the counter is back at 1, where it stood after the first second: a full
    // round takes 211 seconds.
    EXPECT_EQ(m().czasSesji, 1);
}

TEST_F(MarketTest, BreakSetsOpeningPricesToTheClosingPrices) {
    // One second past the end of settlement at 180. Price steps do nothing while trading is
    // closed, so the current price is still the closing price.
    sekundy(181);
    for (int i = 0; i < surowceMarketScript::ileTow; ++i)
        EXPECT_EQ(m().kursOtw[static_cast<std::size_t>(i)], d().towDrugCena[static_cast<std::size_t>(i)]);
    EXPECT_EQ(m().zmianaProcT[0]->text(), "0.00%");
}

TEST_F(MarketTest, PauseStopsTheSessionClock) {
    sekundy(5);
    w->stats.pause = true;
    const auto cena = d().towDrugCena;
    sekundy(30);
    EXPECT_EQ(m().czasSesji, 5);
    EXPECT_EQ(d().towDrugCena, cena);
    w->stats.pause = false;
    // The next second continues from 5 to 6: the 30 paused seconds are not caught up.
    sekundy(1);
    EXPECT_EQ(m().czasSesji, 6);
}

TEST_F(MarketTest, RestoredCounterInSettlementStartsWithTradingClosed) {
    daneKursy rekord;
    rekord.s_ceny = std::vector<OptVector<float>>(16, std::vector<float>{5.0f});
    rekord.s_ceny3 = rekord.s_ceny;
    rekord.s_ceny7 = rekord.s_ceny;
    rekord.s_kursOtw = std::vector<float>(16, 5.0f);
    rekord.s_cenaAkt = std::vector<float>(11, 5.0f);
    rekord.s_trend = std::vector<float>(16, 0.0f);
    // Between 150 and 180, so inside settlement. Whether trading is open has to be worked out from
    // this counter at the start.
    rekord.s_czasSesji = 160;
    std::vector<std::uint8_t> bufor;
    ASSERT_TRUE(nrbf::saveRecord(*storage, w->log, "/kur.dat", rekord, bufor));
    uruchom();
    EXPECT_EQ(m().czasSesji, 160);
    // No time has run since the restart, so the closed state comes from loading the record and not
    // from a session step. A second later the text shows 180 - 161 = 19.
    EXPECT_FALSE(m().czySesja);
    EXPECT_FALSE(aktywny("surowceMarketScript.buyB"));
    EXPECT_EQ(d().towDrugCena, std::vector<float>(11, 5.0f));
    sekundy(1);
    EXPECT_EQ(tekst("surowceMarketScript.czasSesjiT"), "Sesja zakończona. Rozliczanie: 19");
    EXPECT_FALSE(m().czySesja);
    EXPECT_FALSE(aktywny("surowceMarketScript.buyB"));
}

TEST_F(MarketTest, RecordWithoutEveryGoodIsSetAsideAndTheMarketStartsAfresh) {
    daneKursy rekord;
    rekord.s_ceny = std::vector<OptVector<float>>(16, std::vector<float>{5.0f});
    rekord.s_ceny3 = rekord.s_ceny;
    rekord.s_ceny7 = rekord.s_ceny;
    rekord.s_kursOtw = std::vector<float>(16, 5.0f);
    rekord.s_cenaAkt = std::vector<float>(3, 5.0f);  // too short for the eleven goods
    rekord.s_trend = std::vector<float>(16, 0.0f);
    rekord.s_czasSesji = 77;
    std::vector<std::uint8_t> bufor;
    ASSERT_TRUE(nrbf::saveRecord(*storage, w->log, "/kur.dat", rekord, bufor));
    uruchom();
    // Zero and not the record's 77: one short list rejects the whole record, including the fields
    // that were well formed.
    EXPECT_EQ(m().czasSesji, 0);
    EXPECT_EQ(d().towDrugCena, d().towDrugCenaOryg);
    EXPECT_EQ(m().ceny[10], std::vector<float>{d().towDrugCenaOryg[10]});
    bool odlozony = false;
    // The prefix ends in a dot, so the new /kur.dat does not match and only a file renamed from it
    // counts.
    for (const auto& [nazwa, tresc] : storage->files()) odlozony |= nazwa.rfind("/kur.dat.", 0) == 0;
    EXPECT_TRUE(odlozony);
}

// ---- trading -----------------------------------------------------------------------------

TEST_F(MarketTest, AveragePurchasePrice) {
    m().clickWProd(4);
    const float kasa = w->cash.CashCountN();
    // No time runs between this and the click, so the purchase is made at exactly this price.
    d().towDrugCena[4] = 10;
    w->ui.click("surowceMarketScript.buyB");
    EXPECT_EQ(d().towDrugUsrCena[4], 10);
    d().towDrugCena[4] = 13;
    w->ui.click("surowceMarketScript.buyB");
    EXPECT_EQ(d().towDrugIle[4], 2);
    // The average over the units held: (10 + 13) / 2 = 11.5. Sales leave it alone until the last
    // unit goes, which sets it to 0.
    EXPECT_EQ(d().towDrugUsrCena[4], 11.5f);
    EXPECT_EQ(tekst("surowceMarketScript.tabela[4].sredniaCenaT"), "11.50");
    EXPECT_EQ(tekst("surowceMarketScript.tabela[4].stanT"), "2");
    EXPECT_FLOAT_EQ(w->cash.CashCountN(), kasa - 23);
    EXPECT_FLOAT_EQ(w->cash.cRawB, 23);

    m().sprzedTow();
    EXPECT_EQ(d().towDrugUsrCena[4], 11.5f);
    m().sprzedTow();
    EXPECT_EQ(d().towDrugIle[4], 0);
    EXPECT_EQ(d().towDrugUsrCena[4], 0);
    m().sprzedTow();  // nothing left: nothing happens
    EXPECT_EQ(d().towDrugIle[4], 0);
    // Two lines for three calls: the sale with an empty stock added nothing to the list either.
    EXPECT_EQ(m().listaSprzedanychT.size(), 2u);
}

TEST_F(MarketTest, SalesOfASessionGrowOneMarketInvoice) {
    d().towDrugIle[2] = 3;
    d().towDrugUsrCena[2] = 4;
    m().clickWProd(2);  // the sell button follows the stock of the selected good
    int poprzedniNr = 0;
    for (float cena : {5.0f, 6.0f, 7.0f}) {
        sekundy(10);
        // Set after the ten seconds, since price steps during them would move it away from the
        // value the sums below rely on.
        d().towDrugCena[2] = cena;
        w->ui.click("surowceMarketScript.sellB");
        const auto m_ = fakturyM();
        ASSERT_EQ(m_.size(), 1u) << cena;
        // Still one invoice, but with a higher number after each sale: the growing invoice is
        // issued anew and takes the place of the previous one.
        EXPECT_GT(m_[0].nr, poprzedniNr);
        poprzedniNr = m_[0].nr;
    }
    const faktura f = fakturyM().at(0);
    EXPECT_EQ(f.kwota, 18);
    // Three times ten seconds have passed, so 180 - 30 = 150 are left. Each sale's invoice thus
    // falls due when the settlement ends, however early it was made.
    EXPECT_EQ(f.czas, 180 - m().czasSesji);
    ASSERT_TRUE(f.listaSprzedanychT);
    ASSERT_EQ(f.listaSprzedanychT->size(), 3u);
    // Good, average purchase price, sale price and profit: 5 - 4 = 1.00 for the first unit, 7 - 4
    // = 3.00 for the third.
    EXPECT_EQ((*f.listaSprzedanychT)[0], OptString("2;4;5;1.00"));
    EXPECT_EQ((*f.listaSprzedanychT)[2], OptString("2;4;7;3.00"));
    EXPECT_EQ(d().towDrugUsrCena[2], 0);  // the last unit sold clears the average
    EXPECT_TRUE(m().faktOtwarta);
}

TEST_F(MarketTest, MarketInvoiceIsPaidWhenTheSettlementEnds) {
    // Second 150 is the last one with trading open, so the invoice gets the shortest time, 180 -
    // 150 = 30.
    sekundy(150);
    m().clickWProd(0);
    d().towDrugIle[0] = 1;
    d().towDrugUsrCena[0] = 1;
    d().towDrugCena[0] = 12.5f;
    m().sprzedTow();
    EXPECT_EQ(fakturyM().at(0).czas, 30);
    // Read after the sale: the 12.5 that arrives later is therefore the invoice being paid, not
    // the sale itself.
    const float kasa = w->cash.CashCountN();
    sekundy(1);
    // The first second of settlement empties the sales list and its sum, while the invoice stays
    // in the list until it is paid.
    EXPECT_TRUE(m().listaSprzedanychT.empty());  // cleared by the settlement
    EXPECT_EQ(m().wartoscNaPodsum, 0);
    sekundy(31);
    EXPECT_TRUE(fakturyM().empty());
    EXPECT_FLOAT_EQ(w->cash.CashCountN(), kasa + 12.5f);
}

TEST_F(MarketTest, FirstSaleOfALaterSessionReplacesAStaleMarketInvoice) {
    m().clickWProd(1);
    d().towDrugIle[1] = 2;
    m().sprzedTow();
    m().czyscFaktPoRozliczeniu();  // the session ended; its invoice is still in the list
    m().sprzedTow();
    const auto m_ = fakturyM();
    ASSERT_EQ(m_.size(), 1u);
    EXPECT_EQ(m_[0].listaSprzedanychT->size(), 1u);
    // The price of one unit only: the sum of the stale invoice is not carried into its
    // replacement.
    EXPECT_EQ(m_[0].kwota, d().towDrugCena[1]);
}

TEST_F(MarketTest, BasicProductionChargesAndCreditsTheMarketPrice) {
    d().towDrugCena[3] = 17.5f;
    const float kasa = w->cash.CashCountN();
    w->podstawowe.kupProdSec(3);
    EXPECT_FLOAT_EQ(w->cash.CashCountN(), kasa - 17.5f);
    // Purchases and sales are booked in separate totals, so the sale restores the cash but leaves
    // this cost as it is.
    EXPECT_FLOAT_EQ(w->cash.cRawB, 17.5f);
    w->podstawowe.sellProdSec(3);
    EXPECT_FLOAT_EQ(w->cash.CashCountN(), kasa);
    EXPECT_FLOAT_EQ(w->cash.iRawS, 17.5f);
    EXPECT_EQ(d().towDrugIle[3], 0);  // stock is the market's business
}

TEST_F(MarketTest, BuildMineBuildsOneLevelForTheSelectedGoodAndCharges) {
    m().clickWProd(1);
    const float kasa = w->cash.CashCountN();
    const int poziom = d().mineLevel[1];
    // Switched off first, so that the check below shows buildMine turning the mine on.
    d().mineAct[1] = false;
    m().buildMine();
    EXPECT_EQ(d().mineLevel[1], poziom + 1);
    EXPECT_TRUE(d().mineAct[1]);
    EXPECT_FLOAT_EQ(w->cash.CashCountN(), kasa - d().kosztPrzer[1]);
    EXPECT_FLOAT_EQ(w->cash.cRawP, d().kosztPrzer[1]);
    EXPECT_EQ(d().mineLevel[0], 0);

    // Goods 2-10 have no running mine: no level is sold for them.
    m().clickWProd(7);
    EXPECT_FALSE(aktywny("surowceMarketScript.buildMineB"));
    // Called directly, past the disabled button: the method has to refuse by itself. The unchanged
    // cost total afterwards shows that no money was taken.
    m().buildMine();
    EXPECT_EQ(d().mineLevel[7], 0);
    EXPECT_FLOAT_EQ(w->cash.cRawP, d().kosztPrzer[1]);
}

TEST_F(MarketTest, ButtonStates) {
    m().clickWProd(5);
    d().towDrugIle[5] = 0;
    // With idle plants and open trading, the empty stock is the only thing left that can disable
    // selling and processing.
    for (auto& s : d().pieceStatus) s = "idle";
    m().updateStan();
    EXPECT_FALSE(aktywny("surowceMarketScript.sellB"));
    EXPECT_FALSE(aktywny("surowceMarketScript.processB"));
    EXPECT_TRUE(aktywny("surowceMarketScript.buyB"));

    d().towDrugIle[5] = 1;
    m().updateStan();
    EXPECT_TRUE(aktywny("surowceMarketScript.sellB"));
    EXPECT_TRUE(aktywny("surowceMarketScript.processB"));

    for (auto& s : d().pieceStatus) s = "working";
    m().updateStan();
    EXPECT_FALSE(aktywny("surowceMarketScript.processB"));
    // 99 is the answer when no plant is idle, so a caller must test for it before using the result
    // as an index.
    EXPECT_EQ(m().wybierzPiec(), 99);

    m().czySesja = false;
    m().updateStan();
    EXPECT_FALSE(aktywny("surowceMarketScript.sellB"));
    // A click on a disabled button returns false and does not reach its handler, so the unit stays
    // in stock.
    EXPECT_FALSE(w->ui.click("surowceMarketScript.sellB"));
    EXPECT_EQ(d().towDrugIle[5], 1);
}

TEST_F(MarketTest, ProcessingStartsTheLowestIdlePlant) {
    m().clickWProd(4);
    d().towDrugIle[4] = 2;
    d().towDrugUsrCena[4] = 3;
    // Plants 2 and 3 are both idle, and the lower index must win. Neither "n/a" nor "working"
    // counts as idle.
    d().pieceStatus = {"n/a", "working", "idle", "idle", "n/a", "n/a"};
    m().przetworz();
    EXPECT_EQ(d().towDrugIle[4], 1);
    EXPECT_EQ(d().pieceStatus[2], "working");
    EXPECT_EQ(d().pieceProd[2], 4);
    // The plant takes over the average purchase price of the unit it was given; the good keeps its
    // own average as long as a unit is left.
    EXPECT_EQ(d().pieceSrCenaRaw[2], 3);
    EXPECT_EQ(d().towDrugUsrCena[4], 3);

    d().pieceStatus = {"n/a", "working", "working", "working", "n/a", "n/a"};
    m().przetworz();  // no idle plant: the unit still leaves the stock
    EXPECT_EQ(d().towDrugIle[4], 0);
    EXPECT_EQ(d().towDrugUsrCena[4], 0);
    // The file saved with the last unit holds the empty stock's average too, so a restart
    // shows 0.00 beside the 0 rather than the old price.
    ASSERT_TRUE(d().danePod.s_towDrugUsrCena);
    EXPECT_EQ((*d().danePod.s_towDrugUsrCena)[4], 0);
}

TEST_F(MarketTest, SelectionShowsTheNameAndRedrawsTheChart) {
    // Outside the history set below. The labels 10.00 and 12.00 then show that the chart's range
    // comes from the history alone.
    d().towDrugCena[6] = 1;
    m().ceny[6] = {10, 12, 11};
    w->ui.click("surowceMarketScript.tabela[6]");
    EXPECT_EQ(m().ktoryProdAct, 6);
    // The raw material chosen on basic production is its own.
    EXPECT_EQ(w->podstawowe.wybranyProd, 0);
    EXPECT_EQ(tekst("surowceMarketScript.prodNazNaListwie"), d().prodNazwa[6]);
    // x is the index and y is scaled to 300 between the lowest and highest value: 10 gives 0, 12
    // gives 300, and 11 gives (11 - 10) / (12 - 10) * 300 = 150.
    EXPECT_EQ(w->ui.at("wykresTest.LineRenderer").points(), (std::vector<Vec2>{{0, 0}, {1, 300}, {2, 150}}));
    EXPECT_EQ(tekst("surowceMarketScript.minWykrT"), "10.00");
    EXPECT_EQ(tekst("surowceMarketScript.maxWykrT"), "12.00");
    EXPECT_TRUE(w->ui.at("surowceMarketScript.tabela[6]").shadow());
    EXPECT_FALSE(w->ui.at("surowceMarketScript.tabela[0]").shadow());
}

TEST_F(MarketTest, ChartModesPickTheirHistories) {
    m().clickWProd(3);
    // The three histories differ in length, so the number of points drawn tells which one was
    // used.
    m().ceny[3] = {1, 2};
    m().ceny3[3] = {1, 2, 3};
    m().ceny7[3] = {4, 4, 4, 4};
    struct Tryb {
        const char* przycisk;
        int tryb;
        std::size_t punkty;
        const char *od, *pol;  // the time axis: its left edge and its middle
    };
    // The axis covers 150 seconds times the mode: 3 gives 450 seconds or 7:30, 7 gives 1050 or
    // 17:30, and the middle label is half of that. The labels begin with the minus sign U+2212,
    // not a hyphen.
    for (const Tryb& t : {Tryb{"surowceMarketScript.wykres3B", 3, 3, "\u22127:30", "\u22123:45"},
                          Tryb{"surowceMarketScript.wykres7B", 7, 4, "\u221217:30", "\u22128:45"},
                          Tryb{"surowceMarketScript.wykres1B", 1, 2, "\u22122:30", "\u22121:15"}}) {
        ASSERT_TRUE(w->ui.click(t.przycisk));
        EXPECT_EQ(m().trybWykresu, t.tryb);
        EXPECT_EQ(w->ui.at("wykresTest.LineRenderer").points().size(), t.punkty);
        EXPECT_EQ(tekst("surowceMarketScript.osOdT"), t.od);
        EXPECT_EQ(tekst("surowceMarketScript.osPolT"), t.pol);
    }
    // The loop ended in mode 1 with two points, so the four points found now cannot be left over
    // from mode 7.
    m().trybWykresuChange(5);  // any other mode shows the seventh-step history
    const auto& pts = w->ui.at("wykresTest.LineRenderer").points();
    ASSERT_EQ(pts.size(), 4u);
    // Lowest and highest value are equal here, which leaves no range to scale by; the line is
    // drawn at half height.
    for (Vec2 v : pts) EXPECT_EQ(v.y, 150);  // flat window
    EXPECT_EQ(tekst("surowceMarketScript.minWykrT"), "4.00");
}

TEST_F(MarketTest, RecordSurvivesARestart) {
    sekundy(40);
    m().clickWProd(1);
    d().towDrugIle[1] = 1;
    m().sprzedTow();
    m().save();  // the session step saves every second; the last price step may follow it
    // Taken as copies, because uruchom destroys the game these values live in.
    const auto ceny = m().ceny, ceny7 = m().ceny7;
    const auto kurs = m().kursOtw;
    const auto cena = d().towDrugCena;
    const auto trend = d().towDrugCenaTrend;
    const auto lista = m().listaSprzedanychT;
    const float wartosc = m().wartoscNaPodsum;
    const int czasSesji = m().czasSesji;
    uruchom();
    EXPECT_EQ(m().ceny, ceny);
    EXPECT_EQ(m().ceny7, ceny7);
    EXPECT_EQ(m().kursOtw, kurs);
    EXPECT_EQ(d().towDrugCena, cena);
    EXPECT_EQ(d().towDrugCenaTrend, trend);
    EXPECT_EQ(m().listaSprzedanychT, lista);
    EXPECT_EQ(m().wartoscNaPodsum, wartosc);
    // The invoice of the running session is still open after the restart, so the next sale adds to
    // it instead of starting another.
    EXPECT_TRUE(m().faktOtwarta);
    EXPECT_EQ(m().czasSesji, czasSesji);
    // The step counter and the drifts are not carried over: they start again from zero, unlike the
    // prices and target shifts above.
    EXPECT_EQ(m().czas, 0);
    EXPECT_EQ(m().trendVal, std::vector<float>(16, 0.0f));
}

}  // namespace
}  // namespace fab
