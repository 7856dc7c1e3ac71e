/*
 * Fills one tier's product list, builds products step by step from stock and keeps the opened row
 * current. wype rebuilds the rows from listaGeneruj, while fastUpdateTier repaints the existing
 * ones in place. A build click goes through buildKlik to krokBudowy, which uses up one component;
 * after the last step gotowy, or gotowyBezEkranu when the panel is hidden, completes the unit. The
 * product figures live in DATA, and this class adds view state such as tierNum, ktoryExpanded and
 * the row scripts in wiersze_. Several methods reach a row's texts by index, so the child order
 * set in the constructor matters.
 */
#include "production/ProductionTiersScriptDwa.h"

#include <algorithm>
#include <utility>

#include "production/konkretnyProdScript.h"
#include "production/unlockProdScript.h"
#include "nrbf/Codes.h"
#include "state/GameEvents.h"
#include "state/daneScript.h"
#include "state/ScreenPanels.h"


namespace fab {

ProductionTiersScriptDwa::ProductionTiersScriptDwa(Platform& p)
    : ListaSprzedazy(p), p_(p), brakujeK_(p, czasBrakuje) {
    UiModel& ui = p.ui;
    lista = &ui.add("ProductionTiersScriptDwa.lista", ElementKind::List);
    polaProd = lista;
    lista->setSize({100, 100});
    // wype and fastUpdateTier address these children by index (0 name, 1 squares, 2 stock, 3
    // lock), so a new child belongs at the end.
    ui.defineTemplate({prefProdukt,
                       {{"nazwaT", ElementKind::Text},
                        {"stepy", ElementKind::Panel},
                        {"sztT", ElementKind::Text},
                        {"lockPan", ElementKind::Panel}}});
    // Children here are looked up by name. The order differs from the plain row: index 1 is the
    // stock text and index 2 the squares.
    ui.defineTemplate({prefProdExpand,
                       {{"nazwaT", ElementKind::Text},
                        {"sztT", ElementKind::Text},
                        {"stepy", ElementKind::Panel},
                        {"cenaPan", ElementKind::Panel},
                        {"buildB", ElementKind::Button},
                        {"skladniki", ElementKind::List},
                        {"sellB", ElementKind::Button},
                        {"cenaMinusB", ElementKind::Button},
                        {"cenaPlusB", ElementKind::Button},
                        {"popytT", ElementKind::Text}}});
    // linieSkladnikow writes the first two texts by index and the other three by name, skipping
    // those a line lacks.
    ui.defineTemplate({prefLista,
                       {{"nazwaT", ElementKind::Text},
                        {"ileT", ElementKind::Text},
                        {"kosztT", ElementKind::Text},
                        {"trzebaT", ElementKind::Text},
                        {"maT", ElementKind::Text}}});

    brakujeT = brakujeK_.utworz("ProductionTiersScriptDwa.brakujeT");

    unlockPan = &ui.add("ProductionTiersScriptDwa.unlockPan", ElementKind::Panel);
    unlockPan->setVisible(false);

    utworzPanel("ProductionTiersScriptDwa.");
}

ProductionTiersScriptDwa::~ProductionTiersScriptDwa() = default;

bool ProductionTiersScriptDwa::pokazany() const { return EKR->tier1Pan && EKR->tier1Pan->visible(); }

// Accepts only numbers that can index DATA->prod and are not secondary materials, which lie below
// firstProduct. Methods that index DATA's arrays without a check rely on their caller having asked
// this first.
bool ProductionTiersScriptDwa::produkt(int k) const {
    return k >= sizes::firstProduct && DATA->wKatalogu(k) && u(k) < DATA->prod.size();
}

// ---- the list ----

void ProductionTiersScriptDwa::odswiez() {
    czysc();
    wype();
}

// The rows go before their scripts, because each row's click handler holds a raw pointer into
// wiersze_. ktoryExpanded keeps its old number, so it means something only while isExpanded is
// true.
void ProductionTiersScriptDwa::czysc() {
    p_.ui.removeRows(*lista);
    wiersze_.clear();
    lista->setSize({100, 100});
    isExpanded = false;
}

// Collects the tier's revealed products into an unlocked and a locked group, sorts each by itself
// and returns the unlocked ones first. A sortMeth other than 0 or 1 leaves catalogue order.
std::vector<int> ProductionTiersScriptDwa::listaGeneruj(int sortMeth, int tier) {
    std::vector<int> odblokowane, zablokowane;
    // The shortest of these bounds the loop. profitProd and prodNazwa are not among them, yet the
    // sort indexes both, so they must be at least as long.
    const auto n = std::min({static_cast<std::size_t>(DATA->ileProdWGrze), DATA->prodTier.size(),
                             DATA->prodRevealed.size(), DATA->prodUnlocked.size()});
    for (std::size_t k = 0; k < n; ++k) {
        if (DATA->prodTier[k] != tier || !DATA->prodRevealed[k]) continue;
        std::vector<int>& grupa = DATA->prodUnlocked[k] ? odblokowane : zablokowane;
        // The cap applies before sorting, so a group with more than 30 candidates keeps the 30
        // lowest numbers, not the 30 most profitable. Both groups together give at most 60 rows.
        if (grupa.size() < ileWGrupie) grupa.push_back(static_cast<int>(k));
    }
    const auto sortuj = [&](std::vector<int>& g) {
        const std::size_t m = g.size();
        // Runs a fixed m passes instead of stopping when nothing moves: equal profits swap on
        // every pass, so waiting for a pass without swaps might never end.
        for (std::size_t pass = 0; pass < m; ++pass)
            for (std::size_t j = 0; j + 1 < m; ++j) {
                bool zamien = false;
                // Sorts from the highest profit down: 2, 5, 3 becomes 5, 2, 3 and then 5, 3, 2
                // within the first pass.
                if (sortMeth == 0) zamien = DATA->profitProd[u(g[j])] <= DATA->profitProd[u(g[j + 1])];
                else if (sortMeth == 1)
                    zamien = p_.culture.compare(DATA->prodNazwa[u(g[j])], DATA->prodNazwa[u(g[j + 1])]) > 0;
                if (zamien) std::swap(g[j], g[j + 1]);
            }
    };
    sortuj(odblokowane);
    sortuj(zablokowane);
    odblokowane.insert(odblokowane.end(), zablokowane.begin(), zablokowane.end());
    return odblokowane;
}

// Must run before showTier changes tierNum, or the position is stored under the wrong tier. The
// flag makes the next wype restore the position of whichever tier is current by then.
void ProductionTiersScriptDwa::rememberPosition() {
    if (tierNum >= 0 && static_cast<std::size_t>(tierNum) < Ylista.size())
        Ylista[static_cast<std::size_t>(tierNum)] = lista->position().y;
    odswiezaj = true;
}

void ProductionTiersScriptDwa::sortBy(int method) {
    metodaSort = method;
    wype();
}

// Rebuilds every row, which also closes an opened one. Use fastUpdateTier when only figures have
// changed.
void ProductionTiersScriptDwa::wype() {
    czysc();
    const std::vector<int> produkty = listaGeneruj(metodaSort);
    // The clamp protects only the price lookup; the list itself was made with tierNum as it
    // stands. tierUnlockPrice must hold at least one price, since an empty one would give the
    // clamp an upper bound of -1.
    const auto tier = static_cast<std::size_t>(std::clamp(tierNum, 0, static_cast<int>(DATA->tierUnlockPrice.size()) - 1));
    const std::string cenaOdblokowania = p_.culture.toString(DATA->tierUnlockPrice[tier]);
    for (int k : produkty) {
        // The product number becomes the row's key, from which wiersz finds the row and
        // fastUpdateTier gets the product back.
        Element& row = p_.ui.insertRow(*lista, lista->rows().size(), prefProdukt, std::to_string(k));
        row.childAt(0)->setText(DATA->prodNazwa[u(k)]);
        Element& stepy = *row.childAt(1);
        // The squares must exist before kwadraty can colour them, as it only paints the children
        // it finds.
        dodajKwadraty(stepy, k);
        kwadraty(stepy, k);
        row.childAt(2)->setText(std::to_string(DATA->prodGotoweSzt[u(k)]));
        Element& lock = *row.childAt(3);
        lock.setVisible(!DATA->prodUnlocked[u(k)]);
        p_.ui.addChild(lock, "cenaT", ElementKind::Text).setText(cenaOdblokowania);
        // wiersze_ owns the script through a pointer, so its address stays the same when the
        // vector grows and the click handler can keep it.
        wiersze_.push_back(std::make_unique<konkretnyProdScript>(*this, row));
        konkretnyProdScript* kon = wiersze_.back().get();
        row.onClick = [kon] { kon->expand(); };
    }
    // Height follows the row count: 5 products give 5 * 60 = 300.
    lista->setSize({szerokoscListy, wysokoscWiersza * static_cast<float>(produkty.size())});
    // Restores once per rememberPosition. A refill for another reason, such as sorting, leaves the
    // list's position alone.
    if (odswiezaj) {
        const auto t = static_cast<std::size_t>(std::clamp(tierNum, 0, ilePozycji - 1));
        lista->setPosition({lista->position().x, Ylista[t]});
        odswiezaj = false;
    }
}

// Appends without clearing, so call it once per new row; a second call would double the squares.
void ProductionTiersScriptDwa::dodajKwadraty(Element& stepy, int k) {
    for (int j = 0; j < DATA->prodBuildSteps[u(k)]; ++j) p_.ui.addChild(stepy, std::to_string(j), ElementKind::Image);
}

// A run of steps on one component shows as many in-stock squares as there are units in stock.
void ProductionTiersScriptDwa::kwadraty(Element& stepy, int k) {
    // With recipe 7, 7, 7, one step done and one unit of 7 in stock, the squares come out as G, W,
    // N: the second step claims the only unit and the third finds count equal to have.
    const auto& skladniki = DATA->prod[u(k)].skladniki;
    const int zrobione = DATA->prodBuildStepsCompl[u(k)];
    // The starting value 99 needs no special care even if it is a real component: count is 0, so
    // count < have gives the same answer as a fresh run.
    int last = 99, count = 0;
    // Squares are made from prodBuildSteps and components come from the recipe, so the shorter of
    // the two limits the loop.
    const std::size_t n = std::min(stepy.children().size(), skladniki.size());
    for (std::size_t j = 0; j < n; ++j) {
        const char* obraz = stepKwadratN;
        if (static_cast<int>(j) < zrobione) {
            obraz = stepKwadratG;
        } else {
            const int c = skladniki[j];
            const int have = DATA->wKatalogu(c) ? DATA->prodGotoweSzt[u(c)] : 0;
            if (c == last) {
                if (count < have) {
                    obraz = stepKwadratW;
                    count += 1;
                }
            } else if (have <= 0) {
                // last is kept, but the zeroed count lets its component start a new run later.
                // With one unit of A and no B, the steps A, B, A show W, N, W.
                count = 0;
            } else {
                obraz = stepKwadratW;
                count = 1;
                last = c;
            }
        }
        stepy.childAt(j)->setPicture(obraz);
        // These comparisons are between pointers, not texts. They work because obraz is only ever
        // assigned from the three constants.
        stepy.childAt(j)->setMark(obraz == stepKwadratG ? Mark::Done : obraz == stepKwadratW ? Mark::InStock : Mark::Missing);
    }
}

// ---- building ----

void ProductionTiersScriptDwa::pokazUnlock(int ktory) {
    UNLOCK->showFor(ktory);
}

void ProductionTiersScriptDwa::brakuje(int skladnik) { brakujeK_.pokaz(brakujeNapis(skladnik)); }

Message ProductionTiersScriptDwa::brakujeNapis(int skladnik) const {
    // A component outside the catalogue gives an empty name, so prodNazwa is never indexed with a
    // bad number.
    return {brakujeTekst, {{DATA->wKatalogu(skladnik) ? DATA->prodNazwa[u(skladnik)] : std::string(), true}}};
}

// Expects ktory to have passed produkt. skladnik is written only once a next step is found, so it
// keeps the caller's value for zablokowany and brak. Saving, repainting and completing the unit
// are left to the caller.
ProductionTiersScriptDwa::Krok ProductionTiersScriptDwa::krokBudowy(int ktory, int& skladnik) {
    const std::size_t k = u(ktory);
    if (!DATA->prodUnlocked[k]) {
        pokazUnlock(ktory);
        return Krok::zablokowany;
    }
    // All steps done: the completion is still to run, and the recipe has no next step.
    const auto& skladniki = DATA->prod[k].skladniki;
    // The count of finished steps is also the index of the next one: with 2 done, the next
    // component is skladniki[2].
    const int krok = DATA->prodBuildStepsCompl[k];
    if (krok < 0 || static_cast<std::size_t>(krok) >= skladniki.size() || krok >= DATA->prodBuildSteps[k]) return Krok::brak;
    const int c = skladniki[static_cast<std::size_t>(krok)];
    skladnik = c;
    if (!DATA->wKatalogu(c) || DATA->prodGotoweSzt[u(c)] < 1) return Krok::brakuje;
    // The unit's cost gathers its components' average costs, whichever view built it.
    DATA->useInBuild(ktory, c);
    // Reads the count again, because krok still holds its value from before useInBuild.
    return DATA->prodBuildStepsCompl[k] == DATA->prodBuildSteps[k] ? Krok::ostatni : Krok::zrobiony;
}

void ProductionTiersScriptDwa::pierwszyZbudowany(int ktory) {
    DATA->firstBuilt(ktory);
}

// Takes one step per click. While a finished unit waits for its completion, further clicks get
// Krok::brak and change nothing.
void ProductionTiersScriptDwa::buildKlik(int ktory) {
    if (!produkt(ktory)) return;
    int c = 0;
    const Krok krok = krokBudowy(ktory, c);
    if (krok == Krok::zablokowany || krok == Krok::brak) return;
    if (krok == Krok::brakuje) {
        brakuje(c);
        return;
    }
    if (krok == Krok::ostatni) {
        // With the panel shown, completion waits 0.3 s, so the repaint and save below happen with
        // all steps done and the unit not yet in stock. If the program ends in that gap, start
        // completes the unit.
        if (pokazany()) p_.scheduler.after(czasGotowy, [this, ktory] { gotowy(ktory); });
        else gotowyBezEkranu(ktory);
        pierwszyZbudowany(ktory);
    }
    // Runs before the repaint, so that the rows show the costs as they stand after clearing.
    czyscUsrednieniaCeny();
    fastUpdateTier();
    DATA->save();
}

// Checks only the product number, not that the steps are done; buildKlik, gotowy and start
// establish that beforehand. The save comes before the event, so subscribers react to a unit
// already stored.
void ProductionTiersScriptDwa::gotowyBezEkranu(int ktory) {
    if (!produkt(ktory)) return;
    DATA->finishUnit(ktory);
    kosztProdFinalizuj(ktory);
    DATA->save();
    p_.events.publish(events::ProductBuilt{ktory});
}

void ProductionTiersScriptDwa::gotowy(int ktory) {
    // A new game in the 0.3 s wait has reset the unit: nothing is left to complete.
    if (!produkt(ktory) || DATA->prodBuildStepsCompl[u(ktory)] < DATA->prodBuildSteps[u(ktory)]) return;
    gotowyBezEkranu(ktory);
    // Has no effect if the player left the panel during the wait; the unit is completed all the
    // same.
    fastUpdateTier();
}

void ProductionTiersScriptDwa::kosztProdFinalizuj(int ktory) {
    DATA->foldUnitCost(ktory);
}

// The test for more than 0 steps matters: a product without steps has 0 >= 0 and would otherwise
// gain a unit at every start.
void ProductionTiersScriptDwa::start() {
    const auto n = std::min(static_cast<std::size_t>(DATA->ileProdWGrze), DATA->prod.size());
    for (auto k = static_cast<std::size_t>(sizes::firstProduct); k < n; ++k)
        if (DATA->prodBuildSteps[k] > 0 && DATA->prodBuildStepsCompl[k] >= DATA->prodBuildSteps[k])
            gotowyBezEkranu(static_cast<int>(k));
}

// ---- the expanded row ----

Element* ProductionTiersScriptDwa::wiersz(const std::string& key) const {
    // Row names join the list's name and the key, so "42Exp" is sought as
    // "ProductionTiersScriptDwa.lista.42Exp". The result is null when no such row is shown.
    return p_.ui.find(polaProd->name() + "." + key);
}

// Returns the row count when the row is not in the list, so callers should pass a row they have
// just found.
std::size_t ProductionTiersScriptDwa::pozycja(const Element* row) const {
    const auto& rows = lista->rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].get() == row) return i;
    return rows.size();
}

