// The product tier screen in the assembled game: the list, the step squares, building and
// completion, the expanded row, prices and sale times, the sale list and its invoice, unlocking.
#include <gtest/gtest.h>

#include "game/Components.h"
#include "production/konkretnyProdScript.h"
#include "support/GameFixture.h"

namespace fab {
namespace {

using test::testOptions;

// Drives the full tier view of a real Game. The storage is held beside the game and outlives it,
// so restart() can open a second Game on what the first one saved. Most tests fill the data
// arrays, show a tier, then act through clicks or direct calls and read the rows back.
struct Tiers : ::testing::Test {
    explicit Tiers(std::shared_ptr<Storage> s = std::make_shared<MemoryStorage>()) : storage(std::move(s)) {}

    // Products of tier t revealed, unlocked where asked, and the tier shown.
    void reveal(std::initializer_list<int> ks, bool unlocked = true) {
        for (int k : ks) {
            d().prodRevealed[sz(k)] = true;
            d().prodUnlocked[sz(k)] = unlocked;
        }
    }
    void show(int tier) { c().ekrany.tierPanShow(tier); }
    static std::size_t sz(int k) { return static_cast<std::size_t>(k); }
    Components& c() { return game->components(); }
    daneScript& d() { return c().dane; }
    ProductionTiersScriptDwa& t() { return c().tiers; }
    Element& el(const std::string& name) { return game->ui().at(name); }
    std::string text(const std::string& name) { return el(name).text(); }
    // Reduces a row's step squares to one letter each, the last of the picture name, in step
    // order: G for a done step, W for one that stock covers, N for one it does not. Pass "34" for
    // the plain row or "34Exp" for the expanded one.
    std::string squares(const std::string& row) {
        std::string s;
        for (const auto& q : el("ProductionTiersScriptDwa.lista." + row + ".stepy").children())
            s += q->picture().back();
        return s;
    }
    // Expanded rows are listed too, under the product number followed by Exp, directly after their
    // plain row.
    std::vector<std::string> keys() {
        std::vector<std::string> out;
        for (const auto& r : t().lista->rows()) out.push_back(r->key());
        return out;
    }
    void restart() {
        // The old game must be gone before the new one reads the storage. Assigning alone would
        // build the new Game first, while the old one was still alive on the same storage.
        game.reset();
        game = std::make_unique<Game>(testOptions(storage));
    }

