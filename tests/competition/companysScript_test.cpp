// The rival companies: sales counts, the quarter's demand step, the rankings and the rivals'
// selling routine.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <map>

#include "competition/companysScript.h"
#include "state/daneScript.h"
#include "state/statsScript.h"
#include "support/GameRig.h"

namespace fab {
namespace {

using test::GameRig;

// Bundles the three components a test works with. The members are references into the rig, so the
// rig has to be declared first and outlive the Market.
struct Market {
    explicit Market(GameRig& rig) : dane(rig.c.dane), stat(rig.c.stats), comp(rig.c.companys) {}
    daneScript& dane;
    statsScript& stat;
    companysScript& comp;
};

// The draw b of every demand line the log holds for product name.
std::vector<int> drawsFor(const std::vector<std::string>& lines, const std::string& name) {
    std::vector<int> out;
    for (const auto& line : lines) {
        // rfind from position 0 is a prefix test. Including " - sprzedanych " in the prefix keeps
        // out a product whose longer name merely begins with this one.
        if (line.rfind(name + " - sprzedanych ", 0) != 0) continue;
        // The 6 steps over the marker "/ los:" itself, leaving at on the first character of the
        // number.
        auto at = line.find("/ los:") + 6;
        int b = 0;
        // from_chars reads a leading minus, which negative draws need, but skips no blanks, so the
        // number has to follow the colon directly.
        std::from_chars(line.data() + at, line.data() + line.size(), b);
        out.push_back(b);
    }
    return out;
}

// Leaves the given products in the first tier and moves the others up one, so the demand step
// touches (and logs) only them.
void onlyFirstTier(daneScript& dane, std::initializer_list<int> keep) {
    // Products occupy indices 16 to 104. Those already above the first tier keep their tier.
    for (int k = 16; k < 105; ++k)
        if (dane.prodTier[k] == 1 && std::find(keep.begin(), keep.end(), k) == keep.end()) dane.prodTier[k] = 2;
}

TEST(companysScript, StartsWithZeroCountsSkillsFromZeroToNineAndRivalNames) {
    GameRig rig;
    Market m(rig);
    const auto& c = m.comp;
    ASSERT_EQ(c.companySkill.size(), 10u);
    // Counts how often each skill value occurs. Being ordered, the map gives the lowest and
    // highest skill as its first and last key.
    std::map<int, int> skills;
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(c.companySkill[i].size(), 105u);
        for (int j = 0; j < 105; ++j) {
            EXPECT_EQ(c.companyProdBuildKw[i][j], 0);
            EXPECT_EQ(c.companyProdBuildAn[i][j], 0);
            // The player's row and the columns below 16 hold no skill. The remaining 9 x 89 = 801
            // entries go into the count, so the checks below pin both ends of the range.
            if (i == 0 || j < 16) EXPECT_EQ(c.companySkill[i][j], 0);
            else ++skills[c.companySkill[i][j]];
        }
    }
    EXPECT_EQ(skills.begin()->first, 0);
    EXPECT_EQ(skills.rbegin()->first, 9);
    EXPECT_EQ(c.companyName[0], "");
    EXPECT_EQ(c.companyName[1], "comp1");
    EXPECT_EQ(c.companyName[9], "comp9");
}

TEST(companysScript, EachProductLineIsOneUnitOfThePlayer) {
    GameRig rig;
    Market m(rig);
    // Only the number before the semicolon decides the product, so "17" with no price still counts
    // as one unit.
    m.comp.companysProdSoldAdd({"16;29.16", "16;29.16", "104;7728.44", "17"});
    // Lines that name no catalogue entry are not counted anywhere.
    m.comp.companysProdSoldAdd({"105;1", "-1;1", "x;1", ""});
    EXPECT_EQ(m.comp.companyProdBuildKw[0][16], 2);
    EXPECT_EQ(m.comp.companyProdBuildAn[0][104], 1);
    EXPECT_EQ(m.comp.companyProdBuildKw[0][17], 1);
    // Summing over every company shows that the refused lines were not booked elsewhere: 2 + 1 + 1
    // = 4.
    int total = 0;
    for (const auto& row : m.comp.companyProdBuildAn)
        for (int v : row) total += v;
    EXPECT_EQ(total, 4);
}

TEST(companysScript, DemandDrawRangeFollowsTheQuarterSales) {
    // s sold -> lowest draw t - 7, where t counts the thresholds 5..30 strictly below s.
    const std::pair<int, int> cases[] = {{0, -7}, {5, -7}, {6, -6}, {10, -6}, {30, -2}, {31, -1}, {80, -1}};
    for (auto [sold, lowest] : cases) {
        SCOPED_TRACE(sold);
        GameRig rig;
        Market m(rig);
        const std::string name = m.dane.prodNazwa[16];
        onlyFirstTier(m.dane, {16});
        std::vector<int> draws;
        for (int q = 0; q < 600; ++q) {
            // Set again on each pass because generateNewDemand clears the quarter's counts. For 31
            // sold the split is 15 for the player and 16 for company 3.
            m.comp.companyProdBuildKw[0][16] = sold / 2;
            m.comp.companyProdBuildKw[3][16] = sold - sold / 2;  // everyone's sales count
            // Starting from the middle keeps a step of one clear of the limits 0 and 10, which
            // would hide a move.
            m.dane.prodDemand[16] = 5;
            int before = m.dane.prodDemand[16];
            m.comp.generateNewDemand();
            // With only product 16 in the first tier, the newest log line is its own. at(0) throws
            // if that line belongs to another product.
            int b = drawsFor({rig.log.lines().back()}, name).at(0);
            draws.push_back(b);
            // Draws from -1 to 4 leave demand alone. With nothing sold the range -7 to 9 has six
            // rising draws and five falling ones; above 30 sold the lowest draw is -1, so demand
            // can no longer rise.
            int expected = b <= -2 ? before + 1 : b >= 5 ? before - 1 : before;
            ASSERT_EQ(m.dane.prodDemand[16], expected) << "draw " << b;
        }
        // 600 draws from at most 17 values make it practically certain that both ends turn up.
        EXPECT_EQ(*std::min_element(draws.begin(), draws.end()), lowest);
        EXPECT_EQ(*std::max_element(draws.begin(), draws.end()), 9);
    }
}

TEST(companysScript, DemandStaysWithinZeroToTen) {
    GameRig rig;
    Market m(rig);
    onlyFirstTier(m.dane, {16, 17});
    // Without these flags the limit checks would also pass if demand never moved at all.
    bool sawRise = false, sawFall = false;
    for (int q = 0; q < 300; ++q) {
        // Each pass puts both products back on a limit, so every outward step has to be held
        // there.
        m.dane.prodDemand[16] = 10;
        m.dane.prodDemand[17] = 0;
        m.comp.generateNewDemand();
        ASSERT_LE(m.dane.prodDemand[16], 10);
        ASSERT_GE(m.dane.prodDemand[17], 0);
        sawRise |= m.dane.prodDemand[17] == 1;
        sawFall |= m.dane.prodDemand[16] == 9;
    }
    EXPECT_TRUE(sawRise && sawFall);
}

TEST(companysScript, OnlyFirstTierDemandMovesButEveryQuarterCountIsReset) {
    GameRig rig;
    Market m(rig);
    ASSERT_EQ(m.dane.prodTier[26], 2);
    ASSERT_EQ(m.dane.prodTier[16], 1);
    m.comp.companyProdBuildKw[0][26] = 50;
    m.comp.companyProdBuildKw[4][16] = 3;
    m.comp.companyProdBuildAn[0][26] = 50;
    // The log may already hold lines from setting up the rig, so only the growth is compared.
    const auto linesBefore = rig.log.lines().size();
    for (int q = 0; q < 20; ++q) {
        m.comp.generateNewDemand();
        ASSERT_EQ(m.dane.prodDemand[26], 6);
    }
    EXPECT_EQ(m.comp.companyProdBuildKw[0][26], 0);
    EXPECT_EQ(m.comp.companyProdBuildKw[4][16], 0);
    // The An table is a running total, so the quarter's end leaves it as it was.
    EXPECT_EQ(m.comp.companyProdBuildAn[0][26], 50);
    EXPECT_TRUE(drawsFor(rig.log.lines(), m.dane.prodNazwa[26]).empty());
    // Every first-tier product logs one line per quarter.
    int tierOne = 0;
    for (int k = 16; k < 105; ++k) tierOne += m.dane.prodTier[k] == 1;
    EXPECT_EQ(rig.log.lines().size() - linesBefore, static_cast<std::size_t>(20 * tierOne));
}

TEST(companysScript, ProfitPlacesGiveSharedProfitsTheLastOfTheirPlaces) {
    GameRig rig;
    Market m(rig);
    // Places count from 0. Ten equal profits share places 0 to 9, and each company gets the last
    // of them, 9.
    EXPECT_EQ(m.comp.miejsceComp(), std::vector<int>(10, 9));
    m.comp.playerCashChange(5);
    m.comp.companyProfit[1] = 3;
    m.comp.companyProfit[2] = 5;
    // Sorted, the profits are 5, 5, 3 and seven zeros. The two fives share places 0 and 1 and get
    // 1, the 3 gets 2, and the zeros get 9.
    EXPECT_EQ(m.comp.miejsceComp(), (std::vector<int>{1, 2, 1, 9, 9, 9, 9, 9, 9, 9}));
    EXPECT_EQ(m.comp.sprMiejsceProfit(1, {7, 7}), 0);  // no such profit in the list
}

TEST(companysScript, CompaniesScreenFollowsTheResults) {
    GameRig rig;
    Market m(rig);
    auto row = [&](int i, const char* child) {
        return rig.ui.at("companysScript.lista[" + std::to_string(i) + "]." + child).text();
    };
    // Ranked by units sold, which the model counts alike for every company; the result is the
    // player's alone.
    EXPECT_EQ(row(0, "nazwaT"), "TWOJA FIRMA");
    // Units are added across products, so 2 + 1 gives comp3 the 3 shown below.
    m.comp.companyProdBuildAn[3][20] = 2;
    m.comp.companyProdBuildAn[3][21] = 1;
    // A rival's profit is set on purpose: its result cell must stay blank even so.
    m.comp.companyProfit[3] = 1;
    m.comp.playerCashChange(-2.5f);
    EXPECT_EQ(row(0, "nazwaT"), "comp3");
    // A rival's name reads as the word for a company and its number, in the screen's language.
    EXPECT_EQ(rig.ui.at("companysScript.lista[0].nazwaT").message(), (Message{"FIRMA %1", {{"3"}}}));
    EXPECT_EQ(row(0, "sztukiT"), "3");
    EXPECT_EQ(row(0, "zyskT"), "");
    EXPECT_EQ(row(1, "nazwaT"), "TWOJA FIRMA");  // first of the companies that sold nothing
    EXPECT_EQ(row(1, "sztukiT"), "0");
    EXPECT_EQ(row(1, "zyskT"), "-2.50");
    EXPECT_EQ(rig.ui.at("companysScript.lista[1].zyskT").mark(), Mark::Negative);
    EXPECT_EQ(rig.ui.at("companysScript.lista[1].nazwaT").color(), companysScript::playerColor);
    // Four lines make four units, enough to pass comp3's three. The text after the semicolon plays
    // no part in the count.
    m.comp.companysProdSoldAdd({"20;x", "20;x", "21;x", "22;x"});
    EXPECT_EQ(row(0, "nazwaT"), "TWOJA FIRMA");
    EXPECT_EQ(row(0, "sztukiT"), "4");
}

TEST(companysScript, ProductRankingOrdersCompaniesBySalesInTotal) {
    GameRig rig;
    Market m(rig);
    m.comp.companyProdBuildAn[3][20] = 7;
    m.comp.companyProdBuildAn[0][20] = 4;
    m.comp.companyProdBuildAn[8][20] = 9;
    auto order = m.comp.prodComp(20);
    // Only the three sellers are compared. The other seven tie at zero, and their order is left
    // open.
    EXPECT_EQ((std::vector<int>(order.begin(), order.begin() + 3)), (std::vector<int>{8, 3, 0}));
    std::vector<float> counts{9, 7, 4, 0, 0, 0, 0, 0, 0, 0};
    // The place is found by looking up the company's own total in the sorted counts: company 3
    // sold 7, which stands at index 1.
    EXPECT_EQ(m.comp.sprMiejsceProd(3, counts, 20), 1);
    EXPECT_EQ(m.comp.sprMiejsceProd(5, counts, 20), 3);  // the first of the shared places
    // The player's 4 units are not in this list, and the answer is then 0, the same value as first
    // place.
    EXPECT_EQ(m.comp.sprMiejsceProd(0, {1, 2}, 20), 0);
}

TEST(companysScript, RivalsSellOnlyOnceTheirRoutineIsStartedAndNotWhilePaused) {
    GameRig rig;
    Market m(rig);
    // Raises every skill except 0 to 9, so that sales are frequent enough to show within a short
    // run.
    for (auto& row : m.comp.companySkill)
        for (int j = 16; j < 105; ++j) row[j] = row[j] ? 9 : 0;
    rig.run(30);
    auto sold = [&] {
        int n = 0;
        for (int i = 1; i < 10; ++i)
            for (int j = 16; j < 105; ++j) n += m.comp.companyProdBuildAn[i][j];
        return n;
    };
    EXPECT_EQ(sold(), 0);
    m.comp.theyBuild();
    m.comp.theyBuild();  // a second start changes nothing
    rig.run(20);
    int after = sold();
    // A skill of 9 sells with chance 10/500 per second; skill 0 with 1/500.
    EXPECT_GT(after, 0);
    // The routine sells for companies 1 to 9 only; the player's row has to stay at zero.
    EXPECT_EQ(m.comp.companyProdBuildKw[0], std::vector<int>(105, 0));
    m.stat.pause = true;
    rig.run(20);
    EXPECT_EQ(sold(), after);
}

TEST(companysScript, SavedTablesComeBackAndTablesOfAnotherShapeAreRefused) {
    auto files = std::make_shared<MemoryStorage>();
    // Declared outside the blocks so the skills outlive the rig that drew them and can be compared
    // with the loaded ones.
    companysScript::Table skills;
    {
        GameRig rig(files);
        Market m(rig);
        m.comp.companysProdSoldAdd({"30;1"});
        m.comp.save();
        skills = m.comp.companySkill;
    }
    {
        // A new rig on the same storage: the sale and the skills can only match through what save
        // wrote.
        GameRig rig(files, 99);
        Market m(rig);
        m.comp.load();
        EXPECT_EQ(m.comp.companyProdBuildKw[0][30], 1);
        EXPECT_EQ(m.comp.companySkill, skills);
        // zeruj clears the counts and keeps the skills.
        m.comp.zeruj();
        EXPECT_EQ(m.comp.companyProdBuildAn[0][30], 0);
        EXPECT_EQ(m.comp.companySkill, skills);
    }
    companyData odd;
    // One grid has 3 columns where 105 are needed while the other two fit, so a single wrong shape
    // must be enough for refusal.
    odd.s_companyProdBuildKw = IntGrid::sized(10, 3);
    odd.s_companyProdBuildAn = IntGrid::sized(10, 105);
    odd.s_companySkill = IntGrid::sized(10, 105);
    files->write("/daneComp.dat", nrbf::encode(odd));
    GameRig rig(files);
    Market m(rig);
    m.comp.load();
    // The row keeps its full width, so product indices up to 104 stay within range after the
    // refused load.
    EXPECT_EQ(m.comp.companyProdBuildKw[0].size(), 105u);
}

}  // namespace
}  // namespace fab
