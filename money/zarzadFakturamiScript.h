// The invoice manager: the list of open invoices, their countdown and settlement, the invoice
// rows and the opening of an invoice's detail.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "nrbf/SaveFile.h"
#include "nrbf/SaveRecords.h"
#include "platform/Platform.h"

namespace fab {

class cashScript;
class daneScript;
class fakKlikScript;
class statsScript;
class wyswFaktScript;

class zarzadFakturamiScript : public Component {
public:
    // Creates the invoice list container and its row template.
    explicit zarzadFakturamiScript(Platform& p);
    ~zarzadFakturamiScript();
    zarzadFakturamiScript(const zarzadFakturamiScript&) = delete;
    zarzadFakturamiScript& operator=(const zarzadFakturamiScript&) = delete;

    Ref<cashScript> kasaScr{this, "kasaScr"};
    Ref<daneScript> DATA{this, "DATA"};
    Ref<statsScript> STAT{this, "STAT"};
    Ref<wyswFaktScript> WYSFAK{this, "WYSFAK"};
    Ref<wyswFaktScript> WYSMARK{this, "WYSMARK"};

    // Open invoices, largest czas first after every step. Invoices join through wystaw; the
    // next step sorts, redraws and saves.
    std::vector<faktura> fak;
    int nastepnyNR = 0;
    bool odliczanieBankrut = false;  // the cash account's countdown, which the list shows
    daneFak dane;  // the save record, reused for every write

    // Rows: "zarzadFakturamiScript.rolkaFaktur[i]" with the children nrT (number), kwotaT
    // (amount, "BANKRUCTWO" or "OFERTA"), czasT (seconds left), pasek (fill from 1 down to 0 as
    // the invoice comes due; its picture is "receivable", "payable" or "neutral").
    Element* rolkaFaktur = nullptr;
    static constexpr const char* fakPref = "zarzadFakturamiScript.fakPref";
    // The invoice list's sheet over the screens, opened by fakturyB and closed by zamknijB.
    Element* fakturyPan = nullptr;
    Element* fakturyB = nullptr;
    Element* zamknijB = nullptr;

    void pokazFaktury();
    void ukryjFaktury();

    int fakNast();
    // The one way an invoice joins the list: appended and the list saved in the same step. The
    // due routine sorts and redraws it at its next second, as every other invoice. A market
    // invoice with replacesOpen takes the place of the session's open one.
    void wystaw(faktura f, bool replacesOpen = false);
    // The cash account starts or ends the bankruptcy countdown.
    void setBankruptcyCountdown(bool on) { odliczanieBankrut = on; }
    // Brings the rows to the list: a row per invoice in list order, updated in place, so a
    // second's step rewrites only what changed (the times and the bars).
    void szykuj();
    // After the list changed: the rows follow while the list is open (or while they show the
    // bankruptcy countdown, which the top bar reads from them); a closed list keeps one row per
    // invoice, for the count, and notes the due time its new invoices start from, so their bars
    // are right when it opens.
    void odswiez();
    void czysc();
    void wyszukaj(int numer);
    // One step of the due routine.
    void postepCheck();

    void zeruj();
    void nowaGra() override { zeruj(); }
    void load();
    void onLoad() override { load(); }
    void save();

    void expose(Registry& r);
    void bind(UiModel& ui);
    // Once "/fak.dat" is loaded: starts the due routine and the offer routine.
    void start() override;

private:
    void settle(const faktura& f);
    struct Pelny;
    // The bar of f; known is its entry when the row showed the same invoice a step ago.
    float fillOf(const faktura& f, Pelny*& known);

    Platform& p_;
    nrbf::SaveFile<daneFak> plik_;
    RoutineId dueRoutine_ = 0;
    RoutineId offerRoutine_ = 0;
    // The billing period an energy bill is for, as "from\u2013to" game seconds.
    std::string okresRachunku(const faktura& f) const;
    // What a row shows, so an unchanged invoice is not formatted again.
    struct Pokazany {
        Element *nrT = nullptr, *kwotaT = nullptr, *czasT = nullptr, *pasek = nullptr, *okresT = nullptr;
        Pelny* pelny = nullptr;  // the bar's entry of the invoice shown
        int nr = 0;
        char16_t typ = 0;
        float kwota = 0;
        int czas = 0;
        bool pusty = true;  // added while the list was closed: nothing shown yet
    };
    struct Pelny {
        int czas = 0;
        std::uint64_t krok = 0;  // the last szykuj that saw the invoice
    };
    static std::uint64_t kluczPelnego(const faktura& f);
    void pokaz(std::size_t i, const faktura& f, bool nowy);

    std::vector<std::unique_ptr<fakKlikScript>> klik_;  // one per row
    std::vector<Pokazany> pokazane_;                    // one per row
    // The longest due time seen per invoice (number, type), so a row's bar can empty.
    // Entries stay where they are until erased, so a row may keep a pointer to its invoice's.
    std::unordered_map<std::uint64_t, Pelny> pelnyCzas_;
    std::uint64_t krok_ = 0;
    std::size_t dotkniete_ = 0;  // entries seen by this szykuj
    // Invoices before this index were in the list at its last step or refresh; those after it
    // were appended since.
    std::size_t znane_ = 0;
    bool rzedyBankrut_ = false;  // the rows show the bankruptcy countdown
    bool wiersze() const;
    // As many rows as invoices (the top bar counts them), their contents left to szykuj.
    void wierszeDla(std::size_t n);
    void zanotujNowe();
};

}  // namespace fab