    // Must stay declared above game: members are initialised in declaration order, and game's
    // initialiser uses storage.
    std::shared_ptr<Storage> storage;
    std::unique_ptr<Game> game = std::make_unique<Game>(testOptions(storage));
};

TEST_F(Tiers, StepSquaresCountStockPerRunOfOneComponent) {
    // iron and copper are the stocks of components 0 and 1, and done is the number of steps
    // already completed. In the second case a single unit of iron marks two steps W, because the
    // squares show what stock could cover and reserve nothing.
    struct Case {
        std::vector<int> steps;
        int iron, copper, done;
        const char* squares;
    } cases[] = {
        {{0, 0, 1}, 1, 0, 0, "WNN"},  // one unit of A covers one step of its run
        {{0, 1, 0}, 1, 0, 0, "WNW"},  // the count starts again after the B
        {{0, 0, 1}, 2, 1, 0, "WWW"},
        {{0, 0, 1}, 0, 1, 1, "GNW"},  // a done step is done whatever the stock
        {{0, 0, 0}, 2, 0, 0, "WWN"},
    };
    for (const auto& cs : cases) {
        // Replaces the recipe of product 16 for this case. The step count is stored separately, so
        // it has to be set to the new length as well.
        d().prod[16].skladniki = cs.steps;
        d().prodBuildSteps[16] = static_cast<int>(cs.steps.size());
        d().prodGotoweSzt[0] = cs.iron;
        d().prodGotoweSzt[1] = cs.copper;
        d().prodBuildStepsCompl[16] = cs.done;
        reveal({16});
        show(1);
        EXPECT_EQ(squares("16"), cs.squares) << cs.squares;
    }
}

TEST_F(Tiers, BuildingConsumesStepByStepAndCompletesWithTheAverageCost) {
    // zawór: steps 0, 0, 1
    reveal({34});
    d().prodGotoweSzt[0] = 4;
    d().towGotowyUsrCena[0] = 10;
    d().prodGotoweSzt[1] = 0;
    show(1);
    EXPECT_EQ(squares("34"), "WWN");
    ASSERT_TRUE(game->ui().click("ProductionTiersScriptDwa.lista.34"));
    ASSERT_TRUE(game->ui().click("ProductionTiersScriptDwa.lista.34Exp.buildB"));
    EXPECT_EQ(squares("34Exp"), "GWN");
    EXPECT_EQ(d().prodGotoweSzt[0], 3);
    EXPECT_EQ(text("ProductionTiersScriptDwa.lista.34Exp.cenaPan.kosztBudowyT"), "10.00");
    game->ui().click("ProductionTiersScriptDwa.lista.34Exp.buildB");

    // The copper is missing: the button is disabled and says what it lacks, by name and where
    // it comes from; a build call shows only the message, for 2 s from the latest one.
    const std::string b = "ProductionTiersScriptDwa.lista.34Exp.buildB";
    EXPECT_FALSE(game->ui().at(b).enabled());
    EXPECT_FALSE(game->ui().click(b));
    EXPECT_EQ(text(b + ".powodT"), "BRAKUJE miedź");
    EXPECT_EQ(text(b + ".brakujeT"), "miedź");
    EXPECT_EQ(text(b + ".zrodloT"), "rynek");
    game->call("ProductionTiersScriptDwa.buildKlik", {Value(34)});
    EXPECT_TRUE(t().brakujeT->visible());
    EXPECT_EQ(text("ProductionTiersScriptDwa.brakujeT.tekst"), "BRAKUJE miedź ");
    EXPECT_EQ(d().prodBuildStepsCompl[34], 2);
    test::run(*game, 1.5);
    game->call("ProductionTiersScriptDwa.buildKlik", {Value(34)});
    test::run(*game, 1.9);
    EXPECT_TRUE(t().brakujeT->visible());
    test::run(*game, 0.2);
    EXPECT_FALSE(t().brakujeT->visible());

    // The last step: the unit appears 0.3 s later, at the components' cost.
    d().prodGotoweSzt[1] = 1;
    d().towGotowyUsrCena[1] = 10;
    t().fastUpdateTier();
    EXPECT_TRUE(game->ui().at(b).enabled());
    EXPECT_EQ(text(b + ".powodT"), "");
    game->ui().click("ProductionTiersScriptDwa.lista.34Exp.buildB");
    EXPECT_EQ(squares("34Exp"), "GGG");
    EXPECT_EQ(d().prodGotoweSzt[34], 0);
    // A click while the completion waits changes nothing.
    game->ui().click("ProductionTiersScriptDwa.lista.34Exp.buildB");
    EXPECT_EQ(d().prodGotoweSzt[0], 2);
    test::run(*game, 0.35);
    EXPECT_EQ(d().prodGotoweSzt[34], 1);
    EXPECT_FLOAT_EQ(d().towGotowyUsrCena[34], 30);
    EXPECT_TRUE(d().prodFirst[34]);
    EXPECT_EQ(c().stats.ileProdBuild[34], 1);
    EXPECT_EQ(text("ProductionTiersScriptDwa.lista.34Exp.sztT"), "1");
    // The copper ran out: its average cost is cleared.
    EXPECT_EQ(d().towGotowyUsrCena[1], 0);

    // A second unit gathered at 50 averages 40; off screen it completes at once.
    d().prodBuildActualCost[34] = 40;
    d().prodBuildStepsCompl[34] = 2;
    d().prodGotoweSzt[1] = 1;
    d().towGotowyUsrCena[1] = 10;
    c().ekrany.podstPanShow();
    t().buildKlik(34);
    EXPECT_EQ(d().prodGotoweSzt[34], 2);
    EXPECT_FLOAT_EQ(d().towGotowyUsrCena[34], 40);
}

TEST_F(Tiers, ListsUnlockedFirstEachGroupSortedAndEmptyTierHasNoHeight) {
    // Names are sorted by the game's culture, so this test builds its own Game with the Polish
    // one, on the same storage.
    game = std::make_unique<Game>([&] {
        GameOptions o = testOptions(storage);
        o.culture = Culture::polish();
        return o;
    }());
    // Tier 1: śrubki 16, narzędzia 17, klej 18, puszka 19, drut 20, żarówka 21 ...
    reveal({21, 16, 20});
    reveal({19, 18}, false);
    show(1);
    // Unlocked by name: drut, śrubki, żarówka. Then locked by name: klej, puszka. A locked product
    // never comes before an unlocked one, whatever its name.
    EXPECT_EQ(keys(), (std::vector<std::string>{"20", "16", "21", "18", "19"}));
    EXPECT_FALSE(el("ProductionTiersScriptDwa.lista.20.lockPan").visible());
    EXPECT_TRUE(el("ProductionTiersScriptDwa.lista.18.lockPan").visible());
    EXPECT_EQ(text("ProductionTiersScriptDwa.lista.18.lockPan.cenaT"), "5");
    // Five rows of 60.
    EXPECT_EQ(t().lista->size(), (Vec2{700, 300}));
    c().ekrany.sortButtProfit();
    // Sorting by profit reorders the unlocked group and leaves the locked 18 and 19 at the end.
    // The pictures checked next mark which of the two sort orders is active.
    EXPECT_EQ(keys(), (std::vector<std::string>{"16", "20", "21", "18", "19"}));
    EXPECT_EQ(el("ekranyScript.profitI").picture(), "yel");
    EXPECT_EQ(el("ekranyScript.alfabetI").picture(), "szar");
    show(6);
    EXPECT_TRUE(keys().empty());
    EXPECT_EQ(t().lista->size().y, 0);
}

TEST_F(Tiers, ExpandedRowShowsComponentsCostsPriceAndDemand) {
    // huśtawka (42, tier 3): 0x3, 8, 4x2, 5, 30x2, 4, 37
    reveal({42, 39});
    d().prodGotoweSzt[0] = 17;
    d().towGotowyUsrCena[0] = 2.5f;
    d().prodDemand[42] = 8;
    show(3);
    t().expandKlik(42);
    const std::string row = "ProductionTiersScriptDwa.lista.42Exp";
    // By name, invariant order: "huśtawka " before "ławka ".
    EXPECT_EQ(keys(), (std::vector<std::string>{"42", "42Exp", "39"}));
    EXPECT_FALSE(el("ProductionTiersScriptDwa.lista.42").visible());
    EXPECT_EQ(text(row + ".nazwaT"), "huśtawka ");
    ASSERT_EQ(el(row + ".skladniki").rows().size(), 7u);
    EXPECT_EQ(text(row + ".skladniki[0].nazwaT"), "żelazo ");
    EXPECT_EQ(text(row + ".skladniki[0].ileT"), "003 017");
    EXPECT_EQ(text(row + ".skladniki[0].kosztT"), "2.50");
    EXPECT_EQ(text(row + ".skladniki[2].ileT"), "002 000");
    EXPECT_EQ(text(row + ".skladniki[5].ileT"), "001 000");  // plastik's second run
    EXPECT_EQ(text(row + ".skladniki[2].kosztT"), ".00");
    // A component short of what the recipe needs is marked so; one in hand is not.
    EXPECT_EQ(el(row + ".skladniki[0]").mark(), Mark::None);
    EXPECT_EQ(el(row + ".skladniki[2]").mark(), Mark::Missing);
    EXPECT_EQ(text(row + ".cenaPan.cenaT"), "227.95");
    EXPECT_EQ(text(row + ".cenaPan.marzaT"), "—");  // no average cost yet
    EXPECT_EQ(text(row + ".cenaPan.czasT"), "33");   // 34 s at demand 8
    EXPECT_EQ(text(row + ".cenaPan.nazwaCenyT"), "normal");
    EXPECT_EQ(text(row + ".popytT"), "8");

    d().towGotowyUsrCena[42] = 200;
    t().fastUpdateTier();
    EXPECT_EQ(text(row + ".cenaPan.marzaT"), "14.0 %");

    // A second expansion collapses the first and shows its plain row again.
    t().expandKlik(39);
    EXPECT_EQ(keys(), (std::vector<std::string>{"42", "39", "39Exp"}));
    EXPECT_TRUE(el("ProductionTiersScriptDwa.lista.42").visible());
    EXPECT_EQ(t().ktoryExpanded, 39);
}

TEST(TierPrices, PriceAndSaleTimeFollowTheSettingAndDemandClampedToTheirTables) {
    Game g(testOptions());
    auto& d = g.components().dane;
    auto& t = g.components().tiers;
    // A base price of 10 and a base time of 100 make the factors easy to read. Setting 20 gives 11
    // and 1115, so 1.10 and 11.15. Setting -3 is taken as 0 and demand 14 as 10, so the time is
    // 100 x 0.35 x 0.95 = 33.25.
    d.prodCena[16] = 10;
    d.prodCzasSell[16] = 100;
    struct Case {
        int setting, demand;
        float price, time;
    } cases[] = {{10, 5, 10, 100}, {20, 5, 11, 1115}, {0, 5, 9, 35}, {10, 10, 10, 95},
                 {25, 5, 11, 1115}, {-3, 14, 9, 33.25f}};
    for (const auto& cs : cases) {
        d.prodCenaValue[16] = cs.setting;
        d.prodDemand[16] = cs.demand;
        EXPECT_NEAR(t.ustalCeneCurrent(16), cs.price, 1e-4) << cs.setting;
        EXPECT_NEAR(t.ustalCzasSell(16), cs.time, 1e-3) << cs.setting << " " << cs.demand;
    }
    EXPECT_EQ(t.nazwaCeny(13), ",medium");
    // A setting above the table takes the name of its last entry, the same one that setting 20
    // shows.
    EXPECT_EQ(t.nazwaCeny(40), "very high +1");
    EXPECT_EQ(t.demandToText(8), "8");
    EXPECT_EQ(t.demandToText(12), "10");
}

TEST_F(Tiers, PriceButtonsStepTheSettingWithinItsRangeAndSaveIt) {
    reveal({16});
    // One below the top of the range, so the first plus click reaches 20 and the second must leave
    // it there.
    d().prodCenaValue[16] = 19;
    show(1);
    t().expandKlik(16);
    const std::string row = "ProductionTiersScriptDwa.lista.16Exp";
    EXPECT_EQ(text(row + ".cenaPan.nazwaCenyT"), "very high");
    game->ui().click(row + ".cenaPlusB");
    game->ui().click(row + ".cenaPlusB");
    EXPECT_EQ(d().prodCenaValue[16], 20);
    EXPECT_EQ(text(row + ".cenaPan.nazwaCenyT"), "very high +1");
    EXPECT_EQ(text(row + ".cenaPan.cenaT"), "32.08");  // 29.16 x 1.10
    game->ui().click(row + ".cenaMinusB");
    restart();
    // The highest setting reached was 20, so reading 19 after the restart shows that the minus
    // click was saved as well.
    EXPECT_EQ(d().prodCenaValue[16], 19);
}

TEST_F(Tiers, SellAndPriceButtonsAreDisabledWhereTheyWouldDoNothing) {
    reveal({16});
    d().prodGotoweSzt[16] = 1;
    d().prodCenaValue[16] = 1;
    show(1);
    t().expandKlik(16);
    const std::string row = "ProductionTiersScriptDwa.lista.16Exp.";
    const auto enabled = [&](const char* b) { return el(row + b).enabled(); };
    EXPECT_TRUE(enabled("sellB"));
    EXPECT_EQ(text(row + "sellB.powodT"), "");
    ASSERT_TRUE(game->ui().click(row + "sellB"));
    EXPECT_FALSE(enabled("sellB"));  // the last unit is on the sale list
    EXPECT_EQ(text(row + "sellB.powodT"), "BRAK NA STANIE");
    t().sellCA();
    EXPECT_TRUE(enabled("sellB"));

    ASSERT_TRUE(game->ui().click(row + "cenaMinusB"));
    EXPECT_FALSE(enabled("cenaMinusB"));
    EXPECT_TRUE(enabled("cenaPlusB"));
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(game->ui().click(row + "cenaPlusB")) << i;
    EXPECT_EQ(d().prodCenaValue[16], 20);
    EXPECT_FALSE(enabled("cenaPlusB"));
    EXPECT_TRUE(enabled("cenaMinusB"));
}

TEST_F(Tiers, SaleListBecomesOneInvoiceDueAfterTheLongestSaleTime) {
    reveal({16, 19});
    d().prodGotoweSzt[16] = 2;
    d().prodGotoweSzt[19] = 1;
    d().prodCena[16] = 10;
    d().prodCena[19] = 10;
    d().prodCzasSell[16] = 40 / 0.99f;
    d().prodCzasSell[19] = 95 / 0.99f;
    show(1);
    t().expandKlik(16);
    t().sellKlik(16);
    t().expandKlik(19);
    t().sellKlik(19);
    t().sellKlik(19);  // none left: nothing happens
    t().expandKlik(16);
    t().sellKlik(16);
    EXPECT_TRUE(t().sellPan->visible());
    EXPECT_EQ(text("ProductionTiersScriptDwa.wartoscT"), "WARTOŚĆ: 30.00");
    EXPECT_EQ(text("ProductionTiersScriptDwa.zapakowaneT"), "ILOŚĆ PRODUKTóW: 3");
    // The list keeps one entry per unit in click order. Product 16 appears twice and is not
    // merged.
    EXPECT_EQ(t().listaSprzedanychT, (std::vector<std::string>{"16;10", "19;10", "16;10"}));

    // Cancel returns each unit to its own product.
    t().sellCA();
    // Both units of 16 return although a 19 was listed between them.
    EXPECT_EQ(d().prodGotoweSzt[16], 2);
    EXPECT_EQ(d().prodGotoweSzt[19], 1);
    EXPECT_FALSE(t().sellPan->visible());

    c().upg.currUpgrLev[12] = 1;
    // The share of the sale time that level 1 of this upgrade takes off.
    const float p = d().daneUpg[12].upgWart[1];
    t().sellKlik(16);
    t().expandKlik(19);
    t().sellKlik(19);
    ASSERT_TRUE(game->ui().click("ProductionTiersScriptDwa.fakturaB"));
    const faktura& f = c().zarzadFaktur.fak.back();
    EXPECT_EQ(f.typ, u'p');
    EXPECT_FLOAT_EQ(f.kwota, 20);
    const float longest = d().prodCzasSellCurrent[19];
    // The longest current sale time less the upgrade's share, cut to whole seconds. With a time of
    // 95 and a share of 0.1, for example, that is 85.5, so 85.
    EXPECT_EQ(f.czas, static_cast<int>(longest - longest * p));
    EXPECT_EQ(t().ileNaSellLiscie, 0);
    EXPECT_TRUE(t().listaSprzedanychCzas.empty());
    // 16 is gone from stock: its average cost is cleared with the invoice.
    EXPECT_EQ(d().prodGotoweSzt[19], 0);

    // Paid under "ps" when it falls due.
    const float before = c().kasa.kasa.get();
    // The invoice's time is read before the run starts, so its countdown cannot change how long
    // the run lasts.
    test::run(*game, static_cast<double>(f.czas) + 1.5);
    EXPECT_FLOAT_EQ(c().kasa.kasa.get(), before + 20);
}

TEST_F(Tiers, ASaleInvoiceIsNeverDueAtZero) {
    reveal({16});
    d().prodGotoweSzt[16] = 1;
    // Cut to whole seconds this time would be 0. The invoice is raised to 1 s instead, and the run
    // below shows that it then gets paid.
    d().prodCzasSell[16] = 0.4f;
    show(1);
    t().expandKlik(16);
    t().sellKlik(16);
    t().selliRobFakture();
    EXPECT_EQ(c().zarzadFaktur.fak.back().czas, 1);
    const float before = c().kasa.kasa.get();
    test::run(*game, 2);
    EXPECT_GT(c().kasa.kasa.get(), before);
}

// The storage is in memory despite the name. The saved files live in that object, which survives
// restart().
struct TiersOnDisk : Tiers {
    TiersOnDisk() : Tiers(std::make_shared<MemoryStorage>()) {}
};

TEST_F(TiersOnDisk, ListedUnitsStayStockInTheFileAndAPendingUnitCompletesAtStart) {
    reveal({16, 34});
    d().prodGotoweSzt[16] = 2;
    d().prodGotoweSzt[0] = 2;
    show(1);
    t().expandKlik(16);
    t().sellKlik(16);
    t().sellKlik(16);
    // Another save of the products file while the list is open (a build step).
    t().buildKlik(34);
    t().buildKlik(34);
    d().prodGotoweSzt[1] = 1;
    d().towGotowyUsrCena[1] = 7;
    t().buildKlik(34);  // the last step, its completion still waiting
    // No time has run since the last step, so the 0.3 s completion has not happened. The new game
    // has to finish the unit from the saved steps.
    restart();
    EXPECT_EQ(d().prodGotoweSzt[16], 2);
    EXPECT_TRUE(t().listaSprzedanych.empty());
    EXPECT_EQ(d().prodGotoweSzt[34], 1);
    EXPECT_EQ(d().prodBuildStepsCompl[34], 0);
    // No cost was set for the two units of component 0, so only the copper's 7 counts.
    EXPECT_FLOAT_EQ(d().towGotowyUsrCena[34], 7);
}

TEST_F(TiersOnDisk, NewGameEmptiesAnOpenSaleListAndCancelsAWaitingCompletion) {
    reveal({16, 19});
    d().prodGotoweSzt[16] = 1;
    // The single component that product 19 needs, so one build click is already the last step.
    d().prodGotoweSzt[2] = 1;
    show(1);
    t().expandKlik(16);
    t().sellKlik(16);
    t().buildKlik(19);  // puszka: one step, its completion waits 0.3 s
    game->call("startPanelScript.newGameClick", {});
    EXPECT_TRUE(t().listaSprzedanych.empty());
    EXPECT_FALSE(t().sellPan->visible());
    // Longer than the 0.3 s wait, so a completion left over from the old game would have added its
    // unit by now.
    test::run(*game, 0.5);
    EXPECT_EQ(d().prodGotoweSzt[19], 0);
    restart();
    // The unit listed before the new game must not return as stock, either in memory or from the
    // file.
    EXPECT_EQ(d().prodGotoweSzt[16], 0);
    EXPECT_EQ(d().prodGotoweSzt[19], 0);
}

TEST_F(Tiers, UnlockChargesTheProductsOwnTierAndMovesItUp) {
    reveal({39}, true);
    reveal({42}, false);
    show(3);
    EXPECT_EQ(keys(), (std::vector<std::string>{"39", "42"}));
    const float before = c().kasa.kasa.get();
    ASSERT_TRUE(game->ui().click("ProductionTiersScriptDwa.lista.42"));  // a locked row opens the dialog
    EXPECT_TRUE(t().unlockPan->visible());
    EXPECT_EQ(text("unlockProdScript.coT"), "huśtawka ");
    // Tier 3 costs 50, while tier 1 costs 5, so the amount alone tells which tier was charged.
    EXPECT_EQ(text("unlockProdScript.zaileT"), "50");
    game->ui().click("unlockProdScript.cancelB");
    EXPECT_FALSE(t().unlockPan->visible());
    EXPECT_FLOAT_EQ(c().kasa.kasa.get(), before);
    EXPECT_FALSE(d().prodUnlocked[42]);

    // Opened for a tier-3 product while tier 1 is on screen, it still charges tier 3.
    show(1);
    c().unlock.ktory = 42;
    c().unlock.pokaz();
    EXPECT_EQ(text("unlockProdScript.zaileT"), "50");
    show(3);
    // A build click on a locked product opens the unlock dialog for it, as a click on its row
    // does.
    t().buildKlik(42);
    ASSERT_TRUE(game->ui().click("unlockProdScript.okB"));
    EXPECT_FLOAT_EQ(c().kasa.kasa.get(), before - 50);
    // The amount spent on unlocking is also totalled separately from the cash.
    EXPECT_FLOAT_EQ(c().kasa.cUnl, 50);
    EXPECT_TRUE(d().prodUnlocked[42]);
    EXPECT_FALSE(t().unlockPan->visible());
    EXPECT_EQ(keys(), (std::vector<std::string>{"42", "39"}));  // now in the unlocked group, by name
    EXPECT_FALSE(el("ProductionTiersScriptDwa.lista.42.lockPan").visible());
}

TEST(TierRows, RowNamesGiveTheProduct) {
    // The product is the number at the start of the row name, and whatever follows it is ignored.
    // A name without one gives -1.
    EXPECT_EQ(konkretnyProdScript::produktWiersza("42"), 42);
    EXPECT_EQ(konkretnyProdScript::produktWiersza("104Exp"), 104);
    EXPECT_EQ(konkretnyProdScript::produktWiersza("16Exp"), 16);
    EXPECT_EQ(konkretnyProdScript::produktWiersza("x"), -1);
}

TEST_F(Tiers, RevealWhileShownRebuildsAndDemandStepRefreshesTheRow) {
    reveal({16});
    d().prodFirst[0] = true;
    show(1);
    EXPECT_EQ(keys(), (std::vector<std::string>{"16"}));
    // plastik completes folia (28) and, with żelazo made, more.
    d().prodFirst[4] = true;
    // Revealing depends on which components have been made once: with 0 and 4 flagged, the
    // products that need just those appear. The list on screen is rebuilt without another show().
    d().revCheck(4);
    EXPECT_TRUE(d().prodRevealed[28]);
    EXPECT_EQ(keys().size(), 1u + 1u);  // 16 and 28 of tier 1 (61 also needs guma)
    t().expandKlik(16);
    d().prodDemand[16] = 9;
    c().companys.generateNewDemand();
    // Compared with the array and not with a fixed number, since the step may move the demand away
    // from the 9 set above.
    EXPECT_EQ(text("ProductionTiersScriptDwa.lista.16Exp.popytT"), std::to_string(d().prodDemand[16]));
}

}  // namespace
}  // namespace fab