// Keeps at most one row open. The plain row is hidden, not removed, and the expanded one is
// inserted right after it. Clicking a locked product shows the unlock dialog and leaves an open
// row as it is.
void ProductionTiersScriptDwa::expandKlik(int ktory) {
    if (!produkt(ktory)) return;
    if (!DATA->prodUnlocked[u(ktory)]) {
        pokazUnlock(ktory);
        return;
    }
    if (isExpanded) {
        const std::string stary = std::to_string(ktoryExpanded);
        if (Element* exp = wiersz(stary + sufiksExp)) {
            // The script is matched through its row, so it has to be dropped while that row still
            // exists.
            std::erase_if(wiersze_, [exp](const auto& w) { return w->row() == exp; });
            p_.ui.removeRow(*lista, pozycja(exp));
        }
        if (Element* plain = wiersz(stary)) plain->setVisible(true);
        isExpanded = false;
    }
    // A product not in the current list ends here, after the previously open row has been closed.
    Element* plain = wiersz(std::to_string(ktory));
    if (!plain) return;
    plain->setVisible(false);
    Element& row = p_.ui.insertRow(*lista, pozycja(plain) + 1, prefProdExpand, std::to_string(ktory) + sufiksExp);
    isExpanded = true;
    ktoryExpanded = ktory;

    const std::size_t k = u(ktory);
    row.child("nazwaT")->setText(DATA->prodNazwa[k]);
    dodajKwadraty(*row.child("stepy"), ktory);
    Element& skladniki = *row.child("skladniki");
    // One line per distinct component; linieSkladnikow fills the lines but never adds any.
    for (int i = 0; i < DATA->prodBuildStepsDistinct[k]; ++i) p_.ui.addRow(skladniki, prefLista);
    Element& cenaPan = *row.child("cenaPan");
    // cenaPanel writes the first five by index in this order, and zmienCenaValueAdjust writes
    // nazwaCenyT as index 5. Reordering the names would put figures in the wrong texts.
    for (const char* c : {"cenaT", "marzaT", "kosztT", "kosztBudowyT", "czasT", "nazwaCenyT"})
        p_.ui.addChild(cenaPan, c, ElementKind::Text);
    cenaPan.child("nazwaCenyT")->setText(nazwaCeny(DATA->prodCenaValue[k]));

    wiersze_.push_back(std::make_unique<konkretnyProdScript>(*this, row));
    konkretnyProdScript* kon = wiersze_.back().get();
    // Has to be added before wypelnijExp, because stanSprzedazy fills this text only if it already
    // exists.
    p_.ui.addChild(*row.child("sellB"), "powodT", ElementKind::Text);
    row.child("buildB")->onClick = [kon] { kon->build(); };
    row.child("sellB")->onClick = [kon] { kon->sell(); };
    row.child("cenaMinusB")->onClick = [kon] { kon->cenaZmien(-1); };
    row.child("cenaPlusB")->onClick = [kon] { kon->cenaZmien(1); };
    wypelnijExp(row, ktory);
}

