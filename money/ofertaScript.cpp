/*
 * Issues special offers as invoices that carry no money. wymyslOff ends in generate, which builds
 * the invoice and hands it to FAK; the invoice list then counts it down. The panel built here
 * stays hidden and its texts are not touched by either operation.
 */
#include "money/ofertaScript.h"

#include <vector>

#include "money/zarzadFakturamiScript.h"
#include "nrbf/Codes.h"
#include "state/daneScript.h"

namespace fab {

specialOfferScript::specialOfferScript(Platform& p) : p_(p) {
    panel = &p.ui.add("specialOfferScript", ElementKind::Panel);
    panel->setVisible(false);
    ileSztT = &p.ui.addChild(*panel, "ileSztT", ElementKind::Text);
    rewT = &p.ui.addChild(*panel, "rewT", ElementKind::Text);
    normPrT = &p.ui.addChild(*panel, "normPrT", ElementKind::Text);
    czasT = &p.ui.addChild(*panel, "czasT", ElementKind::Text);
    karaT = &p.ui.addChild(*panel, "karaT", ElementKind::Text);
}

void specialOfferScript::generate() {
    faktura o;
    // An amount of 0 takes the kwota <= 0 branch of settle when the time runs out, so an expired
    // offer charges 0.
    o.kwota = 0;
    o.czas = p_.random.range(20, 60);
    o.typ = invoice::offer;
    o.nr = 0;
    FAK->wystaw(std::move(o));
}

void specialOfferScript::wymyslOff() {
    std::vector<int> unlocked;
    // Indices below 16 are never candidates; a shorter prodUnlocked leaves the list empty.
    for (std::size_t k = 16; k < DATA->prodUnlocked.size() && unlocked.size() < 100; ++k)
        if (DATA->prodUnlocked[k]) unlocked.push_back(static_cast<int>(k));
    // The offer's product, quantity and price factor; what an offer holds is not settled yet.
    (void)p_.random.range(0, static_cast<int>(unlocked.size()));
    (void)p_.random.range(1, 5);
    (void)p_.random.range(0.1f, 0.25f);
    generate();
}

void specialOfferScript::expose(Registry& r) {
    r.operation("specialOfferScript", "generate", this, &specialOfferScript::generate);
    r.operation("specialOfferScript", "wymyslOff", this, &specialOfferScript::wymyslOff);
}

}  // namespace fab
