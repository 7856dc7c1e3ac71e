// Save files holding values the game never writes: each is set aside with its reason in the log,
// the game starts that part afresh and keeps running; values at the edge of their range load.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "nrbf/RecordChecks.h"
#include "nrbf/RecordCodec.h"
#include "nrbf/Codes.h"
#include "support/GameFixture.h"

namespace fab {
namespace {

// NaN makes ordered comparisons false, so a range check written as "below the minimum or above the
// maximum" would let it through.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
// Adding one to this value overflows a signed int, so a counter loaded with it could not take even
// one step.
constexpr int kIntMax = std::numeric_limits<int>::max();
// Just under the largest finite float, about 3.4028e38. It is still a finite number and must load,
// but doubling it gives infinity, so it shows whether the game's arithmetic copes at the edge.
constexpr float kBig = 3.4e38f;

// One damaged or extreme save: the file to alter, the change to make in its decoded record, and
// the text to look for in the log.
struct Edit {
    const char* file;
    std::function<void(nrbf::AnyRecord&)> change;
    const char* why;  // expected in the log line; empty when the file must load
};

// Turns an edit of one record class into an edit of the variant. R has to be named at the call,
// because it cannot be deduced from a generic lambda; naming it also settles what auto& means
// inside that lambda.
template <class R>
std::function<void(nrbf::AnyRecord&)> on(std::function<void(R&)> f) {
    // std::get throws std::bad_variant_access when the file's record is of another class, so an
    // edit paired with the wrong file stops the test instead of changing nothing.
    return [f](nrbf::AnyRecord& a) { f(std::get<R>(a)); };
}

// A data directory written by a game, with one file changed by the edit.
std::shared_ptr<MemoryStorage> editedSaves(const Edit& e) {
    // The inner block ends the game before its files are read and changed, so that game cannot
    // write over the edit afterwards.
    auto storage = std::make_shared<MemoryStorage>();
    {
        Game g(test::testOptions(storage));
        test::run(g, 2);
    }
    std::string cls;
    // Looks up the record class by file name. A name that is not in kSaveFiles leaves cls empty,
    // so a new edit must use a path from that table.
    for (const auto& f : kSaveFiles)
        if (f.file == e.file) cls = f.recordClass;
    auto record = nrbf::decodeAs(cls, *storage->read(e.file));
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
    // return the storage.
    EXPECT_TRUE(record) << e.file;
    // The edits index lists with [], which checks no bounds, so they rely on the list lengths that
    // the game has just written.
    e.change(*record);
    std::vector<std::uint8_t> bytes;
    nrbf::encodeAny(*record, bytes);
    storage->write(e.file, bytes);
    return storage;
}

// Runs the game long enough for every counter, session, invoice and bill to take steps, and
// buys a unit, so values that slipped through would be stepped on.
void play(Game& g) {
    g.call("surowceMarketScript.kupujTow", {Value(std::int64_t(0))});
    test::run(g, 250, 10);
}

// Each edit goes through the same steps: write real saves, spoil one value, start a game on them,
// compare the copy set aside, search the log, then play on. The file is encoded normally after the
// edit, so it still decodes and only the value check can object to it.
TEST(BadSaves, EveryImpossibleValueSetsItsFileAsideAndTheLogSaysWhy) {
    const Edit edits[] = {
        {"/cas.dat", on<daneCash>([](auto& r) { r.s_kasa = kNaN; }), "s_kasa is NaN"},
        {"/cas.dat", on<daneCash>([](auto& r) { r.s_iTot = -kInf; }), "s_iTot is -Infinity"},
        {"/en.dat", on<energyData>([](auto& r) { r.s_zuzycie = kInf; }), "s_zuzycie is Infinity"},
        {"/kur.dat", on<daneKursy>([](auto& r) { (*r.s_cenaAkt)[3] = kNaN; }), "s_cenaAkt[3] is NaN"},
        {"/kur.dat", on<daneKursy>([](auto& r) { (*(*r.s_ceny7)[2])[0] = kInf; }), "s_ceny7[2][0] is Infinity"},
        {"/kur.dat", on<daneKursy>([](auto& r) { r.s_czasSesji = kIntMax; }), "s_czasSesji is 2147483647"},
        {"/kur.dat", on<daneKursy>([](auto& r) { r.s_czasSesji = -1; }), "s_czasSesji is -1"},
        {"/kur.dat", on<daneKursy>([](auto& r) { r.s_trend->resize(4); }), "lacks goods"},
        {"/daneGry.dat", on<daneGry>([](auto& r) { (*r.s_prodGotoweSzt)[16] = -3; }), "s_prodGotoweSzt[16] is -3"},
        {"/daneGry.dat", on<daneGry>([](auto& r) { (*r.s_prodGotoweSzt)[0] = kIntMax; }), "s_prodGotoweSzt[0] is 2147483647"},
        {"/daneGry.dat", on<daneGry>([](auto& r) { (*r.s_prodCenaValue)[20] = 21; }), "s_prodCenaValue[20] is 21"},
        {"/daneGry.dat", on<daneGry>([](auto& r) { (*r.s_prodDemand)[16] = 99; }), "s_prodDemand[16] is 99"},
        {"/daneGry.dat", on<daneGry>([](auto& r) { (*r.s_prodDemand)[17] = -1; }), "s_prodDemand[17] is -1"},
        {"/daneGry.dat", on<daneGry>([](auto& r) { (*r.s_towGotowyUsrCena)[5] = kNaN; }), "s_towGotowyUsrCena[5] is NaN"},
        {"/podst.dat", on<danePodstProd>([](auto& r) { (*r.s_towDrugIle)[0] = kIntMax; }), "s_towDrugIle[0] is 2147483647"},
        {"/podst.dat", on<danePodstProd>([](auto& r) { (*r.s_nalicz)[2] = -1; }), "s_nalicz[2] is -1"},
        {"/podst.dat", on<danePodstProd>([](auto& r) { (*r.s_towDrugUsrCena)[1] = kInf; }), "s_towDrugUsrCena[1] is Infinity"},
        {"/danePiece.dat", on<danePiece>([](auto& r) { (*r.s_pieceStatus)[2] = "broken"; }), "s_pieceStatus[2] is \"broken\""},
        {"/danePiece.dat", on<danePiece>([](auto& r) { (*r.s_pieceStatus)[0] = std::nullopt; }), "s_pieceStatus[0] is null"},
        {"/danePiece.dat", on<danePiece>([](auto& r) { (*r.s_pieceProgres)[1] = 1.5f; }), "s_pieceProgres[1] is 1.5"},
        {"/danePiece.dat", on<danePiece>([](auto& r) { (*r.s_pieceSpeed)[1] = kNaN; }), "s_pieceSpeed[1] is NaN"},
        {"/fak.dat", on<daneFak>([](auto& r) { r.s_nastepnyNR = kIntMax; }), "s_nastepnyNR is 2147483647"},
        {"/fak.dat", on<daneFak>([](auto& r) { r.s_fak->push_back({kNaN, 1, u'e', 1, std::nullopt}); }),
         "s_fak[1].kwota is NaN"},
        {"/fak.dat", on<daneFak>([](auto& r) { r.s_fak->push_back({5, 1, u'z', 1, std::nullopt}); }),
         "s_fak[1].typ is character 122"},
        {"/fak.dat", on<daneFak>([](auto& r) { (*r.s_fak)[0].czas = -5; }), "s_fak[0].czas is -5"},
        {"/st.dat", on<statsData>([](auto& r) { r.s_gameTime = kIntMax; }), "s_gameTime is 2147483647"},
        {"/st.dat", on<statsData>([](auto& r) { r.s_ileRawKupione = kIntMax; }), "s_ileRawKupione is 2147483647"},
        {"/st.dat", on<statsData>([](auto& r) { (*r.s_ileRawKupioneSz)[0] = kIntMax; }), "s_ileRawKupioneSz[0] is 2147483647"},
        {"/st.dat", on<statsData>([](auto& r) { (*r.s_ileProdBuild)[16] = -2; }), "s_ileProdBuild[16] is -2"},
        {"/chall.dat", on<daneChall>([](auto& r) { r.s_aktualnyChallProgressInt->assign(4, kIntMax); }),
         "s_aktualnyChallProgressInt[0] is 2147483647"},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(std::string(e.file) + ": " + e.why);
        auto storage = editedSaves(e);
        // Taken before the game starts, since loading may replace the file under its own name. The
        // copy set aside must match these bytes exactly.
        const Bytes bad = *storage->read(e.file);
        Game g(test::testOptions(storage));
        EXPECT_EQ(storage->read(std::string(e.file) + ".damaged-1"), bad);
        // The file name and the reason must stand in the same log line; found in two separate
        // lines they do not count.
        bool said = false;
        for (const auto& line : g.log().lines())
            said = said || (line.find(e.file) != std::string::npos && line.find(e.why) != std::string::npos);
        EXPECT_TRUE(said) << (g.log().lines().empty() ? "(no log)" : g.log().lines().back());
        play(g);
        // A NaN or infinity that got into the cash would stay there through later additions, so a
        // finite balance after play shows that none reached it.
        EXPECT_TRUE(std::isfinite(g.get("cashScript.CashCountN").asDouble()));
    }
}

// The counterpart of the test above: these values must load with nothing set aside. Limits are
// inclusive, so price setting 20 loads here where 21 is refused above. A short s_ileProdBuild is
// accepted too, while an s_trend cut to 4 is refused for lacking goods.
TEST(BadSaves, ValuesAtTheEdgesOfTheirRangesLoad) {
    const Edit edits[] = {
        {"/daneGry.dat", on<daneGry>([](auto& r) {
             (*r.s_prodCenaValue)[16] = 0;
             (*r.s_prodCenaValue)[17] = 20;
             (*r.s_prodDemand)[16] = 0;
             (*r.s_prodDemand)[17] = 10;
             (*r.s_prodGotoweSzt)[0] = 1'000'000'000;
         }),
         ""},
        {"/kur.dat", on<daneKursy>([](auto& r) { r.s_czasSesji = 210; }), ""},
        {"/danePiece.dat", on<danePiece>([](auto& r) { (*r.s_pieceProgres)[0] = 1.0f; }), ""},
        {"/cas.dat", on<daneCash>([](auto& r) { r.s_kasa = -3.4e38f; }), ""},
        {"/st.dat", on<statsData>([](auto& r) { r.s_ileProdBuild->resize(3); }), ""},
        // Every value at the far end of what loads, all at once: the game runs on them.
        {"/daneGry.dat", on<daneGry>([](auto& r) {
             // Overwriting in place keeps the list's length, so only the values are put to the
             // test and not a missing good.
             for (auto& v : *r.s_prodGotoweSzt) v = nrbf::kMaxCount;
             for (auto& v : *r.s_towGotowyUsrCena) v = kBig;
             // The negative end, so that both signs of the largest amounts are loaded together.
             for (auto& v : *r.s_prodBuildActualCost) v = -kBig;
         }),
         ""},
        {"/podst.dat", on<danePodstProd>([](auto& r) {
             // The list holds pointers to optional vectors, hence the double dereference: one for
             // the pointer, one for the optional. The three fields must share one type for the
             // braces to compile.
             for (auto* a : {&r.s_towPodstIle, &r.s_nalicz, &r.s_towDrugIle})
                 for (auto& v : **a) v = nrbf::kMaxCount;
             for (auto& v : *r.s_towDrugUsrCena) v = kBig;
             for (auto& v : *r.s_postep) v = kBig;
         }),
         ""},
        {"/kur.dat", on<daneKursy>([](auto& r) {
             for (auto* a : {&r.s_cenaAkt, &r.s_kursOtw, &r.s_trend})
                 for (auto& v : **a) v = kBig;
             // A good's price history may be null and is then left so. The others get a new length
             // as well as new values.
             for (auto& h : *r.s_ceny)
                 if (h) h->assign(40, kBig);
             r.s_wartoscNaPodsum = kBig;
         }),
         ""},
        {"/danePiece.dat", on<danePiece>([](auto& r) {
             for (auto& v : *r.s_pieceStatus) v = "working";
             for (auto& v : *r.s_pieceProd) v = 10;
             for (auto& v : *r.s_pieceSpeed) v = kBig;
             for (auto& v : *r.s_pieceSrCenaRaw) v = kBig;
         }),
         ""},
        {"/en.dat", on<energyData>([](auto& r) { r.s_zuzycie = kBig; }), ""},
        {"/cas.dat", on<daneCash>([](auto& r) { r.s_kasa = r.s_iTot = r.s_cTot = kBig; }), ""},
        {"/fak.dat", on<daneFak>([](auto& r) {
             // Whatever steps play() takes from this number, the saved record must still pass the
             // check at the end of the test.
             r.s_nastepnyNR = nrbf::kMaxCount;
             // The braces fill kwota, czas, typ and nr, then an optional list of strings.
             r.s_fak->push_back({kBig, 1, u'm', nrbf::kMaxCount, std::nullopt});
             r.s_fak->push_back({-kBig, 2, u'e', nrbf::kMaxCount, std::nullopt});
             // The second string, "x;y", has no number in either half, and the file must load all
             // the same.
             r.s_fak->push_back({kBig, nrbf::kMaxCount, u'p', 1, std::vector<OptString>{"16;1e38", "x;y"}});
         }),
         ""},
        {"/st.dat", on<statsData>([](auto& r) {
             // play() buys a unit, so a purchase counter that starts at its limit must not be
             // saved above it.
             r.s_gameTime = r.s_ileRawKupione = nrbf::kMaxCount;
             for (auto& v : *r.s_ileProdBuild) v = nrbf::kMaxCount;
             for (auto& v : *r.s_ileRawKupioneSz) v = nrbf::kMaxCount;
         }),
         ""},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.file);
        auto storage = editedSaves(e);
        Game g(test::testOptions(storage));
        EXPECT_FALSE(storage->exists(std::string(e.file) + ".damaged-1"));
        play(g);
        EXPECT_TRUE(std::isfinite(g.get("cashScript.CashCountN").asDouble()));
        // Ordinary steps do not push a value at the edge past it.
        for (const auto& f : kSaveFiles) {
            // Reads back what is in storage after play. A file that does not exist is skipped, but
            // one that exists must decode and pass its check, not just the file that was edited.
            auto bytes = storage->read(std::string(f.file));
            if (!bytes) continue;
            auto record = nrbf::decodeAs(f.recordClass, *bytes);
            ASSERT_TRUE(record) << f.file;
            // checkRecord gives a reason when something is wrong and nothing when the record
            // passes, so an empty result is the good one.
            auto why = std::visit([](const auto& r) { return nrbf::checkRecord(r); }, *record);
            // The message is built only when the expectation fails, so why is not dereferenced
            // while it is empty.
            EXPECT_FALSE(why) << f.file << ": " << *why;
        }
    }
}

// One element the rules can mend costs only that element: the rest of the file loads, the
// original is kept aside, the log says what was mended, and the mended file loads cleanly.
TEST(BadSaves, OneBadElementIsMendedAndTheRestOfItsFileKept) {
    // The expectation runs twice, on the game that mended the file and on a second one that loads
    // the mended file, so it must hold for both.
    struct Case {
        Edit edit;
        std::function<void(Game&)> expect;
    };
    // Mending depends on the field: a count of -1 becomes 0, demand 99 comes down to 10, a NaN
    // price becomes 0, while a bad invoice or history entry is removed. Each case also holds a
    // good value that must survive.
    const Case cases[] = {
        {{"/podst.dat", on<danePodstProd>([](auto& r) {
              (*r.s_towDrugIle)[0] = -1;
              (*r.s_towDrugIle)[1] = 7;
          }),
          "s_towDrugIle[0] is -1"},
         [](Game& g) {
             EXPECT_EQ(g.get("daneScript.towDrugIle[0]").asInt(), 0);
             EXPECT_EQ(g.get("daneScript.towDrugIle[1]").asInt(), 7);
         }},
        {{"/daneGry.dat", on<daneGry>([](auto& r) {
              (*r.s_prodDemand)[16] = 99;
              (*r.s_prodGotoweSzt)[17] = 3;
              (*r.s_towGotowyUsrCena)[17] = kNaN;
          }),
          "s_prodDemand[16] is 99"},
         [](Game& g) {
             EXPECT_EQ(g.get("daneScript.prodDemand[16]").asInt(), 10);
             EXPECT_EQ(g.get("daneScript.prodGotoweSzt[17]").asInt(), 3);
             EXPECT_EQ(g.get("daneScript.towGotowyUsrCena[17]").asDouble(), 0);
         }},
        {{"/fak.dat", on<daneFak>([](auto& r) {
              // Starting from an empty list fixes the positions, so the NaN invoice is s_fak[1] as
              // the log text expects.
              r.s_fak->clear();
              r.s_fak->push_back({4.5f, 30, u'p', 7, std::nullopt});
              r.s_fak->push_back({kNaN, 20, u'e', 8, std::nullopt});
              r.s_fak->push_back({-2.0f, 10, u'e', 9, std::nullopt});
              r.s_fak->push_back({1.0f, -5, u'm', 10, std::nullopt});
          }),
          "s_fak[1].kwota is NaN, not a finite number; invoice 8 dropped"},
         [](Game& g) {
             // Invoice 8 goes for its NaN amount and 10 for its time of -5. Invoice 9 stays
             // although its amount is negative, and the order is kept.
             auto& fak = g.components().zarzadFaktur.fak;
             ASSERT_EQ(fak.size(), 2u);
             EXPECT_EQ(fak[0].nr, 7);
             EXPECT_EQ(fak[1].nr, 9);
         }},
        {{"/kur.dat", on<daneKursy>([](auto& r) {
              (*(*r.s_ceny)[2]).assign({1.0f, kInf, 3.0f});
          }),
          "s_ceny[2][1] is Infinity, not a finite number; dropped"},
         [](Game& g) { EXPECT_EQ(g.components().market.ceny[2].front(), 1.0f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit.why);
        auto storage = editedSaves(c.edit);
        const Bytes bad = *storage->read(c.edit.file);
        {
            Game g(test::testOptions(storage));
            EXPECT_EQ(storage->read(std::string(c.edit.file) + ".damaged-1"), bad);
            bool said = false;
            for (const auto& line : g.log().lines())
                said = said || (line.find(c.edit.file) != std::string::npos && line.find(c.edit.why) != std::string::npos);
            EXPECT_TRUE(said) << (g.log().lines().empty() ? "(no log)" : g.log().lines().back());
            // Compared straight after loading, without play(), because running the game could
            // change these same values.
            c.expect(g);
        }
        // Starts on what the first game left in storage. A second copy set aside would mean that
        // the mended file was not saved or still failed its check.
        Game again(test::testOptions(storage));
        EXPECT_FALSE(storage->exists(std::string(c.edit.file) + ".damaged-2"));
        c.expect(again);
    }
}

// The checks keep their own copy of the game's codes; they must agree with the components'.
TEST(BadSaves, TheChecksKnowEveryCodeOfTheGame) {
    // Only the status list is filled in; the fields left unset must not make the check complain.
    danePiece p;
    p.s_pieceStatus = std::vector<OptString>{std::string(plant::none), std::string(plant::idle), std::string(plant::working)};
    EXPECT_FALSE(nrbf::checkRecord(p));
    daneFak f;
    // Amount, time and number are harmless here, so a complaint could only be about the type code.
    for (char16_t t : {invoice::energy, invoice::market, invoice::productSale, invoice::bankruptcy, invoice::quarter,
                       invoice::offer, invoice::loanOrSale})
        f.s_fak->push_back({0, 1, t, 1, std::nullopt});
    EXPECT_FALSE(nrbf::checkRecord(f));
    daneGry g;
    // The lowest and highest valid codes; the sizes are counts, so the last code is one less.
    g.s_prodCenaValue = std::vector<int>{0, sizes::priceSettings - 1};
    g.s_prodDemand = std::vector<int>{0, sizes::demandLevels - 1};
    EXPECT_FALSE(nrbf::checkRecord(g));
    g.s_prodCenaValue->push_back(sizes::priceSettings);
    EXPECT_TRUE(nrbf::checkRecord(g));
    // Takes the bad price setting out again, so that the next complaint can only come from the
    // demand level.
    g.s_prodCenaValue->pop_back();
    g.s_prodDemand->push_back(sizes::demandLevels);
    EXPECT_TRUE(nrbf::checkRecord(g));
}

}  // namespace
}  // namespace fab
