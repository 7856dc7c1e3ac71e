/*
 * Turns a tap on an invoice row into a lookup in the invoice manager by the row's number.
 */
#include "money/fakKlikScript.h"

#include <charconv>

#include "money/zarzadFakturamiScript.h"

namespace fab {

void fakKlikScript::klik() {
    int numer = 0;
    auto r = std::from_chars(nazwa.data(), nazwa.data() + nazwa.size(), numer);
    if (r.ec != std::errc() || r.ptr != nazwa.data() + nazwa.size()) return;
    FAK->wyszukaj(numer);
}

}  // namespace fab
