// The sale list of the product tier, shared by its full and its compact view: the units taken
// from stock for one invoice, the panel that shows their count and value, and the product-sale
// invoice they become. Each view keeps its own list and chooses the price a unit is listed at.
#pragma once

#include <string>
#include <vector>

#include "platform/Platform.h"

namespace fab {

class daneScript;
class UpgradeLevels;
class zarzadFakturamiScript;

class ListaSprzedazy {
public:
    static constexpr const char* wartoscTekst = "WARTOŚĆ: %1";
    static constexpr const char* zapakowaneTekst = "ILOŚĆ PRODUKTóW: %1";

    Element* sellPan = nullptr;
    Element* wartoscT = nullptr;
    Element* zapakowaneT = nullptr;
    int ileNaSellLiscie = 0;
    float wartoscNaSellLiscie = 0;
    std::vector<std::string> listaSprzedanychT;
    std::vector<int> listaSprzedanych;

protected:
    explicit ListaSprzedazy(Platform& p) : lp_(p) {}
    ~ListaSprzedazy() = default;
    ListaSprzedazy(const ListaSprzedazy&) = delete;
    ListaSprzedazy& operator=(const ListaSprzedazy&) = delete;

    // The panel and its buttons, named after the view: c + "sellPan", "sellCAB", "fakturaB"...
    void utworzPanel(const std::string& c);
    // Takes one unit of product k (in stock) off the stock onto the list at cena.
    void dodajDoListy(daneScript& dane, int k, float cena);
    // The listed units go back to stock and the panel closes; the list is left to the caller.
    void zwrocDoMagazynu(daneScript& dane);
    // The list becomes a product-sale invoice, due after najdluzszyCzas (the longest sale time
    // of its units) shortened by the sale-speed upgrade, published as ProductsInvoiced.
    // The panel closes; the list is left to the caller.
    void wystawFakture(float najdluzszyCzas, const UpgradeLevels& upg, zarzadFakturamiScript& faktury);
    void opisListy();
    void wyczyscListe();
    void exposeListe(Registry& r, const std::string& c);

private:
    Platform& lp_;
    Culture niezmienna_ = Culture::invariant();
};

}  // namespace fab
