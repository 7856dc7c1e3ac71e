// The quarterly report and the quarterly sales report.
#include <gtest/gtest.h>

#include "competition/companysScript.h"
#include "competition/quartellyRepScript.h"
#include "competition/quartellySalesrepScript.h"
#include "money/cashScript.h"
#include "state/daneScript.h"
#include "support/GameRig.h"

namespace fab {
namespace {

using test::GameRig;

// Like the rig it refers to, this shares live components: cash booked through kasa and sales
// booked through comp are what the two reports then show. The rig must outlive it.
struct Reports {
    explicit Reports(GameRig& rig)
        : dane(rig.c.dane), kasa(rig.c.kasa), comp(rig.c.companys), qua(rig.c.quartRep), sales(rig.c.quartSalesRep) {}
    // Reads the ten text elements from the top place down, so the result can be compared with a
    // whole ranking at once.
    std::vector<std::string> ranking(std::array<Element*, 10>& texts) const {
        std::vector<std::string> out;
        for (auto* e : texts) out.push_back(e->text());
        return out;
    }
    daneScript& dane;
    cashScript& kasa;
    companysScript& comp;
    quartellyRepScript& qua;
    quartellySalesrepScript& sales;
};

TEST(quartellyRepScript, ShowsTheTotalsAndTheResult) {
    GameRig rig;
    Reports r(rig);
    // The costs add up to 1.50 + 2 + 3 + 0.25 + 10 = 16.75 and the income to 4 + 12.25 = 16.25, so
    // the result is -0.50. Amounts below one are shown without the leading zero, as ".25" and
    // "-.50".
    r.kasa.useCash(1.5f, "rb");
    r.kasa.useCash(2, "rp");
    r.kasa.useCash(3, "un");
    r.kasa.useCash(0.25f, "rm");
    r.kasa.useCash(10, "up");  // in the cost total only
    r.kasa.useCash(99, "en");  // in no total
    r.kasa.addCash(4, "rs");
    r.kasa.addCash(12.25f, "ps");
    r.qua.show();
    EXPECT_TRUE(r.qua.panel->visible());
    const std::pair<const char*, const char*> texts[] = {
        {"C1", "1.50"}, {"C2", "2.00"}, {"C3", "3.00"}, {"C4", ".25"}, {"CT", "16.75"},
        {"I1", "4.00"}, {"I2", "12.25"}, {"IT", "16.25"}, {"P", "-.50"}};
    for (auto [name, text] : texts) EXPECT_EQ(rig.ui.at(std::string("quartellyRepScript.") + name).text(), text) << name;
    EXPECT_FALSE(r.qua.prizeT->visible());
    // The prize text follows qEnd when the report is shown, so setting the flag needs another show
    // before it can be checked.
    r.qua.qEnd = true;
    r.qua.show();
    EXPECT_TRUE(r.qua.prizeT->visible());
}

TEST(quartellyRepScript, RankingListsCompaniesByPlaceWithThePlayerMarked) {
    GameRig rig;
    Reports r(rig);
    r.comp.companyProfit[4] = 50;
    r.comp.companyProfit[7] = -3;
    // Booking the cash is enough to move the player's profit in the company table. 20 puts the
    // player second behind comp4, the companies at 0 follow in index order, and -3 puts comp7
    // last.
    r.kasa.addCash(20, "ps");  // the player's result: 20
    r.qua.show();
    EXPECT_EQ(r.ranking(r.qua.compNazwa), (std::vector<std::string>{"comp4", "TWOJA FIRMA", "comp1", "comp2", "comp3",
                                                                    "comp5", "comp6", "comp8", "comp9", "comp7"}));
    EXPECT_EQ(r.ranking(r.qua.compProfit),
              (std::vector<std::string>{"50.00", "20.00", ".00", ".00", ".00", ".00", ".00", ".00", ".00", "-3.00"}));
    // On the player's line the name and the profit share one colour, and that colour differs from
    // the line above.
    EXPECT_EQ(rig.ui.at("quartellyRepScript.compNazwa[1]").color(), r.qua.compProfit[1]->color());
    EXPECT_FALSE(r.qua.compNazwa[1]->color() == r.qua.compNazwa[0]->color());
}

TEST(quartellyRepScript, EachShowingEndsADemandQuarter) {
    GameRig rig;
    Reports r(rig);
    // One product of the first tier and one of the second: showing the report clears the quarter
    // count of both, although only the first has its demand drawn again.
    r.comp.companysProdSoldAdd({"16;1", "26;1"});
    r.qua.show();
    EXPECT_EQ(r.comp.companyProdBuildKw[0][16], 0);
    EXPECT_EQ(r.comp.companyProdBuildKw[0][26], 0);
    EXPECT_EQ(r.comp.companyProdBuildAn[0][16], 1);
    // The line count is taken after the first showing, so any growth comes from the second one.
    auto lines = rig.log.lines().size();
    r.qua.show();  // a second showing runs the step again, on zero sales
    EXPECT_GT(rig.log.lines().size(), lines);
    EXPECT_NE(rig.log.lines().back().find(" - sprzedanych 0 "), std::string::npos);
}

TEST(quartellySalesrepScript, EmptyWithoutRevealedProducts) {
    GameRig rig;
    Reports r(rig);
    r.sales.show();
    EXPECT_TRUE(r.sales.lista->rows().empty());
    // The list's height follows its rows, so with no rows it is 0 while the width stays 700.
    EXPECT_EQ(r.sales.lista->size(), (Vec2{700, 0}));
}

TEST(quartellySalesrepScript, ListsUnlockedProductsFirstWithTierNameAndQuarterSales) {
    GameRig rig;
    Reports r(rig);
    // All three are revealed but only 20 is unlocked, so 20 comes first and 16 and 21 follow in
    // catalogue order.
    for (int k : {16, 20, 21}) r.dane.prodRevealed[k] = true;
    r.dane.prodUnlocked[20] = true;
    r.comp.companysProdSoldAdd({"20;18.69", "20;18.69", "16;29.16"});
    r.sales.show();
    ASSERT_EQ(r.sales.lista->rows().size(), 3u);
    const std::vector<std::vector<std::string>> rows = {
        {"1", r.dane.prodNazwa[20], "2"}, {"1", r.dane.prodNazwa[16], "1"}, {"1", r.dane.prodNazwa[21], "0"}};
    for (std::size_t i = 0; i < 3; ++i) {
        const Element& row = *r.sales.lista->rows()[i];
        EXPECT_EQ(row.child("tierT")->text(), rows[i][0]);
        EXPECT_EQ(row.child("nazwaT")->text(), rows[i][1]);
        EXPECT_EQ(row.child("ileT")->text(), rows[i][2]);
    }
    // Three rows of 60 each give the height 180.
    EXPECT_EQ(r.sales.lista->size(), (Vec2{700, 180}));
    // After the quarterly report every count is back to 0.
    r.qua.show();
    // The rows hold texts written when the list was filled, so the list is filled again after the
    // report has cleared the counts.
    r.sales.wype();
    for (const auto& row : r.sales.lista->rows()) EXPECT_EQ(row->child("ileT")->text(), "0");
}

TEST(quartellySalesrepScript, SortsEachGroupByNameOnRequest) {
    GameRig rig(Culture::polish());
    Reports r(rig);
    // "śrubki", "narzędzia", "klej", "puszka", "drut", "żarówka", "uszczelka", "wąż"
    for (int k = 16; k <= 23; ++k) r.dane.prodRevealed[k] = true;
    r.dane.prodUnlocked[23] = r.dane.prodUnlocked[16] = true;
    // Each group is sorted on its own: 16 and 23 are unlocked and stay ahead of the rest. Polish
    // order puts "śrubki" before "wąż"; by plain character codes ś would come after w and the pair
    // would be reversed.
    EXPECT_EQ(r.sales.listaGeneruj(1), (std::vector<int>{16, 23, 20, 18, 17, 19, 22, 21}));
    EXPECT_EQ(r.sales.listaGeneruj(0), (std::vector<int>{16, 23, 17, 18, 19, 20, 21, 22}));
    // Any sort number tried here other than 1 gives catalogue order, as 0 does.
    EXPECT_EQ(r.sales.listaGeneruj(7), (std::vector<int>{16, 23, 17, 18, 19, 20, 21, 22}));
}

TEST(quartellySalesrepScript, ListsEveryRevealedProductEvenPastThirtyInAGroup) {
    GameRig rig;
    Reports r(rig);
    for (int k = 16; k < 105; ++k) r.dane.prodRevealed[k] = true;
    auto list = r.sales.listaGeneruj(0);
    // Products 16 to 104 are 105 - 16 = 89 entries, so none is dropped and none is listed twice at
    // the ends.
    ASSERT_EQ(list.size(), 89u);
    EXPECT_EQ(list.front(), 16);
    EXPECT_EQ(list.back(), 104);
}

}  // namespace
}  // namespace fab
