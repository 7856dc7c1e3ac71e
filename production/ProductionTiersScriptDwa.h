// The product tier screen: the list of one tier's products, building them step by step from
// stock, the expanded row with costs and prices, and the sale list that becomes an invoice.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/Wiring.h"
#include "production/ListaSprzedazy.h"
#include "platform/Komunikat.h"

namespace fab {

class daneScript;
class ScreenPanels;
class konkretnyProdScript;
class unlockProdScript;
class UpgradeLevels;
class zarzadFakturamiScript;

class ProductionTiersScriptDwa : public Component, public ListaSprzedazy {
public:
    static constexpr const char* prefProdukt = "ProductionTiersScriptDwa.prefProdukt";
    static constexpr const char* prefProdExpand = "ProductionTiersScriptDwa.prefProdExpand";
    static constexpr const char* prefLista = "ProductionTiersScriptDwa.prefLista";
    // A step square is one image in a row's "stepy" panel, named by its step number.
    static constexpr const char* prefStep = "image";
    static constexpr const char* stepKwadratG = "stepKwadratG";  // step done
    static constexpr const char* stepKwadratW = "stepKwadratW";  // its component is in stock
    static constexpr const char* stepKwadratN = "stepKwadratN";  // its component is missing
    static constexpr const char* sufiksExp = "Exp";
    static constexpr const char* brakujeTekst = "BRAKUJE %1";
    // Shown for the margin while the average cost is 0, where the ratio has no meaning.
    static constexpr const char* brakMarzy = "—";
    // Under the sell button of the opened row while no unit is in stock.
    static constexpr const char* brakSztuk = "BRAK NA STANIE";
    // Where a missing component comes from, in a build button's child "zrodloT".
    static constexpr const char* zrodloRynek = "rynek";
    static constexpr const char* zrodloBudowa = "budowa";
    // What the screens say of a missing unit, by where it comes from.
    static constexpr const char* radaRynek = "Brak gotowego: %1. Na RYNKU kup surowiec i PRZETWÓRZ go.";
    static constexpr const char* radaBudowa = "Brak gotowego: %1. Najpierw go zbuduj.";
    static constexpr int ileWGrupie = 30;
    static constexpr int ilePozycji = 9;  // remembered list positions, indexed by tier
    static constexpr float szerokoscListy = 700;
    static constexpr float wysokoscWiersza = 60;
    static constexpr double czasGotowy = 0.3;
    static constexpr double czasBrakuje = 2.0;

    // Creates the list, its row templates, the message, the sale panel and the unlock panel.
    explicit ProductionTiersScriptDwa(Platform& p);
    ~ProductionTiersScriptDwa();
    ProductionTiersScriptDwa(const ProductionTiersScriptDwa&) = delete;
    ProductionTiersScriptDwa& operator=(const ProductionTiersScriptDwa&) = delete;

    Ref<daneScript> DATA{this, "DATA"};
    Ref<unlockProdScript> UNLOCK{this, "UNLOCK"};
    Ref<zarzadFakturamiScript> zarzFak{this, "zarzFak"};
    Ref<UpgradeLevels> UPG{this, "UPG"};
    // The screens: their tier1Pan is the panel this screen lives on.
    Ref<ScreenPanels> EKR{this, "EKR"};

    // ---- building and expansion ----
    int tierNum = 1;
    Element* lista = nullptr;
    Element* polaProd = nullptr;  // the same list, where rows are looked up by name
    std::vector<float> Ylista = std::vector<float>(ilePozycji, 0.0f);
    bool odswiezaj = false;
    int ktoryExpanded = 0;
    bool isExpanded = false;
    int metodaSort = 1;
    Element* brakujeT = nullptr;  // its child "tekst" carries the message
    Element* unlockPan = nullptr;  // the unlock dialog's panel, shown and hidden by the dialog

    // ---- selling (the list itself is ListaSprzedazy's) ----
    std::vector<float> listaSprzedanychCzas;

    // Whether the tier panel is shown.
    bool pokazany() const;