void ProductionTiersScriptDwa::linieSkladnikow(Element& skladniki, int ktory) {
    const std::size_t k = u(ktory);
    const auto& dist = DATA->prod[k].skladnikiDist;
    const auto& ile = DATA->prod[k].skladnikiDistIle;
    const auto& linie = skladniki.rows();
    // Stops at the shortest of the lines, the components and their amounts, so spare lines stay
    // untouched.
    for (std::size_t i = 0; i < linie.size() && i < dist.size() && i < ile.size(); ++i) {
        const int c = dist[i];
        const bool jest = DATA->wKatalogu(c);
        const int stan = jest ? DATA->prodGotoweSzt[u(c)] : 0;
        Element& linia = *linie[i];
        linia.childAt(0)->setText(jest ? DATA->prodNazwa[u(c)] : std::string());
        // Needed first, then in stock: 3 needed with 12 in stock reads "003 012".
        linia.childAt(1)->setText(p_.culture.format(ile[i], "000") + " " + p_.culture.format(stan, "000"));
        // The same two counts as plain numbers, for a screen that says them in words.
        if (Element* t = linia.child("trzebaT")) t->setText(std::to_string(ile[i]));
        if (Element* t = linia.child("maT")) t->setText(std::to_string(stan));
        // A component short of what the recipe needs is marked for the screen to show so.
        linia.setMark(stan < ile[i] ? Mark::Missing : Mark::None);
        // stan is 0 for a component outside the catalogue, so stan >= 1 also guarantees that c is
        // a valid index here.
        if (Element* t = linia.child("kosztT"))
            t->setText(stan >= 1 ? p_.culture.format(DATA->towGotowyUsrCena[u(c)], "#.00")
                                 : p_.culture.format(0, "#.00"));
    }
}

