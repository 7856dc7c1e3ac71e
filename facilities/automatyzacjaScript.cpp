/*
 * Runs the automation tasks: 0 buys goods, 1 processes them, 2 and 3 build products of tier 1 and
 * 2. go() asks corWar() for a task's state and either starts a cycle or shows why none runs.
 * automatyzacja() arms the task's routine and the tween that fills its ring; when the time is up,
 * konczZadanie() does one piece of work and arms the next cycle. pause() keeps how far each ring
 * had got and unPause() continues from there.
 */
#include "facilities/automatyzacjaScript.h"
#include "facilities/StanWskaznika.h"

#include <algorithm>

#include "market/surowceMarketScript.h"
#include "production/ProductionTiersScriptDwa.h"
#include "money/cashScript.h"
#include "state/AutomationOptions.h"
#include "state/UpgradeLevels.h"
#include "nrbf/Codes.h"
#include "state/daneScript.h"

namespace fab {

namespace {

// The position is the indicator's index, and a task uses the indicator of its own number.
// Reordering the names would tie element names and registry fields to other tasks.
constexpr std::array<const char*, automatyzacjaScript::ileWskaznikow> kNazwy{"RB",  "RP",  "T1B", "T2B",
                                                                              "T3B", "T4B", "T5B", "T6B"};
constexpr int ileTowarow = sizes::marketGoods;
// The fixed length of the list wybierzBuild() returns; it stops collecting once that many products
// fit.
constexpr int ileMiejscBuild = 100;

// Task numbers also arrive through the registry, so methods check them here before using them as
// an index.
bool zadanie(int k) { return k >= 0 && k < automatyzacjaScript::ileZadan; }

}  // namespace

automatyzacjaScript::automatyzacjaScript(Platform& p) : p_(p) {
    for (std::size_t i = 0; i < ileWskaznikow; ++i) {
        wsk[i] = &p.ui.add(std::string("automatyzacjaScript.wsk") + kNazwy[i], ElementKind::Image);
        wsk[i]->setFill(0);
        wsk[i]->setVisible(false);
        wskOff[i] = &p.ui.add(std::string("automatyzacjaScript.wskOff") + kNazwy[i], ElementKind::Text);
        wskOff[i]->setText("N/A");
        wskOff[i]->setMark(Mark::NotBought);
    }
    p.tweens.setShows(this, {"automatyzacjaScript.wsk"}, kFillStep);
    // One routine per task, armed for each cycle, so a task never has two cycles.
    for (int k = 0; k < ileZadan; ++k) {
        // The period of 1.0 is just a starting value: automatyzacja() sets the cycle's own length
        // before it starts the routine.
        co[static_cast<std::size_t>(k)] = p.scheduler.create(1.0, [this, k] { konczZadanie(k); }, false);
        // A cycle with nothing to do only shows its ring and its IDLE.
        p.scheduler.setOnlyShows(co[static_cast<std::size_t>(k)], {"automatyzacjaScript."}, [this, k] { return !robi(k); });
    }
}

// The tweens and routines call back into this object, so they have to end with it. An id of 0
// stands for no routine.
automatyzacjaScript::~automatyzacjaScript() {
    p_.tweens.stopAll(this);
    for (RoutineId id : co)
        if (id) p_.scheduler.release(id);
}

// The scheduler is the one source for whether a cycle runs; no separate flag has to be kept in
// step. An unknown task number gives false.
bool automatyzacjaScript::dziala(int k) const {
    return zadanie(k) && p_.scheduler.active(co[static_cast<std::size_t>(k)]);
}

// ---- start checks and cycle times ----------------------------------------------------------

float automatyzacjaScript::czasCyklu(int k) const {
    if (!zadanie(k)) return 0;
    const float w = UPG->wartosc(k);
    // Buying and processing: the value is the cycle time in seconds. Building: the value is the
    // number of build steps per second.
    if (k < 2) return w;
    // A value of 4 steps per second gives a cycle of 0.25 s. A value of 0 gives 0, which corWar()
    // and automatyzacja() take as not available.
    return w > 0 ? 1.0f / w : 0.0f;
}

bool automatyzacjaScript::upgrOptAny() const {
    for (int i = 0; i < ileTowarow; ++i)
        if (UOPT->RawBuyProdActive[static_cast<std::size_t>(i)]) return true;
    return false;
}

// The first condition that fails decides the word, so the order of the checks matters. go()
// compares these words literally: it knows "gotowy", "n/a" and "off" and treats the rest as idle.
std::string automatyzacjaScript::corWar0() const {
    if (UPG->currUpgrLev[0] <= 0 || czasCyklu(0) <= 0) return "n/a";
    // The options switch keeps buying off until it is switched on again.
    if (!UOPT->RawBuyActive) return "off";
    if (!upgrOptAny()) return "idle";
    // Cash must be strictly above the threshold: with a threshold of 500, exactly 500 is still "no
    // money".
    if (!(KASA->CashCountN() > static_cast<float>(UOPT->RawOdIlu))) return "no money";
    if (!SUR->czySesja) return "sesja";
    return "gotowy";
}

std::string automatyzacjaScript::corWar(int k) const {
    if (k == 0) return corWar0();
    if (!zadanie(k) || UPG->currUpgrLev[static_cast<std::size_t>(k)] <= 0 || czasCyklu(k) <= 0) return "n/a";
    // Building options are counted from the first building task: task 2 reads entry 0, task 3
    // entry 1.
    const bool wlaczone = k == 1 ? UOPT->RawProcessActive : UOPT->BuildActive[static_cast<std::size_t>(k - 2)];
    return wlaczone ? "gotowy" : "off";
}

// ---- indicators ----------------------------------------------------------------------------

void automatyzacjaScript::pokazStan(int k, const char* tekst) {
    // The status text and the ring share one place, so one is hidden whenever the other is shown.
    // Emptying the ring keeps an old fill from appearing when it returns.
    const auto i = static_cast<std::size_t>(k);
    wskOff[i]->setText(tekst);
    wskOff[i]->setMark(znakStanu(tekst));
    wskOff[i]->setVisible(true);
    wsk[i]->setFill(0);
    wsk[i]->setVisible(false);
}

void automatyzacjaScript::pokazWskaznik(int k) {
    const auto i = static_cast<std::size_t>(k);
    wskOff[i]->setVisible(false);
    wsk[i]->setVisible(true);
}

// Forwards a tween's value to the ring of its task; a number above 3 changes nothing.
void automatyzacjaScript::tween(int k, float ile) {
    switch (k) {
        case 0: kolkoTween0(ile); break;
        case 1: kolkoTween1(ile); break;
        case 2: kolkoTween2(ile); break;
        case 3: kolkoTween3(ile); break;
        default: break;
    }
}

void automatyzacjaScript::kolkoTween0(float ile) { wsk[0]->setFill(ile); }
void automatyzacjaScript::kolkoTween1(float ile) { wsk[1]->setFill(ile); }
void automatyzacjaScript::kolkoTween2(float ile) { wsk[2]->setFill(ile); }
void automatyzacjaScript::kolkoTween3(float ile) { wsk[3]->setFill(ile); }

// ---- tasks ---------------------------------------------------------------------------------

void automatyzacjaScript::go(int i) {
    // Can be called at any time to bring a task in line with its upgrade and options; a cycle
    // under way is left running if the task is still ready.
    if (!zadanie(i)) return;
    const std::string r = corWar(i);
    if (r == "gotowy") {
        // A running cycle goes on; a second one is never started beside it.
        if (!dziala(i)) {
            pokazWskaznik(i);
            wsk[static_cast<std::size_t>(i)]->setFill(0);
            automatyzacja(i, 0);
        }
        // Processing and building cycle on while there is nothing to do, showing so.
        if (i > 0) {
            // Buying is left out because corWar0() has already checked that there is something to
            // buy, money for it and an open session.
            if (maCoRobic(i))
                pokazWskaznik(i);
            else
                pokazStan(i, "IDLE");
        }
    } else if (r == "n/a") {
        p_.scheduler.stop(co[static_cast<std::size_t>(i)]);
        pokazStan(i, "N/A");
    } else if (r == "off") {
        stop(i);
    } else {
        // Just buying gets here, as corWar() gives the other tasks no further words. The cycle is
        // stopped, so buying stands still until it is started anew, as a later go() does.
        idle(i);
    }
}

void automatyzacjaScript::stop(int i) { wstrzymaj(i, "OFF"); }

void automatyzacjaScript::idle(int i) { wstrzymaj(i, "IDLE"); }

// The routine and the tween stop before the status is shown; a tween still running would go on
// filling the ring that pokazStan() empties.
void automatyzacjaScript::wstrzymaj(int i, const char* stan) {
    if (!zadanie(i)) return;
    const auto k = static_cast<std::size_t>(i);
    p_.scheduler.stop(co[k]);
    p_.tweens.stop(tw_[k]);
    pokazStan(i, stan);
}

void automatyzacjaScript::automatyzacja(int corotNum, int /*prod*/) {
    // A cycle already armed is the task's one cycle.
    if (!zadanie(corotNum) || dziala(corotNum)) return;
    const auto k = static_cast<std::size_t>(corotNum);
    const float t = czasCyklu(corotNum);
    // Without its upgrade a task has no cycle time, and a cycle of 0 s would never end.
    if (t <= 0) {
        pokazStan(corotNum, "N/A");
        return;
    }
    const float p0 = std::clamp(coprog[k], 0.0f, 1.0f);
    // What is left of a paused cycle, taken from the ring's fill. With a cycle of 4 s and a fill
    // of 0.25 it runs 3 s more, and the ring goes from 0.25 to 1. From a fill of 0 it is the full
    // cycle.
    const float czasBiegu = p0 > 0 ? t - p0 * t : t;
    wsk[k]->setFill(p0);
    tw_[k] = p_.tweens.start(this, p0, 1.0f, czasBiegu, Ease::OutExpo, [this, corotNum](float v) { tween(corotNum, v); });
    // Set before every start, since an upgrade or a resumed cycle changes the length.
    p_.scheduler.setPeriod(co[k], czasBiegu);
    p_.scheduler.start(co[k]);
}

// Does the work at the end of a cycle, then arms the next even if there was nothing to do. The
// next cycle reads its time afresh, so a new upgrade level counts from there.
void automatyzacjaScript::konczZadanie(int ktoreZadanie) {
    switch (ktoreZadanie) {
        case 0:
            // Checked again because cash, session and options can change during the cycle. It is
            // the condition robi(0) reports to the scheduler, so the two must change together.
            if (SUR->czySesja && KASA->CashCountN() > static_cast<float>(UOPT->RawOdIlu) && upgrOptAny())
                SUR->kupujTow(wybierzRaw());
            break;
        case 1: przetworzJeden(); break;
        case 2: budujJeden(1); break;
        case 3: budujJeden(2); break;
        default: return;
    }
    automatyzacja(ktoreZadanie, 0);
}

int automatyzacjaScript::wybierzRaw() {
    // Without this return the loop below would never end. The 0 is then no real choice, which is
    // why konczZadanie() asks upgrOptAny() first.
    if (!upgrOptAny()) return 0;
    for (;;) {
        // Draws that hit a good not chosen for buying are thrown away. With goods 2 and 5 chosen,
        // it repeats until one of them comes up.
        const int k = p_.random.range(0, ileTowarow);
        if (UOPT->RawBuyProdActive[static_cast<std::size_t>(k)]) return k;
    }
}

int automatyzacjaScript::wybierzPrzerob() {
    std::vector<int> lista;
    for (int i = 0; i < ileTowarow; ++i) {
        // All goods out of stock share a single brak entry. With stock in goods 1 and 3 alone the
        // list is brak, 1, 3, so brak can be drawn although there is stock. Options and cash play
        // no part here, unlike in doPrzetworzenia().
        const int v = DATA->towDrugIle[static_cast<std::size_t>(i)] < 1 ? brak : i;
        if (std::find(lista.begin(), lista.end(), v) == lista.end()) lista.push_back(v);
    }
    if (lista.size() == 1 && lista[0] == brak) return brak;
    return lista[static_cast<std::size_t>(p_.random.range(0, static_cast<int>(lista.size())))];
}

std::vector<int> automatyzacjaScript::doPrzetworzenia() const {
    std::vector<int> lista;
    // Processing spends on energy: like buying, it works only while cash is above its threshold.
    if (!(KASA->CashCountN() > static_cast<float>(UOPT->RawProcessOdIlu))) return lista;
    for (int i = 0; i < ileTowarow; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (UOPT->RawProcessProdActive[k] && DATA->towDrugIle[k] >= 1) lista.push_back(i);
    }
    return lista;
}

// Tells the scheduler, through the constructor's condition, whether the end of this cycle would do
// more than update the indicator. It must match what konczZadanie() does and change nothing
// itself.
bool automatyzacjaScript::robi(int k) const {
    if (k == 0) return SUR->czySesja && KASA->CashCountN() > static_cast<float>(UOPT->RawOdIlu) && upgrOptAny();
    return maCoRobic(k);
}

bool automatyzacjaScript::maCoRobic(int k) const {
    if (k == 1) return !doPrzetworzenia().empty() && SUR->wybierzPiec() != brak;
    // Task k builds tier k - 1. The list is filled from the front, so its first entry tells
    // whether any product fits.
    if (k == 2 || k == 3) return wybierzBuild(k - 1)[0] != brakBuild;
    return true;
}

int automatyzacjaScript::wybierzDoPrzetworzenia() {
    const std::vector<int> lista = doPrzetworzenia();
    // An empty list has nothing to draw from; brak tells przetworzJeden() to show IDLE.
    if (lista.empty()) return brak;
    return lista[static_cast<std::size_t>(p_.random.range(0, static_cast<int>(lista.size())))];
}

void automatyzacjaScript::przetworzJeden() {
    const int k = wybierzDoPrzetworzenia();
    if (k == brak || SUR->wybierzPiec() == brak) {
        // Nothing to do this cycle; the task keeps cycling and takes the next chance.
        pokazStan(1, "IDLE");
        return;
    }
    pokazWskaznik(1);
    SUR->przetworz(k);
}

// Collects the products of a tier whose next build step can be done now. The result has its full
// length whatever is found: if products 17 and 20 fit, it is 17, 20 and then brakBuild to the end.
std::vector<int> automatyzacjaScript::wybierzBuild(int tier) const {
    std::vector<int> lista(ileMiejscBuild, brakBuild);
    std::size_t n = 0;
    for (int e = 0; e < DATA->ileProdWGrze && n < lista.size(); ++e) {
        const auto k = static_cast<std::size_t>(e);
        if (DATA->prodTier[k] != tier || !DATA->prodUnlocked[k]) continue;
        // A product past the end of the options counts as not chosen.
        if (k >= UOPT->BuildProdActive.size() || !UOPT->BuildProdActive[k]) continue;
        // A product with every step done waits for its completion and has no next step.
        const auto krok = DATA->prodBuildStepsCompl[k];
        const auto& skladniki = DATA->prod[k].skladniki;
        // The number of finished steps is also the index of the next component: with 2 of 5 steps
        // done, entry 2 is needed.
        if (krok < 0 || krok >= DATA->prodBuildSteps[k] || static_cast<std::size_t>(krok) >= skladniki.size()) continue;
        const int s = skladniki[static_cast<std::size_t>(krok)];
        // The component must be in the catalogue before its stock is looked up, and at least one
        // finished piece must be there.
        if (!DATA->wKatalogu(s) || DATA->prodGotoweSzt[static_cast<std::size_t>(s)] <= 0) continue;
        lista[n++] = e;
    }
    return lista;
}

void automatyzacjaScript::budujJeden(int tier) {
    // The reverse of the mapping in maCoRobic(): tier 1 is task 2, tier 2 is task 3.
    const int zadanieNr = tier + 1;
    const std::vector<int> lista = wybierzBuild(tier);
    const auto ile = static_cast<int>(std::count_if(lista.begin(), lista.end(), [](int e) { return e != brakBuild; }));
    if (ile == 0) {
        pokazStan(zadanieNr, "IDLE");
        return;
    }
    pokazWskaznik(zadanieNr);
    // Draws among the filled front part: with two candidates the index is 0 or 1 and cannot reach
    // a brakBuild entry.
    PROD->buildKlik(lista[static_cast<std::size_t>(p_.random.range(0, ile))]);
}

void automatyzacjaScript::pause() {
    // A second pause before the resume (another invoice opened) keeps what the first one saw.
    if (pauza_) return;
    pauza_ = true;
    for (int k = 0; k < ileZadan; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Read before the routine is stopped, because afterwards dziala() would be false for every
        // task. A ring at 0.4 leaves 0.4 in coprog; a task that was not running leaves 0.
        przedPauza_[i] = dziala(k);
        p_.scheduler.stop(co[i]);
        coprog[i] = przedPauza_[i] ? wsk[i]->fill() : 0.0f;
    }
    p_.tweens.stopAll(this);
}

void automatyzacjaScript::unPause() {
    pauza_ = false;
    // Only a cycle that was running at the pause resumes, from where its indicator stood.
    for (int k = 0; k < ileZadan; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // automatyzacja() reads coprog, so it has to run before the value is cleared below. A
        // cycle started by other means during the pause is left as it is.
        if (przedPauza_[i] && !dziala(k)) automatyzacja(k, 0);
        przedPauza_[i] = false;
        // Cleared so that the following cycles start with an empty ring and their full time.
        coprog[i] = 0;
    }
}

// Replaces the N/A set by the constructor with each task's real state, and starts the cycles that
// are ready.
void automatyzacjaScript::start() {
    for (int k = 0; k < ileZadan; ++k) go(k);
}

void automatyzacjaScript::expose(Registry& r) {
    const std::string c = "automatyzacjaScript";
    r.operation(c, "go", this, &automatyzacjaScript::go);
    r.operation(c, "stop", this, &automatyzacjaScript::stop);
    r.operation(c, "idle", this, &automatyzacjaScript::idle);
    r.operation(c, "automatyzacja", this, &automatyzacjaScript::automatyzacja);
    r.operation(c, "konczZadanie", this, &automatyzacjaScript::konczZadanie);
    r.operation(c, "kolkoTween0", this, &automatyzacjaScript::kolkoTween0);
    r.operation(c, "kolkoTween1", this, &automatyzacjaScript::kolkoTween1);
    r.operation(c, "kolkoTween2", this, &automatyzacjaScript::kolkoTween2);
    r.operation(c, "kolkoTween3", this, &automatyzacjaScript::kolkoTween3);
    r.operation(c, "corWar0", 0, [this](const Args&) { return Value(corWar0()); });
    r.operation(c, "corWar", 1, [this](const Args& a) { return Value(corWar(detail::fromValue<int>(a[0]))); });
    r.operation(c, "upgrOptAny", 0, [this](const Args&) { return Value(upgrOptAny()); });
    r.operation(c, "wybierzRaw", 0, [this](const Args&) { return Value(wybierzRaw()); });
    r.operation(c, "wybierzPrzerob", 0, [this](const Args&) { return Value(wybierzPrzerob()); });
    r.operation(c, "wybierzDoPrzetworzenia", 0, [this](const Args&) { return Value(wybierzDoPrzetworzenia()); });
    r.operation(c, "wybierzBuild", 1, [this](const Args& a) {
        const int tier = detail::fromValue<int>(a[0]);
        // A tier outside the range is refused with an error instead of returning a list without
        // candidates.
        if (tier < 1 || tier > 6) throw ArgumentError("expected a tier 1-6");
        return Value::list(wybierzBuild(tier));
    });
    r.operation(c, "czasCyklu", 1, [this](const Args& a) { return Value(czasCyklu(detail::fromValue<int>(a[0]))); });
    r.operation(c, "pause", this, &automatyzacjaScript::pause);
    r.operation(c, "unPause", this, &automatyzacjaScript::unPause);
    r.field(c, "co", [this] { return Value::list(std::vector<std::int64_t>(co.begin(), co.end())); });
    r.field(c, "coprog", [this] { return Value::list(std::vector<float>(coprog.begin(), coprog.end())); });
    r.field(c, "dziala", [this] {
        std::vector<bool> d;
        for (int k = 0; k < ileZadan; ++k) d.push_back(dziala(k));
        return Value::list(d);
    });
    for (std::size_t i = 0; i < ileWskaznikow; ++i) {
        r.field(c, std::string("wsk") + kNazwy[i], [this, i] { return Value(wsk[i]->fill()); });
        // A status text reads as what it shows: empty while the indicator stands in its place.
        r.field(c, std::string("wskOff") + kNazwy[i],
                [this, i] { return Value(wskOff[i]->visible() ? wskOff[i]->text() : std::string()); });
    }
}

}  // namespace fab
