// The invoice manager: the list of open invoices, their countdown and settlement, the invoice
// rows and the opening of an invoice's detail.
#pragma once

#include <string>
#include <vector>

#include "platform/Platform.h"

namespace fab {

struct faktura;
class cashScript;
class companysScript;
class daneScript;
class quartellyRepScript;
class statsScript;
class wyswFaktScript;

class zarzadFakturamiScript {
public:
    // Creates the invoice list container and its row template.
    explicit zarzadFakturamiScript(Platform& p);
    ~zarzadFakturamiScript();

    cashScript* kasaScr = nullptr;
    daneScript* DATA = nullptr;
    statsScript* STAT = nullptr;
    companysScript* COMP = nullptr;
    wyswFaktScript* WYSFAK = nullptr;
    wyswFaktScript* WYSMARK = nullptr;
    // The quarterly report; showing it fills it and runs the quarter's demand step.
    quartellyRepScript* WYSQUA = nullptr;

    // Open invoices, largest czas first after every step. Producers append complete records
    // here; the next step sorts, redraws and saves.
    std::vector<faktura> fak;
    int nastepnyNR = 0;
    bool odliczanieBankrut = false;

    Element* rolkaFaktur = nullptr;
    static constexpr const char* fakPref = "zarzadFakturamiScript.fakPref";

    int fakNast();
    void szykuj();
    void czysc();
    void wyszukaj(int numer);
    void postepCheck();

    void zeruj();
    void load();
    void save();

    void expose(Registry& r);
    // Loads "/fak.dat", then starts the due routine and the offer routine.
    void start();

private:
    Platform& p_;
};

}  // namespace fab
