// A component's table of saved fields: each field reaches its record member and back.
#include <gtest/gtest.h>

#include "nrbf/SavedFields.h"
#include "platform/Masked.h"

namespace fab::nrbf {
namespace {

// The running side of the tables below: plain containers and one masked float, where the records
// hold nullable arrays and plain values.
struct Live {
    SafeFloat kasa{7u, 0.0f};
    std::vector<int> liczby;
    std::vector<std::string> napisy;
    std::vector<std::vector<float>> historie;
    std::vector<faktura> faktury;
    int gdzieIndziej = 0;
};

// Records of the game stand in for a component's own.
const SavedFields<Live, daneCash>& kasa() {
    // Built on the first call and shared by the tests after that; the table holds member pointers,
    // not an object, so one table serves any Live.
    static const auto t = SavedFields<Live, daneCash>().field("kasa", &Live::kasa, &daneCash::s_kasa);
    return t;
}
const SavedFields<Live, statsData>& liczby() {
    // The array entry carries a minimum length of 4 and a filler of 9. The constant entry writes
    // null on save whatever the record held. The custom entry supplies its own load and save
    // functions, and its null name keeps it out of the registry.
    static const auto t = SavedFields<Live, statsData>()
                              .array("liczby", &Live::liczby, &statsData::s_ileProdBuild, 4, 9)
                              .constant(&statsData::s_ileTierBuild, OptVector<std::int32_t>())
                              .custom(
                                  nullptr, [](Live& l, const statsData& r) { l.gdzieIndziej = r.s_gameTime; },
                                  [](const Live& l, statsData& r) { r.s_gameTime = l.gdzieIndziej; }, nullptr);
    return t;
}
const SavedFields<Live, daneKursy>& kursy() {
    static const auto t = SavedFields<Live, daneKursy>()
                              .field("napisy", &Live::napisy, &daneKursy::s_listaSprzedanychT)
                              .field("historie", &Live::historie, &daneKursy::s_ceny);
    return t;
}

TEST(SavedFields, EachKindOfFieldGoesToItsMemberAndComesBack) {
    Live a;
    a.kasa = 12.5f;
    // Five entries, one more than the table's minimum of 4, to show that the minimum does not cut
    // longer arrays.
    a.liczby = {1, 2, 3, 4, 5};
    a.napisy = {"16;1", ""};
    a.historie = {{1.5f}, {}};
    a.gdzieIndziej = 42;
    daneCash c;
    statsData s;
    // Filled beforehand, so the null found after the save must have been written by the constant
    // entry.
    s.s_ileTierBuild = std::vector<std::int32_t>{1};
    daneKursy k;
    kasa().save(a, c);
    liczby().save(a, s);
    kursy().save(a, k);
    EXPECT_EQ(c.s_kasa, 12.5f);  // the plain value, not the masked one
    EXPECT_EQ(s.s_ileProdBuild, (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(s.s_ileTierBuild.has_value());
    EXPECT_EQ(s.s_gameTime, 42);
    ASSERT_TRUE(k.s_ceny.has_value());
    EXPECT_EQ(k.s_ceny->at(0), (std::vector<float>{1.5f}));

    // A fresh object, so whatever it holds after the loads came through the records and not from
    // a.
    Live b;
    kasa().load(b, c);
    liczby().load(b, s);
    kursy().load(b, k);
    EXPECT_EQ(b.kasa.get(), 12.5f);
    EXPECT_EQ(b.liczby, a.liczby);  // longer than the game needs: kept whole
    EXPECT_EQ(b.napisy, a.napisy);
    EXPECT_EQ(b.historie, a.historie);
    EXPECT_EQ(b.gdzieIndziej, 42);
}

TEST(SavedFields, NullOrShortSavedArraysComeBackCompleted) {
    statsData s;
    s.s_ileProdBuild = std::vector<std::int32_t>{5};
    daneKursy k;
    k.s_listaSprzedanychT = std::vector<OptString>{std::nullopt, "x"};
    k.s_ceny = std::nullopt;
    Live l;
    // Content from before the load: a null array in the record must empty it rather than leave it
    // as it was.
    l.historie = {{1}};
    liczby().load(l, s);
    kursy().load(l, k);
    // The single saved 5 stays in front and three fillers bring the length to 4.
    EXPECT_EQ(l.liczby, (std::vector<int>{5, 9, 9, 9}));
    EXPECT_EQ(l.napisy, (std::vector<std::string>{"", "x"}));
    EXPECT_TRUE(l.historie.empty());
    // The live array still holds 5, 9, 9, 9 at this point. The result of four nines shows that a
    // null array is rebuilt from fillers alone, without keeping old live values.
    s.s_ileProdBuild = std::nullopt;
    liczby().load(l, s);
    EXPECT_EQ(l.liczby, (std::vector<int>{9, 9, 9, 9}));
}

TEST(SavedFields, TheDriverSeesNamedFieldsAsTheyAreLive) {
    Live l;
    l.kasa = 3.25f;
    l.liczby = {1, 2};
    l.historie = {{1.5f}};
    Registry r;
    kasa().expose(r, "x", l);
    liczby().expose(r, "x", l);
    kursy().expose(r, "x", l);
    EXPECT_EQ((*r.findField("x.kasa"))(), Value(3.25f));
    // Two elements, not four: the minimum length belongs to loading, and the registry reads the
    // live array as it stands.
    EXPECT_EQ((*r.findField("x.liczby"))(), Value::list(std::vector<int>{1, 2}));
    // A nested vector turns up as a list of lists, one inner list per row.
    EXPECT_EQ((*r.findField("x.historie"))(), Value(Array{Value::list(std::vector<float>{1.5f})}));
    EXPECT_EQ(r.findField("x.gdzieIndziej"), nullptr);  // a custom entry without a name stays unseen
}

}  // namespace
}  // namespace fab::nrbf
