// The typed save records: exact values through the file, what a record refuses when read from
// a file or from the dump form, and the limits on what a file may make it allocate.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "nrbf/Reader.h"
#include "nrbf/RecordCodec.h"
#include "nrbf/Writer.h"

namespace fab::nrbf {
namespace {

// Compares floats by bit pattern, because == is false for two NaNs and true for 0.0 and -0.0.
std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// A new record separates a list that is present but empty (s_prodGotoweSzt) from one that is null
// (the other three). The round trips below check that encoding preserves these defaults.
TEST(Records, FreshRecordsMatchAFreshObject) {
    daneGry g;
    ASSERT_TRUE(g.s_prodGotoweSzt);
    EXPECT_TRUE(g.s_prodGotoweSzt->empty());
    EXPECT_FALSE(daneUpgOpt{}.s_currUpgrLev);
    EXPECT_FALSE(statsData{}.s_ileTierBuild);
    EXPECT_FALSE(faktura{}.listaSprzedanychT);
    EXPECT_EQ(decode<daneGry>(encode(g)).value(), g);
    EXPECT_EQ(decode<companyData>(encode(companyData{})).value(), companyData{});
}

TEST(Records, FloatsKeepTheirBitsThroughTheFile) {
    daneCash c;
    c.s_kasa = std::bit_cast<float>(0x7FC00001u);  // a NaN with a payload
    c.s_cRawB = -0.0f;
    // The smallest denormal has the bit pattern 1, so any flushing to zero on the way would show.
    c.s_cRawP = std::numeric_limits<float>::denorm_min();
    c.s_cUnl = -std::numeric_limits<float>::infinity();
    c.s_iTot = 18.0933342f;
    auto back = decode<daneCash>(encode(c)).value();
    EXPECT_EQ(bits(back.s_kasa), 0x7FC00001u);
    EXPECT_EQ(bits(back.s_cRawB), 0x80000000u);
    EXPECT_EQ(bits(back.s_cRawP), 1u);
    // Plain == is enough for these two, since neither is a NaN or a zero.
    EXPECT_EQ(back.s_cUnl, c.s_cUnl);
    EXPECT_EQ(back.s_iTot, c.s_iTot);
}

// The dump writes any NaN as the text "NaN", so a payload can't survive there as it does in the
// file. Reading it back yields 0xFFC00000, the quiet NaN with the sign bit set that .NET uses for
// float.NaN.
TEST(Records, NaNFromTheDumpIsDotNetsNaN) {
    std::string json = toValue(energyData{std::numeric_limits<float>::quiet_NaN()}).json();
    EXPECT_EQ(json, R"({"class": "energyData", "members": {"s_zuzycie": "NaN"}})");
    EXPECT_EQ(bits(fromValue<energyData>(*parseJson(json))->s_zuzycie), 0xFFC00000u);
}

TEST(Records, InvoicesWithTheirLinesSurviveTheFile) {
    daneFak f;
    f.s_nastepnyNR = 9;
    // The three invoices cover a null goods list, a list holding both a null and an empty string,
    // and an empty list. None of these may turn into another. The letter ż appears both as a char
    // and inside a string, which tests text beyond ASCII in each form.
    f.s_fak = std::vector<faktura>{
        {-12.5f, 30, u'e', 7, std::nullopt},
        {682.1f, 34, u'p', 8, std::vector<OptString>{"42;227.95", std::nullopt, "", "żelazo"}},
        {0.0f, 100, u'ż', 0, std::vector<OptString>{}},
    };
    EXPECT_EQ(decode<daneFak>(encode(f)).value(), f);
    EXPECT_EQ(fromValue<daneFak>(toValue(f)).value(), f);
}

TEST(Records, GridsKeepTheirShape) {
    companyData c;
    c.s_companyProdBuildKw = IntGrid::sized(10, 105);
    c.s_companyProdBuildKw->at(9, 104) = -3;
    // Ten rows of no cells. The row count can't be derived from the cells here, so both forms have
    // to carry it for the grids to compare equal.
    c.s_companyProdBuildAn = IntGrid::sized(10, 0);
    c.s_companySkill = std::nullopt;
    auto back = decode<companyData>(encode(c)).value();
    EXPECT_EQ(back, c);
    // The last cell of the 10 by 105 grid. A mix-up of rows and columns would move it or put it
    // out of range.
    EXPECT_EQ(back.s_companyProdBuildKw->at(9, 104), -3);
    EXPECT_EQ(fromValue<companyData>(toValue(c)).value(), c);
}

TEST(Records, AGridWhoseCellsDoNotFitIsNotWritten) {
    companyData c;
    // Two rows of three need six cells and only two are given. The mismatch lies in the value
    // passed in, and encode reports it with an exception, unlike decode, which returns an error.
    c.s_companySkill = IntGrid{2, 3, {1, 2}};
    EXPECT_THROW(encode(c), std::invalid_argument);
}

// Reading a file: the root's class and its members' declared types must be the record's.
TEST(Records, RefusesAFileOfAnotherRecordOrWithOtherMemberTypes) {
    // The file is well formed, so the refusal comes from comparing the root's class name with the
    // requested record.
    auto cash = decode<statsData>(encode(daneCash{}));
    ASSERT_FALSE(cash);
    EXPECT_NE(cash.error().message.find("daneCash, expected statsData"), std::string::npos);

    Graph g = toGraph(daneCash{});
    // Works on a copy of the class description, which is held through a shared pointer. The root
    // is then pointed at the copy, so later edits through changed also reach the graph.
    auto changed = std::make_shared<ClassInfo>(*g.classAt(g.root)->info);
    changed->members[3].type = TypeInfo::of(PrimitiveType::Int32);
    auto& root = std::get<ClassObject>(g.objects[g.root].body);
    root.info = changed;
    // The value has to change along with its declared type, so that the file is consistent and
    // only the record's own check can refuse it. Int32 is the primitive 8 in the message.
    root.values[3] = std::int32_t{4};
    auto r = decode<daneCash>(writeGraph(g));
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().message.find("daneCash.s_cUnl is declared as primitive 8"), std::string::npos) << r.error().message;

