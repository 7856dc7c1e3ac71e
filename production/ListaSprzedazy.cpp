/*
 * Units move from stock onto a list one at a time, with the count, the value, the text rows and
 * the panel kept in step. A list ends either back in stock or as an invoice. Neither ending
 * empties it, so the caller has to run wyczyscListe afterwards, or the next invoice would charge
 * the same units again. utworzPanel must come first, because listing, returning and invoicing all
 * write through the element pointers it sets.
 */
#include "production/ListaSprzedazy.h"

#include <algorithm>

#include "money/zarzadFakturamiScript.h"
#include "nrbf/Codes.h"
#include "state/UpgradeLevels.h"
#include "state/GameEvents.h"
#include "state/daneScript.h"

namespace fab {

namespace {
constexpr int ulepszenieSprzedazy = 12;
}  // namespace

void ListaSprzedazy::utworzPanel(const std::string& c) {
    UiModel& ui = lp_.ui;
    sellPan = &ui.add(c + "sellPan", ElementKind::Panel);
    sellPan->setVisible(false);
    wartoscT = &ui.add(c + "wartoscT", ElementKind::Text);
    zapakowaneT = &ui.add(c + "zapakowaneT", ElementKind::Text);
    ui.add(c + "sellCAB", ElementKind::Button);
    ui.add(c + "fakturaB", ElementKind::Button);
}

void ListaSprzedazy::dodajDoListy(daneScript& dane, int k, float cena) {
    sellPan->setVisible(true);
    dane.takeReady(k);
    // The row is text in the form product;price, written in the invariant culture so that the
    // decimal sign does not follow the player's language: product 3 at 12.5 becomes 3;12.5.
    listaSprzedanychT.push_back(std::to_string(k) + ";" + niezmienna_.toString(cena));
    listaSprzedanych.push_back(k);
    ileNaSellLiscie += 1;
    wartoscNaSellLiscie += cena;
    opisListy();
}

void ListaSprzedazy::zwrocDoMagazynu(daneScript& dane) {
    sellPan->setVisible(false);
    for (int k : listaSprzedanych)
        if (dane.wKatalogu(k)) dane.returnReady(k);
}

void ListaSprzedazy::wystawFakture(float najdluzszyCzas, const UpgradeLevels& upg,
                                   zarzadFakturamiScript& faktury) {
    const float t = najdluzszyCzas;
    // The upgrade is a share of the time: 10 with 0.25 gives 7.5, which the cast cuts to 7.
    const float p = upg.wartosc(ulepszenieSprzedazy);
    faktura f;
    // The invoice manager counts an invoice down from 1 and drops one that starts at 0 unpaid.
    f.czas = std::max(1, static_cast<int>(t - t * p));
    f.kwota = wartoscNaSellLiscie;
    f.listaSprzedanychT = std::vector<OptString>(listaSprzedanychT.begin(), listaSprzedanychT.end());
    f.typ = invoice::productSale;
    f.nr = faktury.fakNast();
    faktury.wystaw(std::move(f));
    faktury.odswiez();
    lp_.events.publish(events::ProductsInvoiced{listaSprzedanych, wartoscNaSellLiscie});
    sellPan->setVisible(false);
}

void ListaSprzedazy::opisListy() {
    wartoscT->say({wartoscTekst, {{lp_.culture.format(wartoscNaSellLiscie, "#.00")}}});
    zapakowaneT->say({zapakowaneTekst, {{std::to_string(ileNaSellLiscie)}}});
}

// The labels keep their old text until opisListy runs again.
void ListaSprzedazy::wyczyscListe() {
    ileNaSellLiscie = 0;
    wartoscNaSellLiscie = 0;
    listaSprzedanychT.clear();
    listaSprzedanych.clear();
}

void ListaSprzedazy::exposeListe(Registry& r, const std::string& c) {
    r.field(c, "ileNaSellLiscie", [this] { return Value(ileNaSellLiscie); });
    r.field(c, "wartoscNaSellLiscie", [this] { return Value(wartoscNaSellLiscie); });
    r.field(c, "listaSprzedanychT", [this] { return Value::list(listaSprzedanychT); });
    r.field(c, "listaSprzedanych", [this] { return Value::list(listaSprzedanych); });
}

}  // namespace fab
