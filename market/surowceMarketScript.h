// The raw-material market: trend, price and session model of the eleven market goods, buying,
// selling into the session's market invoice, processing, the price table and the price chart.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "nrbf/SaveFile.h"
#include "nrbf/SaveRecords.h"
#include "platform/NumberText.h"
#include "platform/Platform.h"

namespace fab {

class PodstawoweProdScript;
class automatyzacjaScript;
class daneScript;
class mineScript;
class pieceScript;
class statsScript;
class AutomationOptions;
class wykresTest;
class zarzadFakturamiScript;

class surowceMarketScript : public Component {
public:
    static constexpr int ileTow = 11;    // market goods 0-10
    static constexpr int ileSlotow = 16;  // the secondary-material slots its arrays are sized for

    // Creates the price table rows, the session line, the chart labels and buttons, and its
    // save record.
    explicit surowceMarketScript(Platform& p);

    Ref<daneScript> DATA{this, "DATA"};
    Ref<zarzadFakturamiScript> FAK{this, "FAK"};
    Ref<PodstawoweProdScript> PODST{this, "PODST"};
    Ref<pieceScript> PIEC{this, "PIEC"};
    Ref<wykresTest> WYK{this, "WYK"};
    Ref<mineScript> MINE{this, "MINE"};
    Ref<automatyzacjaScript> AUTO{this, "AUTO"};
    // Built later; the market calls it once it exists and is wired.
    Ref<AutomationOptions> OPT{this, "OPT"};

    // Prices and sessions.
    std::vector<float> trendVal = std::vector<float>(ileSlotow);
    std::vector<float> doKiedyWTrendzie = std::vector<float>(ileSlotow);
    std::vector<float> kursOtw = std::vector<float>(ileSlotow);
    std::vector<std::vector<float>> ceny = std::vector<std::vector<float>>(ileSlotow);
    std::vector<std::vector<float>> ceny3 = std::vector<std::vector<float>>(ileSlotow);
    std::vector<std::vector<float>> ceny7 = std::vector<std::vector<float>>(ileSlotow);
    int czas = 0;
    int czasSesji = 0;
    static constexpr int czasSesjiMax = 150;
    static constexpr int czasRozliczaniaSesji = 30;
    static constexpr int czasPrzerwySesja = 30;
    static constexpr std::size_t maxHistorii = 300;
    bool czySesja = false;
    int trybWykresu = 1;
    int ktoryProdAct = 0;

    // Trading.
    std::vector<std::string> listaSprzedanychT;
    float wartoscNaPodsum = 0;
    bool faktOtwarta = false;
    bool zmianaProd = false;

    // Screen elements; the per-good ones are the children of the price table's rows.
    Element* tabela = nullptr;  // "surowceMarketScript.tabela", one row per good
    std::vector<Element*> nazwaT, cenaT, zmianaProcT, zmianaValT, stzralkaI, stanPoPrzerT, stanT,
        sredniaCenaT;
    Element* czasSesjiT = nullptr;
    Element* sellB = nullptr;
    Element* buyB = nullptr;
    Element* processB = nullptr;
    // Under each trade button, why it is disabled ("" while it is enabled): its child "powodT".
    Element* buyPowodT = nullptr;
    Element* sellPowodT = nullptr;
    Element* processPowodT = nullptr;
    Element* prodNazNaListwie = nullptr;
    Element* minWykrT = nullptr;
    Element* maxWykrT = nullptr;
    // The chart's time axis: how far back its left edge and its middle lie in the chosen mode.
    Element* osOdT = nullptr;
    Element* osPolT = nullptr;
    Element* wykres1B = nullptr;  // the three chart modes
    Element* wykres3B = nullptr;
    Element* wykres7B = nullptr;
    // The selected good's mine switch with its label, the mine build button and the auto-buy
    // toggle.
    Element* mineToggleB = nullptr;
    Element* buttMineStatText = nullptr;
    Element* buildMineB = nullptr;
    Element* autoBuildToggle = nullptr;
    // The selected good's mine level, and the build button's caption with the next level's
    // price.
    Element* poziomKopalniT = nullptr;

    // Prices and sessions.
    void trendCalculator();
    void zmianaCeny();
    void updateCen();
    void wykazDanych();
    void sesjaStep();
    // Colours of the session line: trading, settlement, break.
    static constexpr Color kolorSesji{0.18f, 0.55f, 0.27f, 1.0f};
    static constexpr Color kolorRozliczenia{0.85f, 0.55f, 0.1f, 1.0f};
    static constexpr Color kolorPrzerwy{0.36f, 0.43f, 0.5f, 1.0f};
    // One step of each timed routine (their routines skip while the game is paused).
    void trendChange();
    void cenaChange();
    void sesjaTrwa();
    void goTrendy();
    void goCena();
    void goSesja();

    // Trading.
    void clickWProd(int ktory);
    void przygotujPoKlik(int ktory);
    void kupujTow();
    void kupujTow(int ktory);
    void sprzedTow();
    void przetworz();
    void przetworz(int ktory);
    int wybierzPiec() const;
    void czyscFaktPoRozliczeniu();
    void updateStan();
    // The selected good's mine level and the build button's caption.
    void opiszKopalnie();
    // Writes the reasons under the trade buttons from the state that disables them.
    void powody();
    void MineToggleClick();
    void autoBuildToggleClick();
    void buildMine();
    void suwakUpd();
    void autoBuildToggleClick(int ktory);

    // Chart.
    // The chart's points of a good's history in a mode (1, 3 or 7), setting the line's range and
    // the texts of its bounds.
    std::vector<Vec2> przeliczDoWykresu(int ktory, int tr);
    void trybWykresuChange(int e);
    void odswiezWykres();
    void zaznaczTryb();

    void zeruj();
    void load();
    void onLoad() override { load(); }
    void save();

    // Follows the game events it reacts to (the assembly calls it in registry order).
    void listen(Events& e) override;
    void expose(Registry& r);
    // Binds the component's controls to its operations.
    void bind(UiModel& ui);
    // Once "/kur.dat" is loaded: starts the trend, price and session routines with trading open, and
    // shows the stock.
    void start() override;

private:
    // Registers the saved fields, as the save record pairs them.
    void zapisywaneExpose(Registry& r, const std::string& c);
    const std::vector<float>& historia(int ktory, int tr) const;
    // The chart of a good's history in a mode, as przeliczDoWykresu computes it, shown on the
    // line: the range at once, the points and the bounds' texts made when next read (the price
    // step refreshes it every half second, mostly while the market is not shown).
    void pokazWykres(int ktory, int tr);
    void pokazZakres(float lo, float hi);
    void dopisz(std::vector<float>& lista, float cena);
    void ustawSesje(bool otwarta);
    void zaznacz(int ktory);
    void automatGo();

    Platform& p_;
    // Sale lines are written the same way on every device, so the invoice panel reads them back.
    Culture niezmienna_ = Culture::invariant();
    daneKursy dane_;
    nrbf::SaveFile<daneKursy> plik_;
    RoutineId trendR_ = 0, cenaR_ = 0, sesjaR_ = 0;
    // The price, trend and average purchase price of each good, set at every step or trade,
    // shown or not: formatted when read.
    std::vector<std::unique_ptr<NumberText>> cenaN_, trendN_, sredniaN_;
};

}  // namespace fab
