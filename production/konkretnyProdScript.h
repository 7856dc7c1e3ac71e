// One product row's controls: turns the row's button clicks into calls on the tier screen, with
// the product number read from the row's name ("42" for a plain row, "42Exp" for an expanded one).
#pragma once

#include <string>

namespace fab {

class Element;
class ProductionTiersScriptDwa;

class konkretnyProdScript {
public:
    konkretnyProdScript(ProductionTiersScriptDwa& pr, Element& row) : Pr(&pr), row_(&row) {}

    ProductionTiersScriptDwa* Pr;

    // The product of a row name: a plain row's name, or an expanded row's without "Exp".
    static int produktWiersza(const std::string& nazwa);

    void expand();
    void build();
    void sell();
    void cenaZmien(int ile);

    const Element* row() const { return row_; }

private:
    Element* row_;
};

}  // namespace fab
