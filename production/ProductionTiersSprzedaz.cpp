// The selling side of the tier screen: the sale list, its invoice, price settings and sale times.
#include <algorithm>
#include <array>
#include <string>

#include "production/ProductionTiersScriptDwa.h"
#include "nrbf/Codes.h"
#include "state/daneScript.h"


namespace fab {

namespace {
// The index is the price setting. More names than priceSettings would not compile, while fewer
// would leave null entries that nazwaCeny cannot turn into a string.
constexpr std::array<const char*, sizes::priceSettings> nazwyCen{
    "very cheap -1", "very cheap", "cheap -2", "cheap -1",  "cheap",     "low -2",  "low -1",
    "low",           "normal -2",  "normal -1", "normal",   "normal +1", "normal +2", ",medium",
    "medium +1",     "medium +2",  "high",     "high +1",  "high +2",   "very high", "very high +1"};
}  // namespace

void ProductionTiersScriptDwa::sellKlik(int ktory) {
    if (!produkt(ktory) || DATA->prodGotoweSzt[u(ktory)] < 1) return;
    // The full view lists a unit at its current price, with its current sale time.
    dodajDoListy(*DATA, ktory, DATA->prodCenaCurrent[u(ktory)]);
    // One time is added per listed unit, copied now, so later price changes do not alter it.
    listaSprzedanychCzas.push_back(DATA->prodCzasSellCurrent[u(ktory)]);
    fastUpdateTier();
}

void ProductionTiersScriptDwa::wyczyscListe() {
    // The qualified name matters: without it the method would call itself.
    ListaSprzedazy::wyczyscListe();
    listaSprzedanychCzas.clear();
}

void ProductionTiersScriptDwa::sellCA() {
    // Must come before the list is emptied, or there would be nothing left to return.
    zwrocDoMagazynu(*DATA);
    wyczyscListe();
    fastUpdateTier();
}

void ProductionTiersScriptDwa::nowaGra() {
    sellPan->setVisible(false);
    wyczyscListe();
}

void ProductionTiersScriptDwa::selliRobFakture() {
    float t = 0;
    // The invoice takes the longest time: 3, 8 and 5 give 8, and an empty list gives 0.
    for (float c : listaSprzedanychCzas) t = std::max(t, c);
    wystawFakture(t, *UPG, *zarzFak);
    czyscUsrednieniaCeny();
    wyczyscListe();
    DATA->save();
    fastUpdateTier();
}

float ProductionTiersScriptDwa::ustalCzasSell(int ktory) {
    return DATA->currentSaleTime(ktory);
}

void ProductionTiersScriptDwa::zmienCenaValueAdjust(int ile, Element* lin) {
    const int ktory = ktoryExpanded;
    if (!DATA->wKatalogu(ktory)) return;
    const std::size_t k = u(ktory);
    const int max = static_cast<int>(nazwyCen.size()) - 1;
    // Steps count from the clamped setting, and a move past either end is dropped, not shortened:
    // at max, +1 changes nothing.
    const int teraz = std::clamp(DATA->prodCenaValue[k], 0, max);
    if (teraz + ile >= 0 && teraz + ile <= max && teraz + ile != DATA->prodCenaValue[k]) {
        DATA->setPriceSetting(ktory, teraz + ile);
        DATA->save();
    }
    if (!lin) return;
    // Index 5 is written below, so a price panel with fewer than six texts is skipped.
    if (Element* cenaPan = lin->child("cenaPan"); cenaPan && cenaPan->children().size() >= 6) {
        cenaPanel(*cenaPan, ktory);
        cenaPan->childAt(5)->setText(nazwaCeny(DATA->prodCenaValue[k]));
    }
    przyciski(*lin, ktory);
}

std::string ProductionTiersScriptDwa::nazwaCeny(int i) const {
    return nazwyCen[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(nazwyCen.size()) - 1))];
}

std::string ProductionTiersScriptDwa::demandToText(int demand) const {
    // Yields a level number, not a word: with 10 levels, a demand of 12 becomes "9". demandValue
    // must not be empty.
    return std::to_string(std::clamp(demand, 0, static_cast<int>(DATA->demandValue.size()) - 1));
}

void ProductionTiersScriptDwa::czyscUsrednieniaCeny() {
    DATA->clearEmptyReadyCosts();
}

}  // namespace fab
