// The catalogue tables, the shared arrays with their three save files, the resets and the reveal check.
#include "state/daneScript.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "nrbf/SaveFile.h"
#include "support/PlatformRig.h"
#include "ui/ekranyScript.h"

namespace fab {
namespace {

// Turns a loop's int into a vector index. A negative number would become a huge one, so callers
// pass values from 0 up; the negative case below goes straight to revCheck instead.
std::size_t u(int i) { return static_cast<std::size_t>(i); }

// The storage outlives every launch. Calling uruchom again builds a new rig, new screens and a new
// daneScript over the same files, so only what was written carries over. GoogleTest makes a new
// fixture for each test, so no file leaks from one test to the next.
class DaneTest : public ::testing::Test {
protected:
    void SetUp() override { uruchom(); }
    // A fresh launch on the same data directory.
    void uruchom() {
        // dane holds a plain pointer to ekrany, and both were built on rig->p. They must go first,
        // because the assignment to rig below destroys the old platform. On the first launch the
        // pointers are still empty and the resets do nothing.
        dane.reset();
        ekrany.reset();
        rig = std::make_unique<test::PlatformRig>(storage);
        ekrany = std::make_unique<ekranyScript>(rig->p);
        dane = std::make_unique<daneScript>(rig->p);
        dane->ekrScr = ekrany.get();
        // The screens hear of every revealed product.
        ekrany->listen(rig->p.events);
        // Loading comes last, once the screen pointer and the listener are in place.
        dane->onLoad();
    }
    daneScript& d() { return *dane; }

    // Members are destroyed in reverse order: dane, then ekrany, then rig, then this handle on the
    // storage. Moving a line here can leave an object outliving what it points to.
    std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
    std::unique_ptr<test::PlatformRig> rig;
    std::unique_ptr<ekranyScript> ekrany;
    std::unique_ptr<daneScript> dane;
};

TEST_F(DaneTest, CatalogueTables) {
    ASSERT_EQ(d().prodNazwa.size(), 105u);
    // Two loops, because a braced list in a range-for needs one pointer type: these tables hold
    // floats, the next three hold ints.
    for (const auto* v : {&d().prodCena, &d().prodCzasSell}) EXPECT_EQ(v->size(), 105u);
    for (const auto* v : {&d().prodTier, &d().prodBuildSteps, &d().prodBuildStepsDistinct}) EXPECT_EQ(v->size(), 105u);
    // The trailing space is part of the name. A text that adds its own space therefore shows two,
    // as in the reward message "śrubki  build 3 times".
    for (const auto& n : d().prodNazwa) EXPECT_EQ(n.back(), ' ') << n;
    EXPECT_EQ(d().prodNazwa[0], "żelazo ");
    EXPECT_EQ(d().prodNazwa[11], "x1 ");
    EXPECT_EQ(d().prodNazwa[52], "skrzynka bezpiezników ");
    EXPECT_EQ(d().prodNazwa[104], "skrzyzowanie ");
    EXPECT_EQ(d().prodCena[8], 22.5f);
    EXPECT_EQ(d().prodCena[63], 2500.22f);
    EXPECT_EQ(d().prodCzasSell[77], 1782.0f);
    EXPECT_EQ(d().prodTier[77], 6);
    // Entries 0 to 15 share the product numbering but have tier 0 and no build steps. Products
    // start at 16.
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(d().prodTier[u(i)], 0);
        EXPECT_EQ(d().prodBuildSteps[u(i)], 0);
    }
    EXPECT_EQ(d().towPodst, (std::vector<std::string>{"drewno", "rudy metali", "chemikalia", "sypkie materiały", "tekstylia"}));
    EXPECT_EQ(d().towPodstCena, (std::vector<int>{8, 10, 4, 7, 6}));
    ASSERT_EQ(d().towDrug.size(), 16u);
    EXPECT_EQ(d().towDrug[3], "Żelazo");
    EXPECT_EQ(d().towDrug[14], "Skóra");

