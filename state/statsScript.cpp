/*
 * Runs the game clock and keeps the running counts of units built and raw materials bought,
 * together with the pause state. Each clock tick and each counted unit changes a member and saves
 * at once; the tick that ends an energy period also issues the energy bill. Loading, saving and
 * exposing share one field table, so a stored value is described in one place. DATA, ENER, ZARZ
 * and EKR are used without a check, so they must be linked before the clock ticks.
 */
#include "state/statsScript.h"

#include <cmath>
#include <string>

#include "facilities/EnergyScript.h"
#include "money/zarzadFakturamiScript.h"
#include "nrbf/RecordChecks.h"
#include "nrbf/RecordCodec.h"
#include "nrbf/SavedFields.h"
#include "nrbf/Codes.h"
#include "state/GameEvents.h"
#include "state/daneScript.h"
#include "state/ScreenPanels.h"

namespace fab {

namespace {

template <class T>
bool wZakresie(const std::vector<T>& v, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size();
}

}  // namespace

statsScript::statsScript(Platform& p) : p_(p), plik_(p.storage, p.log) {
    ileProdBuild.assign(sizes::catalogue, 0);
    ileRawKupioneSz.assign(sizes::rawMaterials, 0);
    odpauzujB = &p.ui.add("statsScript.odpauzuj", ElementKind::Button);
    odpauzujB->setVisible(false);
    if (auto r = rozdzielczosc(p.screen.height(), p.screen.aspect())) p.screen.request(*r);
    // The routines that skip while paused ask this clock.
    p.scheduler.setPauseState([this] { return pause; });
}

// Both callbacks capture this, so they are withdrawn before the object goes; zegar_ is still empty
// if start() never ran.
statsScript::~statsScript() {
    p_.scheduler.setPauseState({});
    if (zegar_) p_.scheduler.release(zegar_);
}

// A height of 1900 or less, or an aspect above 1, asks for no change. The tests run from wide to
// narrow, so the last that holds wins: 0.7 passes the first two and gives 720 x 960.
std::optional<Resolution> statsScript::rozdzielczosc(int wysokosc, float aspekt) {
    if (wysokosc <= 1900) return std::nullopt;
    // Each test that holds replaces the request of the one before it.
    std::optional<Resolution> r;
    // Widened for the two limits written as doubles: 0.6f is slightly more than 0.6, so that
    // aspect stops at 720 x 1152.
    const double a = aspekt;
    if (aspekt <= 1.0f) r = Resolution{1000, 1000, 59};
    if (aspekt <= 0.75f) r = Resolution{720, 960, 59};
    if (a <= 0.6666) r = Resolution{720, 1080, 59};
    if (aspekt <= 0.625f) r = Resolution{720, 1152, 59};
    if (a <= 0.6) r = Resolution{720, 1280, 59};
    if (aspekt <= 0.5625f) r = Resolution{720, 1280, 59};
    return r;
}

// With a period of 100, second 200 leaves 0 and ends one, while 250 leaves 50. A period of 0 gives
// NaN, which never equals 0.
bool statsScript::koniecOkresuEnergii(int t, float okres) {
    return std::fmod(static_cast<float>(t), okres) == 0.0f;
}

void statsScript::zegarKrok() {
    // The clock's last countable second: nothing after it is timed.
    if (gameTime >= nrbf::kMaxCount) return;
    gameTime += 1;
    save();
    if (koniecOkresuEnergii(gameTime, DATA->okresEnergii)) {
        fakturaEnergii();
        // Runs after the bill is issued and the meter has closed its period, so the handler sees
        // the new period.
        if (naKoniecOkresuEnergii) naKoniecOkresuEnergii(gameTime);
    }
    if (EKR->gameTime) EKR->gameTime->say({"czas gry: %1", {{std::to_string(gameTime)}}});
}

void statsScript::fakturaEnergii() {
    faktura f;
    f.czas = static_cast<int>(DATA->terminPlatnosciEnergia);
    f.listaSprzedanychT = std::nullopt;
    // The amount is negated: a bill of 40 is issued as -40.
    f.typ = invoice::energy;
    // The bill is read before the meter closes its period.
    f.kwota = -ENER->bill;
    f.nr = ZARZ->fakNast();
    ZARZ->wystaw(std::move(f));
    ENER->koniecOkresu();
    // The meter's new period is saved in the step that made it, as the bill is.
    ENER->save();
}

void statsScript::pauzuj() {
    p_.lifecycle->pauseAll();
    pause = true;
    odpauzujB->setVisible(true);
    // Nothing changes while paused: the save files are brought up to date once this step is saved.
    p_.storage.settle();
}

void statsScript::odpauzuj() {
    p_.lifecycle->resumeAll();
    pause = false;
    odpauzujB->setVisible(false);
}

void statsScript::prodAdd(int ktory) {
    // The counters are reachable from scripts too; an index outside them changes nothing.
    if (!wZakresie(ileProdBuild, ktory)) return;
    auto& licznik = ileProdBuild[static_cast<std::size_t>(ktory)];
    // The new count is stored before the event goes out, so subscribers find the array and the
    // event in agreement.
    const int ile = licznik = nrbf::countUp(licznik);
    p_.events.publish(events::BuiltCounted{ktory, ile});
    save();
}

void statsScript::rawAdd(int ktory) {
    if (!wZakresie(ileRawKupioneSz, ktory)) return;
    auto& licznik = ileRawKupioneSz[static_cast<std::size_t>(ktory)];
    const int ile = licznik = nrbf::countUp(licznik);
    // The total over all materials rises along with the material's own count, and one event
    // carries both.
    ileRawKupione = nrbf::countUp(ileRawKupione);
    p_.events.publish(events::PurchaseCounted{ileRawKupione, ile, ktory});
    save();
}

// Takes the catalogue size from DATA and overwrites the stored counts at once.
void statsScript::zeruj() {
    gameTime = 0;
    ileProdBuild = std::vector<int>(static_cast<std::size_t>(DATA->ileProdWGrze), 0);
    ileRawKupione = 0;
    ileRawKupioneSz = std::vector<int>(sizes::rawMaterials, 0);
    save();
}

namespace {
const nrbf::SavedFields<statsScript, statsData>& zapisywane() {
    using S = statsScript;
    using R = statsData;
    // Built once, on first use. s_ileTierBuild has no live member behind it and is written as an
    // empty array.
    static const auto pola = nrbf::SavedFields<S, R>()
                                 .field("gameTime", &S::gameTime, &R::s_gameTime)
                                 .array("ileProdBuild", &S::ileProdBuild, &R::s_ileProdBuild, sizes::catalogue, 0)
                                 .constant(&R::s_ileTierBuild, OptVector<std::int32_t>())
                                 .field("ileRawKupione", &S::ileRawKupione, &R::s_ileRawKupione)
                                 .array("ileRawKupioneSz", &S::ileRawKupioneSz, &R::s_ileRawKupioneSz, sizes::rawMaterials, 0);
    return pola;
}
}  // namespace

void statsScript::load() {
    statsData r;
    // Any result but Loaded starts from zeros, which zeruj() also writes to storage.
    if (plik_.load(r) != nrbf::LoadStatus::Loaded) {
        zeruj();
        return;
    }
    zapisywane().load(*this, r);
}

void statsScript::save() {
    zapisywane().save(*this, dane);
    plik_.save(dane);
}

void statsScript::start() {
    zegar_ = p_.scheduler.every(1.0, [this] { zegarKrok(); }, WhilePaused::Skips);
}

void statsScript::listen(Events& e) {
    e.subscribe<events::ProductBuilt>([this](const events::ProductBuilt& b) { prodAdd(b.entry); });
}

void statsScript::expose(Registry& r) {
    const std::string c = "statsScript";
    r.operation(c, "pauzuj", this, &statsScript::pauzuj);
    r.operation(c, "odpauzuj", this, &statsScript::odpauzuj);
    r.operation(c, "prodAdd", this, &statsScript::prodAdd);
    r.operation(c, "rawAdd", this, &statsScript::rawAdd);
    r.operation(c, "zeruj", this, &statsScript::zeruj);
    r.operation(c, "load", this, &statsScript::load);
    r.operation(c, "save", this, &statsScript::save);
    r.field(c, "pause", [this] { return Value(pause); });
    zapisywane().expose(r, c, *this);
    // Shows the record as save() last filled it; load() reads into a local one and leaves this
    // untouched.
    r.field(c, "dane", [this] { return nrbf::membersValue(dane); });
}


void statsScript::bind(UiModel& ui) {
    ui.at("statsScript.odpauzuj").onClick = [this] { odpauzuj(); };
}

}  // namespace fab
