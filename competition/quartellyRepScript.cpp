/*
 * Fills the report panel from the cash account's totals and draws the company ranking beside them.
 * An opened quarter invoice, or the registered operation, leads to show(), which hands the
 * player's result to COMP before fillRanking() runs, because the ranking reads the profits COMP
 * holds. It ends by having COMP generate new demand. The resume button hides the panel and lets
 * the clock run again.
 */
#include "competition/quartellyRepScript.h"

#include <vector>

#include "competition/companysScript.h"
#include "nrbf/Codes.h"
#include "state/GameEvents.h"
#include "money/cashScript.h"
#include "state/statsScript.h"

namespace fab {

quartellyRepScript::quartellyRepScript(Platform& p) : p_(p) {
    panel = &p.ui.add("quartellyRepScript", ElementKind::Panel);
    panel->setVisible(false);
    auto text = [&](const char* name) { return &p.ui.addChild(*panel, name, ElementKind::Text); };
    C1 = text("C1");
    C2 = text("C2");
    C3 = text("C3");
    C4 = text("C4");
    CT = text("CT");
    I1 = text("I1");
    I2 = text("I2");
    IT = text("IT");
    P = text("P");
    prizeT = text("prizeT");
    prizeT->setVisible(false);
    for (std::size_t i = 0; i < compNazwa.size(); ++i) {
        compNazwa[i] = text(("compNazwa[" + std::to_string(i) + "]").c_str());
        compProfit[i] = text(("compProfit[" + std::to_string(i) + "]").c_str());
    }
    wznowB = &p.ui.addChild(*panel, "wznowB", ElementKind::Button);
}

void quartellyRepScript::show() {
    panel->setVisible(true);
    auto f = [this](float v) { return p_.culture.format(v, "#.00"); };
    C1->setAmount(f(CASH->cRawB), CASH->cRawB);
    C2->setAmount(f(CASH->cRawP), CASH->cRawP);
    C3->setAmount(f(CASH->cUnl), CASH->cUnl);
    C4->setAmount(f(CASH->cRawM), CASH->cRawM);
    CT->setAmount(f(CASH->cTot), CASH->cTot);
    I1->setAmount(f(CASH->iRawS), CASH->iRawS);
    I2->setAmount(f(CASH->iProd), CASH->iProd);
    IT->setAmount(f(CASH->iTot), CASH->iTot);
    P->setAmount(f(CASH->iTot - CASH->cTot), CASH->iTot - CASH->cTot);
    // The player's line of the ranking shows this same result, also after a restart or a
    // new game, before any cash operation has passed it on.
    COMP->playerCashChange(CASH->iTot - CASH->cTot);
    fillRanking();
    if (qEnd) prizeT->setVisible(true);
    // Runs with each show(), so a second call is more than a refresh of the texts: it generates
    // demand again.
    COMP->generateNewDemand();
}

void quartellyRepScript::fillRanking() {
    // The order holds company indexes, best place first as COMP gives them. With {3, 0, ...} the
    // first row shows company 3 and the second the player, who is company 0. The loop stops at the
    // shorter of the order and the rows.
    std::vector<int> order = COMP->rankingOrder();
    for (std::size_t row = 0; row < order.size() && row < compNazwa.size(); ++row) {
        int k = order[row];
        COMP->showName(*compNazwa[row], k);
        const float zysk = COMP->companyProfit[static_cast<std::size_t>(k)];
        compProfit[row]->setAmount(p_.culture.format(zysk, "#.00"), zysk);
        // Set for every row drawn, not just the player's: a row that showed the player last
        // quarter may show another company now and has to lose the colour.
        Color c = k == 0 ? companysScript::playerColor : Color{};
        compNazwa[row]->setColor(c);
        compProfit[row]->setColor(c);
    }
}

void quartellyRepScript::hide() { panel->setVisible(false); }

void quartellyRepScript::expose(Registry& r) {
    const std::string c = "quartellyRepScript";
    r.operation(c, "show", this, &quartellyRepScript::show);
    r.operation(c, "hide", this, &quartellyRepScript::hide);
    r.field(c, "qEnd", [this] { return Value(qEnd); });
    auto texts = [](const std::array<Element*, 10>& a) {
        Array out;
        for (auto* e : a) out.push_back(Value(e->text()));
        return Value(std::move(out));
    };
    // The helper is captured by copy because the field is read after expose() has returned and its
    // locals are gone.
    r.field(c, "compNazwa", [this, texts] { return texts(compNazwa); });
    r.field(c, "compProfit", [this, texts] { return texts(compProfit); });
}


void quartellyRepScript::bind(UiModel& ui) {
    // Closing the quarterly report resumes the game it paused.
    ui.at("quartellyRepScript.wznowB").onClick = [this] {
        hide();
        STAT->odpauzuj();
    };
}

void quartellyRepScript::listen(Events& e) {
    e.subscribe<events::InvoiceOpened>([this](const events::InvoiceOpened& o) {
        if (o.type == invoice::quarter) show();
    });
}

}  // namespace fab
