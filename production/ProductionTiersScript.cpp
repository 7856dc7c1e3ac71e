/*
 * Draws a product tier as one list of fully detailed rows and handles building and selling from
 * those rows. The product list, the build steps and the completion of a unit come from the full
 * view, PROD, so both views act on the same DATA. wype rebuilds all rows and ends each with
 * wypelnij; after a build or a sale fastUpdateTier runs wypelnij alone on the rows already there.
 * Units picked for sale wait in the list inherited from ListaSprzedazy until they are invoiced or
 * returned to stock. Scroll positions are kept per tier and put back by the next rebuild that
 * follows a change of tier or view.
 */
#include "production/ProductionTiersScript.h"

#include <algorithm>

#include "production/ProductionTiersScriptDwa.h"
#include "nrbf/Codes.h"
#include "state/GameEvents.h"
#include "state/daneScript.h"
#include "state/statsScript.h"
#include "state/ScreenPanels.h"

namespace fab {

namespace {
constexpr const char* C = "ProductionTiersScript.";
}  // namespace

ProductionTiersScript::ProductionTiersScript(Platform& p)
    : ListaSprzedazy(p), p_(p), brakujeK_(p, czasBrakuje) {
    UiModel& ui = p.ui;
    panel = &ui.add(std::string(C) + "panel", ElementKind::Panel);
    panel->setVisible(false);
    widokT = &ui.add(std::string(C) + "widokT", ElementKind::Toggle);
    lista = &ui.add(std::string(C) + "lista", ElementKind::List);
    lista->setSize({100, 100});
    // Children in this order; 7-10 are the row's own buttons and the stock's sale details.
    ui.defineTemplate({prefProdukt,
                       {{"nazwaT", ElementKind::Text},
                        {"obraz", ElementKind::Image},
                        {"cenaPan", ElementKind::Panel},
                        {"sztT", ElementKind::Text},
                        {"stepy", ElementKind::Panel},
                        {"skladniki", ElementKind::List},
                        {"lockPan", ElementKind::Panel},
                        {"buildB", ElementKind::Button},
                        {"sellB", ElementKind::Button},
                        {"czasT", ElementKind::Text},
                        {"wartoscT", ElementKind::Text},
                        {"zbudowaneT", ElementKind::Text}}});
    ui.defineTemplate({prefLista,
                       {{"nazwaT", ElementKind::Text},
                        {"ileT", ElementKind::Text},
                        {"trzebaT", ElementKind::Text},
                        {"maT", ElementKind::Text}}});

    brakujeT = brakujeK_.utworz(std::string(C) + "brakujeT");

    utworzPanel(C);
}

ProductionTiersScript::~ProductionTiersScript() = default;

bool ProductionTiersScript::pokazany() const {
    // The panel's own flag only tells which view is chosen and can stay set while the tier screen
    // is closed, so the screen is checked as well.
    return panel->visible() && EKR->tier1Pan && EKR->tier1Pan->visible();
}

// Guards the per-product arrays: ids reach the handlers from clicks, delayed calls and registry
// operations, and are checked here before they are used as an index.
bool ProductionTiersScript::produkt(int k) const {
    return k >= sizes::firstProduct && DATA->wKatalogu(k) && u(k) < DATA->prod.size();
}

// Builds the name from the list's name and the row key, so product 12 is
// "ProductionTiersScript.lista.12". Null when the product has no row at the moment.
Element* ProductionTiersScript::wiersz(int k) const { return p_.ui.find(lista->name() + "." + std::to_string(k)); }

// ---- the view ----

void ProductionTiersScript::pamietajPozycje() {
    // There are nine slots, 0 to 8; a tier number of 9 or more shares slot 8, and a negative one
    // uses slot 0.
    const auto t = static_cast<std::size_t>(std::clamp(tierNum, 0, ilePozycji - 1));
    Ylista[t] = lista->position().y;
    odswiezaj = true;
}

void ProductionTiersScript::widokZmien(bool kompaktowy) {
    widokT->setOn(kompaktowy);
    // The panel's visibility is the record of the current view. A repeated call stops here, before
    // it could empty a sale list or overwrite a remembered position.
    if (kompaktowy == panel->visible()) return;
    if (kompaktowy) {
        PROD->sellCA();
        panel->setVisible(true);
        wype();
    } else {
        // Order matters: the units go back while this view can still refresh its rows, and the
        // position is read before the rows are removed.
        sellCA();
        pamietajPozycje();
        panel->setVisible(false);
        czysc();
        PROD->odswiez();
    }
}

// ---- the list ----

void ProductionTiersScript::czysc() {
    p_.ui.removeRows(*lista);
    lista->setSize({100, 100});
}

void ProductionTiersScript::odswiez() {
    czysc();
    wype();
}

std::vector<int> ProductionTiersScript::listaGeneruj(int sortMeth) {
    // The same list as the full view's: the tier's revealed products, unlocked ones first.
    return PROD->listaGeneruj(sortMeth, tierNum);
}

void ProductionTiersScript::wype() {
    // The view shows the tier screen's tier.
    if (tierNum != PROD->tierNum) {
        // Must run before tierNum changes. Going from tier 2 to tier 3, the current position is
        // stored in Ylista[2], and after the rows are built the list moves to Ylista[3].
        pamietajPozycje();
        tierNum = PROD->tierNum;
    }
    czysc();
    const std::vector<int> produkty = listaGeneruj(metodaSort);
    for (int k : produkty) {
        // The key is the product id in decimal; wiersz finds the row by it and fastUpdateTier
        // turns it back into the id.
        Element& row = p_.ui.insertRow(*lista, lista->rows().size(), prefProdukt, std::to_string(k));
        row.setShadow(true);
        row.childAt(0)->setText(DATA->prodNazwa[u(k)]);
        // A product past the picture slots, or with an empty slot, keeps the template's picture.
        if (u(k) < DATA->prodImg.size() && !DATA->prodImg[u(k)].empty()) row.childAt(1)->setPicture(DATA->prodImg[u(k)]);
        Element& cena = *row.childAt(2);
        p_.ui.addChild(cena, "cenaT", ElementKind::Text).setText(p_.culture.format(DATA->prodCena[u(k)], "#.00"));
        // Left empty here and filled by wypelnij, which reaches it as child 1 of the price panel,
        // so it has to stay between the price and the profit.
        p_.ui.addChild(cena, "kosztT", ElementKind::Text);
        p_.ui.addChild(cena, "profitT", ElementKind::Text).setText(p_.culture.format(DATA->profitProd[u(k)], "P1"));
        PROD->dodajKwadraty(*row.childAt(4), k);
        Element& skladniki = *row.childAt(5);
        // One line per distinct component, however many steps use it. Three components make the
        // block 3 * 22 = 66 high. The lines get their text in wypelnij.
        const int linie = DATA->prodBuildStepsDistinct[u(k)];
        for (int i = 0; i < linie; ++i) p_.ui.addRow(skladniki, prefLista);
        skladniki.setSize({szerokoscSkladnikow, wysokoscSkladnika * static_cast<float>(linie)});
        // The unlock price of the product's own tier, which the unlock dialog charges.
        Element& lock = *row.childAt(6);
        lock.setVisible(!DATA->prodUnlocked[u(k)]);
        // A tier outside the price table takes the nearest entry: with nine prices, tier 12 reads
        // index 8.
        const int tier = std::clamp(DATA->prodTier[u(k)], 0, static_cast<int>(DATA->tierUnlockPrice.size()) - 1);
        p_.ui.addChild(lock, "cenaT", ElementKind::Text)
            .setText(p_.culture.toString(DATA->tierUnlockPrice[static_cast<std::size_t>(tier)]));
        row.childAt(7)->onClick = [this, k] { buildKlik(k); };
        row.childAt(8)->onClick = [this, k] { sellKlik(k); };
        p_.ui.addChild(*row.childAt(8), "powodT", ElementKind::Text);
        row.childAt(9)->setText(p_.culture.format(DATA->prodCzasSell[u(k)], "#"));
        // Comes last because it writes into the cost text and component lines added above.
        wypelnij(row, k);
    }
    // Five products give a height of 5 * 320 = 1600.
    lista->setSize({szerokoscListy, wysokoscWiersza * static_cast<float>(produkty.size())});
    // Only a change of tier or view asks for the stored position. Any other rebuild leaves the
    // list where the player has scrolled it.
    if (odswiezaj) {
        const auto t = static_cast<std::size_t>(std::clamp(tierNum, 0, ilePozycji - 1));
        lista->setPosition({lista->position().x, Ylista[t]});
        odswiezaj = false;
    }
}

// What changes as units are built and sold: stock, costs, squares, component counts.
void ProductionTiersScript::wypelnij(Element& row, int k) {
    const std::size_t i = u(k);
    row.childAt(2)->childAt(1)->setText(p_.culture.format(DATA->towGotowyUsrCena[i], "#.00"));
    row.childAt(3)->setText(std::to_string(DATA->prodGotoweSzt[i]));
    PROD->kwadraty(*row.childAt(4), k);
    PROD->linieSkladnikow(*row.childAt(5), k);
    PROD->stanBudowy(*row.childAt(7), k);
    PROD->stanSprzedazy(*row.childAt(8), k);
    // Stock valued at base price: 4 units at 25 show 100.
    row.childAt(10)->setText(
        p_.culture.format(DATA->prodCena[i] * static_cast<float>(DATA->prodGotoweSzt[i]), "#.00"));
    // The statistics may hold fewer entries than there are products; a product past their end
    // counts as 0 built.
    row.childAt(11)->setText(std::to_string(i < STAT->ileProdBuild.size() ? STAT->ileProdBuild[i] : 0));
}

void ProductionTiersScript::fastUpdateTier() {
    // Callers need not check whether the view is on screen: off screen this does nothing, and wype
    // fills the rows afresh when the view is switched on.
    if (!pokazany()) return;
    for (const auto& r : lista->rows()) {
        const int k = std::stoi(r->key());
        if (produkt(k)) wypelnij(*r, k);
    }
}

// ---- building ----

void ProductionTiersScript::brakuje(int skladnik) { brakujeK_.pokaz(PROD->brakujeNapis(skladnik)); }

void ProductionTiersScript::buildKlik(int ktory) {
    if (!produkt(ktory)) return;
    int c = 0;
    // The full view's code decides the outcome of the click; when a component is missing, c holds
    // its id for the message.
    const auto krok = PROD->krokBudowy(ktory, c);
    using Krok = ProductionTiersScriptDwa::Krok;
    // Nothing was built, so there is no flash, no refresh and no save.
    if (krok == Krok::zablokowany || krok == Krok::brak) return;
    if (krok == Krok::brakuje) {
        brakuje(c);
        return;
    }
    if (pokazany()) KlikMe(ktory);
    if (krok == Krok::ostatni) {
        // On screen the completion waits 0.3 s and gotowy then refreshes the rows again; off
        // screen it happens at once. pierwszyZbudowany does not wait in either case.
        if (pokazany()) p_.scheduler.after(czasGotowy, [this, ktory] { gotowy(ktory); });
        else gotowyBezEkranu(ktory);
        PROD->pierwszyZbudowany(ktory);
    }
    fastUpdateTier();
    DATA->save();
}

void ProductionTiersScript::KlikMe(int ktory) {
    Element* row = wiersz(ktory);
    if (!row) return;
    row->setShadow(false);
    // The delayed call keeps the name, not the pointer, because a rebuild within the 0.2 s
    // destroys the row. It then finds the new row of that name, or none and does nothing.
    const std::string nazwa = row->name();
    p_.scheduler.after(czasKlik, [this, nazwa] {
        if (Element* r = p_.ui.find(nazwa)) r->setShadow(true);
    });
}

void ProductionTiersScript::gotowyBezEkranu(int ktory) {
    // One completion for both views: the unit's cost, the statistics, the challenges and the
    // rival companies see it as on the full view.
    PROD->gotowyBezEkranu(ktory);
}

void ProductionTiersScript::gotowy(int ktory) {
    // A new game in the wait has reset the unit: nothing is left to complete.
    if (!produkt(ktory) || DATA->prodBuildStepsCompl[u(ktory)] < DATA->prodBuildSteps[u(ktory)]) return;
    gotowyBezEkranu(ktory);
    fastUpdateTier();
}

// ---- selling ----

void ProductionTiersScript::sellKlik(int ktory) {
    if (!produkt(ktory) || DATA->prodGotoweSzt[u(ktory)] < 1) return;
    // This view lists a unit at its base price.
    dodajDoListy(*DATA, ktory, DATA->prodCena[u(ktory)]);
    fastUpdateTier();
}

void ProductionTiersScript::sellCA() {
    // Has to precede the clearing, since the listed units are what goes back to stock.
    zwrocDoMagazynu(*DATA);
    wyczyscListe();
    fastUpdateTier();
}

void ProductionTiersScript::nowaGra() {
    sellPan->setVisible(false);
    // Unlike sellCA, nothing is returned to stock, which would add the old game's units to the new
    // one.
    wyczyscListe();
}

void ProductionTiersScript::selliRobFakture() {
    if (listaSprzedanych.empty()) return;
    // Due when its slowest unit sells at the base sale time, as paid on the full view.
    float t = 0;
    // The longest time counts, not the sum: units of 10, 25 and 5 give 25.
    for (int k : listaSprzedanych) t = std::max(t, DATA->prodCzasSell[u(k)]);
    // The invoice is made from the list, so the list is cleared only afterwards, and the save then
    // records the state after both.
    wystawFakture(t, *UPG, *zarzFak);
    wyczyscListe();
    DATA->save();
    fastUpdateTier();
}

// ---- controls and names ----

void ProductionTiersScript::bind(UiModel& ui) {
    ui.at(std::string(C) + "sellCAB").onClick = [this] { sellCA(); };
    ui.at(std::string(C) + "fakturaB").onClick = [this] { selliRobFakture(); };
    widokT->onToggle = [this](bool on) { widokZmien(on); };
    // Sliding changes only y, the value pamietajPozycje stores for the tier.
    lista->onSlide = [this](float y) { lista->setPosition({lista->position().x, y}); };
}

void ProductionTiersScript::listen(Events& e) {
    e.subscribe<events::ProductUnlocked>([this](const events::ProductUnlocked&) {
        // Needs a full rebuild: unlocking changes the order of the products and the lock panel,
        // neither of which wypelnij touches. The scroll position stays.
        if (pokazany()) wype();
    });
}

void ProductionTiersScript::expose(Registry& r) {
    const std::string c = "ProductionTiersScript";
    using T = ProductionTiersScript;
    r.operation(c, "wype", this, &T::wype);
    r.operation(c, "czysc", this, &T::czysc);
    r.operation(c, "odswiez", this, &T::odswiez);
    r.operation(c, "listaGeneruj", 1, [this](const Args& a) { return Value::list(listaGeneruj(detail::fromValue<int>(a[0]))); });
    r.operation(c, "buildKlik", this, &T::buildKlik);
    r.operation(c, "KlikMe", this, &T::KlikMe);
    r.operation(c, "gotowy", 1, [this](const Args& a) {
        const int k = detail::fromValue<int>(a[0]);
        // Waits as a click on screen does, so the operation returns before the unit is completed.
        p_.scheduler.after(czasGotowy, [this, k] { gotowy(k); });
        return Value();
    });
    r.operation(c, "gotowyBezEkranu", this, &T::gotowyBezEkranu);
    r.operation(c, "brakuje", this, &T::brakuje);
    r.operation(c, "fastUpdateTier", this, &T::fastUpdateTier);
    r.operation(c, "sellKlik", this, &T::sellKlik);
    r.operation(c, "sellCA", this, &T::sellCA);
    r.operation(c, "selliRobFakture", this, &T::selliRobFakture);
    r.operation(c, "widokZmien", this, &T::widokZmien);
    r.operation(c, "nowaGra", this, &T::nowaGra);
    r.field(c, "tierNum", [this] { return Value(tierNum); });
    r.field(c, "Ylista", [this] { return Value::list(Ylista); });
    r.field(c, "odswiezaj", [this] { return Value(odswiezaj); });
    r.field(c, "metodaSort", [this] { return Value(metodaSort); });
    r.field(c, "prefProdukt", [] { return Value(prefProdukt); });
    r.field(c, "prefLista", [] { return Value(prefLista); });
    exposeListe(r, c);
    r.field(c, "pokazany", [this] { return Value(pokazany()); });
}

}  // namespace fab
