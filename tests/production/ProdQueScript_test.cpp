// The production queue in the assembled game: the countdown and its pause rule, completion, the
// speed-up shares, the icons' visibility and vanishing, the strip's moves, and the queue's file.
#include <gtest/gtest.h>

#include <string>

#include "nrbf/RecordCodec.h"
#include "production/ProdQueScript.h"
#include "state/daneScript.h"
#include "support/GameFixture.h"

namespace fab {
namespace {

// The storage is held outside the game, so a test can destroy the game and start another on the
// same files. The accessors look the components up again on each call, since a stored reference
// would dangle after such a restart.
struct Kolejka : ::testing::Test {
    std::shared_ptr<MemoryStorage> pliki = std::make_shared<MemoryStorage>();
    std::unique_ptr<Game> g = std::make_unique<Game>(test::testOptions(pliki));
    ProdQueScript& q() { return g->components().prodQue; }
    daneScript& dane() { return g->components().dane; }
    Element& lista() { return g->ui().at("ProdQueScript.lista"); }
    // ASSERT leaves only this helper; the test itself is marked failed but runs on. The name is
    // built from the product, so product 3 is "n3" and an icon can be matched to its order.
    void dodaj(int prod, float czas, float koszt = 0) { ASSERT_TRUE(q().queAdd(prod, czas, "n" + std::to_string(prod), koszt)); }
    // Advances whole countdown steps, in the frames a phone draws.
    void kroki(int n) { test::run(*g, n * ProdQueScript::okres); }
    int gotowe(int k) { return dane().prodGotoweSzt[static_cast<std::size_t>(k)]; }
};

TEST_F(Kolejka, AnOrderOfTenSecondsIsDoneAfterFortySteps) {
    // A step takes 0.25 s off the head, so 10 s need 40 steps and 39 of them leave 0.25 s.
    dodaj(3, 10);
    kroki(39);
    EXPECT_EQ(gotowe(3), 0);
    EXPECT_FLOAT_EQ(q().entries().front()->postep, 0.25f);
    // The bar is the share of time left, on a full width of 100: 0.25 / 10 x 100 = 2.5.
    EXPECT_FLOAT_EQ(lista().rows()[0]->child("pasek")->size().x, 2.5f);
    kroki(1);
    EXPECT_EQ(gotowe(3), 1);
    EXPECT_EQ(q().ile(), 0);
    // The finished stock and the first-time flags are saved with it.
    EXPECT_EQ(dane().dane.s_prodGotoweSzt->at(3), 1);
    EXPECT_TRUE(dane().dane.s_prodFirst->at(3));
    // As many steps again, to show that a finished order is credited once only.
    kroki(40);
    EXPECT_EQ(gotowe(3), 1);
}

TEST_F(Kolejka, WhilePausedNothingCountsDownButASpeedUpStillTakesTime) {
    dodaj(0, 5);
    g->call("statsScript.pauzuj", {});
    // Forty steps are 10 s, twice the order's time, so it would be long finished if the pause did
    // not hold.
    kroki(40);
    EXPECT_FLOAT_EQ(q().entries().front()->postep, 5);
    // The pause stops the countdown steps and not the direct change: 5 - 2 = 3 s are left.
    q().speedUp(2);
    EXPECT_FLOAT_EQ(q().entries().front()->postep, 3);
    g->call("statsScript.odpauzuj", {});
    // Twelve steps of 0.25 s are exactly the 3 s left.
    kroki(12);
    EXPECT_EQ(gotowe(0), 1);
}

TEST_F(Kolejka, ASpeedUpTakesDecreasingSharesOffTheFirstFive) {
    // Six orders, one more than the speed-up reaches, so the last must keep its 20 s.
    for (int i = 0; i < 6; ++i) dodaj(i, 20);
    q().speedUp(8);
    // The share halves from place to place: 8, 4, 2, 1 and 0.5 s off 20 s. The sixth order gets
    // nothing.
    const float zostalo[6] = {12, 16, 18, 19, 19.5f, 20};
    // The icons that were sped up swell for a moment, by 0.04 less from one place to the next.
    const float pop[5] = {1.2f, 1.16f, 1.12f, 1.08f, 1.04f};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(q().entries()[i]->postep, zostalo[i]) << i;
        if (i < 5) {
            EXPECT_FLOAT_EQ(lista().rows()[i]->scale().x, pop[i]) << i;
        }
    }
    // The bars behind the head are redrawn at once; the head's waits for the next step.
    EXPECT_FLOAT_EQ(lista().rows()[0]->child("pasek")->size().x, 100);
    // 16 of 20 s left is 80 of 100.
    EXPECT_FLOAT_EQ(lista().rows()[1]->child("pasek")->size().x, 80);
    kroki(1);
    // The step takes its own 0.25 s as well: 12 - 0.25 = 11.75 s, and 11.75 / 20 x 100 = 58.75.
    EXPECT_FLOAT_EQ(lista().rows()[0]->child("pasek")->size().x, 58.75f);
    test::run(*g, 0.2);
    EXPECT_FLOAT_EQ(lista().rows()[0]->scale().x, 1);
}

TEST_F(Kolejka, ASpeedUpBeyondTheHeadFinishesItAtTheNextStepNotAtOnce) {
    dodaj(2, 3);
    // Puts the speed-up in the middle of a step, so that an immediate completion can be told from
    // one at the step's end.
    test::run(*g, 0.1);
    q().speedUp(50);
    // Far more than the 3 s were taken off, yet completion belongs to the countdown step. The
    // order stays in the queue, with no unit credited, until then.
    EXPECT_EQ(gotowe(2), 0);
    EXPECT_EQ(q().ile(), 1);
    // Together with the 0.1 s above this makes up the step of 0.25 s.
    test::run(*g, 0.15);
    EXPECT_EQ(gotowe(2), 1);
}

TEST_F(Kolejka, SixOrdersShowFiveIconsAndPlusOne) {
    for (int i = 0; i < 6; ++i) dodaj(i, 1);
    // A row exists for each order, also for the sixth; only its visibility depends on the place.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(lista().rows()[i]->visible(), i < 5) << i;
    EXPECT_TRUE(g->ui().at("ProdQueScript.cyfraT").visible());
    EXPECT_EQ(g->ui().at("ProdQueScript.cyfraT").text(), "+1");
    EXPECT_EQ(lista().rows()[0]->child("czasT")->text(), "n0");
    // Four steps finish the head, an order of 1 s. Its row is still in the strip while it
    // vanishes, so the sixth order keeps row index 5 below.
    kroki(4);
    EXPECT_TRUE(lista().rows()[5]->visible());
    EXPECT_FALSE(g->ui().at("ProdQueScript.cyfraT").visible());
    EXPECT_FALSE(g->ui().at("ProdQueScript.cyfra").visible());
}

TEST_F(Kolejka, FinishedIconsVanishSlideAndLeaveTheStrip) {
    dodaj(0, 0.25f);
    kroki(1);
    EXPECT_EQ(gotowe(0), 1);
    // The finished icon shrinks away for a second while the strip waits, then the strip slides
    // one place on; at 2.1 s the icon is gone and the strip is back at its base.
    test::run(*g, 1.0);
    ASSERT_EQ(lista().rows().size(), 1u);
    // After one second the icon has shrunk to nothing, but it still holds its place and the strip
    // has not moved.
    EXPECT_FLOAT_EQ(lista().rows()[0]->scale().x, 0);
    EXPECT_FLOAT_EQ(lista().position().x, ProdQueScript::bazaNorm.x);
    test::run(*g, 1.0);
    // The slide ends a full place from the base. Removing the row and setting the strip back to
    // its base must then happen together, or the icons behind would jump by one place.
    EXPECT_FLOAT_EQ(lista().position().x, ProdQueScript::bazaNorm.x + ProdQueScript::xNorm);
    test::run(*g, 0.15);
    EXPECT_TRUE(lista().rows().empty());
    EXPECT_EQ(lista().position(), ProdQueScript::bazaNorm);

    // Two finishing within 2.1 s both credit their units; an order placed while they vanish
    // goes behind them and is counted down in turn.
    dodaj(1, 0.25f);
    dodaj(2, 0.5f);
    // Only the head counts down: order 1 takes one step, then order 2 takes two.
    kroki(3);
    EXPECT_EQ(gotowe(1), 1);
    EXPECT_EQ(gotowe(2), 1);
    dodaj(3, 1);
    ASSERT_EQ(lista().rows().size(), 3u);
    EXPECT_EQ(lista().rows()[2]->child("czasT")->text(), "n3");
    // The queue drops an order as soon as it is done, while its icon stays for the animation.
    // Order 3 is therefore entry 0 but row 2, and the two indices must not be mixed.
    EXPECT_EQ(q().entries().front()->prod, 3);
    // Order 3 is done after 1 s and its own icon needs another 2.1 s to go. At 2.2 s the two older
    // icons have left and n3 is still there, although its unit is already credited.
    test::run(*g, 2.2);
    ASSERT_EQ(lista().rows().size(), 1u);
    EXPECT_EQ(lista().rows()[0]->child("czasT")->text(), "n3");
    EXPECT_EQ(gotowe(3), 1);
}

TEST_F(Kolejka, TheStripOpensAndShrinksAndSnapsBackToTheBaseItHasThen) {
    // The flag and the slide distance switch at once; position and scale get there by animation,
    // which is over within 0.7 s.
    q().zamknijProd();
    EXPECT_TRUE(q().minim);
    EXPECT_FLOAT_EQ(q().xMove, ProdQueScript::xMin);
    test::run(*g, 0.7);
    EXPECT_EQ(lista().position(), ProdQueScript::bazaMin);
    EXPECT_FLOAT_EQ(lista().scale().x, 0.5f);

    q().OtwProd();
    EXPECT_FALSE(q().minim);
    test::run(*g, 0.7);
    EXPECT_EQ(lista().position(), ProdQueScript::bazaNorm);
    EXPECT_FLOAT_EQ(lista().scale().x, 1);

    // Shrunk while an order is finishing: the snap back uses the shrunk base.
    dodaj(4, 0.25f);
    kroki(1);
    // The strip is shrunk while the finished icon is still vanishing. A base remembered from the
    // start of that animation would put the strip back at bazaNorm.
    q().zamknijProd();
    test::run(*g, 2.2);
    EXPECT_EQ(lista().position(), ProdQueScript::bazaMin);
    EXPECT_TRUE(lista().rows().empty());
}

TEST_F(Kolejka, AFinishedUnitBringsItsCostIntoTheAverage) {
    dane().prodGotoweSzt[1] = 1;
    dane().towGotowyUsrCena[1] = 20;
    dodaj(1, 0.25f, 10);
    kroki(1);
    // The average is weighted by units: one at 20 and one at 10 give (20 + 10) / 2 = 15.
    EXPECT_FLOAT_EQ(dane().towGotowyUsrCena[1], 15);
}

TEST_F(Kolejka, WaitingOrdersSurviveARestart) {
    dodaj(5, 20, 12.5f);
    dodaj(6, 4, 3);
    // Every change of the orders is saved at once, the head's progress every ten seconds.
    kroki(ProdQueScript::krokowNaZapis + 4);
    // The old game is destroyed before the new one is built, so the two never work on the same
    // files at once.
    g.reset();
    g = std::make_unique<Game>(test::testOptions(pliki));
    ASSERT_EQ(q().ile(), 2);
    EXPECT_EQ(q().entries()[0]->prod, 5);
    // 11 s had run, but the last save of progress was at 10 s, so the order comes back with 20 -
    // 10 = 10 s left and not 9.
    EXPECT_FLOAT_EQ(q().entries()[0]->postep, 10);
    EXPECT_FLOAT_EQ(q().entries()[0]->czas, 20);
    EXPECT_FLOAT_EQ(q().entries()[1]->koszt, 3);
    EXPECT_EQ(lista().rows()[0]->child("czasT")->text(), "n5");
    // The bar is drawn from the loaded values, 10 of 20 s, before any step has run.
    EXPECT_FLOAT_EQ(lista().rows()[0]->child("pasek")->size().x, 50);
    kroki(40);
    EXPECT_EQ(gotowe(5), 1);
    // The cost was read back with the order. Had it been lost, the average would not be 12.5.
    EXPECT_FLOAT_EQ(dane().towGotowyUsrCena[5], 12.5f);
}

TEST_F(Kolejka, AMissingFileIsAnEmptyQueueAndUnusableOrdersAreDropped) {
    EXPECT_EQ(q().ile(), 0);
    // The start without a file also writes one, so the next start finds a queue to read.
    EXPECT_TRUE(pliki->exists("/prodQue.dat"));

    // The lists run in parallel and one index across them is one order. Index 1 is dropped for its
    // product 40 and index 2 for its time of -1, which leaves 0 and 3.
    daneProdQue r;
    r.s_prod = std::vector<std::int32_t>{2, 40, 3, 4};
    r.s_czas = std::vector<float>{5, 5, -1, 6};
    r.s_postep = std::vector<float>{5, 5, 1, 2};
    r.s_nazwa = std::vector<OptString>{"a", "b", "c", std::nullopt};
    r.s_koszt = std::vector<float>{1, 1, 1, 1};
    // Replaced behind the running game; it is the restart that reads it.
    ASSERT_TRUE(pliki->write("/prodQue.dat", nrbf::encode(r)));
    g.reset();
    g = std::make_unique<Game>(test::testOptions(pliki));
    ASSERT_EQ(q().ile(), 2);
    EXPECT_EQ(q().entries()[0]->nazwa, "a");
    // A name the file lacks is the catalogue's.
    EXPECT_EQ(q().entries()[1]->nazwa, dane().prodNazwa[4]);
}

}  // namespace
}  // namespace fab