    // The same description is still attached to the root, so renaming here is enough. The Int32
    // type is left in place, yet the error is now the missing name, because members are looked up
    // by name first.
    changed->members[3].name = "s_other";
    r = decode<daneCash>(writeGraph(g));
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().message.find("daneCash.s_cUnl is missing"), std::string::npos) << r.error().message;
}

TEST(Records, ReadsMembersByNameWhateverTheirOrder) {
    Graph g = toGraph(energyData{2.5f});
    auto info = std::make_shared<ClassInfo>(*g.classAt(g.root)->info);
    // Members and values are parallel lists, so both get the new entry at the front. s_zuzycie
    // moves from index 0 to 1 and must still be found, and the extra member must not cause a
    // refusal.
    info->members.insert(info->members.begin(), {"s_extra", TypeInfo::of(PrimitiveType::Int32)});
    auto& root = std::get<ClassObject>(g.objects[g.root].body);
    root.info = info;
    root.values.insert(root.values.begin(), std::int32_t{1});
    EXPECT_EQ(decode<energyData>(writeGraph(g))->s_zuzycie, 2.5f);
}

TEST(Records, RefusesANullInvoiceAndAListLongerThanItsArray) {
    daneFak f;
    f.s_fak = std::vector<faktura>(2);
    Graph g = toGraph(f);
    for (auto& o : g.objects) {
        // Picks the array behind the invoice list by its element class and empties its second
        // slot. The list's _size stays 2, so the null lies within the part that is read.
        if (auto* a = std::get_if<ArrayObject>(&o.body); a && a->element.className == "faktura") a->items[1] = Null{};
    }
    auto r = decode<daneFak>(writeGraph(g));
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().message.find("daneFak.s_fak[1] is a null invoice"), std::string::npos) << r.error().message;

    // Starts again from an undamaged graph, so that the null invoice can't be what causes the
    // second error.
    g = toGraph(f);
    for (auto& o : g.objects) {
        // Lists are stored as system classes whose second value is _size. Setting it to 3 claims
        // one item more than the array of two holds.
        if (auto* c = std::get_if<ClassObject>(&o.body); c && c->info->system) c->values[1] = std::int32_t{3};
    }
    r = decode<daneFak>(writeGraph(g));
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().message.find("_size 3 beyond its 2 items"), std::string::npos) << r.error().message;
}