// Needs the children in the order expandKlik adds them. The sixth, the price setting's name, is
// not refreshed here.
void ProductionTiersScriptDwa::cenaPanel(Element& cenaPan, int ktory) {
    const std::size_t k = u(ktory);
    const std::vector<std::unique_ptr<Element>>& c = cenaPan.children();
    const float cena = ustalCeneCurrent(ktory);
    const float koszt = DATA->towGotowyUsrCena[k];
    c[0]->setText(p_.culture.format(cena, "#.00"));
    // Margin over average cost: a price of 15 at a cost of 12 gives 15 / 12 - 1 = 0.25, shown as a
    // percentage. A cost of 0 would divide by zero, hence the dash.
    c[1]->setText(koszt == 0 ? std::string(brakMarzy) : p_.culture.format(cena / koszt - 1, "P1"));
    c[2]->setText(p_.culture.format(koszt, "#.00"));
    c[3]->setText(p_.culture.format(DATA->prodBuildActualCost[k], "#.00"));
    c[4]->setText(p_.culture.format(ustalCzasSell(ktory), "#"));
}

// Only for rows made from prefProdExpand with their price panel filled, since the children are
// used without null checks.
void ProductionTiersScriptDwa::wypelnijExp(Element& row, int ktory) {
    const std::size_t k = u(ktory);
    row.child("sztT")->setText(std::to_string(DATA->prodGotoweSzt[k]));
    kwadraty(*row.child("stepy"), ktory);
    linieSkladnikow(*row.child("skladniki"), ktory);
    cenaPanel(*row.child("cenaPan"), ktory);
    row.child("popytT")->setText(demandToText(DATA->prodDemand[k]));
    przyciski(row, ktory);
}

