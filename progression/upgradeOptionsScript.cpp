/*
 * Fills and runs the panel on which the player sets the four automatic tasks, and keeps those
 * settings in a file. kery selects the set on show: showFor() stores it, pokazPanel() re-reads the
 * file and fills the matching list, and the click handlers use it to decide which option they
 * change. Clicks act on the live options and on the automation at once; okButtClick() writes them
 * to the file, while zamknijBezZapisu() reads the file again to undo them. Both ways of closing
 * end in zamknij(), which lets the tasks pick up the resulting options. The element that holds the
 * panel belongs to upgradePanelScript, so UPG and AUTO have to be wired before the panel is used.
 */
#include "progression/upgradeOptionsScript.h"

#include <string>

#include "facilities/automatyzacjaScript.h"
#include "nrbf/RecordCodec.h"
#include "nrbf/SavedFields.h"
#include "platform/Saturating.h"
#include "progression/upgradePanelScript.h"
#include "state/GameEvents.h"
#include "state/daneScript.h"

namespace fab {

namespace {

// Shared by the element names and by the entries in expose(), so both carry the same prefix.
const std::string kNazwa = "upgradeOptionsScript";

// Names one element of a numbered group: field "listaBuild" with index 1 gives
// upgradeOptionsScript.listaBuild[1].
std::string indexed(const char* field, std::size_t i) {
    return kNazwa + "." + field + "[" + std::to_string(i) + "]";
}

// An option as a member of the panel, for its table.
template <class M>
M upgradeOptionsScript::*own(M AutomationOptions::*m) {
    // A pointer to a base class member converts implicitly to a pointer to a member of the derived
    // class, so the return does all the work. The table below is typed on upgradeOptionsScript,
    // while the options are declared in AutomationOptions.
    return m;
}

// A stored array shorter than the game needs is completed with false; a longer one is kept, so
// the file is written back as it was read.
const nrbf::SavedFields<upgradeOptionsScript, daneUpgOpt>& zapisywane() {
    using O = upgradeOptionsScript;
    using R = daneUpgOpt;
    using A = AutomationOptions;
    // Built once, on the first call, then shared by load(), save() and expose(), so an option
    // added here reaches the file and the registry together. The record's slots for upgrade levels
    // and points get constants, because upgradePanelScript keeps those values in a record of its
    // own.
    static const auto pola = nrbf::SavedFields<O, R>()
                                 .constant(&R::s_currUpgrLev, OptVector<std::int32_t>())
                                 .constant(&R::s_upgrPoints, 0)
                                 .field("RawBuyActive", own(&A::RawBuyActive), &R::s_RawBuyActive)
                                 .array("RawBuyProdActive", own(&A::RawBuyProdActive), &R::s_RawBuyProdActive, O::ileRawBuy, false)
                                 .field("RawOdIlu", own(&A::RawOdIlu), &R::s_RawOdIlu)
                                 .field("RawProcessActive", own(&A::RawProcessActive), &R::s_RawProcessActive)
                                 .array("RawProcessProdActive", own(&A::RawProcessProdActive), &R::s_RawProcessProdActive,
                                        O::ileRawProcess, false)
                                 .field("RawProcessOdIlu", own(&A::RawProcessOdIlu), &R::s_RawProcessOdIlu)
                                 .array("BuildActive", own(&A::BuildActive), &R::s_BuildActive, O::ileBuildTiers, false)
                                 .array("BuildProdActive", own(&A::BuildProdActive), &R::s_BuildProdActive, O::ileBuildProd, false);
    return pola;
}

// An index that is negative or past the end reads as false. The build toggles go through here
// because their entries are scattered catalogue numbers, up to 86, and not a plain count up to the
// size of the vector.
bool flaga(const std::vector<bool>& v, int i) { return i >= 0 && static_cast<std::size_t>(i) < v.size() && v[static_cast<std::size_t>(i)]; }

}  // namespace

// The position of a toggle in its vector is its number in bind(), in start() and in the functions
// that fill the lists, so the order of the push_back calls must stay ascending. Every list starts
// hidden until a set is chosen.
upgradeOptionsScript::upgradeOptionsScript(Platform& p) : p_(p), plik_(p.storage, p.log) {
    UiModel& ui = p.ui;
    rawBuyActiveToggle = &ui.add(kNazwa + ".rawBuyActiveToggle", ElementKind::Toggle);
    odIluT = &ui.add(kNazwa + ".odIluT", ElementKind::Text);
    ButtonMinus = &ui.add(kNazwa + ".ButtonMinus", ElementKind::Button);
    ButtonPlus = &ui.add(kNazwa + ".ButtonPlus", ElementKind::Button);
    listaRawBuy = &ui.add(kNazwa + ".listaRawBuy", ElementKind::Panel);
    listaRawProcess = &ui.add(kNazwa + ".listaRawProcess", ElementKind::Panel);
    for (std::size_t t = 0; t < listaBuild.size(); ++t) listaBuild[t] = &ui.add(indexed("listaBuild", t), ElementKind::Panel);
    for (std::size_t i = 0; i < ileRawBuy; ++i)
        listaOptRawToggle.push_back(&ui.add(indexed("listaOptRawToggle", i), ElementKind::Toggle));
    for (std::size_t i = 0; i < ileRawProcess; ++i)
        listaOptRawProcessToggle.push_back(&ui.add(indexed("listaOptRawProcessToggle", i), ElementKind::Toggle));
    for (std::size_t i = 0; i < ileBuildToggles; ++i)
        listaBuildToggle.push_back(&ui.add(indexed("listaBuildToggle", i), ElementKind::Toggle));
    okButt = &ui.add(kNazwa + ".okButt", ElementKind::Button);
    zamknijB = &ui.add(kNazwa + ".zamknijB", ElementKind::Button);
    ukryjListy();
}

Element* upgradeOptionsScript::panel() const { return UPG->upgOptions; }

// A null panel counts as hidden, so this can be asked before upgradePanelScript has created the
// element.
bool upgradeOptionsScript::panelWidoczny() const {
    const Element* p = panel();
    return p && p->visible();
}

// ---- the panel -----------------------------------------------------------------------------

void upgradeOptionsScript::ukryjListy() {
    for (Element* lista : {listaRawBuy, listaRawProcess, listaBuild[0], listaBuild[1]}) lista->setVisible(false);
    // The toggles are shown with their list, so a hidden list's toggles cannot be flipped.
    for (auto* grupa : {&listaOptRawToggle, &listaOptRawProcessToggle, &listaBuildToggle})
        for (Element* t : *grupa) t->setVisible(false);
    // The threshold and its two buttons go as well; the sets that have a threshold turn them on
    // again.
    pokazProg(false);
}

// Shows the list and the ile toggles from number od onwards, stopping at the end of the vector if
// the range is longer. It only shows: the toggles of another set stay visible unless ukryjListy()
// has run before.
void upgradeOptionsScript::pokazListe(Element* lista, const std::vector<Element*>& przelaczniki, std::size_t od,
                                      std::size_t ile) {
    lista->setVisible(true);
    for (std::size_t i = od; i < od + ile && i < przelaczniki.size(); ++i) przelaczniki[i]->setVisible(true);
}

void upgradeOptionsScript::pokazProg(bool widoczny) {
    // Only buying and processing have a threshold; the building sets show none.
    odIluT->setVisible(widoczny);
    ButtonPlus->setVisible(widoczny);
    ButtonMinus->setVisible(widoczny);
}

void upgradeOptionsScript::pokazPanel() {
    load();
    // The functions below show their own list but hide nothing, so the previous set has to be
    // cleared first. With a kery outside 0-3 the lists therefore stay hidden.
    ukryjListy();
    switch (kery) {
        case 0: opcjeRawPrep(); break;
        case 1: opcjeRawProcessPrep(); break;
        case 2: opcjeBuildPrep(1); break;
        case 3: opcjeBuildPrep(2); break;
        default: break;
    }
}

void upgradeOptionsScript::showFor(int kind) {
    // Must be set before pokazPanel(), whose switch reads it; the later clicks go by it too.
    kery = kind;
    pokazPanel();
}

void upgradeOptionsScript::opcjeRawPrep() {
    // One switch element serves all four sets, so each set loads its own flag into it when it is
    // shown. activateToggleClick() makes the reverse trip, again by kery.
    rawBuyActiveToggle->setOn(RawBuyActive);
    pokazListe(listaRawBuy, listaOptRawToggle, 0, ileRawBuy);
    // Every toggle shows its own good's flag.
    for (std::size_t i = 0; i < ileRawBuy; ++i) listaOptRawToggle[i]->setOn(RawBuyProdActive[i]);
    pokazProg(true);
    odIluT->setText(std::to_string(RawOdIlu));
}

void upgradeOptionsScript::opcjeRawProcessPrep() {
    rawBuyActiveToggle->setOn(RawProcessActive);
    // Goods 11-15 have no market stock to process: their toggles keep their flags but are not shown.
    pokazListe(listaRawProcess, listaOptRawProcessToggle, 0, sizes::marketGoods);
    for (std::size_t i = 0; i < ileRawProcess; ++i) listaOptRawProcessToggle[i]->setOn(RawProcessProdActive[i]);
    pokazProg(true);
    odIluT->setText(std::to_string(RawProcessOdIlu));
}

// A tier outside 1 to ileBuildTiers is ignored, which also keeps the index tier - 1 valid.
void upgradeOptionsScript::opcjeBuildPrep(int tier) {
    if (tier < 1 || tier > ileBuildTiers) return;
    rawBuyActiveToggle->setOn(BuildActive[static_cast<std::size_t>(tier - 1)]);
    // The panel has lists for two tiers only; for a higher tier just the switch is filled in.
    if (tier > 2) return;
    // Tier 1 takes toggles 0-19, tier 2 starts at 20 and takes the other 38 - 20 = 18. A toggle's
    // number is not its product: toggle 20 stands for catalogue entry 26, so its state comes from
    // BuildProdActive[26].
    const std::size_t od = tier == 1 ? 0 : ileTier1Toggles;
    const std::size_t ile = tier == 1 ? ileTier1Toggles : ileBuildToggles - ileTier1Toggles;
    pokazListe(listaBuild[static_cast<std::size_t>(tier - 1)], listaBuildToggle, od, ile);
    for (std::size_t t = od; t < od + ile; ++t)
        listaBuildToggle[t]->setOn(flaga(BuildProdActive, buildToggleEntry[t]));
}

// Moves the threshold of the set on show by i, which may be negative, and saturates instead of
// wrapping at the limits of the type. The building sets have no threshold, so nothing happens for
// them. The tasks are not told here; zamknij() does that once the panel closes.
void upgradeOptionsScript::plusMinusOpt(int i) {
    if (kery == 0) {
        RawOdIlu = saturatingAdd(RawOdIlu, i);
        odIluT->setText(std::to_string(RawOdIlu));
    } else if (kery == 1) {
        RawProcessOdIlu = saturatingAdd(RawProcessOdIlu, i);
        odIluT->setText(std::to_string(RawProcessOdIlu));
    }
}

// Task numbers are the same as the values of kery, so the callers pass kery straight on.
void upgradeOptionsScript::przelaczZadanie(int zadanie, bool wlacz) {
    if (wlacz)
        AUTO->go(zadanie);
    else
        AUTO->stop(zadanie);
}

void upgradeOptionsScript::activateToggleClick() {
    const bool wl = rawBuyActiveToggle->isOn();
    switch (kery) {
        case 0: RawBuyActive = wl; break;
        case 1: RawProcessActive = wl; break;
        case 2: BuildActive[0] = wl; break;
        case 3: BuildActive[1] = wl; break;
        // Leaves before the call below, because kery is also used as the task number.
        default: return;
    }
    // Each set's switch starts or stops its own task at once.
    przelaczZadanie(kery, wl);
}

// The meaning of ktory depends on the set: for buying and processing it is the toggle's number,
// which is also the good's number, and for building it is the catalogue entry. Negative numbers
// and numbers past the end change nothing and start nothing.
void upgradeOptionsScript::activateToggleProdClick(int ktory) {
    if (ktory < 0) return;
    const auto k = static_cast<std::size_t>(ktory);
    if (kery == 0 && k < listaOptRawToggle.size()) {
        // Reads the toggle itself, so the toggle must already be in its new state when its handler
        // runs.
        RawBuyProdActive[k] = listaOptRawToggle[k]->isOn();
    } else if (kery == 1 && k < listaOptRawProcessToggle.size()) {
        RawProcessProdActive[k] = listaOptRawProcessToggle[k]->isOn();
    } else if ((kery == 2 || kery == 3) && k < BuildProdActive.size()) {
        // The entry does not say which toggle was clicked, so the flag is flipped instead of
        // copied. This stays in step with the screen because opcjeBuildPrep() set the toggle from
        // the same flag.
        BuildProdActive[k] = !BuildProdActive[k];
    } else {
        return;
    }
    // A task waiting for something to be permitted starts at once.
    AUTO->go(kery);
}

void upgradeOptionsScript::okButtClick() {
    // Saving comes first, so the file already holds the options that the tasks start to follow in
    // zamknij().
    save();
    zamknij();
}

void upgradeOptionsScript::zamknijBezZapisu() {
    // Must come before zamknij(): the tasks are prompted there and have to find the saved options,
    // not the dropped ones. A task that a click had stopped can start again in this way.
    load();
    zamknij();
}

void upgradeOptionsScript::zamknij() {
    // Shared ending of OK and of closing without saving. It neither loads nor saves, so the caller
    // must have settled the options beforehand.
    if (Element* p = panel()) p->setVisible(false);
    // The tasks follow the options the panel leaves behind: a moved threshold is checked at
    // once (a switch or toggle flipped on the panel has already started or stopped its task).
    for (int z = 0; z < 4; ++z) AUTO->go(z);
    // No stock changes here; the event makes its subscribers look again under the options now in
    // force.
    p_.events.publish(events::MarketStockChanged{});
}

// ---- the file ------------------------------------------------------------------------------

void upgradeOptionsScript::load() {
    // A local record is read, so dane keeps what was last written until the next save().
    daneUpgOpt r;
    if (plik_.load(r) != nrbf::LoadStatus::Loaded) {
        // zeruj() also saves, so after a failed read the defaults are in the file as well as in
        // memory.
        zeruj();
        return;
    }
    zapisywane().load(*this, r);
}

void upgradeOptionsScript::save() {
    // The table copies the options into the record first; the file is written from the record, not
    // from the members.
    zapisywane().save(*this, dane);
    plik_.save(dane);
}

// Besides clearing the flags, assign() gives the vectors their full length. The loops that fill
// the panel index RawBuyProdActive and RawProcessProdActive without a check and rely on that
// length.
void upgradeOptionsScript::zeruj() {
    RawBuyActive = false;
    RawProcessActive = false;
    RawBuyProdActive.assign(ileRawBuy, false);
    RawProcessProdActive.assign(ileRawProcess, false);
    BuildActive.assign(ileBuildTiers, false);
    BuildProdActive.assign(ileBuildProd, false);
    RawOdIlu = progDomyslny;
    RawProcessOdIlu = progDomyslny;
    save();
}

// ---- assembly ------------------------------------------------------------------------------

void upgradeOptionsScript::start() {
    // An entry outside the catalogue gives an empty label instead of an index past the end of
    // prodNazwa.
    auto nazwa = [&](int entry) {
        return DATA->wKatalogu(entry) ? DATA->prodNazwa[static_cast<std::size_t>(entry)] : std::string();
    };
    for (std::size_t i = 0; i < ileRawBuy; ++i) listaOptRawToggle[i]->setText(nazwa(static_cast<int>(i)));
    for (std::size_t i = 0; i < ileRawProcess; ++i) listaOptRawProcessToggle[i]->setText(nazwa(static_cast<int>(i)));
    // Goods are numbered like their toggles, but products go through the table: toggle 10 is
    // labelled with the name of entry 27.
    for (std::size_t t = 0; t < ileBuildToggles; ++t) listaBuildToggle[t]->setText(nazwa(buildToggleEntry[t]));
}

// The model is not needed because the constructor kept the element pointers. The handlers ignore
// the state they are passed and work from the toggles or flags, and each captures its index by
// value, since the loop variable is gone when a click arrives.
void upgradeOptionsScript::bind(UiModel&) {
    rawBuyActiveToggle->onToggle = [this](bool) { activateToggleClick(); };
    for (std::size_t i = 0; i < listaOptRawToggle.size(); ++i)
        listaOptRawToggle[i]->onToggle = [this, i](bool) { activateToggleProdClick(static_cast<int>(i)); };
    for (std::size_t i = 0; i < listaOptRawProcessToggle.size(); ++i)
        listaOptRawProcessToggle[i]->onToggle = [this, i](bool) { activateToggleProdClick(static_cast<int>(i)); };
    // The build toggles pass their catalogue entry.
    for (std::size_t t = 0; t < listaBuildToggle.size(); ++t)
        listaBuildToggle[t]->onToggle = [this, t](bool) { activateToggleProdClick(buildToggleEntry[t]); };
    okButt->onClick = [this] { okButtClick(); };
    zamknijB->onClick = [this] { zamknijBezZapisu(); };
}

void upgradeOptionsScript::expose(Registry& r) {
    const std::string& c = kNazwa;
    r.operation(c, "opcjeRawPrep", this, &upgradeOptionsScript::opcjeRawPrep);
    r.operation(c, "opcjeRawProcessPrep", this, &upgradeOptionsScript::opcjeRawProcessPrep);
    r.operation(c, "opcjeBuildPrep", this, &upgradeOptionsScript::opcjeBuildPrep);
    r.operation(c, "plusMinusOpt", this, &upgradeOptionsScript::plusMinusOpt);
    r.operation(c, "activateToggleClick", this, &upgradeOptionsScript::activateToggleClick);
    r.operation(c, "activateToggleProdClick", this, &upgradeOptionsScript::activateToggleProdClick);
    r.operation(c, "okButtClick", this, &upgradeOptionsScript::okButtClick);
    r.operation(c, "pokazPanel", this, &upgradeOptionsScript::pokazPanel);
    r.operation(c, "zamknijBezZapisu", this, &upgradeOptionsScript::zamknijBezZapisu);
    r.operation(c, "load", this, &upgradeOptionsScript::load);
    r.operation(c, "save", this, &upgradeOptionsScript::save);
    r.operation(c, "zeruj", this, &upgradeOptionsScript::zeruj);
    r.field(c, "kery", [this] { return Value(kery); });
    // Registers the saved options from the same table that load() and save() use.
    zapisywane().expose(r, c, *this);
    r.field(c, "plusminus", [this] { return Value(plusminus); });
    r.field(c, "dane", [this] { return nrbf::membersValue(dane); });
    // Lists the toggles' states in toggle order. The getters below copy this lambda, because they
    // are called after expose() has returned.
    auto stany = [](const std::vector<Element*>& el) {
        std::vector<bool> v;
        for (const Element* e : el) v.push_back(e->isOn());
        return Value::list(v);
    };
    r.field(c, "rawBuyActiveToggle", [this] { return Value(rawBuyActiveToggle->isOn()); });
    r.field(c, "odIluT", [this] { return Value(odIluT->text()); });
    r.field(c, "listaRawBuy", [this] { return Value(listaRawBuy->visible()); });
    r.field(c, "listaRawProcess", [this] { return Value(listaRawProcess->visible()); });
    r.field(c, "listaBuild", [this] {
        return Value::list(std::vector<bool>{listaBuild[0]->visible(), listaBuild[1]->visible()});
    });
    r.field(c, "listaOptRawToggle", [this, stany] { return stany(listaOptRawToggle); });
    r.field(c, "listaOptRawProcessToggle", [this, stany] { return stany(listaOptRawProcessToggle); });
    r.field(c, "listaBuildToggle", [this, stany] { return stany(listaBuildToggle); });
}

}  // namespace fab