TEST(Records, ReadsAListUpToItsSize) {
    daneKursy k;
    k.s_listaSprzedanychT = std::vector<OptString>{"a", "b", "c"};
    Graph g = toGraph(k);
    for (auto& o : g.objects) {
        // Cuts _size to 1 and leaves all three strings in the array. The items behind the count
        // are stale and must not show up in the record.
        if (auto* c = std::get_if<ClassObject>(&o.body); c && c->info->system) c->values[1] = std::int32_t{1};
    }
    auto r = decode<daneKursy>(writeGraph(g));
    ASSERT_TRUE(r) << r.error().describe();
    EXPECT_EQ(*r->s_listaSprzedanychT, (std::vector<OptString>{"a"}));
}

// Many list slots sharing one large array would make a small file expand without bound.
TEST(Records, RefusesSharingThatExpandsFarBeyondTheFile) {
    daneKursy k;
    k.s_ceny = std::vector<OptVector<float>>(200, std::vector<float>{1.0f});
    Graph g = toGraph(k);
    // One array of 20,000 floats, about 80 kB in the file. Read through 200 lists it would become
    // 4 million floats, or 16 MB.
    std::uint32_t big = g.add(ArrayObject::ofPrimitives(std::vector<float>(20000, 1.0f), PrimitiveType::Single));
    for (auto& o : g.objects) {
        auto* c = std::get_if<ClassObject>(&o.body);
        // Selects the lists of floats by class name, then points each at the big array. _size has
        // to be raised too, or only one item of it would be read.
        if (c && c->info->system && c->info->name.find("System.Single") != std::string::npos) {
            c->values[0] = Ref{big};
            c->values[1] = c->values[2] = std::int32_t{20000};
        }
    }
    auto bytes = writeGraph(g);
    // The reader accepts the file, since the graph holds the array once and the lists only refer
    // to it. The expansion happens when fromGraph copies the items into the record, so the limit
    // must act there.
    auto graph = readGraph(bytes);
    ASSERT_TRUE(graph);
    auto r = fromGraph<daneKursy>(*graph);
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().message.find("expand far beyond"), std::string::npos);
}

