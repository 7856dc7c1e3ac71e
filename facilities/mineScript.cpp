/*
 * Runs a repeating cycle for each mine and puts one unit into stock when a cycle ends. Levels and
 * switches are held in DATA; this class keeps the routines, bar tweens and indicators, and copies
 * the DATA values to and from a save record. A cycle starts in cykl, which runs a bar tween and a
 * scheduler routine over the same time; the routine then calls wkladAutoBuild to pay and deliver,
 * and arms the next cycle. The levels must be in DATA before start is called, because it chooses
 * each mine's state from them.
 */
#include "facilities/mineScript.h"
#include "facilities/StanWskaznika.h"

#include <algorithm>
#include <string>
#include <vector>

#include "money/cashScript.h"
#include "nrbf/RecordCodec.h"
#include "nrbf/SavedFields.h"
#include "nrbf/Codes.h"
#include "state/GameEvents.h"
#include "state/daneScript.h"

namespace fab {

namespace {

// The levels and switches live in the game state; a shorter stored array leaves the rest at 0
// and off.
const nrbf::SavedFields<mineScript, daneMine>& zapisywane() {
    using M = mineScript;
    using R = daneMine;
    // Each entry has three parts: reading the record into DATA, writing DATA into the record, and
    // the value shown to the registry. Levels are taken as stored here; load limits their range
    // afterwards.
    static const auto pola = nrbf::SavedFields<M, R>()
        .custom(
            "mineLevel",
            [](M& m, const R& r) {
                for (std::size_t k = 0; k < m.DATA->mineLevel.size(); ++k)
                    m.DATA->setMineLevel(k, r.s_mineLevel && k < r.s_mineLevel->size() ? (*r.s_mineLevel)[k] : 0);
            },
            [](const M& m, R& r) { r.s_mineLevel = m.DATA->mineLevel; },
            [](const M& m) { return Value::list(m.DATA->mineLevel); })
        .custom(
            "mineAct",
            [](M& m, const R& r) {
                for (std::size_t k = 0; k < m.DATA->mineAct.size(); ++k)
                    m.DATA->switchMine(k, r.s_mineAct && k < r.s_mineAct->size() && (*r.s_mineAct)[k]);
            },
            [](const M& m, R& r) { r.s_mineAct = m.DATA->mineAct; },
            [](const M& m) { return Value::list(m.DATA->mineAct); });
    return pola;
}
}  // namespace

mineScript::mineScript(Platform& p) : p_(p), plik_(p.storage, p.log) {
    for (std::size_t i = 0; i < ileMiejsc; ++i) {
        const std::string n = "[" + std::to_string(i) + "]";
        wskIm[i] = &p.ui.add("mineScript.wskIm" + n, ElementKind::Image);
        wskIm[i]->setFill(0);
        wskIm[i]->setVisible(false);
        wskT[i] = &p.ui.add("mineScript.wskT" + n, ElementKind::Text);
        wskT[i]->setText("N/A");
        wskT[i]->setMark(Mark::NotBought);
    }
    p.tweens.setShows(this, {"mineScript.wskIm"}, kFillStep);
    for (std::size_t i = 0; i < ileKopaln; ++i)
        unitCostT[i] = &p.ui.add("mineScript.unitCostT[" + std::to_string(i) + "]", ElementKind::Text);
    // One routine per mine, armed for each cycle; go while it is armed leaves it alone, so a
    // mine never has two cycles.
    co0 = p.scheduler.create(1.0, [this] {
        // Delivery comes first, so the cycle that has just ended is settled before the next one is
        // armed.
        wkladAutoBuild(0);
        autoBuild0();
    }, false);
    co1 = p.scheduler.create(1.0, [this] {
        wkladAutoBuild(1);
        autoBuild1();
    }, false);
}

// The tween and routine callbacks hold this, so they must be stopped before the object is gone.
mineScript::~mineScript() {
    p_.tweens.stopAll(this);
    p_.scheduler.release(co0);
    p_.scheduler.release(co1);
}

// The maKopalnie test comes first because a negative k cast to size_t would index far outside the
// array. Level 4 can still be raised, level 5 cannot.
bool mineScript::moznaBudowac(int k) const {
    return maKopalnie(k) && DATA->mineLevel[static_cast<std::size_t>(k)] < najwyzszyPoziom;
}

// routine(i) gives co1 for every i except 0, so without the maKopalnie test good 7 would report
// the state of mine 1.
bool mineScript::dziala(int i) const { return maKopalnie(i) && p_.scheduler.active(routine(i)); }

// The level is the column in row 0 of the time table; the clamp keeps it within 0 to 5. cykl reads
// this as a cycle starts, so a new level changes the time from the next cycle on.
float mineScript::czasCyklu(int i) const {
    const int l = std::clamp(DATA->mineLevel[static_cast<std::size_t>(i)], 0, najwyzszyPoziom);
    return DATA->mineTime[0][static_cast<std::size_t>(l)];
}

// ---- cycles --------------------------------------------------------------------------------

void mineScript::autoBuild0() { cykl(0, coprog[0]); }

// Mine 1 always starts its cycle from the beginning.
void mineScript::autoBuild1() { cykl(1, 0); }

void mineScript::cykl(int i, float p0) {
    if (dziala(i)) return;  // the mine's one cycle is already armed
    const float t = czasCyklu(i);
    // Level 0 has no cycle time: the mine shows that it has not been built and waits for its
    // first level instead of cycling with no wait.
    if (t <= 0) {
        pokazStan(i, "N/A");
        return;
    }
    p0 = std::clamp(p0, 0.0f, 1.0f);
    // A resumed cycle gets only the share its bar still has to fill: with t = 8 and p0 = 0.25 it
    // runs 8 - 2 = 6 seconds. Tween and routine use the same time, so the bar fills up as the unit
    // is delivered.
    const float czasBiegu = p0 > 0 ? t - p0 * t : t;
    wskIm[static_cast<std::size_t>(i)]->setFill(p0);
    tw_[static_cast<std::size_t>(i)] = p_.tweens.start(this, p0, 1.0f, czasBiegu, Ease::OutExpo, [this, i](float v) {
        if (i == 0)
            wskRBtween0(v);
        else
            wskRBtween1(v);
    });
    // The period is set before every start, since it differs between a resumed cycle and a full
    // one and between levels.
    p_.scheduler.setPeriod(routine(i), czasBiegu);
    p_.scheduler.start(routine(i));
}

void mineScript::wskRBtween0(float ile) { wskIm[0]->setFill(ile); }
void mineScript::wskRBtween1(float ile) { wskIm[1]->setFill(ile); }

// The text takes the place of the bar, and pokazWskaznik does the reverse, so after either call
// just one of the two is visible.
void mineScript::pokazStan(int i, const char* tekst) {
    const auto k = static_cast<std::size_t>(i);
    wskIm[k]->setVisible(false);
    wskT[k]->setText(tekst);
    wskT[k]->setMark(znakStanu(tekst));
    wskT[k]->setVisible(true);
}

void mineScript::pokazWskaznik(int i) {
    const auto k = static_cast<std::size_t>(i);
    wskT[k]->setVisible(false);
    wskIm[k]->setVisible(true);
}

// Ends a cycle: level and switch are checked again here, so a mine without a level or switched off
// neither pays nor delivers.
void mineScript::wkladAutoBuild(int i) {
    if (i < 0 || i >= ileMiejsc) return;
    const auto k = static_cast<std::size_t>(i);
    if (DATA->mineLevel[k] < 1) {
        pokazStan(i, "N/A");
        return;
    }
    if (!DATA->mineAct[k]) {
        pokazStan(i, "OFF");
        return;
    }
    pokazWskaznik(i);
    const int l = std::clamp(DATA->mineLevel[k], 0, najwyzszyPoziom);
    const float c = DATA->mineAquireCost[0][static_cast<std::size_t>(l)];
    // The same unit cost is charged to cash and passed on with the unit to the stock. The events
    // follow the stock change, so that listeners are told after it is made.
    KASA->useCash(c, cash::mine);
    DATA->dodajTowar(static_cast<int>(k), c);
    p_.events.publish(events::MarketStockChanged{});
    p_.events.publish(events::MineDelivered{static_cast<int>(k)});
    DATA->savePods();
}

// Expects i to be 0 or 1 and does not check it; unitCostT has just two places.
void mineScript::showUnitCost(int i) {
    const auto k = static_cast<std::size_t>(i);
    const int l = std::clamp(DATA->mineLevel[k], 0, najwyzszyPoziom);
    unitCostT[k]->setText(l < 1 ? "" : p_.culture.format(DATA->mineAquireCost[0][static_cast<std::size_t>(l)], "#.00"));
}

// Does not set the switch itself: it saves what DATA holds, so the caller must have flipped it
// already. Calling it on a running mine refreshes cost and indicator and leaves the cycle alone.
void mineScript::go(int i) {
    if (!maKopalnie(i)) return;
    showUnitCost(i);
    save();
    pokazWskaznik(i);
    if (dziala(i)) return;
    wskIm[static_cast<std::size_t>(i)]->setFill(0);
    if (i == 0)
        autoBuild0();
    else
        autoBuild1();
}

// Like go, it saves the switch as DATA holds it. Routine and tween are stopped together, otherwise
// a unit could still arrive or the hidden bar would keep moving.
void mineScript::stop(int i) {
    if (!maKopalnie(i)) return;
    save();
    p_.scheduler.stop(routine(i));
    p_.tweens.stop(tw_[static_cast<std::size_t>(i)]);
    pokazStan(i, "OFF");
}

// The bar fills are kept as the progress of the interrupted cycles; unPause hands the first one to
// cykl.
void mineScript::pause() {
    p_.scheduler.stop(co0);
    p_.scheduler.stop(co1);
    p_.tweens.stopAll(this);
    coprog[0] = wskIm[0]->fill();
    coprog[1] = wskIm[1]->fill();
}

void mineScript::unPause() {
    // A mine whose cycle still runs was not paused (a resume without a pause) and goes on.
    if (!dziala(0)) autoBuild0();
    if (!dziala(1)) autoBuild1();
    // Cleared only after the restart, because autoBuild0 reads coprog[0]. Left in place, it would
    // make every later cycle of mine 0 start partway.
    coprog[0] = 0;
    coprog[1] = 0;
}

// ---- the file ------------------------------------------------------------------------------

void mineScript::load() {
    daneMine r;
    // Any result other than Loaded resets the mines and writes that state as the new record.
    if (plik_.load(r) != nrbf::LoadStatus::Loaded) {
        zeruj();
        return;
    }
    zapisywane().load(*this, r);
    // Only goods 0 and 1 have mines, at most at the top level.
    for (std::size_t k = 0; k < DATA->mineLevel.size(); ++k) {
        const bool kopalnia = maKopalnie(static_cast<int>(k));
        // A stored level of 7 becomes 5, and a level stored for good 3 becomes 0 with its switch
        // off.
        DATA->setMineLevel(k, kopalnia ? std::clamp(DATA->mineLevel[k], 0, static_cast<int>(najwyzszyPoziom)) : 0);
        DATA->switchMine(k, kopalnia && DATA->mineAct[k]);
    }
}

void mineScript::save() {
    zapisywane().save(*this, dane);
    plik_.save(dane);
}

void mineScript::zeruj() {
    DATA->resetMines();
    save();
}

void mineScript::start() {
    for (int i = 0; i < ileKopaln; ++i) {
        const auto k = static_cast<std::size_t>(i);
        showUnitCost(i);
        if (DATA->mineLevel[k] < 1)
            pokazStan(i, "N/A");
        else if (!DATA->mineAct[k])
            pokazStan(i, "OFF");
        else
            go(i);
    }
}

void mineScript::expose(Registry& r) {
    const std::string c = "mineScript";
    r.operation(c, "autoBuild0", this, &mineScript::autoBuild0);
    r.operation(c, "autoBuild1", this, &mineScript::autoBuild1);
    r.operation(c, "wskRBtween0", this, &mineScript::wskRBtween0);
    r.operation(c, "wskRBtween1", this, &mineScript::wskRBtween1);
    r.operation(c, "wkladAutoBuild", 1, [this](const Args& a) {
        const int i = detail::fromValue<int>(a[0]);
        // The method itself ignores a bad index; a registry caller gets an error instead.
        if (i < 0 || i >= ileMiejsc) throw ArgumentError("expected a market good 0-15");
        wkladAutoBuild(i);
        return Value();
    });
    r.operation(c, "go", this, &mineScript::go);
    r.operation(c, "stop", this, &mineScript::stop);
    r.operation(c, "pause", this, &mineScript::pause);
    r.operation(c, "unPause", this, &mineScript::unPause);
    r.operation(c, "load", this, &mineScript::load);
    r.operation(c, "save", this, &mineScript::save);
    r.operation(c, "zeruj", this, &mineScript::zeruj);
    r.field(c, "wskIm", [this] {
        std::vector<float> f;
        for (const Element* e : wskIm) f.push_back(e->fill());
        return Value::list(f);
    });
    // A status text reads as what it shows: empty while the indicator stands in its place.
    r.field(c, "wskT", [this] {
        std::vector<std::string> t;
        for (const Element* e : wskT) t.push_back(e->visible() ? e->text() : std::string());
        return Value::list(t);
    });
    r.field(c, "co0", [this] { return Value(static_cast<std::int64_t>(co0)); });
    r.field(c, "co1", [this] { return Value(static_cast<std::int64_t>(co1)); });
    r.field(c, "coprog", [this] { return Value::list(std::vector<float>(coprog.begin(), coprog.end())); });
    r.field(c, "dziala", [this] { return Value::list(std::vector<bool>{dziala(0), dziala(1)}); });
    // Shows the record as last written by save, which may lag behind the live levels and switches
    // exposed below.
    r.field(c, "dane", [this] { return nrbf::membersValue(dane); });
    zapisywane().expose(r, c, *this);
}

}  // namespace fab