// Controls that would do nothing are disabled: selling with no unit in stock, and moving the
// price setting past either end of its range.
void ProductionTiersScriptDwa::przyciski(Element& row, int ktory) {
    const std::size_t k = u(ktory);
    const int v = DATA->prodCenaValue[k];
    if (Element* b = row.child("sellB")) stanSprzedazy(*b, ktory);
    if (Element* b = row.child("cenaMinusB")) b->setEnabled(v > 0);
    if (Element* b = row.child("cenaPlusB")) b->setEnabled(v < sizes::priceSettings - 1);
    if (Element* b = row.child("buildB")) stanBudowy(*b, ktory);
}

void ProductionTiersScriptDwa::stanSprzedazy(Element& sellB, int ktory) {
    const bool sa = DATA->prodGotoweSzt[u(ktory)] > 0;
    sellB.setEnabled(sa);
    if (Element* powod = sellB.child("powodT")) powod->setText(sa ? "" : brakSztuk);
}

// Applies the same tests as krokBudowy but changes nothing. Keep the two in step, or a button
// would be enabled for a step that the click then refuses.
std::optional<int> ProductionTiersScriptDwa::brakujacy(int ktory) const {
    if (!produkt(ktory)) return std::nullopt;
    const std::size_t k = u(ktory);
    const auto& skladniki = DATA->prod[k].skladniki;
    const int krok = DATA->prodBuildStepsCompl[k];
    if (krok < 0 || static_cast<std::size_t>(krok) >= skladniki.size() || krok >= DATA->prodBuildSteps[k])
        return std::nullopt;
    const int c = skladniki[static_cast<std::size_t>(krok)];
    if (DATA->wKatalogu(c) && DATA->prodGotoweSzt[u(c)] >= 1) return std::nullopt;
    return c;
}

