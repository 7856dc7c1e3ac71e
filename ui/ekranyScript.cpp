/*
 * Switches between the game's screens by showing and hiding panels, recolouring their tabs and
 * opening or closing the production queue, and announces new products, finished work and sales
 * income. Clicks and registry calls lead to the same show operations, while game events raise the
 * banners and marks. For the current challenge it also works out which screen and control would
 * advance it, and can take the player there. The elements must be created before clicks are bound,
 * and the production and queue components must be in place before a screen is switched.
 */
#include "ui/ekranyScript.h"

#include <algorithm>

#include "competition/quartellySalesrepScript.h"
#include "market/surowceMarketScript.h"
#include "nrbf/Codes.h"
#include "production/ProdQueScript.h"
#include "production/ProductionTiersScript.h"
#include "production/ProductionTiersScriptDwa.h"
#include "state/GameEvents.h"
#include "progression/challangeScript.h"
#include "state/daneScript.h"

namespace fab {

// Registers each element under a fixed name that bind later looks up, so the two sets of strings
// must agree. The tier, upgrade, companies and market panels start hidden. The two texts that
// disappear by themselves are created through komunikat_ and sygnal_, which are given their
// display times here.
ekranyScript::ekranyScript(Platform& p) : p_(p), komunikat_(p, czasKomunikatu), sygnal_(p, czasSygnalu) {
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

    // The list counts from 0 and tier numbers from 1, so Tier[0] is the tab of tier 1.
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
    // Sets only the highlight of the two sort buttons; the list itself is not sorted here.
    zaznacz(*alfabetI, true);
    zaznacz(*profitI, false);
    tierNowe = &p.ui.add("ekranyScript.tierNowe", ElementKind::Image);
    rawNowe = &p.ui.add("ekranyScript.rawNowe", ElementKind::Image);
    for (Element* e : {tierNowe, rawNowe}) e->setVisible(false);
    sygnal = sygnal_.utworz("ekranyScript.sygnal");
    // Both texts are children of sygnal, so it has to be created first.
    sygnalNazwaT_ = &p.ui.addChild(*sygnal, "nazwaT", ElementKind::Text);
    sygnalKwotaT_ = &p.ui.addChild(*sygnal, "kwotaT", ElementKind::Text);
    wyzwanieB = &p.ui.add("ekranyScript.wyzwanieB", ElementKind::Button);
    wskazanie = &p.ui.add("ekranyScript.wskazanie", ElementKind::Text);
}

ekranyScript::~ekranyScript() = default;

// Picture, mark and shadow change together, so a tab's look and its readable state agree: a
// selected one has the yel picture, Mark::Selected and no shadow.
void ekranyScript::zaznacz(Element& tab, bool wybrany) {
    tab.setPicture(wybrany ? yel : szar);
    tab.setMark(wybrany ? Mark::Selected : Mark::None);
    tab.setShadow(!wybrany);
}

// Every tab operation hides the side screens it does not show, so none stays over another tab.
void ekranyScript::ukryjInne(const Element* oprocz) {
    // With nullptr no panel matches and all three are hidden, which is what the basic and tier
    // screens need; a side screen passes its own panel to keep it.
    for (Element* pan : {upgrPan, compPan, marketPan})
        if (pan != oprocz) pan->setVisible(false);
}

void ekranyScript::zamknijKolejke() {
    // Asks the queue to close only while it is not minimised, so changing tabs repeatedly does not
    // close it again.
    if (!PQS->minim) PQS->zamknijProd();
}

// Shows the basic-production screen. It is the one screen that opens the production queue; the
// tier, side and start screens close it.
void ekranyScript::podstPanShow() {
    wskazanie->setText("");
    // The flag must be cleared before odswiezZnaki, which reads it. The mark on the tab still
    // stays if a challenge reward is waiting.
    zamowienieNowe_ = false;
    odswiezZnaki();
    zaznacz(*raw, true);
    for (Element* tab : {upg, comp, market}) zaznacz(*tab, false);
    for (Element* tab : Tier) zaznacz(*tab, false);
    // Called while the tier panel has not yet been hidden, so the position belongs to the list as
    // the player leaves it.
    PROD->rememberPosition();
    podstawowePan->setVisible(true);
    tier1Pan->setVisible(false);
    ukryjInne(nullptr);
    PQS->OtwProd();
}

// The upgrade, companies and market tabs: the tier screen stays as it was beneath them.
void ekranyScript::boczna(Element& wybrana, Element& panel) {
    wskazanie->setText("");
    // Tabs are compared by address, so exactly the one passed in is selected and the other three
    // are cleared in the same pass.
    for (Element* tab : {raw, upg, comp, market}) zaznacz(*tab, tab == &wybrana);
    for (Element* tab : Tier) {
        // Set directly instead of through zaznacz, which would also reset the mark and put the
        // shadow back.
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
    // Tiers run from 1 to sizes::tiers. The number can also come from outside through the
    // registry, so any other value is ignored before it can index Tier or change a panel.
    if (ktory < 1 || ktory > sizes::tiers) return;
    wskazanie->setText("");
    // Opening a tier screen counts as having seen the newly revealed products, so their mark goes.
    tierNowe->setVisible(false);
    PROD->rememberPosition();
    podstawowePan->setVisible(false);
    ukryjInne(nullptr);
    // The tier is set before the panel shows, so the list is filled once, for the new tier.
    PROD->showTier(ktory);
    tier1Pan->setVisible(true);
    PROD->odswiez();
    // The second list is refilled only if it is on show.
    if (PTS->pokazany()) PTS->wype();
    for (Element* tab : {raw, upg, comp, market}) zaznacz(*tab, false);
    for (Element* tab : Tier) zaznacz(*tab, false);
    // All tabs were cleared just above, so one alone ends up selected; tier 3, for example,
    // selects Tier[2].
    zaznacz(*Tier[static_cast<std::size_t>(ktory - 1)], true);
    zamknijKolejke();
}

// Leaves the other panels and the tab marks as they are; only the queue is closed.
void ekranyScript::startPanShow() {
    startPan->setVisible(true);
    zamknijKolejke();
}

void ekranyScript::quartellySalesShow() {
    quartellySalesPan->show();
}

void ekranyScript::sortButtAlph() {
    // The argument picks the order: 1 for the alphabet and 0 for profit, as in the function below.
    // Each of the two also clears the other's highlight, so one is lit at a time.
    PROD->sortBy(1);
    zaznacz(*alfabetI, true);
    zaznacz(*profitI, false);
}

void ekranyScript::sortButtProfit() {
    PROD->sortBy(0);
    zaznacz(*alfabetI, false);
    zaznacz(*profitI, true);
}

// Announces a newly revealed product with a banner and, if the tier screen is hidden, a mark that
// lasts longer than the banner.
void ekranyScript::noweProd() {
    // A restart while the banner is up keeps it for the full time from this call.
    komunikat_.pokaz({komunikatNowe, {}});
    // Marked until the tier screen is next shown; revealed while it shows, it is seen at once.
    if (!tier1Pan->visible()) tierNowe->setVisible(true);
}

// Gives an empty name while DATA is not set, so a signal can still be shown without it.
std::string ekranyScript::nazwa(int k) const { return DATA ? DATA->nazwa(k) : std::string(); }

// Both texts are rewritten on each call, because the element is shared: a payment after a delivery
// has to blank the product name. The contents are set before pokaz starts the display.
void ekranyScript::pokazSygnal(Mark rodzaj, const std::string& nazwaTowaru, const std::string& kwota) {
    sygnalNazwaT_->setText(nazwaTowaru);
    sygnalKwotaT_->setText(kwota);
    sygnal->setMark(rodzaj);
    sygnal_.pokaz({});
}

// The signal appears on every screen, but the lasting mark is set only if the basic screen is
// hidden. podstPanShow clears it.
void ekranyScript::zamowienieGotowe(int prod) {
    pokazSygnal(Mark::Made, nazwa(prod), "");
    if (!podstawowePan->visible()) {
        zamowienieNowe_ = true;
        odswiezZnaki();
    }
}

// Two decimals in the chosen culture: 12.5 shows as "12.50" in the invariant one.
void ekranyScript::fakturaOplacona(float kwota) { pokazSygnal(Mark::Paid, "", p_.culture.format(kwota, "0.00")); }

void ekranyScript::dostawaKopalni(int towar) { pokazSygnal(Mark::Delivered, nazwa(towar), ""); }

// The mark has two independent reasons, a reward to collect and an unseen finished order. It is
// worked out afresh from both, so ending one does not hide the mark while the other still holds.
void ekranyScript::odswiezZnaki() {
    const bool nagroda = CHALL && CHALL->collectB->visible();
    rawNowe->setVisible(nagroda || zamowienieNowe_);
}

// Finds where the current challenge can be advanced without changing anything, so listen and the
// registry can call it freely. Cases are tried in order: nothing to do, a reward to collect, a
// market good, a product.
ekranyScript::Cel ekranyScript::celWyzwania() const {
    Cel cel;
    // Must come before aktualnyChall is used as an index below. The untouched target returned here
    // makes prowadz do nothing.
    if (!CHALL || CHALL->wszystkieZrobione()) return cel;
    // A visible collect button means that the reward is waiting, and this goes before whatever the
    // challenge itself asked for.
    if (CHALL->collectB->visible()) {
        cel.ekran = Cel::Ekran::podstawowy;
        cel.kontrolka = "challangeScript.collectB";
        return cel;
    }
    // typCh and prodNumCh are parallel tables: the same index gives what has to be done and to
    // which good or product.
    const auto c = static_cast<std::size_t>(CHALL->aktualnyChall);
    const char typ = challangeScript::typCh[c];
    const int prod = challangeScript::prodNumCh[c];
    // Numbers below sizes::marketGoods are market goods; the others are treated as products on the
    // tier screens.
    if (prod < sizes::marketGoods) {
        // A market good: bought, processed and sold on the market; made by its plants, which
        // are bought first on the upgrade screen.
        const bool zaklad = DATA && std::any_of(DATA->pieceStatus.begin(), DATA->pieceStatus.end(),
                                                [](const std::string& s) { return s != plant::none; });
        // Only processing and building need a plant. A challenge to buy or sell goes straight to
        // the market, even if every plant slot is still plant::none.
        const bool robi = typ == event::processed || typ == event::built;
        if (robi && !zaklad) {
            cel.ekran = Cel::Ekran::ulepszenia;
            cel.kontrolka = "upgradePanelScript.upgrButt[7]";
            return cel;
        }
        // The challenge type picks the button: bought leads to buyB, sold to sellB, and anything
        // else, building included, to processB.
        cel.ekran = Cel::Ekran::rynek;
        cel.towar = prod;
        cel.kontrolka = std::string("surowceMarketScript.") + (typ == event::bought ? "buyB"
                                                               : typ == event::sold ? "sellB"
                                                                                    : "processB");
        return cel;
    }
    // A product: unlocked, built and sold on its row of the tier screen, whose expanded form
    // carries the build and sale buttons.
    cel.ekran = Cel::Ekran::tier;
    // prodTier is read only for a number found in the catalogue. The clamp and the fallback to 1
    // keep the result within what tierPanShow accepts.
    cel.tier =
        DATA && DATA->wKatalogu(prod) ? std::clamp(DATA->prodTier[static_cast<std::size_t>(prod)], 1, sizes::tiers) : 1;
    // For product N the name is the row "ProductionTiersScriptDwa.lista.N" while it is locked.
    // Once unlocked it becomes "ProductionTiersScriptDwa.lista.NExp.sellB" for a sale, or the same
    // with buildB for other types.
    const std::string wiersz = "ProductionTiersScriptDwa.lista." + std::to_string(prod);
    const bool otwarty = DATA && DATA->wKatalogu(prod) && DATA->prodUnlocked[static_cast<std::size_t>(prod)];
    cel.kontrolka = !otwarty ? wiersz : typ == event::sold ? wiersz + "Exp.sellB" : wiersz + "Exp.buildB";
    // Set only for an unlocked product, since a locked one is pointed at by its plain row; prowadz
    // expands a row only when this is 0 or more.
    if (otwarty) cel.rozwin = prod;
    return cel;
}

// Takes the player to the control that celWyzwania names, using the same show operations as the
// tabs, so panels, marks and the queue end up as after a click.
void ekranyScript::prowadz() {
    const Cel cel = celWyzwania();
    switch (cel.ekran) {
        case Cel::Ekran::zaden: return;
        case Cel::Ekran::podstawowy: podstPanShow(); break;
        case Cel::Ekran::ulepszenia: upgrPanShow(); break;
        case Cel::Ekran::rynek:
            marketPanShow();
            // The good is selected after the market screen is open, so the buy, sell and process
            // buttons refer to the one in the challenge.
            if (SUR) SUR->clickWProd(cel.towar);
            break;
        case Cel::Ekran::tier: {
            // Has to run first, because it fills the list for this tier; only then does the search
            // below tell whether the expanded row is already there.
            tierPanShow(cel.tier);
            // The build and sale buttons are on the product's expanded row.
            if (cel.rozwin >= 0 && !p_.ui.find(cel.kontrolka)) PROD->expandKlik(cel.rozwin);
            break;
        }
    }
    // Comes last because each of the show operations above blanks this text.
    wskazanie->setText(cel.kontrolka);
}

// Connects the clicks by element name, so it must run after the constructor has added the elements
// to the same model.
void ekranyScript::bind(UiModel& ui) {
    ui.at("ekranyScript.quartellySalesB").onClick = [this] { quartellySalesShow(); };
    // t is captured by value, so each handler keeps its own tier number; the tab with index 0
    // opens tier 1.
    for (int t = 1; t <= sizes::tiers; ++t)
        ui.at("ekranyScript.Tier[" + std::to_string(t - 1) + "]").onClick = [this, t] { tierPanShow(t); };
    ui.at("ekranyScript.raw").onClick = [this] { podstPanShow(); };
    ui.at("ekranyScript.upg").onClick = [this] { upgrPanShow(); };
    ui.at("ekranyScript.comp").onClick = [this] { compPanShow(); };
    ui.at("ekranyScript.market").onClick = [this] { marketPanShow(); };
    ui.at("ekranyScript.alfabetI").onClick = [this] { sortButtAlph(); };
    ui.at("ekranyScript.profitI").onClick = [this] { sortButtProfit(); };
    ui.at("ekranyScript.wyzwanieB").onClick = [this] { prowadz(); };
}

// The handlers keep a pointer to this object, so it has to stay alive at the same address for as
// long as events can be published.
void ekranyScript::listen(Events& e) {
    e.subscribe<events::ProductRevealed>([this](const events::ProductRevealed&) { noweProd(); });
    // The tabs' marks and the challenge line's pointer follow the challenge: a pointer at a
    // control the challenge no longer needs leads nowhere and goes.
    e.subscribe<events::ChallengeChanged>([this](const events::ChallengeChanged&) {
        // Recomputed here because the mark depends on whether the reward button is visible, which
        // can change with the challenge.
        odswiezZnaki();
        // The pointer stays if it still names the right control and is otherwise cleared. No new
        // one is set; that takes another call of prowadz.
        if (wskazanie->text() != celWyzwania().kontrolka) wskazanie->setText("");
    });
    // Finished work: signalled, and an order marked on its tab.
    e.subscribe<events::QueueOrderDone>([this](const events::QueueOrderDone& d) { zamowienieGotowe(d.entry); });
    e.subscribe<events::MineDelivered>([this](const events::MineDelivered& d) { dostawaKopalni(d.good); });
    e.subscribe<events::CashMoved>([this](const events::CashMoved& m) {
        // Only money coming in from raw material or product sales is signalled; spending, and
        // income of any other category, passes without a banner.
        if (m.amount > 0 && (m.category == cash::rawSale || m.category == cash::productSale)) fakturaOplacona(m.amount);
    });
    // A plant's unit is ready stock the tier screens' build buttons follow.
    e.subscribe<events::UnitProcessed>([this](const events::UnitProcessed&) {
        // Both tier lists show build buttons, so both are updated.
        PROD->fastUpdateTier();
        PTS->fastUpdateTier();
    });
}

// Publishes the operations under their method names, so a script can do what a click does.
// tierPanShow gets its number from the caller, which is why it checks the range itself.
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
    r.operation(c, "prowadz", this, &ekranyScript::prowadz);
    // Worked out at each read, so it follows the challenge even when the player has not asked to
    // be guided.
    r.field(c, "celWyzwania", [this] { return Value(celWyzwania().kontrolka); });
    r.field(c, "yel", [] { return Value(yel); });
    r.field(c, "szar", [] { return Value(szar); });
}

}  // namespace fab