    // One shorter than towDrug: index 15 has a name but no time here. The cost and price tables
    // below are shorter still, with 11 entries, so an index valid in one table may be past the end
    // of another.
    ASSERT_EQ(d().towDrugCzas.size(), 15u);
    EXPECT_EQ(d().towDrugCzas[8], 22.5f);
    for (int i = 11; i < 15; ++i) EXPECT_EQ(d().towDrugCzas[u(i)], 0.0f);
    EXPECT_EQ(d().kosztPrzer, (std::vector<float>{2.8f, 3.6f, 3.2f, 4.4f, 1.2f, 2, 3.2f, 4.4f, 4, 4.2f, 1.6f}));
    // The prices are a table of their own and cannot be computed from the cost: entry 0 has cost
    // 2.8 and price 11.2, four times as much, but entry 8 has 4 and 18.
    EXPECT_EQ(d().towDrugCena,
              (std::vector<float>{11.2f, 14.4f, 12.8f, 17.6f, 4.8f, 8, 12.8f, 17.6f, 18, 16.8f, 6.4f}));
    EXPECT_EQ(d().towDrugCenaOryg, d().towDrugCena);
    EXPECT_EQ(d().towDrugCenaTrend, std::vector<float>(16, 0.0f));

    // Index 10 is the neutral middle, factor 1.0 here and 0 in timeValueAdjust, and a new game
    // starts prodCenaValue at 10. The checked factors lie 0.01 per step around it: index 13 gives
    // 1.03, index 20 gives 1.1.
    ASSERT_EQ(d().cenaValueAdjust.size(), 21u);
    EXPECT_EQ(d().cenaValueAdjust[0], 0.9f);
    EXPECT_EQ(d().cenaValueAdjust[10], 1.0f);
    EXPECT_EQ(d().cenaValueAdjust[13], 1.03f);
    EXPECT_EQ(d().cenaValueAdjust[20], 1.1f);
    ASSERT_EQ(d().timeValueAdjust.size(), 21u);
    EXPECT_EQ(d().timeValueAdjust[10], 0.0f);
    EXPECT_EQ(d().timeValueAdjust[20], 10.15f);
    EXPECT_EQ(d().demandValue.size(), 11u);
    EXPECT_EQ(d().demandValue[5], 1.0f);
    EXPECT_EQ(d().tierUnlockPrice, (std::vector<float>{0, 5, 20, 50, 100, 150, 250}));
    EXPECT_EQ(d().pieceEnergiaBaza[10], 2.74425f);
    EXPECT_EQ(d().pieceEnergiaParam[2], 0.5f);
    ASSERT_EQ(d().pieceEnergiaPoUpg.size(), 11u);
    EXPECT_EQ(d().pieceEnergiaPoUpg[1], 0.03f);
    EXPECT_EQ(d().pieceEnergiaPoUpg[10], 0.3f);
    EXPECT_EQ(d().czasKwartalu, 100.0f);
    EXPECT_EQ(d().okresEnergii, 100.0f);
    EXPECT_EQ(d().terminPlatnosciEnergia, 30.0f);
    EXPECT_EQ(d().ileProdWGrze, 105);
}

TEST_F(DaneTest, EnablingFillsMineRowZeroUpgradesAndProfits) {
    ASSERT_EQ(d().mineTime.size(), 16u);
    // Only columns 1 to 5 hold times, yet the row keeps its full 20 entries. The costs below start
    // at column 0 instead.
    EXPECT_EQ(d().mineTime[0], (std::vector<float>{0, 20, 16, 14, 12, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(d().mineAquireCost[0][0], 5.0f);
    EXPECT_EQ(d().mineAquireCost[0][1], 8.0f);
    EXPECT_EQ(d().mineAquireCost[0][2], 0.0f);
    EXPECT_EQ(d().mineTime[1], std::vector<float>(20, 0.0f));
    EXPECT_EQ(d().mineLevel, std::vector<int>(16, 0));
    EXPECT_EQ(d().mineAct, std::vector<bool>(16, false));
    EXPECT_EQ(d().daneUpg.size(), 24u);
    EXPECT_EQ(d().profitProd, std::vector<float>(105, 0.0f));
    // Shorter than the 105-entry catalogue, so entry numbers 100 to 104 are out of range here.
    EXPECT_EQ(d().prodImg.size(), 100u);
}

TEST_F(DaneTest, FreshInstallHasNewGameValuesAndWritesTheThreeFiles) {
    // The test itself saves nothing; the launch in SetUp has already written all three files.
    for (const char* f : {"/daneGry.dat", "/podst.dat", "/danePiece.dat"}) EXPECT_TRUE(storage->exists(f)) << f;
    EXPECT_EQ(d().prodGotoweSzt, std::vector<int>(105, 0));
    EXPECT_EQ(d().prodCenaValue, std::vector<int>(105, 10));
    EXPECT_EQ(d().prodDemand, std::vector<int>(105, 6));
    EXPECT_EQ(d().prodUnlocked, std::vector<bool>(105, false));
    EXPECT_EQ(d().prodRevealed, std::vector<bool>(105, false));
    EXPECT_EQ(d().prodFirst, std::vector<bool>(105, false));
    // Six counters against five names in towPodst, so index 5 has a counter but no name.
    EXPECT_EQ(d().towPodstIle, std::vector<int>(6, 0));
    EXPECT_EQ(d().towDrugIle, std::vector<int>(16, 0));
    EXPECT_EQ(d().pieceStatus, std::vector<std::string>(6, "n/a"));
    EXPECT_EQ(d().pieceSpeed, std::vector<float>(6, 10.0f));

    daneGry zapis;
    nrbf::SaveFile<daneGry> plik(*storage, rig->log);
    // Reads the file back into a separate record, so the defaults are checked on disk and not just
    // in memory. The ASSERT matters: the fields are optionals, and dereferencing an empty one is
    // undefined.
    ASSERT_EQ(plik.load(zapis), nrbf::LoadStatus::Loaded);
    EXPECT_EQ(*zapis.s_prodCenaValue, std::vector<int>(105, 10));
    EXPECT_EQ(*zapis.s_prodDemand, std::vector<int>(105, 6));
}

TEST_F(DaneTest, TheThreeRecordsSurviveARestart) {
    // Values are set in three groups, each followed by its own save call. The fractions used, such
    // as 1.25 and 0.75, are exact in binary, so plain equality is enough.
    d().prodGotoweSzt[20] = 3;
    d().towGotowyUsrCena[20] = 1.25f;
    d().prodUnlocked[20] = true;
    d().prodFirst[1] = true;
    d().prodCenaValue[20] = 17;
    d().save();
    d().towPodstIle[2] = 4;
    d().postep[5] = 0.75f;
    d().towDrugUsrCena[9] = 16.5f;
    d().savePods();
    d().pieceStatus[1] = "working";
    d().pieceProd[1] = 7;
    d().pieceProgres[1] = 0.5f;
    d().savePiece();
    uruchom();
    EXPECT_EQ(d().prodGotoweSzt[20], 3);
    EXPECT_EQ(d().towGotowyUsrCena[20], 1.25f);
    EXPECT_TRUE(d().prodUnlocked[20]);
    EXPECT_TRUE(d().prodFirst[1]);
    EXPECT_EQ(d().prodCenaValue[20], 17);
    EXPECT_EQ(d().towPodstIle[2], 4);
    EXPECT_EQ(d().postep[5], 0.75f);
    EXPECT_EQ(d().towDrugUsrCena[9], 16.5f);
    EXPECT_EQ(d().pieceStatus[1], "working");
    EXPECT_EQ(d().pieceProd[1], 7);
    EXPECT_EQ(d().pieceProgres[1], 0.5f);
}

TEST_F(DaneTest, StoredArraysKeepTheirLengthAndShortOnesAreCompleted) {
    daneGry krotki;
    // Three shapes of stored array: too short (2), too long (110) and absent. After loading, the
    // short one keeps 4 and 5 and is filled with zeros to 105, the long one keeps all 110, and the
    // absent one becomes 105 new-game values of 6.
    krotki.s_prodGotoweSzt = std::vector<int>{4, 5};
    krotki.s_prodCenaValue = std::vector<int>(110, 3);
    krotki.s_prodDemand = std::nullopt;
    std::vector<std::uint8_t> bufor;
    ASSERT_TRUE(nrbf::saveRecord(*storage, rig->log, "/daneGry.dat", krotki, bufor));
    uruchom();
    ASSERT_EQ(d().prodGotoweSzt.size(), 105u);
    EXPECT_EQ(d().prodGotoweSzt[1], 5);
    EXPECT_EQ(d().prodGotoweSzt[104], 0);
    EXPECT_EQ(d().prodCenaValue.size(), 110u);
    EXPECT_EQ(d().prodDemand, std::vector<int>(105, 6));
    EXPECT_EQ(d().prodRevealed.size(), 105u);
}

TEST_F(DaneTest, DamagedFileIsMovedAsideAndReset) {
    d().pieceStatus[0] = "idle";
    d().savePiece();
    // Three bytes cannot hold a valid record. The launch must start the pieces afresh despite the
    // "idle" saved before, and keep the bad bytes under a new name.
    storage->write("/danePiece.dat", Bytes{1, 2, 3});
    uruchom();
    EXPECT_EQ(d().pieceStatus[0], "n/a");
    EXPECT_TRUE(storage->exists("/danePiece.dat.damaged-1"));
}

TEST_F(DaneTest, ResetsTouchOnlyTheirOwnRecords) {
    // Every value set here differs from its new-game value, so a reset that misses a field, or
    // reaches too far, shows up.
    d().prodGotoweSzt[30] = 2;
    d().prodDemand[16] = 9;
    d().prodRevealed[16] = true;
    d().towPodstIle[5] = 1;
    d().nalicz[15] = 2;
    d().towDrugIle[3] = 8;
    d().pieceStatus[0] = "idle";
    d().pieceSpeed[0] = 12;
    // Saved now so that the restart at the end finds "idle" on disk. zeruj and zerujPods must
    // leave this record alone.
    d().savePiece();
    d().mineLevel[0] = 2;
    d().towDrugCena[0] = 99;
    d().zeruj();
    d().zerujPods();
    EXPECT_EQ(d().prodGotoweSzt[30], 0);
    EXPECT_EQ(d().prodDemand[16], 6);
    EXPECT_FALSE(d().prodRevealed[16]);
    EXPECT_EQ(d().towPodstIle, std::vector<int>(6, 0));
    EXPECT_EQ(d().nalicz, std::vector<int>(16, 0));
    EXPECT_EQ(d().towDrugIle, std::vector<int>(16, 0));
    EXPECT_EQ(d().pieceStatus[0], "idle");
    EXPECT_EQ(d().pieceSpeed[0], 12.0f);
    EXPECT_EQ(d().mineLevel[0], 2);
    EXPECT_EQ(d().towDrugCena[0], 99.0f);
    uruchom();
    EXPECT_EQ(d().prodDemand[16], 6);
    EXPECT_EQ(d().towDrugIle[3], 0);
    EXPECT_EQ(d().pieceStatus[0], "idle");
}

// ---- reveal check ----------------------------------------------------------------------

std::set<int> odkryte(const daneScript& d) {
    std::set<int> s;
    for (int i = 0; i < 105; ++i)
        if (d.prodRevealed[u(i)]) s.insert(i);
    return s;
}

TEST_F(DaneTest, RevealCheckRevealsExactlyTheProductsWhoseComponentsHaveAllBeenMade) {
    struct Case {
        const char* opis;
        std::vector<int> zrobione;      // prodFirst set before the check (the made entry too, as
                                        // its makers do, except where the case says otherwise)
        std::vector<int> juzOdkryte;    // prodRevealed set before the check
        int prodNum;                    // the entry just made for the first time
        std::set<int> oczekiwane;       // prodRevealed afterwards
        bool komunikat;
    };
    // Compare two rows. With only 1 made, checking 1 reveals 20 and 31 but not 21. With 1 and 9
    // made, checking 9 reveals 21 as well as 29. The two-run rows share the same flags and differ
    // only in the number passed; entry 4's flag is unset there, yet passing 4 still reveals 28, 42
    // and 61.
    const std::vector<Case> przypadki = {
        {"unused by any product", {}, {}, 104, {}, false},
        {"single-component products", {9}, {}, 9, {29}, true},
        {"last missing component", {1, 9}, {}, 9, {21, 29}, true},
        {"one component still missing", {1}, {}, 1, {20, 31}, true},
        {"component in two runs", {0, 8, 5, 30, 37}, {}, 4, {28, 42, 61}, true},
        {"two-run component still missing", {0, 8, 5, 30, 37}, {}, 0, {16, 24, 33}, true},
        {"revealed product never hidden", {9}, {21}, 9, {21, 29}, true},
        {"already revealed, nothing new", {9}, {29}, 9, {29}, false},
        {"outside the catalogue", {}, {}, 105, {}, false},
        {"negative", {}, {}, -1, {}, false},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        // A new launch clears the previous case although the storage is shared: the flags below
        // are set in memory only and revCheck does not write them. The message on the new screens
        // starts hidden too.
        uruchom();
        for (int z : c.zrobione) d().prodFirst[u(z)] = true;
        for (int o : c.juzOdkryte) d().prodRevealed[u(o)] = true;
        d().revCheck(c.prodNum);
        // Entries 0-15 are revealed by their makers, never by the check.
        std::set<int> produkty;
        for (int i : odkryte(d()))
            if (i >= 16) produkty.insert(i);
        EXPECT_EQ(produkty, c.oczekiwane);
        // The message follows new reveals only. With 29 already revealed, checking 9 finds nothing
        // new and it stays hidden.
        EXPECT_EQ(ekrany->brakujeT->visible(), c.komunikat);
    }
}

TEST_F(DaneTest, Entry77IsNeverRevealedAndNothingIndexesTheMissingComponent) {
    // Every catalogue entry made once: all products but 77 can be revealed, 77 never.
    d().prodFirst.assign(105, true);
    // All flags are set beforehand, so the order of these calls cannot hold a product back.
    for (int i = 0; i < 105; ++i) d().revCheck(i);
    d().revCheck(brakujacySkladnik);
    std::set<int> wszystkieProdukty;
    // Entries 16 to 104 without 77, which makes 88 products.
    for (int i = 16; i < 105; ++i)
        if (i != 77) wszystkieProdukty.insert(i);
    std::set<int> produkty;
    for (int i : odkryte(d()))
        if (i >= 16) produkty.insert(i);
    EXPECT_EQ(produkty, wszystkieProdukty);
    // The sizes show that the call with brakujacySkladnik did not lengthen either array.
    EXPECT_EQ(d().prodRevealed.size(), 105u);
    EXPECT_EQ(d().prodFirst.size(), 105u);
}

TEST_F(DaneTest, RevealCheckDoesNotWriteTheFile) {
    // Counted after the launch, whose own writes would otherwise be included. A reveal stays in
    // memory until a caller saves it.
    const auto przed = storage->writes();
    d().prodFirst[9] = true;
    d().revCheck(9);
    EXPECT_TRUE(d().prodRevealed[29]);
    EXPECT_EQ(storage->writes(), przed);
}

TEST_F(DaneTest, ExposesFieldsAndOperations) {
    d().expose(rig->registry);
    const auto* nazwy = rig->registry.findField("daneScript.prodNazwa");
    ASSERT_NE(nazwy, nullptr);
    EXPECT_EQ((*nazwy)().asArray().at(16).asString(), "śrubki ");
    const auto* przepisy = rig->registry.findField("daneScript.prod");
    ASSERT_NE(przepisy, nullptr);
    EXPECT_EQ((*przepisy)().asArray().at(16).find("skladnikiDistIle")->asArray().at(0).asInt(), 2);
    // Only the presence of these names is checked, not their values.
    for (const char* f : {"daneScript.prodGotoweSzt", "daneScript.pieceStatus", "daneScript.mineTime",
                          "daneScript.daneUpg", "daneScript.dane", "daneScript.danePod", "daneScript.daneP",
                          "daneScript.okresEnergii", "daneScript.towDrugCenaOryg"})
        EXPECT_NE(rig->registry.findField(f), nullptr) << f;
    // The lookup takes the number of arguments along with the name: 1 for revCheck, 0 for
    // zerujPiece.
    const auto* rev = rig->registry.findOperation("daneScript.revCheck", 1);
    ASSERT_NE(rev, nullptr);
    d().prodFirst[9] = true;
    (*rev)({Value(9)});
    // Entry 29 needs only 9, so its flag shows that the registered operation acts on this very
    // object.
    EXPECT_TRUE(d().prodRevealed[29]);
    EXPECT_NE(rig->registry.findOperation("daneScript.zerujPiece", 0), nullptr);
}

}  // namespace
}  // namespace fab