void ProductionTiersScriptDwa::stanBudowy(Element& buildB, int ktory) {
    // Creates a text on first use and finds it again afterwards, so repeated repaints do not pile
    // up children.
    const auto dziecko = [this, &buildB](const char* nazwa) {
        Element* e = buildB.child(nazwa);
        return e ? e : &p_.ui.addChild(buildB, nazwa, ElementKind::Text);
    };
    // A locked product's button offers the unlock, whatever its components.
    const bool zablokowany = produkt(ktory) && !DATA->prodUnlocked[u(ktory)];
    const std::optional<int> c = zablokowany ? std::nullopt : brakujacy(ktory);
    buildB.setEnabled(!c);
    const std::string nazwa = c ? DATA->nazwa(*c) : std::string();
    if (c) {
        const Message powod{brakujeTekst, {{nazwa, true}}};
        dziecko("powodT")->setText(compose(powod), powod);
    } else {
        dziecko("powodT")->setText("");
    }
    // Where the missing unit comes from: a secondary material is a market good processed, a
    // product is built first. The missing unit's name comes with the advice to show.
    const bool zRynku = c && *c < sizes::firstProduct;
    if (c) dziecko("brakujeT")->setText(nazwa, Message{zRynku ? radaRynek : radaBudowa, {{nazwa, true}}});
    else dziecko("brakujeT")->setText("");
    dziecko("zrodloT")->setText(!c ? "" : zRynku ? zrodloRynek : zrodloBudowa);
}

