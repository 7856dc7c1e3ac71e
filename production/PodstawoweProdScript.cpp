#include "production/PodstawoweProdScript.h"

#include <string>

#include "money/cashScript.h"
#include "state/daneScript.h"

namespace fab {

PodstawoweProdScript::PodstawoweProdScript(Platform& p) : p_(p) {}

void PodstawoweProdScript::kupProdSec(int ktory) {
    kasaScr->useCash(DATA->towDrugCena[static_cast<std::size_t>(ktory)], "rb");
    goraAkt();
}

void PodstawoweProdScript::sellProdSec(int ktory) {
    kasaScr->addCash(DATA->towDrugCena[static_cast<std::size_t>(ktory)], "rs");
    goraAkt();
}

void PodstawoweProdScript::buildMine() {
    const auto m = static_cast<std::size_t>(wybranyProd);
    DATA->mineLevel[m] += 1;
    DATA->mineAct[m] = true;
    kasaScr->useCash(DATA->kosztPrzer[m], "rp");
}

void PodstawoweProdScript::goraAkt() {
    for (std::size_t i = 0; i < towPodstCenaT.size() && i < DATA->towPodstCena.size(); ++i)
        if (towPodstCenaT[i]) towPodstCenaT[i]->setText(std::to_string(DATA->towPodstCena[i]));
    for (std::size_t i = 0; i < towPodstIleT.size() && i < DATA->towPodstIle.size(); ++i)
        if (towPodstIleT[i]) towPodstIleT[i]->setText(std::to_string(DATA->towPodstIle[i]));
}

void PodstawoweProdScript::expose(Registry& r) {
    auto dobraTow = [this](const Value& v) {
        if (v.kind() != ValueKind::Int || v.asInt() < 0 || static_cast<std::size_t>(v.asInt()) >= DATA->towDrugCena.size())
            throw ArgumentError("expected a market good 0-" + std::to_string(DATA->towDrugCena.size() - 1));
        return static_cast<int>(v.asInt());
    };
    r.operation("PodstawoweProdScript", "kupProdSec", 1, [this, dobraTow](const Args& a) {
        kupProdSec(dobraTow(a[0]));
        return Value();
    });
    r.operation("PodstawoweProdScript", "sellProdSec", 1, [this, dobraTow](const Args& a) {
        sellProdSec(dobraTow(a[0]));
        return Value();
    });
    r.operation("PodstawoweProdScript", "buildMine", 0, [this](const Args&) {
        // wybranyProd is only ever set by a selection, but a script call must not reach past
        // the cost table.
        if (wybranyProd < 0 || static_cast<std::size_t>(wybranyProd) >= DATA->kosztPrzer.size())
            throw ArgumentError("no good with a mine cost is selected");
        buildMine();
        return Value();
    });
    r.operation("PodstawoweProdScript", "goraAkt", this, &PodstawoweProdScript::goraAkt);
    r.field("PodstawoweProdScript", "wybranyProd", [this] { return Value(wybranyProd); });
}

}  // namespace fab
