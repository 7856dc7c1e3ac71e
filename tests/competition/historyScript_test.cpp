// The company's history: bounded however long the game runs, equal to the cash account's books,
// kept across a restart, and shown on its sheet.
#include <gtest/gtest.h>

#include <cmath>

#include "competition/historyScript.h"
#include "money/cashScript.h"
#include "state/statsScript.h"
#include "support/GameRig.h"

namespace fab {
namespace {

using test::GameRig;

TEST(CompanyHistory, StaysBoundedAndKeepsEveryQuarterAndTheWholeBalanceCurve) {
    CompanyHistory h;
    h.reset(200);
    // A hundred game hours with a payment every 7 s and a receipt every 11 s.
    const int end = 100 * 3600;
    double paid = 0;
    for (int t = 1; t <= end; ++t) {
        if (t % 7 == 0) {
            h.money(t, "rb", -1.25f, 0);
            paid += 1.25;
        }
        if (t % 11 == 0) h.money(t, "ps", 2, 0);
        if (t % 50 == 0) h.built(t, 1 + t / 50 % 6);
    }
    h.catchUp(end);
    EXPECT_LE(h.balance().size(), CompanyHistory::kBalancePoints);
    EXPECT_GE(h.balance().size(), CompanyHistory::kBalancePoints / 2);
    EXPECT_LE(h.quarters().size(), CompanyHistory::kQuarterRows);
    // The rows cover every quarter once, coarser towards the start, and the last is the current.
    int next = 0;
    double sum = 0;
    int built = 0;
    for (std::size_t i = 0; i < h.quarters().size(); ++i) {
        const auto& q = h.quarters()[i];
        EXPECT_EQ(q.first, next);
        if (i > 0) {
            EXPECT_LE(q.span, h.quarters()[i - 1].span);
        }
        next += q.span;
        sum += q.money[static_cast<std::size_t>(MoneyKind::Purchases)];
        for (int b : q.built) built += b;
    }
    EXPECT_EQ(next, end / CompanyHistory::kQuarterSeconds + 1);
    EXPECT_EQ(h.quarters().back().span, 1);
    EXPECT_NEAR(sum, paid, paid * 1e-5);
    EXPECT_EQ(built, end / 50);
}

TEST(CompanyHistory, ABalancePointIsTheBalanceAtItsInstant) {
    CompanyHistory h;
    h.reset(100);
    h.money(12, "rb", -30, 70);  // 100 until 12 s, 70 after
    h.catchUp(20);
    const std::vector<float> expected{100, 100, 100, 70, 70};  // at 0, 5, 10, 15, 20
    EXPECT_EQ(h.balance(), expected);
}

TEST(CompanyHistory, RefusesASavedShapeItNeverWrites) {
    CompanyHistory h;
    h.reset(5);
    const CompanyHistory before = h;
    std::vector<CompanyHistory::Quarter> gap(2);
    gap[1].first = 3;  // rows must follow each other
    EXPECT_FALSE(h.restore(5, {5}, 5, 0, gap, {}, {}));
    EXPECT_FALSE(h.restore(3, {5}, 5, 0, {CompanyHistory::Quarter{}}, {}, {}));  // not a step it uses
    EXPECT_FALSE(h.restore(5, {5, 5, 5}, 5, 4, {CompanyHistory::Quarter{}}, {}, {}));  // points past the time
    EXPECT_EQ(h, before);
}

struct HistoryRig : GameRig {
    using GameRig::GameRig;
    historyScript& hist = c.history;
    cashScript& kasa = c.kasa;
    void newGame() {
        ui.click("startPanelScript.newGameB");
        game.commit();
    }
};

TEST(historyScript, AgreesWithTheCashAccountAndSurvivesARestart) {
    auto files = std::make_shared<MemoryStorage>();
    CompanyHistory saved;
    {
        HistoryRig rig(files);
        rig.newGame();
        const std::pair<const char*, float> costs[] = {{"rb", 1.5f}, {"rp", 2}, {"un", 3}, {"rm", 0.25f},
                                                       {"up", 10}, {"en", 7}, {"tbc", 1}, {"", 0.5f}};
        for (int round = 0; round < 3; ++round) {
            for (auto [tyt, ile] : costs) rig.kasa.useCash(ile, tyt);
            rig.kasa.addCash(4.1f, "rs");
            rig.kasa.addCash(12.3f, "ps");
            rig.run(140);
        }
        const auto& h = rig.hist.history;
        EXPECT_EQ(h.total(MoneyKind::Purchases), rig.kasa.cRawB);
        EXPECT_EQ(h.total(MoneyKind::Processing), rig.kasa.cRawP);
        EXPECT_EQ(h.total(MoneyKind::Unlocks), rig.kasa.cUnl);
        EXPECT_EQ(h.total(MoneyKind::MineUnits), rig.kasa.cRawM);
        EXPECT_EQ(h.total(MoneyKind::Upgrades), rig.kasa.cUprg);
        EXPECT_EQ(h.total(MoneyKind::MaterialSales), rig.kasa.iRawS);
        EXPECT_EQ(h.total(MoneyKind::ProductSales), rig.kasa.iProd);
        EXPECT_FLOAT_EQ(h.total(MoneyKind::Energy), 21);
        EXPECT_FLOAT_EQ(h.total(MoneyKind::OtherCosts), 4.5f);
        EXPECT_EQ(h.lastBalance(), rig.kasa.CashCountN());
        // Three rounds 140 s apart fall in quarters 0, 1 and 2 (of 100 s).
        ASSERT_GE(h.quarters().size(), 3u);
        for (int q = 0; q < 3; ++q)
            EXPECT_FLOAT_EQ(h.quarters()[static_cast<std::size_t>(q)].money[static_cast<std::size_t>(MoneyKind::ProductSales)],
                            12.3f);
        saved = h;
    }
    HistoryRig again(files);
    EXPECT_EQ(again.hist.history, saved);
}

TEST(historyScript, TheSheetShowsTheBalanceCurveAndTheNewestQuarterFirst) {
    HistoryRig rig;
    rig.newGame();
    rig.kasa.useCash(50, "rb");
    rig.run(150);
    rig.kasa.addCash(20, "ps");
    rig.ui.click("historyScript.openB");
    EXPECT_TRUE(rig.hist.panel->visible());
    const auto& points = rig.hist.balanceLine->points();
    ASSERT_GE(points.size(), 30u);
    EXPECT_EQ(rig.hist.maxT->text(), "200.00");
    EXPECT_EQ(rig.hist.minT->text(), "150.00");
    ASSERT_EQ(rig.hist.quarters->rows().size(), 2u);
    EXPECT_EQ(rig.ui.at("historyScript.quarters[0].nameT").text(), "2");
    EXPECT_EQ(rig.ui.at("historyScript.quarters[0].incomeT").text(), "20.00");
    EXPECT_EQ(rig.ui.at("historyScript.quarters[1].costsT").text(), "50.00");
    EXPECT_EQ(rig.ui.at("historyScript.kindT[8]").text(), "20.00");  // the newest quarter's product sales
    EXPECT_TRUE(rig.ui.click("historyScript.quarters[1]"));
    EXPECT_EQ(rig.hist.selectedT->text(), "1");
    EXPECT_EQ(rig.ui.at("historyScript.kindT[0]").text(), "50.00");
    EXPECT_EQ(rig.hist.resultT->text(), "-50.00");
    rig.ui.click("historyScript.closeB");
    EXPECT_FALSE(rig.hist.panel->visible());
}

TEST(historyScript, TheBalanceShowsEachChangeWithItsReasonMergedWhenTheyComeTogether) {
    HistoryRig rig;
    rig.newGame();
    rig.run(3);
    EXPECT_FALSE(rig.hist.changeT->visible());
    rig.kasa.useCash(11.2f, "rb");
    EXPECT_TRUE(rig.hist.changeT->visible());
    EXPECT_EQ(rig.hist.changeT->text(), "\u221211.20");
    EXPECT_EQ(rig.hist.changeT->value(), static_cast<float>(MoneyKind::Purchases));
    rig.kasa.useCash(1, "rb");
    EXPECT_EQ(rig.hist.changeT->text(), "\u221212.20");
    rig.kasa.addCash(29.16f, "ps");
    EXPECT_EQ(rig.hist.changeT->text(), "+16.96");
    EXPECT_EQ(rig.hist.changeT->value(), -1);  // several reasons
    rig.run(historyScript::changeShownFor + 0.1);
    EXPECT_FALSE(rig.hist.changeT->visible());
    // The last game minute's money, on the sheet a tap on the balance opens, moving on with time.
    rig.ui.click("historyScript.openB");
    EXPECT_EQ(rig.hist.minuteIncomeT->text(), "+29.16");
    EXPECT_EQ(rig.hist.minuteCostsT->text(), "\u221212.20");
    rig.run(61);
    EXPECT_EQ(rig.hist.minuteIncomeT->text(), "+.00");
    EXPECT_EQ(rig.hist.minuteCostsT->text(), "\u2212.00");
}

}  // namespace
}  // namespace fab

