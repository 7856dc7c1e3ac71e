#include "ui/ekranyScript.h"

#include "competition/quartellySalesrepScript.h"
#include "production/ProdQueScript.h"
#include "production/ProductionTiersScript.h"
#include "production/ProductionTiersScriptDwa.h"
#include "nrbf/Codes.h"
#include "state/GameEvents.h"

namespace fab {

ekranyScript::ekranyScript(Platform& p) : p_(p), komunikat_(p, czasKomunikatu) {
    podstawowePan = &p.ui.add("ekranyScript.podstawowePan", ElementKind::Panel);
    tier1Pan = &p.ui.add("ekranyScript.tier1Pan", ElementKind::Panel);
    upgrPan = &p.ui.add("ekranyScript.upgrPan", ElementKind::Panel);
    compPan = &p.ui.add("ekranyScript.compPan", ElementKind::Panel);
    marketPan = &p.ui.add("ekranyScript.marketPan", ElementKind::Panel);
    for (Element* e : {tier1Pan, upgrPan, compPan, marketPan}) e->setVisible(false);
    startPan = &p.ui.add("ekranyScript.startPan", ElementKind::Panel);
    gameTime = &p.ui.add("ekranyScript.gameTime", ElementKind::Text);
    brakujeT = komunikat_.utworz("ekranyScript.brakujeT");
    quartellySalesB = &p.ui.add("ekranyScript.quartellySalesB", ElementKind::Button);

    for (int t = 0; t < sizes::tiers; ++t)
        Tier.push_back(&p.ui.add("ekranyScript.Tier[" + std::to_string(t) + "]", ElementKind::Image));
    raw = &p.ui.add("ekranyScript.raw", ElementKind::Image);
    upg = &p.ui.add("ekranyScript.upg", ElementKind::Image);
    comp = &p.ui.add("ekranyScript.comp", ElementKind::Image);
    market = &p.ui.add("ekranyScript.market", ElementKind::Image);
    // The game opens on the basic-production screen.
    for (Element* tab : Tier) zaznacz(*tab, false);
    for (Element* tab : {upg, comp, market}) zaznacz(*tab, false);
    zaznacz(*raw, true);
    alfabetI = &p.ui.add("ekranyScript.alfabetI", ElementKind::Image);
    profitI = &p.ui.add("ekranyScript.profitI", ElementKind::Image);
    alfabetI->setPicture(yel);
    profitI->setPicture(szar);
}

ekranyScript::~ekranyScript() = default;

void ekranyScript::zaznacz(Element& tab, bool wybrany) {
    tab.setPicture(wybrany ? yel : szar);
    tab.setShadow(!wybrany);
}

void ekranyScript::pamietajPozycje() {
    const int t = PROD->tierNum;
    if (t >= 0 && static_cast<std::size_t>(t) < PROD->Ylista.size())
        PROD->Ylista[static_cast<std::size_t>(t)] = PROD->lista->position().y;
    PROD->odswiezaj = true;
}

// Every tab operation hides the side screens it does not show, so none stays over another tab.
void ekranyScript::ukryjInne(const Element* oprocz) {
    for (Element* pan : {upgrPan, compPan, marketPan})
        if (pan != oprocz) pan->setVisible(false);
}

void ekranyScript::zamknijKolejke() {
    if (!PQS->minim) PQS->zamknijProd();
}

void ekranyScript::podstPanShow() {
    zaznacz(*raw, true);
    for (Element* tab : {upg, comp, market}) zaznacz(*tab, false);
    for (Element* tab : Tier) zaznacz(*tab, false);
    pamietajPozycje();
    podstawowePan->setVisible(true);
    tier1Pan->setVisible(false);
    ukryjInne(nullptr);
    PQS->OtwProd();
}

// The upgrade, companies and market tabs: the tier screen stays as it was beneath them.
void ekranyScript::boczna(Element& wybrana, Element& panel) {
    for (Element* tab : {raw, upg, comp, market}) zaznacz(*tab, tab == &wybrana);
    for (Element* tab : Tier) {
        tab->setPicture(szar);
        tab->setShadow(false);
    }
    podstawowePan->setVisible(false);
    panel.setVisible(true);
    ukryjInne(&panel);
    zamknijKolejke();
}

void ekranyScript::upgrPanShow() { boczna(*upg, *upgrPan); }
void ekranyScript::compPanShow() { boczna(*comp, *compPan); }
void ekranyScript::marketPanShow() { boczna(*market, *marketPan); }

void ekranyScript::tierPanShow(int ktory) {
    if (ktory < 1 || ktory > sizes::tiers) return;
    pamietajPozycje();
    podstawowePan->setVisible(false);
    ukryjInne(nullptr);
    // The tier is set before the panel shows, so the list is filled once, for the new tier.
    PROD->tierNum = ktory;
    tier1Pan->setVisible(true);
    PROD->odswiez();
    if (PTS->pokazany()) PTS->wype();
    for (Element* tab : {raw, upg, comp, market}) zaznacz(*tab, false);
    for (Element* tab : Tier) zaznacz(*tab, false);
    zaznacz(*Tier[static_cast<std::size_t>(ktory - 1)], true);
    zamknijKolejke();
}

void ekranyScript::startPanShow() {
    startPan->setVisible(true);
    zamknijKolejke();
}

void ekranyScript::quartellySalesShow() {
    quartellySalesPan->show();
}

void ekranyScript::sortButtAlph() {
    PROD->metodaSort = 1;
    PROD->wype();
    alfabetI->setPicture(yel);
    profitI->setPicture(szar);
}

void ekranyScript::sortButtProfit() {
    PROD->metodaSort = 0;
    PROD->wype();
    alfabetI->setPicture(szar);
    profitI->setPicture(yel);
}

void ekranyScript::noweProd() {
    // A restart while the banner is up keeps it for the full time from this call.
    komunikat_.pokaz(komunikatNowe);
}

void ekranyScript::bind(UiModel& ui) {
    ui.at("ekranyScript.quartellySalesB").onClick = [this] { quartellySalesShow(); };
    for (int t = 1; t <= sizes::tiers; ++t)
        ui.at("ekranyScript.Tier[" + std::to_string(t - 1) + "]").onClick = [this, t] { tierPanShow(t); };
    ui.at("ekranyScript.raw").onClick = [this] { podstPanShow(); };
    ui.at("ekranyScript.upg").onClick = [this] { upgrPanShow(); };
    ui.at("ekranyScript.comp").onClick = [this] { compPanShow(); };
    ui.at("ekranyScript.market").onClick = [this] { marketPanShow(); };
    ui.at("ekranyScript.alfabetI").onClick = [this] { sortButtAlph(); };
    ui.at("ekranyScript.profitI").onClick = [this] { sortButtProfit(); };
}

void ekranyScript::listen(Events& e) {
    e.subscribe<events::ProductRevealed>([this](const events::ProductRevealed&) { noweProd(); });
}

void ekranyScript::expose(Registry& r) {
    const std::string c = "ekranyScript";
    r.operation(c, "podstPanShow", this, &ekranyScript::podstPanShow);
    r.operation(c, "upgrPanShow", this, &ekranyScript::upgrPanShow);
    r.operation(c, "compPanShow", this, &ekranyScript::compPanShow);
    r.operation(c, "marketPanShow", this, &ekranyScript::marketPanShow);
    r.operation(c, "tierPanShow", this, &ekranyScript::tierPanShow);
    r.operation(c, "startPanShow", this, &ekranyScript::startPanShow);
    r.operation(c, "noweProd", this, &ekranyScript::noweProd);
    r.operation(c, "quartellySalesShow", this, &ekranyScript::quartellySalesShow);
    r.operation(c, "sortButtAlph", this, &ekranyScript::sortButtAlph);
    r.operation(c, "sortButtProfit", this, &ekranyScript::sortButtProfit);
    r.field(c, "yel", [] { return Value(yel); });
    r.field(c, "szar", [] { return Value(szar); });
}

}  // namespace fab
