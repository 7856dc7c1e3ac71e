/*
 * Forwards a row's clicks to the tier screen, reading the product from the row's key at each
 * click.
 */
#include "production/konkretnyProdScript.h"

#include <charconv>

#include "production/ProductionTiersScriptDwa.h"

namespace fab {

int konkretnyProdScript::produktWiersza(const std::string& nazwa) {
    std::string_view s(nazwa);
    // "42Exp" becomes "42", while names under four characters stay whole. Anything left that isn't
    // entirely a number gives -1.
    if (s.size() >= 4) s.remove_suffix(3);
    int k = -1;
    auto r = std::from_chars(s.data(), s.data() + s.size(), k);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() ? k : -1;
}

void konkretnyProdScript::expand() { Pr->expandKlik(produktWiersza(row_->key())); }
void konkretnyProdScript::build() { Pr->buildKlik(produktWiersza(row_->key())); }
void konkretnyProdScript::sell() { Pr->sellKlik(produktWiersza(row_->key())); }
void konkretnyProdScript::cenaZmien(int ile) { Pr->zmienCenaValueAdjust(ile, row_); }

}  // namespace fab