    void odswiez();
    void wype();
    // The screens' navigation: the list's position is remembered for the tier left (and
    // restored by the next fill), a tier chosen before its panel shows, the list sorted by
    // profit (0) or by name (1).
    void rememberPosition();
    void showUnlockPanel(bool shown) { unlockPan->setVisible(shown); }
    void showTier(int tier) { tierNum = tier; }
    void sortBy(int method);
    void czysc();
    std::vector<int> listaGeneruj(int sortMeth) { return listaGeneruj(sortMeth, tierNum); }
    // The list of any tier (the compact view lists its own).
    std::vector<int> listaGeneruj(int sortMeth, int tier);
    void buildKlik(int ktory);
    // The next build step of ktory (a product), shared by both views. What came of it:
    // zablokowany, the product is locked (the unlock dialog is shown); brak, no step is left
    // (the completion is still to run); brakuje, the step's component (skladnik) is not in
    // stock; zrobiony, the component left stock and its cost joined the unit's; ostatni, so was
    // the last step, and the unit waits for its completion.
    enum class Krok { zablokowany, brak, brakuje, zrobiony, ostatni };
    Krok krokBudowy(int ktory, int& skladnik);
    // The message for a step whose component is not in stock.
    Message brakujeNapis(int skladnik) const;
    // After a unit's last step: the first unit of a product reveals what it unlocks.
    void pierwszyZbudowany(int ktory);
    void expandKlik(int ktory);
    void fastUpdateTier();
    // A row's "stepy" panel gets a square per build step of k, which kwadraty colours (both
    // also for the compact view's rows).
    void dodajKwadraty(Element& stepy, int k);
    void kwadraty(Element& stepy, int k);
    // A row's component lines: name, units needed and in stock, and where the line has a
    // third text (the full view's) the component's average cost while one is in stock.
    void linieSkladnikow(Element& skladniki, int k);
    void gotowyBezEkranu(int ktory);
    void gotowy(int ktory);
    void kosztProdFinalizuj(int ktory);
    float ustalCeneCurrent(int ktory);

    void sellKlik(int ktory);
    void sellCA();
    void selliRobFakture();
    float ustalCzasSell(int ktory);
    // lin: the expanded row whose price panel shows the change.
    void zmienCenaValueAdjust(int ile, Element* lin);
    std::string nazwaCeny(int i) const;
    std::string demandToText(int demand) const;
    void czyscUsrednieniaCeny();
    // A new game: the listed units belong to the old game, so the list is emptied, not returned.
    void nowaGra() override;

    // The next step's component when it is not in stock (none when it is, or nothing is left
    // to build).
    std::optional<int> brakujacy(int ktory) const;
    // A product row's build button: enabled while the next step can be built (a locked product's
    // offers the unlock); its children say what is missing: "powodT" as the banner says it,
    // "brakujeT" the component's name, "zrodloT" where it comes from (zrodlo...).
    void stanBudowy(Element& buildB, int ktory);
    // A product row's sell button: enabled while a unit is in stock; its child "powodT" says why
    // it is not (brakSztuk), empty while it is enabled.
    void stanSprzedazy(Element& sellB, int ktory);

    void bind(UiModel& ui);
    // Follows the game events it reacts to (the assembly calls it in registry order).
    void listen(Events& e) override;
    void expose(Registry& r);
    // Completes a unit whose last step was saved while its completion never ran.
    void start() override;

private:
    bool produkt(int k) const;
    std::size_t u(int k) const { return static_cast<std::size_t>(k); }
    void brakuje(int skladnik);
    void pokazUnlock(int ktory);
    void wypelnijExp(Element& row, int k);
    void cenaPanel(Element& cenaPan, int k);
    void przyciski(Element& row, int k);
    // Empties the shared list and the sale times this view keeps beside it.
    void wyczyscListe();
    Element* wiersz(const std::string& key) const;
    std::size_t pozycja(const Element* row) const;

    Platform& p_;
    Komunikat brakujeK_;
    std::vector<std::unique_ptr<konkretnyProdScript>> wiersze_;  // one per row shown
};

}  // namespace fab
