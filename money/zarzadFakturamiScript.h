// The invoice manager: the list of open invoices, their countdown and settlement, the invoice
// rows and the opening of an invoice's detail.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "nrbf/SaveFile.h"
#include "nrbf/SaveRecords.h"
#include "platform/Platform.h"

namespace fab {

class cashScript;
class companysScript;
class daneScript;
class fakKlikScript;
class quartellyRepScript;
class statsScript;
class wyswFaktScript;

class zarzadFakturamiScript : public Wired {
public:
    // Creates the invoice list container and its row template.
    explicit zarzadFakturamiScript(Platform& p);
    ~zarzadFakturamiScript();
    zarzadFakturamiScript(const zarzadFakturamiScript&) = delete;
    zarzadFakturamiScript& operator=(const zarzadFakturamiScript&) = delete;

    Ref<cashScript> kasaScr{this, "kasaScr"};
    Ref<daneScript> DATA{this, "DATA"};
    Ref<statsScript> STAT{this, "STAT"};
    Ref<companysScript> COMP{this, "COMP"};
    Ref<wyswFaktScript> WYSFAK{this, "WYSFAK"};
    Ref<wyswFaktScript> WYSMARK{this, "WYSMARK"};
    // The quarterly report; showing it fills it and runs the quarter's demand step.
    Ref<quartellyRepScript> WYSQUA{this, "WYSQUA"};

    // Open invoices, largest czas first after every step. Producers append complete records
    // here; the next step sorts, redraws and saves.
    std::vector<faktura> fak;
    int nastepnyNR = 0;
    bool odliczanieBankrut = false;
    daneFak dane;  // the save record, reused for every write

    // Rows: "zarzadFakturamiScript.rolkaFaktur[i]" with the children nrT (number), kwotaT
    // (amount, "BANKRUCTWO" or "OFERTA"), czasT (seconds left), pasek (fill from 1 down to 0 as
    // the invoice comes due; its picture is "receivable", "payable" or "neutral").
    Element* rolkaFaktur = nullptr;
    static constexpr const char* fakPref = "zarzadFakturamiScript.fakPref";

    int fakNast();
    void szykuj();
    void czysc();
    void wyszukaj(int numer);
    // One step of the due routine.
    void postepCheck();

    void zeruj();
    void load();
    void save();

    void expose(Registry& r);
    // Loads "/fak.dat", then starts the due routine and the offer routine.
    void start();

private:
    void settle(const faktura& f);
    float fillOf(const faktura& f);

    Platform& p_;
    nrbf::SaveFile<daneFak> plik_;
    RoutineId dueRoutine_ = 0;
    RoutineId offerRoutine_ = 0;
    std::vector<std::unique_ptr<fakKlikScript>> klik_;  // one per row
    // The longest due time seen per invoice (number, type), so a row's bar can empty.
    std::map<std::pair<int, char16_t>, int> pelnyCzas_;
};

}  // namespace fab
