// The demand quarter through the assembled game: paid product invoices count, the quarter
// marker opens the report that ends the quarter, and what of it survives a restart.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/GameFixture.h"

namespace fab {
namespace {

std::vector<int> ints(const Value& v) {
    std::vector<int> out;
    for (const auto& x : v.asArray()) out.push_back(static_cast<int>(x.asInt()));
    return out;
}

std::vector<std::string> texts(const Value& v) {
    std::vector<std::string> out;
    for (const auto& x : v.asArray()) out.push_back(x.asString());
    return out;
}

// The profit text of the player's line in the report's ranking.
std::string playerProfit(Game& g) {
    auto names = texts(g.get("quartellyRepScript.compNazwa"));
    auto at = std::find(names.begin(), names.end(), "TWOJA FIRMA");
    if (at == names.end()) return "(no player line)";
    return texts(g.get("quartellyRepScript.compProfit"))[static_cast<std::size_t>(at - names.begin())];
}

TEST(CompetitionGame, QuarterFromPaidInvoicesToTheReportAndAcrossARestart) {
    auto files = std::make_shared<MemoryStorage>();
    std::vector<int> demandAfterReport;
    {
        Game g(test::testOptions(files));
        ASSERT_TRUE(g.ui().click("startPanelScript.newGameB"));
        auto& inv = g.components().zarzadFaktur;
        faktura sale;
        sale.kwota = 67.02f;
        sale.czas = 3;
        sale.typ = u'p';
        sale.nr = inv.fakNast();
        sale.listaSprzedanychT = std::vector<OptString>{"16;29.16", "16;29.16", "20;8.7"};
        inv.fak.push_back(sale);
        test::run(g, 4);
        auto kw = g.get("companysScript.companyProdBuildKw").asArray();
        EXPECT_EQ(ints(kw[0])[16], 2);
        EXPECT_EQ(ints(kw[0])[20], 1);

        // The quarter marker is the only invoice left; tapping it opens the report.
        ASSERT_EQ(g.ui().at("zarzadFakturamiScript.rolkaFaktur").rows().size(), 1u);
        ASSERT_TRUE(g.ui().click("zarzadFakturamiScript.fakturyB"));
        const auto before = ints(g.get("daneScript.prodDemand"));
        ASSERT_TRUE(g.ui().click("zarzadFakturamiScript.rolkaFaktur[0]"));
        EXPECT_TRUE(g.ui().at("quartellyRepScript").visible());
        EXPECT_TRUE(g.get("statsScript.pause").asBool());
        EXPECT_EQ(g.ui().at("quartellyRepScript.P").text(), "67.02");
        EXPECT_EQ(playerProfit(g), "67.02");
        EXPECT_EQ(ints(g.get("companysScript.companyProdBuildKw").asArray()[0])[16], 0);
        demandAfterReport = ints(g.get("daneScript.prodDemand"));
        ASSERT_NE(demandAfterReport, before) << "no first-tier demand moved with this seed";
    }
    Game g(test::testOptions(files));
    ASSERT_TRUE(g.ui().click("startPanelScript.contB"));
    // The demand levels the report set are kept; the company tables start afresh.
    EXPECT_EQ(ints(g.get("daneScript.prodDemand")), demandAfterReport);
    EXPECT_EQ(ints(g.get("companysScript.companyProdBuildAn").asArray()[0])[16], 0);
    EXPECT_FALSE(files->exists("/daneComp.dat"));
    // Before any cash operation the report's ranking still shows the saved result.
    test::run(g, 1);
    ASSERT_TRUE(g.ui().click("zarzadFakturamiScript.fakturyB"));
    ASSERT_TRUE(g.ui().click("zarzadFakturamiScript.rolkaFaktur[0]"));
    EXPECT_EQ(playerProfit(g), "67.02");
}

}  // namespace
}  // namespace fab