// The budget of a read follows the length of the graph, which may carry bytes the record does not
// keep (here an unused byte array) and arrays that several members share. Whatever is admitted
// must be written back to a file that reads.
TEST(Records, WhatIsAdmittedIsWrittenToAFileThatReadsBack) {
    // The graph as read from its file, with a byte-array member of the root that no record keeps;
    // an empty graph where the reader refuses the file itself.
    auto padded = [](Graph g, std::size_t padding) {
        if (padding) {
            const std::uint32_t pad =
                g.add(ArrayObject::ofPrimitives(std::vector<std::uint8_t>(padding, 7), PrimitiveType::Byte));
            auto& root = std::get<ClassObject>(g.objects[g.root].body);
            auto info = std::make_shared<ClassInfo>(*root.info);
            info->members.push_back({"padding", TypeInfo::arrayOf(PrimitiveType::Byte)});
            root.info = info;
            root.values.push_back(Ref{pad});
        }
        auto graph = readGraph(writeGraph(g));
        return graph ? *graph : Graph{};
    };
    // Runs each case without padding and with 200,000 spare bytes, which raise the budget without
    // adding anything the record keeps.
    for (std::size_t padding : {0u, 200'000u}) {
        SCOPED_TRACE(padding);
        danePiece p;
        // Two million nulls take only a few bytes as a run, so the element count is far out of
        // proportion to the file. Refusing the record is fine; admitting it and then failing to
        // read its own output is not.
        p.s_pieceStatus = std::vector<OptString>(2'000'000);  // one run of nulls
        if (auto r = fromGraph<danePiece>(padded(toGraph(p), padding))) {
            EXPECT_TRUE(decode<danePiece>(encode(*r))) << "admitted, not read back";
        } else if (padding) {
            EXPECT_NE(r.error().message.find("far more elements"), std::string::npos) << r.error().message;
        }

        daneFak f;
        // Forty invoices of 40,000 null lines each, 1.6 million slots in all.
        for (int i = 0; i < 40; ++i) f.s_fak->push_back({1.0f, 5, u'p', i, std::vector<OptString>(40'000)});
        Graph g = toGraph(f);
        // Every invoice's sold-goods list becomes the first one's.
        std::optional<Item> first;
        for (auto& o : g.objects)
            if (auto* c = std::get_if<ClassObject>(&o.body); c && c->info->name == "faktura") {
                // Keeps the first invoice's value and assigns it to the others. The graph then has
                // one list used forty times, while a record read from it holds forty separate
                // copies, which are written out one by one.
                Item& lines = c->values[c->info->indexOf("listaSprzedanychT")];
                if (!first) first = lines;
                else lines = *first;
            }
        // There is no else branch, because either outcome is allowed. Only an admitted record has
        // something to prove.
        if (auto r = fromGraph<daneFak>(padded(std::move(g), padding))) {
            EXPECT_TRUE(decode<daneFak>(encode(*r))) << "admitted, not read back";
        }
    }
    // An ordinary record is admitted and reads back.
    daneFak small;
    // Guards the other direction: limits strict enough to refuse everything would satisfy the
    // checks above on admitted records.
    small.s_fak->push_back({1.0f, 5, u'p', 1, std::vector<OptString>{"16;29.16"}});
    auto r = fromGraph<daneFak>(toGraph(small));
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, small);
}

// A dump that parses as JSON but doesn't describe a record, with part of the expected message.
// Here what is used unchanged as the test name, so it may hold only letters, digits and
// underscores.
struct BadDump {
    const char* what;
    const char* json;
    const char* message;
};

class BadDumpTest : public testing::TestWithParam<BadDump> {};

void PrintTo(const BadDump& c, std::ostream* os) { *os << c.what; }

TEST_P(BadDumpTest, IsRefusedWithThePlace) {
    auto v = parseJson(GetParam().json);
    // The text itself must parse, so the refusal is sure to come from anyFromValue, which chooses
    // the record type by the "class" entry.
    ASSERT_TRUE(v);
    auto r = anyFromValue(*v);
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().message.find(GetParam().message), std::string::npos) << r.error().message;
}

// Each message names the place as a path, such as daneFak.s_fak[0].typ. The unknown_member case
// also supplies the correct s_zuzycie, so only the misspelt name can be refused. In float_text a
// string is rejected although "NaN" is accepted as one. In int_range, 2147483648 is 2^31, one
// above the largest 32-bit int. In ragged_grid, row 1 has one cell where row 0 has two, so the
// error points at index 1.
INSTANTIATE_TEST_SUITE_P(Cases, BadDumpTest,
                         testing::Values(
                             BadDump{"no_class", R"({"members": {}})", "expected {\"class\""},
                             BadDump{"unknown_class", R"({"class": "daneX", "members": {}})", "unknown record class daneX"},
                             BadDump{"missing_member", R"({"class": "energyData", "members": {}})", "energyData.s_zuzycie is missing"},
                             BadDump{"unknown_member", R"({"class": "energyData", "members": {"s_zuzycie": 1, "s_zuzycei": 2}})",
                                     "energyData.s_zuzycei is not a member"},
                             BadDump{"float_text", R"({"class": "energyData", "members": {"s_zuzycie": "1.5"}})",
                                     "s_zuzycie: expected a float"},
                             BadDump{"int_range", R"({"class": "daneUpg", "members": {"s_currUpgrLev": [], "s_upgrPoints": 2147483648}})",
                                     "does not fit a 32-bit int"},
                             BadDump{"int_fraction", R"({"class": "daneUpg", "members": {"s_currUpgrLev": [1.5], "s_upgrPoints": 0}})",
                                     "daneUpg.s_currUpgrLev[0]: expected a whole number"},
                             BadDump{"two_chars",
                                     R"({"class": "daneFak", "members": {"s_nastepnyNR": 0, "s_fak": [{"class": "faktura", "members": {"kwota": 0, "czas": 0, "typ": "ab", "nr": 0, "listaSprzedanychT": null}}]}})",
                                     "daneFak.s_fak[0].typ: expected a one-character string"},
                             BadDump{"ragged_grid",
                                     R"({"class": "companyData", "members": {"s_companyProdBuildKw": [[1, 2], [3]], "s_companyProdBuildAn": null, "s_companySkill": null}})",
                                     "s_companyProdBuildKw[1]: rows differ"}),
                         [](const auto& p) { return std::string(p.param.what); });

}  // namespace
}  // namespace fab::nrbf