// Updates figures without rebuilding, so the scroll position and the opened row survive.
void ProductionTiersScriptDwa::fastUpdateTier() {
    if (!pokazany()) return;
    for (const auto& r : lista->rows()) {
        Element& row = *r;
        const int k = konkretnyProdScript::produktWiersza(row.key());
        if (!produkt(k)) continue;
        // Key length tells the row kinds apart: "42" is plain, while even the shortest expanded
        // key, such as "1Exp", has 4 characters. This holds for product numbers below 1000.
        if (row.key().size() < 4) {
            kwadraty(*row.childAt(1), k);
            row.childAt(2)->setText(std::to_string(DATA->prodGotoweSzt[u(k)]));
        } else {
            wypelnijExp(row, k);
        }
    }
}

float ProductionTiersScriptDwa::ustalCeneCurrent(int ktory) {
    return DATA->currentPrice(ktory);
}

// ---- controls and names ----

void ProductionTiersScriptDwa::bind(UiModel& ui) {
    ui.at("ProductionTiersScriptDwa.sellCAB").onClick = [this] { sellCA(); };
    ui.at("ProductionTiersScriptDwa.fakturaB").onClick = [this] { selliRobFakture(); };
    // The screen reports where the player has scrolled the list; leaving a tier remembers it.
    lista->onSlide = [this](float y) { lista->setPosition({lista->position().x, y}); };
}

void ProductionTiersScriptDwa::listen(Events& e) {
    // An unlock refills the list even while the panel is hidden, whereas a reveal does so only
    // when it is shown. Stock and figure changes repaint in place, so they do not close the opened
    // row.
    e.subscribe<events::ProductUnlocked>([this](const events::ProductUnlocked&) { wype(); });
    e.subscribe<events::ProductRevealed>([this](const events::ProductRevealed&) {
        if (pokazany()) wype();
    });
    e.subscribe<events::ReadyStockChanged>([this](const events::ReadyStockChanged&) {
        if (pokazany()) fastUpdateTier();
    });
    e.subscribe<events::ProductFiguresChanged>([this](const events::ProductFiguresChanged&) { fastUpdateTier(); });
}

