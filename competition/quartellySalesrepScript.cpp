/*
 * Lists the revealed products with tier, name and the player's units sold, and offers a prize and
 * a close button. show() calls wype(), which clears the old rows and builds new ones in the order
 * listaGeneruj() returns. That method splits the products into unlocked and locked, has
 * sortGroup() order each group and joins them. rowProd_ runs parallel to the rows and holds the
 * catalogue entry behind each.
 */
#include "competition/quartellySalesrepScript.h"

#include <utility>

#include "competition/companysScript.h"
#include "progression/upgradePanelScript.h"
#include "state/daneScript.h"

namespace fab {

quartellySalesrepScript::quartellySalesrepScript(Platform& p) : p_(p) {
    panel = &p.ui.add("quartellySalesrepScript", ElementKind::Panel);
    panel->setVisible(false);
    lista = &p.ui.addChild(*panel, "lista", ElementKind::List);
    prizeB = &p.ui.addChild(*panel, "prizeB", ElementKind::Button);
    zamknijB = &p.ui.addChild(*panel, "zamknijB", ElementKind::Button);
    p.ui.defineTemplate(RowTemplate{prefProdukt,
                                    {{"tierT", ElementKind::Text},
                                     {"nazwaT", ElementKind::Text},
                                     {"ileT", ElementKind::Text}}});
}

void quartellySalesrepScript::show() {
    panel->setVisible(true);
    wype();
}

void quartellySalesrepScript::hide() { panel->setVisible(false); }

// Rows and rowProd_ are emptied together so that their positions keep matching.
void quartellySalesrepScript::czysc() {
    p_.ui.removeRows(*lista);
    rowProd_.clear();
    lista->setSize({100, 100});
}

// Starts from an empty list, so it can be called again to refresh without doubling rows.
void quartellySalesrepScript::wype() {
    czysc();
    for (int k : listaGeneruj(0)) {
        auto i = static_cast<std::size_t>(k);
        Element& row = p_.ui.addRow(*lista, prefProdukt);
        row.setScale({1, 1});
        row.child("tierT")->setText(p_.culture.toString(DATA->prodTier[i]));
        row.child("nazwaT")->setText(DATA->prodNazwa[i]);
        // The first index 0 is the player. Entries from N on have no counter to read and show 0.
        int sold = k < companysScript::N ? COMP->companyProdBuildKw[0][i] : 0;
        row.child("ileT")->setText(p_.culture.toString(sold));
        rowProd_.push_back(k);
    }
    // Each row takes 60 of height: five rows give 300, and an empty list gives 0.
    lista->setSize({700, 60.0f * static_cast<float>(rowProd_.size())});
}

void quartellySalesrepScript::sortGroup(std::vector<int>& g, int sortMeth) const {
    const std::size_t n = g.size();
    if (n < 2) return;
    auto at = [](const std::vector<int>& v, std::size_t j) { return static_cast<std::size_t>(v[j]); };
    // Highest profit first. Three equal entries a, b, c become b, c, a, then c, a, b, then a, b,
    // c, so the number of passes must stay equal to the size of the group.
    if (sortMeth == 0) {
        // Neighbours swap unless the first is strictly greater, one pass per entry: with equal
        // profits each pass turns the group by one place, so n passes leave it as it was.
        for (std::size_t pass = 0; pass < n; ++pass)
            for (std::size_t j = 0; j + 1 < n; ++j)
                if (!(DATA->profitProd[at(g, j)] > DATA->profitProd[at(g, j + 1)])) std::swap(g[j], g[j + 1]);
    } else if (sortMeth == 1) {
        // Ascending by the culture's own comparison. Equal names are not swapped and keep their
        // catalogue order.
        for (std::size_t pass = 0; pass < n; ++pass)
            for (std::size_t j = 0; j + 1 < n; ++j)
                if (p_.culture.compare(DATA->prodNazwa[at(g, j)], DATA->prodNazwa[at(g, j + 1)]) > 0)
                    std::swap(g[j], g[j + 1]);
    }
}

std::vector<int> quartellySalesrepScript::listaGeneruj(int sortMeth) {
    std::vector<int> unlocked, locked;
    const std::size_t n = DATA->prodNazwa.size();
    // Entries 0 to 15 are never listed. The flag arrays may be shorter than the name list: an
    // entry past their end counts as not revealed, or as locked.
    for (std::size_t k = 16; k < n; ++k) {
        if (k >= DATA->prodRevealed.size() || !DATA->prodRevealed[k]) continue;
        bool u = k < DATA->prodUnlocked.size() && DATA->prodUnlocked[k];
        (u ? unlocked : locked).push_back(static_cast<int>(k));
    }
    // Sorted apart, so a locked product with a higher profit still comes after every unlocked one.
    sortGroup(unlocked, sortMeth);
    sortGroup(locked, sortMeth);
    unlocked.insert(unlocked.end(), locked.begin(), locked.end());
    return unlocked;
}

void quartellySalesrepScript::collectPrize() {
    UPGRD->add(0);
}

void quartellySalesrepScript::expose(Registry& r) {
    const std::string c = "quartellySalesrepScript";
    r.operation(c, "show", this, &quartellySalesrepScript::show);
    r.operation(c, "hide", this, &quartellySalesrepScript::hide);
    r.operation(c, "wype", this, &quartellySalesrepScript::wype);
    r.operation(c, "czysc", this, &quartellySalesrepScript::czysc);
    r.operation(c, "listaGeneruj", 1, [this](const Args& a) {
        return Value::list(listaGeneruj(detail::fromValue<int>(a[0])));
    });
    r.operation(c, "collectPrize", this, &quartellySalesrepScript::collectPrize);
}


void quartellySalesrepScript::bind(UiModel& ui) {
    ui.at("quartellySalesrepScript.prizeB").onClick = [this] { collectPrize(); };
    ui.at("quartellySalesrepScript.zamknijB").onClick = [this] { hide(); };
}

}  // namespace fab
