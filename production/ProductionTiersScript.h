// The compact view of a product tier: one list in which every row shows all of its details
// (picture, base price, cost, stock, build steps, components, built units) with its build and
// sell buttons. It shows the tier of the tier screen, whose toggle switches between the views.
#pragma once

#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/Wiring.h"
#include "production/ListaSprzedazy.h"
#include "platform/Komunikat.h"

namespace fab {

class ProductionTiersScriptDwa;
class daneScript;
class ScreenPanels;
class statsScript;
class UpgradeLevels;
class zarzadFakturamiScript;

class ProductionTiersScript : public Component, public ListaSprzedazy {
public:
    static constexpr const char* prefProdukt = "ProductionTiersScript.prefProdukt";
    static constexpr const char* prefLista = "ProductionTiersScript.prefLista";
    static constexpr int ilePozycji = 9;  // remembered list positions, indexed by tier
    static constexpr float szerokoscListy = 700;
    static constexpr float wysokoscWiersza = 320;
    static constexpr float szerokoscSkladnikow = 300;
    static constexpr float wysokoscSkladnika = 22;
    static constexpr double czasGotowy = 0.3;
    static constexpr double czasKlik = 0.2;
    static constexpr double czasBrakuje = 2.0;

    explicit ProductionTiersScript(Platform& p);
    ~ProductionTiersScript();
    ProductionTiersScript(const ProductionTiersScript&) = delete;
    ProductionTiersScript& operator=(const ProductionTiersScript&) = delete;

    Ref<daneScript> DATA{this, "DATA"};
    Ref<statsScript> STAT{this, "STAT"};
    Ref<zarzadFakturamiScript> zarzFak{this, "zarzFak"};
    Ref<UpgradeLevels> UPG{this, "UPG"};
    Ref<ScreenPanels> EKR{this, "EKR"};
    // The full view of the same tier: its tier number, and the completion every unit shares.
    Ref<ProductionTiersScriptDwa> PROD{this, "PROD"};

    int tierNum = 1;
    Element* lista = nullptr;
    std::vector<float> Ylista = std::vector<float>(ilePozycji, 0.0f);
    bool odswiezaj = false;
    int metodaSort = 1;
    Element* brakujeT = nullptr;  // its child "tekst" carries the message
    // The toggle on the tier screen: on shows this view in place of the full one.
    Element* widokT = nullptr;
    Element* panel = nullptr;  // shown while the tier screen is in this view

    // Whether this view is on screen: the tier screen shown, in this view.
    bool pokazany() const;
    // The toggle: switches the tier screen between its full and its compact view. The sale
    // list of the view left goes back to stock, so no unit waits unseen.
    void widokZmien(bool kompaktowy);

    void wype();
    void czysc();
    void odswiez();
    std::vector<int> listaGeneruj(int sortMeth);
    void buildKlik(int ktory);
    void KlikMe(int ktory);
    void gotowy(int ktory);
    void gotowyBezEkranu(int ktory);
    void brakuje(int skladnik);
    void fastUpdateTier();
    void sellKlik(int ktory);
    void sellCA();
    void selliRobFakture();
    // A new game: the listed units belong to the old game, so the list is emptied.
    void nowaGra() override;

    void bind(UiModel& ui);
    // Follows the game events it reacts to (the assembly calls it in registry order).
    void listen(Events& e) override;
    void expose(Registry& r);

private:
    bool produkt(int k) const;
    std::size_t u(int k) const { return static_cast<std::size_t>(k); }
    void wypelnij(Element& row, int k);
    void pamietajPozycje();
    Element* wiersz(int k) const;

    Platform& p_;
    Komunikat brakujeK_;
};

}  // namespace fab