void ProductionTiersScriptDwa::expose(Registry& r) {
    const std::string c = "ProductionTiersScriptDwa";
    using T = ProductionTiersScriptDwa;
    r.operation(c, "odswiez", this, &T::odswiez);
    r.operation(c, "wype", this, &T::wype);
    r.operation(c, "czysc", this, &T::czysc);
    r.operation(c, "listaGeneruj", 1, [this](const Args& a) { return Value::list(listaGeneruj(detail::fromValue<int>(a[0]))); });
    r.operation(c, "buildKlik", this, &T::buildKlik);
    r.operation(c, "expandKlik", this, &T::expandKlik);
    r.operation(c, "fastUpdateTier", this, &T::fastUpdateTier);
    r.operation(c, "gotowyBezEkranu", this, &T::gotowyBezEkranu);
    // Unlike gotowyBezEkranu above, this returns before anything is completed; the work follows
    // 0.3 s later.
    r.operation(c, "gotowy", 1, [this](const Args& a) {
        const int k = detail::fromValue<int>(a[0]);
        p_.scheduler.after(czasGotowy, [this, k] { gotowy(k); });
        return Value();
    });
    r.operation(c, "brakuje", this, &T::brakuje);
    r.operation(c, "kosztProdFinalizuj", 1, [this](const Args& a) {
        if (const int k = detail::fromValue<int>(a[0]); produkt(k)) kosztProdFinalizuj(k);
        return Value();
    });
    // Wraps methods that index DATA without checking, so a bad number raises an error. fn is
    // captured by value because the inner function outlives this call.
    const auto wProdukcie = [this](float (T::*fn)(int)) {
        return [this, fn](const Args& a) -> Value {
            const int k = detail::fromValue<int>(a[0]);
            if (!produkt(k)) throw ArgumentError("not a product: " + std::to_string(k));
            return Value((this->*fn)(k));
        };
    };
    r.operation(c, "ustalCeneCurrent", 1, wProdukcie(&T::ustalCeneCurrent));
    r.operation(c, "ustalCzasSell", 1, wProdukcie(&T::ustalCzasSell));
    r.operation(c, "sellKlik", this, &T::sellKlik);
    r.operation(c, "sellCA", this, &T::sellCA);
    r.operation(c, "selliRobFakture", this, &T::selliRobFakture);
    // The row is named as on screen: "42Exp".
    r.operation(c, "zmienCenaValueAdjust", 2, [this](const Args& a) {
        // The row only says where to show the change; the product altered is ktoryExpanded. An
        // unknown name gives null, and the price setting still changes.
        zmienCenaValueAdjust(detail::fromValue<int>(a[0]), wiersz(detail::fromValue<std::string>(a[1])));
        return Value();
    });
    r.operation(c, "nazwaCeny", 1, [this](const Args& a) { return Value(nazwaCeny(detail::fromValue<int>(a[0]))); });
    r.operation(c, "demandToText", 1, [this](const Args& a) { return Value(demandToText(detail::fromValue<int>(a[0]))); });
    r.operation(c, "czyscUsrednieniaCeny", this, &T::czyscUsrednieniaCeny);
    r.operation(c, "nowaGra", this, &T::nowaGra);

    // The row controls, reached by the row's name as on screen ("42", "42Exp").
    const auto naWierszu = [this](void (konkretnyProdScript::*fn)()) {
        return [this, fn](const Args& a) -> Value {
            Element* row = wiersz(detail::fromValue<std::string>(a[0]));
            if (!row) throw ArgumentError("no row " + a[0].asString() + " in the list");
            // A temporary script serves this one call, so the row's own script in wiersze_ is not
            // needed.
            konkretnyProdScript kon(*this, *row);
            (kon.*fn)();
            return Value();
        };
    };
    r.operation("konkretnyProdScript", "expand", 1, naWierszu(&konkretnyProdScript::expand));
    r.operation("konkretnyProdScript", "build", 1, naWierszu(&konkretnyProdScript::build));
    r.operation("konkretnyProdScript", "sell", 1, naWierszu(&konkretnyProdScript::sell));
    r.operation("konkretnyProdScript", "cenaZmien", 2, [this](const Args& a) -> Value {
        Element* row = wiersz(detail::fromValue<std::string>(a[0]));
        if (!row) throw ArgumentError("no row " + a[0].asString() + " in the list");
        konkretnyProdScript(*this, *row).cenaZmien(detail::fromValue<int>(a[1]));
        return Value();
    });

    r.field(c, "tierNum", [this] { return Value(tierNum); });
    r.field(c, "polaProd", [this] { return Value(polaProd->name()); });
    r.field(c, "Ylista", [this] { return Value::list(Ylista); });
    r.field(c, "odswiezaj", [this] { return Value(odswiezaj); });
    r.field(c, "ktoryExpanded", [this] { return Value(ktoryExpanded); });
    r.field(c, "isExpanded", [this] { return Value(isExpanded); });
    r.field(c, "metodaSort", [this] { return Value(metodaSort); });
    r.field(c, "prefProdukt", [] { return Value(prefProdukt); });
    r.field(c, "prefProdExpand", [] { return Value(prefProdExpand); });
    r.field(c, "prefStep", [] { return Value(prefStep); });
    r.field(c, "prefLista", [] { return Value(prefLista); });
    r.field(c, "stepKwadratG", [] { return Value(stepKwadratG); });
    r.field(c, "stepKwadratW", [] { return Value(stepKwadratW); });
    r.field(c, "stepKwadratN", [] { return Value(stepKwadratN); });
    exposeListe(r, c);
    r.field(c, "listaSprzedanychCzas", [this] { return Value::list(listaSprzedanychCzas); });
}

}  // namespace fab