namespace fab {
namespace {

// The driver reaches both components under the game's own names.
TEST(KolejkaNazwy, EveryOperationFieldAndElementHasItsName) {
    // Names are looked up as strings at run time, so a misspelt or forgotten one would not stop
    // the build. EXPECT lets a single run report more than one missing name.
    Game g(test::testOptions());
    for (const char* op : {"PodstawoweProdScript.podstProdKlik", "PodstawoweProdScript.kupPodst",
                           "PodstawoweProdScript.naliczKlikNowy", "PodstawoweProdScript.naliczKlik",
                           "PodstawoweProdScript.prodNumSpr", "PodstawoweProdScript.speedUpButtNew",
                           "PodstawoweProdScript.kupProdSec", "PodstawoweProdScript.sellProdSec",
                           "PodstawoweProdScript.buildMine", "PodstawoweProdScript.goraAkt", "PodstawoweProdScript.dolAkt",
                           "ProdQueScript.queAdd", "ProdQueScript.speedUp", "ProdQueScript.OtwProd",
                           "ProdQueScript.zamknijProd", "ProdQueScript.move", "QueProdIcoScript.gen",
                           "QueProdIcoScript.pojaw", "QueProdIcoScript.pasekUpd", "QueProdIcoScript.speedUp"})
        EXPECT_TRUE(g.registry().hasOperation(op)) << op;
    for (const char* f : {"PodstawoweProdScript.wybranyProd", "PodstawoweProdScript.kasaScr", "PodstawoweProdScript.DATA",
                          "PodstawoweProdScript.UPG", "PodstawoweProdScript.STAT", "PodstawoweProdScript.PQS",
                          "PodstawoweProdScript.panelPods", "ProdQueScript.entries", "ProdQueScript.prod",
                          "ProdQueScript.czas", "ProdQueScript.postep", "ProdQueScript.nazwa", "ProdQueScript.pref",
                          "ProdQueScript.xNorm", "ProdQueScript.xMin", "ProdQueScript.xMove", "ProdQueScript.minim",
                          "ProdQueScript.DATA", "ProdQueScript.STAT"})
        EXPECT_NE(g.registry().findField(f), nullptr) << f;
    // For the arrays it is enough to look up index 4, the last of the five places.
    for (const char* e : {"PodstawoweProdScript.towPodstIleT[4]", "PodstawoweProdScript.towPodstCenaT[4]",
                          "PodstawoweProdScript.dolProdT", "PodstawoweProdScript.dolIleProdT",
                          "PodstawoweProdScript.buttonyDol[4]", "PodstawoweProdScript.buttonyDolNazwa[4]",
                          "PodstawoweProdScript.buttonyDolIle[4]", "PodstawoweProdScript.buttonyDolNalicz[4]",
                          "PodstawoweProdScript.buttonyDolPasek[4]", "PodstawoweProdScript.pasek", "ProdQueScript.lista",
                          "ProdQueScript.cyfra", "ProdQueScript.cyfraT"})
        EXPECT_NE(g.ui().find(e), nullptr) << e;
}

}  // namespace
}  // namespace fab