namespace fab {
namespace {

// Two game hours of trading and processing, then the books: every quarter is on the sheet, the
// history's totals are the cash account's, and a restart shows the same history.
TEST(historyScript, TwoGameHoursOfPlayAgreeWithTheBooksQuarterByQuarter) {
    auto files = std::make_shared<MemoryStorage>();
    CompanyHistory before;
    {
        HistoryRig rig(files);
        rig.newGame();
        rig.kasa.addCash(5000, "");
        rig.ui.click("upgradePanelScript.upgrButt[7]");  // the first plant's power
        rig.ui.click("ekranyScript.market");
        for (int step = 0; step < 720; ++step) {
            const int good = step % 3;
            rig.ui.click("surowceMarketScript.tabela[" + std::to_string(good) + "]");
            rig.ui.click("surowceMarketScript.buyB");
            rig.ui.click("surowceMarketScript.buyB");
            if (step % 2) rig.ui.click("surowceMarketScript.sellB");
            if (step % 5 == 0) rig.ui.click("surowceMarketScript.processB");
            rig.run(10, 10);
        }
        rig.game.commit();
        const auto& h = rig.hist.history;
        EXPECT_EQ(h.total(MoneyKind::Purchases), rig.kasa.cRawB);
        EXPECT_EQ(h.total(MoneyKind::MaterialSales), rig.kasa.iRawS);
        EXPECT_EQ(h.total(MoneyKind::Upgrades), rig.kasa.cUprg);
        EXPECT_GT(h.total(MoneyKind::Purchases), 100);
        EXPECT_GT(h.total(MoneyKind::MaterialSales), 10);
        EXPECT_GT(h.total(MoneyKind::Energy), 0);
        // The rows add up to the totals.
        double purchases = 0, sales = 0;
        for (const auto& q : h.quarters()) {
            purchases += q.money[static_cast<std::size_t>(MoneyKind::Purchases)];
            sales += q.money[static_cast<std::size_t>(MoneyKind::MaterialSales)];
        }
        // The cash account adds its totals up in floats, the rows in their quarters: the two
        // agree to the precision of the account's own running total.
        EXPECT_NEAR(purchases, rig.kasa.cRawB, 1e-5 * rig.kasa.cRawB);
        EXPECT_NEAR(sales, rig.kasa.iRawS, 1e-5 * rig.kasa.iRawS);
        EXPECT_EQ(h.lastBalance(), rig.kasa.CashCountN());
        // On the sheet, the newest quarter first, with the row's own figures, up to the present.
        rig.ui.click("historyScript.openB");
        rig.game.commit();
        int covered = 0;
        for (const auto& q : h.quarters()) covered += q.span;
        EXPECT_EQ(covered, rig.c.stats.gameTime / CompanyHistory::kQuarterSeconds + 1);
        ASSERT_EQ(rig.hist.quarters->rows().size(), h.quarters().size());
        const auto& newest = h.quarters().back();
        EXPECT_EQ(rig.ui.at("historyScript.quarters[0].costsT").text(), rig.culture.format(static_cast<float>(newest.costs()), "#.00"));
        EXPECT_GE(rig.hist.balanceLine->points().size(), CompanyHistory::kBalancePoints / 2);
        before = h;
    }
    HistoryRig again(files);
    EXPECT_EQ(again.hist.history, before);
}

}  // namespace
}  // namespace fab
