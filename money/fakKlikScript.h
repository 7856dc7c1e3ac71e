// The tap control of one invoice row: opens the detail of the invoice the row shows.
#pragma once

#include <string>
#include <utility>

namespace fab {

class zarzadFakturamiScript;

class fakKlikScript {
public:
    fakKlikScript(zarzadFakturamiScript& manager, std::string rowName) : FAK(&manager), nazwa(std::move(rowName)) {}

    zarzadFakturamiScript* FAK;
    // The row's name: the invoice number as decimal text.
    std::string nazwa;

    // Reads the row's name as a whole number and looks the invoice up; a name that is not a
    // number does nothing.
    void klik();
};

}  // namespace fab
