// surowceMarketScript: trading, the stock display, the price chart and the registry names.
#include <algorithm>

#include "facilities/automatyzacjaScript.h"
#include "facilities/mineScript.h"
#include "facilities/pieceScript.h"
#include "market/surowceMarketScript.h"
#include "market/wykresTest.h"
#include "money/zarzadFakturamiScript.h"
#include "nrbf/Codes.h"
#include "production/PodstawoweProdScript.h"
#include "state/AutomationOptions.h"
#include "state/GameEvents.h"
#include "state/daneScript.h"

namespace fab {

// ---- selection ---------------------------------------------------------------------------

void surowceMarketScript::clickWProd(int ktory) {
    // The good is passed in directly because ktoryProdAct still names the previous selection at
    // this point.
    pokazWykres(ktory, trybWykresu);
    // The market's selection is its own: the raw material chosen on basic production stays.
    ktoryProdAct = ktory;
    przygotujPoKlik(ktory);
    // updateStan works from ktoryProdAct, so the selection has to be stored before this call.
    // Otherwise the buttons, the mine texts and the reasons would describe the good chosen before.
    updateStan();
}

// Readies the panel for a good but leaves ktoryProdAct alone; clickWProd sets that. While
// zmianaProd is raised, autoBuildToggleClick() returns at once, so setting the toggle from code
// does not reach OPT->switchRawBuy.
void surowceMarketScript::przygotujPoKlik(int ktory) {
    // The auto-buy toggle follows the selected good; its change event must not flip the flag.
    zmianaProd = true;
    autoBuildToggle->setOn(OPT->RawBuyProdActive[static_cast<std::size_t>(ktory)]);
    prodNazNaListwie->setText(DATA->prodNazwa[static_cast<std::size_t>(ktory)]);
    zaznacz(ktory);
    zmianaProd = false;
}

void surowceMarketScript::zaznacz(int ktory) {
    // Each row is written, with true for the chosen one and false for the others, so the old
    // highlight goes away without having to be remembered.
    for (int i = 0; i < ileTow; ++i) tabela->rows()[static_cast<std::size_t>(i)]->setShadow(i == ktory);
}

// ---- trading -----------------------------------------------------------------------------

void surowceMarketScript::kupujTow() { kupujTow(ktoryProdAct); }

// Buys one unit at the good's current price. The order is stock first, then the purchase on PODST,
// then the save and the screen, and the event comes last so that its listeners find the new stock
// already in place.
void surowceMarketScript::kupujTow(int ktory) {
    const auto k = static_cast<std::size_t>(ktory);
    DATA->dodajTowar(ktory, DATA->towDrugCena[k]);
    PODST->kupProdSec(ktory);
    DATA->savePods();
    updateStan();
    p_.events.publish(events::GoodBought{ktory, DATA->towDrugCena[k]});
}

// Sells one unit of the selected good and adds it to the session's single market invoice. Each
// sale sends the invoice again with the full list of lines and the running total, so both must be
// kept between sales.
void surowceMarketScript::sprzedTow() {
    const int ktory = ktoryProdAct;
    const auto k = static_cast<std::size_t>(ktory);
    // Nothing may be taken from an empty stock. This check and the next one come before takeGood,
    // so a refused sale changes nothing.
    if (DATA->towDrugIle[k] <= 0) return;
    // After the settlement the session's invoice is paid and closed: a sale in the break would
    // be due before now, and never paid.
    const int doRozliczenia = czasSesjiMax + czasRozliczaniaSesji - czasSesji;
    // With a session of 150 s and a settlement of 30 s, a sale at second 40 falls due in 150 + 30
    // - 40 = 140 s. At second 180 the result is 0 and the sale still passes; from 181 on it is
    // negative and refused.
    if (doRozliczenia < 0) return;
    const float srednia = DATA->takeGood(ktory);
    const float p = DATA->towDrugCena[k];
    // A line reads good;average;price;gain. Good 3 with an average of 10.5 sold at 12.5 ends in a
    // gain of 2.00. The fields are split by semicolons, and their order is what a reader of the
    // invoice depends on.
    listaSprzedanychT.push_back(std::to_string(ktory) + ";" + niezmienna_.toString(srednia) + ";" +
                                niezmienna_.toString(p) + ";" + niezmienna_.format(p - srednia, "0.00"));
    // The amount on the invoice is the sum of all lines so far: sales at 12.5 and then 8 give
    // 20.5, not 8.
    wartoscNaPodsum += p;

    faktura f;
    f.kwota = wartoscNaPodsum;
    f.czas = doRozliczenia;
    f.typ = invoice::market;
    f.listaSprzedanychT = std::vector<OptString>(listaSprzedanychT.begin(), listaSprzedanychT.end());
    f.nr = FAK->fakNast();
    // faktOtwarta tells wystaw whether this session's invoice was already issued. It is passed
    // before being set on the next line, so the first sale is not taken for an addition to an open
    // invoice.
    FAK->wystaw(std::move(f), faktOtwarta);
    faktOtwarta = true;

    updateStan();
    p_.events.publish(events::GoodSold{ktory, p});
    // The unit and the session's running total are saved in the step that saved the invoice.
    DATA->savePods();
    save();
}

// Empties the list and the total together. They describe the same sales, so clearing just one
// would make the next invoice's amount disagree with its lines.
void surowceMarketScript::czyscFaktPoRozliczeniu() {
    listaSprzedanychT.clear();
    wartoscNaPodsum = 0;
}

// Finds the first idle plant among at most the first six slots and returns its index, or 99 when
// there is none. If slot 0 has no plant and slots 1 and 2 are idle, the answer is 1. Callers must
// test for 99 before using the result as an index.
int surowceMarketScript::wybierzPiec() const {
    const auto& status = DATA->pieceStatus;
    for (std::size_t i = 0; i < status.size() && i < 6; ++i)
        if (status[i] == plant::idle) return static_cast<int>(i);
    return 99;
}

void surowceMarketScript::przetworz() { przetworz(ktoryProdAct); }

void surowceMarketScript::przetworz(int ktory) {
    const auto k = static_cast<std::size_t>(ktory);
    // No unit leaves a stock that holds none.
    if (DATA->towDrugIle[k] < 1) return;
    const float srednia = DATA->takeGood(ktory);
    const int piec = wybierzPiec();
    // The value takeGood returned travels with the unit, so the plant knows its average price
    // after it has left the stock.
    if (piec != 99) PIEC->piecStart(piec, ktory, srednia);
    DATA->savePods();
    updateStan();
    p_.events.publish(events::GoodSentToPlant{ktory});
}

// Brings the stock table, the trade buttons and the mine controls in line with DATA. The trading
// and mine operations here call it after changing the stock or a mine, since the elements do not
// follow the data by themselves.
void surowceMarketScript::updateStan() {
    for (std::size_t i = 0; i < ileTow; ++i) {
        stanT[i]->setText(p_.culture.toString(DATA->towDrugIle[i]));
        stanT[i]->setMark(DATA->towDrugIle[i] > 0 ? Mark::InStock : Mark::None);
        // Only the number is handed over here; its text is made when the element is next read.
        sredniaN_[i]->show(DATA->towDrugUsrCena[i]);
    }
    const auto k = static_cast<std::size_t>(ktoryProdAct);
    const bool naStanie = DATA->towDrugIle[k] >= 1;
    // Processing needs both a unit in stock and a free plant but, unlike selling, does not depend
    // on the session.
    processB->setEnabled(naStanie && wybierzPiec() != 99);
    sellB->setEnabled(naStanie && czySesja);
    buttMineStatText->setText(DATA->mineAct[k] ? "Shut Down" : "Turn On");
    // The auto-buy toggle shows the flag also after the options panel has changed it.
    autoBuildToggle->setOn(OPT->RawBuyProdActive[k]);
    // Only goods 0 and 1 have mines: a built one can be switched, and built up to its top level.
    mineToggleB->setEnabled(mineScript::maKopalnie(ktoryProdAct) && DATA->mineLevel[k] >= 1);
    buildMineB->setEnabled(MINE->moznaBudowac(ktoryProdAct));
    opiszKopalnie();
    // Must stay last: powody reads the enabled state of the sell and process buttons that was set
    // above.
    powody();
}

// Writes the mine level and the build button's caption. At level 0 the first says there is no mine
// and the second offers level 1; at the top level the caption shows the maximum instead of a
// price.
void surowceMarketScript::opiszKopalnie() {
    const auto k = static_cast<std::size_t>(ktoryProdAct);
    const int poziom = DATA->mineLevel[k];
    if (!mineScript::maKopalnie(ktoryProdAct)) {
        poziomKopalniT->setText("KOPALNIA: NIEDOSTĘPNA");
        buildMineB->setText("BUDUJ");
        // A good that cannot have a mine gets fixed texts and leaves here, so no level or price is
        // shown for it.
        return;
    }
    if (poziom < 1)
        poziomKopalniT->setText("KOPALNIA: BRAK");
    else
        poziomKopalniT->say({"KOPALNIA: POZ. %1 Z %2",
                             {{std::to_string(poziom)}, {std::to_string(mineScript::najwyzszyPoziom)}}});
    if (poziom >= mineScript::najwyzszyPoziom)
        buildMineB->setText("POZ. MAKS.");
    else
        buildMineB->say({"BUDUJ POZ. %1 · %2",
                          {{std::to_string(poziom + 1)}, {p_.culture.format(DATA->kosztPrzer[k], "0.00")}}});
}

// Picks the texts under the trade buttons from the buttons' own state, so a reason cannot
// contradict its button. An enabled button gets an empty text.
void surowceMarketScript::powody() {
    const auto k = static_cast<std::size_t>(ktoryProdAct);
    const bool naStanie = DATA->towDrugIle[k] >= 1;
    // The reason for closed trading depends on the session clock: at second 160 the settlement is
    // running, and from 150 + 30 = 180 on it is the break.
    const char* poza = czasSesji >= czasSesjiMax + czasRozliczaniaSesji ? "PRZERWA W HANDLU"
                                                                         : "TRWA ROZLICZENIE";
    buyPowodT->setText(buyB->enabled() ? "" : poza);
    // Missing stock is named before closed trading, because waiting for the next session would not
    // help a player who has nothing to sell.
    sellPowodT->setText(sellB->enabled() ? "" : !naStanie ? "BRAK TOWARU" : poza);
    std::string piec;
    if (!processB->enabled()) {
        const auto& status = DATA->pieceStatus;
        // One slot with any status other than none is enough to count as owning a plant, whether
        // that plant is idle or working.
        const bool jestZaklad = std::any_of(status.begin(), status.end(), [](const std::string& s) { return s != plant::none; });
        // The reasons go from the most basic obstacle to the most passing one: no plant at all,
        // then no stock, then all plants busy. The last is what remains once a plant and a unit
        // are both there.
        piec = !jestZaklad ? "KUP ZAKŁAD W ULEPSZENIACH" : !naStanie ? "BRAK TOWARU" : "ZAKŁADY ZAJĘTE";
    }
    processPowodT->setText(piec);
}

// Flips the selected good's mine. The new state is worked out once and kept in wlacz, since DATA
// already holds the flipped value when go or stop is chosen.
void surowceMarketScript::MineToggleClick() {
    const int k = ktoryProdAct;
    if (!mineScript::maKopalnie(k)) return;
    const bool wlacz = !DATA->mineAct[static_cast<std::size_t>(k)];
    DATA->switchMine(static_cast<std::size_t>(k), wlacz);
    updateStan();
    if (wlacz)
        MINE->go(k);
    else
        MINE->stop(k);
}

void surowceMarketScript::autoBuildToggleClick() {
    // A change made by przygotujPoKlik is not a click by the player and must not switch the
    // permission.
    if (zmianaProd) return;
    autoBuildToggleClick(ktoryProdAct);
}

// Switches the permission for any good, selected or not, and saves it at once. This form does not
// look at zmianaProd, so scripts can call it directly.
void surowceMarketScript::autoBuildToggleClick(int ktory) {
    OPT->switchRawBuy(static_cast<std::size_t>(ktory));
    OPT->save();
    // A first permitted good lets the buyer start without waiting for the next session.
    automatGo();
}

void surowceMarketScript::buildMine() {
    // No level is sold for a good without a running mine, nor above the top level.
    if (!MINE->moznaBudowac(ktoryProdAct)) return;
    // Built for this good; basic production's own selection stays.
    PODST->buildMineFor(ktoryProdAct);
    // Runs after the purchase so that the level text, the next price and the build button already
    // reflect the new level.
    updateStan();
    // The new level starts the mine's cycle (one already running goes on).
    MINE->go(ktoryProdAct);
}

void surowceMarketScript::suwakUpd() {}

// ---- chart -------------------------------------------------------------------------------

const std::vector<float>& surowceMarketScript::historia(int ktory, int tr) const {
    const auto k = static_cast<std::size_t>(ktory);
    // Any mode other than 1 and 3 means the seven-session history, the same fallback zaznaczTryb
    // uses for its buttons. The result refers to the live list, so it must not be held across a
    // price step.
    return tr == 1 ? ceny[k] : tr == 3 ? ceny3[k] : ceny7[k];
}

std::vector<Vec2> surowceMarketScript::przeliczDoWykresu(int ktory, int tr) {
    float lo = 0, hi = 0;
    std::vector<Vec2> tab = wykresTest::punkty(historia(ktory, tr), lo, hi);
    // For an empty history lo and hi are still the zeros from above, so the old bounds are kept
    // rather than showing 0.00 for both.
    if (!tab.empty()) pokazZakres(lo, hi);
    return tab;
}

void surowceMarketScript::pokazZakres(float lo, float hi) {
    // The labels keep a pointer to the platform's culture and format when read, so the platform
    // must outlive them. The bounds themselves are copied into each lambda.
    const Culture* c = &p_.culture;
    minWykrT->setTextSource([c, lo] { return c->format(lo, "0.00"); });
    maxWykrT->setTextSource([c, hi] { return c->format(hi, "0.00"); });
    WYK->setRange(lo, hi);
}

void surowceMarketScript::pokazWykres(int ktory, int tr) {
    const std::vector<float>& h = historia(ktory, tr);
    // minmax_element returns the end iterator for an empty list, which must not be dereferenced.
    // The range then stays as it was, while showHistoria below still clears the line.
    if (!h.empty()) {
        const auto [lo, hi] = std::minmax_element(h.begin(), h.end());
        pokazZakres(*lo, *hi);
    }
    WYK->showHistoria(h);
}

// Stores the mode before the two refreshes, because both read trybWykresu and not the argument.
void surowceMarketScript::trybWykresuChange(int e) {
    trybWykresu = e;
    zaznaczTryb();
    odswiezWykres();
}

void surowceMarketScript::zaznaczTryb() {
    // Marked as the tabs are: the chosen mode's button has the selected picture.
    const int tryb = trybWykresu == 1 || trybWykresu == 3 ? trybWykresu : 7;
    // All three buttons are rewritten on each call, so exactly one ends up selected.
    for (auto [b, t] : {std::pair{wykres1B, 1}, std::pair{wykres3B, 3}, std::pair{wykres7B, 7}}) {
        b->setPicture(tryb == t ? "yel" : "szar");
        b->setMark(tryb == t ? Mark::Selected : Mark::None);
    }
    // A mode's window holds that many sessions of trading (150 s each).
    const auto wstecz = [](int sekundy) {
        // Turns seconds into minutes and two-digit seconds behind a minus sign: 450 gives −7:30,
        // and 65 gives −1:05 thanks to the added zero.
        const int s = sekundy % 60;
        return "\u2212" + std::to_string(sekundy / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
    };
    // In mode 3 the left edge lies 150 * 3 = 450 s back (−7:30) and the middle 225 s back (−3:45).
    osOdT->setText(wstecz(czasSesjiMax * tryb));
    osPolT->setText(wstecz(czasSesjiMax * tryb / 2));
}

void surowceMarketScript::odswiezWykres() { pokazWykres(ktoryProdAct, trybWykresu); }

}  // namespace fab

// ---- registry ----------------------------------------------------------------------------

namespace fab {

namespace {

// Reading an element's text also runs its pending formatting, so scripts see the same string as
// the screen.
Value teksty(const std::vector<Element*>& el) {
    Array a;
    for (const Element* e : el) a.emplace_back(e->text());
    return Value(std::move(a));
}

Value obrazki(const std::vector<Element*>& el) {
    Array a;
    for (const Element* e : el) a.emplace_back(e->picture());
    return Value(std::move(a));
}

Value punkty(const std::vector<Vec2>& tab) {
    Array a;
    for (Vec2 v : tab) a.emplace_back(Array{Value(v.x), Value(v.y)});
    return Value(std::move(a));
}

// A good's index from a call: scripts are outside input, so a bad index is refused.
int towar(const Value& v) {
    // The kind is tested first, so asInt is only reached for an integer. The arrays have 16 slots,
    // but 11 to 15 are refused too, because the table has rows for 11 goods only.
    if (v.kind() != ValueKind::Int || v.asInt() < 0 || v.asInt() >= surowceMarketScript::ileTow)
        throw ArgumentError("expected a market good 0-10");
    return static_cast<int>(v.asInt());
}

}  // namespace

void surowceMarketScript::expose(Registry& r) {
    const std::string c = "surowceMarketScript";
    // The pointer type accepts only members without arguments, which also selects the right
    // overload where a name such as autoBuildToggleClick has two.
    auto op0 = [&](const char* name, void (surowceMarketScript::*fn)()) { r.operation(c, name, this, fn); };
    op0("trendCalculator", &surowceMarketScript::trendCalculator);
    op0("zmianaCeny", &surowceMarketScript::zmianaCeny);
    op0("updateCen", &surowceMarketScript::updateCen);
    op0("wykazDanych", &surowceMarketScript::wykazDanych);
    op0("trendChange", &surowceMarketScript::trendChange);
    op0("cenaChange", &surowceMarketScript::cenaChange);
    op0("sesjaTrwa", &surowceMarketScript::sesjaTrwa);
    op0("goTrendy", &surowceMarketScript::goTrendy);
    op0("goCena", &surowceMarketScript::goCena);
    op0("goSesja", &surowceMarketScript::goSesja);
    op0("zeruj", &surowceMarketScript::zeruj);
    op0("load", &surowceMarketScript::load);
    op0("save", &surowceMarketScript::save);
    op0("kupujTow", static_cast<void (surowceMarketScript::*)()>(&surowceMarketScript::kupujTow));
    op0("sprzedTow", &surowceMarketScript::sprzedTow);
    op0("przetworz", static_cast<void (surowceMarketScript::*)()>(&surowceMarketScript::przetworz));
    // Registered under the same name as the form above but with one argument; the argument count
    // tells the two apart.
    r.operation(c, "przetworz", 1, [this](const Args& a) {
        przetworz(towar(a[0]));
        return Value();
    });
    op0("czyscFaktPoRozliczeniu", &surowceMarketScript::czyscFaktPoRozliczeniu);
    op0("updateStan", &surowceMarketScript::updateStan);
    op0("MineToggleClick", &surowceMarketScript::MineToggleClick);
    op0("autoBuildToggleClick", &surowceMarketScript::autoBuildToggleClick);
    op0("buildMine", &surowceMarketScript::buildMine);
    op0("suwakUpd", &surowceMarketScript::suwakUpd);
    r.operation(c, "kupujTow", 1, [this](const Args& a) {
        kupujTow(towar(a[0]));
        return Value();
    });
    r.operation(c, "clickWProd", 1, [this](const Args& a) {
        clickWProd(towar(a[0]));
        return Value();
    });
    r.operation(c, "przygotujPoKlik", 1, [this](const Args& a) {
        przygotujPoKlik(towar(a[0]));
        return Value();
    });
    r.operation(c, "autoBuildToggleClick", 1, [this](const Args& a) {
        autoBuildToggleClick(towar(a[0]));
        return Value();
    });
    r.operation(c, "wybierzPiec", 0, [this](const Args&) { return Value(wybierzPiec()); });
    r.operation(c, "przeliczDoWykresu", 2, [this](const Args& a) {
        if (a[1].kind() != ValueKind::Int) throw ArgumentError("expected a chart mode");
        // This is more than a query: przeliczDoWykresu also sets the chart's range and bound texts
        // for the good asked about.
        return punkty(przeliczDoWykresu(towar(a[0]), static_cast<int>(a[1].asInt())));
    });
    r.operation(c, "trybWykresuChange", this, &surowceMarketScript::trybWykresuChange);

    // Fields are registered as functions, so each read gives the value of that moment and not the
    // one at registration.
    r.field(c, "trendVal", [this] { return Value::list(trendVal); });
    r.field(c, "doKiedyWTrendzie", [this] { return Value::list(doKiedyWTrendzie); });
    r.field(c, "czas", [this] { return Value(czas); });
    r.field(c, "czasSesjiMax", [] { return Value(czasSesjiMax); });
    r.field(c, "czasRozliczaniaSesji", [] { return Value(czasRozliczaniaSesji); });
    r.field(c, "czasPrzerwySesja", [] { return Value(czasPrzerwySesja); });
    r.field(c, "czySesja", [this] { return Value(czySesja); });
    r.field(c, "trybWykresu", [this] { return Value(trybWykresu); });
    r.field(c, "ktoryProdAct", [this] { return Value(ktoryProdAct); });
    zapisywaneExpose(r, c);
    r.field(c, "zmianaProd", [this] { return Value(zmianaProd); });

    r.field(c, "nazwaT", [this] { return teksty(nazwaT); });
    r.field(c, "cenaT", [this] { return teksty(cenaT); });
    r.field(c, "zmianaProcT", [this] { return teksty(zmianaProcT); });
    r.field(c, "zmianaValT", [this] { return teksty(zmianaValT); });
    r.field(c, "stzralkaI", [this] { return obrazki(stzralkaI); });
    r.field(c, "stanPoPrzerT", [this] { return teksty(stanPoPrzerT); });
    r.field(c, "stanT", [this] { return teksty(stanT); });
    r.field(c, "sredniaCenaT", [this] { return teksty(sredniaCenaT); });
    r.field(c, "czasSesjiT", [this] { return Value(czasSesjiT->text()); });
    r.field(c, "prodNazNaListwie", [this] { return Value(prodNazNaListwie->text()); });
    r.field(c, "minWykrT", [this] { return Value(minWykrT->text()); });
    r.field(c, "maxWykrT", [this] { return Value(maxWykrT->text()); });
    r.field(c, "osOdT", [this] { return Value(osOdT->text()); });
    r.field(c, "osPolT", [this] { return Value(osPolT->text()); });
    // A button reads as whether it can be pressed.
    r.field(c, "buyB", [this] { return Value(buyB->enabled()); });
    r.field(c, "sellB", [this] { return Value(sellB->enabled()); });
    r.field(c, "processB", [this] { return Value(processB->enabled()); });
    r.field(c, "mineToggleB", [this] { return Value(mineToggleB->enabled()); });
    r.field(c, "buildMineB", [this] { return Value(buildMineB->enabled()); });
    r.field(c, "buttMineStatText", [this] { return Value(buttMineStatText->text()); });
    r.field(c, "autoBuildToggle", [this] { return Value(autoBuildToggle->isOn()); });
    r.field(c, "poziomKopalniT", [this] { return Value(poziomKopalniT->text()); });
}

}  // namespace fab
