/*
 * Sells upgrades for cash or for upgrade points, stores the level of each upgrade and the points
 * left, and draws the panel from them. Both kinds of purchase check first, pay, and then meet in
 * podniesPoziom(), which raises the level, passes on its effect, redraws and saves. odsw()
 * rebuilds the texts and buttons from the levels, the price tables in DATA and the balances, so a
 * change to any of these needs a call to it; stacNa() redoes just the price colours. Loading and
 * resetting also redraw, so DATA, KASA and AUTO have to be wired before either of them runs.
 */
#include "progression/upgradePanelScript.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "facilities/automatyzacjaScript.h"
#include "facilities/pieceScript.h"
#include "money/cashScript.h"
#include "nrbf/RecordCodec.h"
#include "nrbf/SavedFields.h"
#include "progression/upgradeOptionsScript.h"
#include "nrbf/Codes.h"
#include "state/GameEvents.h"
#include "state/daneScript.h"

namespace fab {

namespace {
// The points a player has after zeruj(), that is in a new game or when no saved file could be
// loaded.
constexpr int kPunktyNaStart = 10;

std::string indexed(const char* field, int i) {
    return std::string("upgradePanelScript.") + field + "[" + std::to_string(i) + "]";
}
}  // namespace

upgradePanelScript::upgradePanelScript(Platform& p)
    : upgrPoints(static_cast<std::uint32_t>(p.random.next())), p_(p), plik_(p.storage, p.log) {
    // Upgrades 0-3 each have a full row: level, present value, next value, price, options button
    // and buy button.
    for (int r = 0; r < 4; ++r) {
        lvlT[r] = &p.ui.add(indexed("lvlT", r), ElementKind::Text);
        daneT[r] = &p.ui.add(indexed("daneT", r), ElementKind::Text);
        daneTnext[r] = &p.ui.add(indexed("daneTnext", r), ElementKind::Text);
        upgCostT[r] = &p.ui.add(indexed("upgCostT", r), ElementKind::Text);
        upgrOptB[r] = &p.ui.add(indexed("upgrOptB", r), ElementKind::Button);
        upgrButt[r] = &p.ui.add(indexed("upgrButt", r), ElementKind::Button);
    }
    // Six plants with two upgrades each: plant j has power at number 7 + 2j and efficiency at 8 +
    // 2j, so plant 0 owns 7 and 8 and plant 5 owns 17 and 18.
    for (int j = 0; j < 6; ++j) {
        upgrPiecPowerLvlT[j] = &p.ui.add(indexed("upgrPiecPowerLvlT", j), ElementKind::Text);
        upgrPiecEffcLvlT[j] = &p.ui.add(indexed("upgrPiecEffcLvlT", j), ElementKind::Text);
        upgrPiecPowerCostT[j] = &p.ui.add(indexed("upgrPiecPowerCostT", j), ElementKind::Text);
        upgrPiecEffcCostT[j] = &p.ui.add(indexed("upgrPiecEffcCostT", j), ElementKind::Text);
    }
    for (int k = 7; k <= 18; ++k) upgrButt[k] = &p.ui.add(indexed("upgrButt", k), ElementKind::Button);
    for (int k = 0; k < upgradeCount; ++k) {
        // Numbers without a buy button, such as 4-6, get no points price or points button either.
        // Their pointers stay null, which the loops over upgradeCount have to allow for.
        if (!upgrButt[k]) continue;
        upgrPointsCostT[k] = &p.ui.add(indexed("upgrPointsCostT", k), ElementKind::Text);
        upgrPointsButt[k] = &p.ui.add(indexed("upgrPointsButt", k), ElementKind::Button);
    }
    upgOptions = &p.ui.add("upgradePanelScript.upgOptions", ElementKind::Panel);
    upgOptions->setVisible(false);
    buyPointsButt = &p.ui.add("upgradePanelScript.buyPointsButt", ElementKind::Button);
    upgrPointsT = &p.ui.add("upgradePanelScript.upgrPointsT", ElementKind::Text);
    upgrPointsMainT = &p.ui.add("upgradePanelScript.upgrPointsMainT", ElementKind::Text);
}

// The stored level as it is, without limiting it to the tables; a number outside the vector reads
// as level 0.
int upgradePanelScript::level(int k) const {
    if (k < 0 || k >= static_cast<int>(currUpgrLev.size())) return 0;
    return currUpgrLev[static_cast<std::size_t>(k)];
}

// Unlike level(), this keeps the result between 0 and the top level, whatever is stored.
int upgradePanelScript::poziom(int k) const {
    if (k < 0 || k >= upgradeCount) return 0;
    return std::clamp(level(k), 0, topLevel(k));
}

// True when the upgrade has a next level and a price for it. The price at index l pays for the
// step from level l to l + 1. A negative level would turn into a huge index in the cast and fail
// the size check, so it is refused too.
bool upgradePanelScript::canBuy(int k) const {
    if (k < 0 || k >= upgradeCount) return false;
    const int l = level(k);
    if (l >= topLevel(k)) return false;
    // Without the tables there is no price to charge.
    return static_cast<std::size_t>(k) < DATA->daneUpg.size() &&
           static_cast<std::size_t>(l) < DATA->daneUpg[static_cast<std::size_t>(k)].upgCena.size();
}

// The table value at the present level. A negative level is read as 0, and a missing table or
// entry gives 0.
float upgradePanelScript::wartosc(int k) const {
    if (k < 0 || static_cast<std::size_t>(k) >= DATA->daneUpg.size()) return 0;
    const auto& w = DATA->daneUpg[static_cast<std::size_t>(k)].upgWart;
    const auto l = static_cast<std::size_t>(std::max(0, level(k)));
    return l < w.size() ? w[l] : 0.0f;
}

void upgradePanelScript::upgrklik(int ktory) {
    // At the top level there is no next price and no next table entry: the purchase is refused.
    if (!canBuy(ktory)) return;
    const auto k = static_cast<std::size_t>(ktory);
    // The price has to be read before podniesPoziom() raises the level, or the following step
    // would be charged.
    const float cena = DATA->daneUpg[k].upgCena[static_cast<std::size_t>(currUpgrLev[k])];
    // Fractions are dropped from the charge: a table price of 1250.75 takes 1250.
    KASA->useCash(std::trunc(cena), cash::upgrade);
    podniesPoziom(ktory);
}

void upgradePanelScript::upgrklikPunkty(int ktory) {
    if (!canBuyPunkty(ktory)) return;
    // Paid before the level rises, because podniesPoziom() redraws and saves: the screen and the
    // file then get the new level and the reduced points together.
    upgrPoints -= cenaPunkty(ktory);
    podniesPoziom(ktory);
}

// The number is not checked here; both callers have already refused an upgrade that cannot be
// bought.
void upgradePanelScript::podniesPoziom(int ktory) {
    const auto k = static_cast<std::size_t>(ktory);
    currUpgrLev[k] += 1;
    if (isPlantPowerUpgrade(ktory)) {
        // Turns the upgrade number back into the plant: 7 gives 0, 9 gives 1 and 17 gives 5. The
        // plant is told only if DATA has a status for it.
        const auto i = static_cast<std::size_t>((ktory - 7) / 2);
        // wartosc() is asked after the increment, so the plant receives the value of the level
        // just bought.
        if (i < DATA->pieceStatus.size()) PIECE->upgradePlant(static_cast<int>(i), currUpgrLev[k], wartosc(ktory));
    }
    odsw();
    save();
    // Upgrades 0-3 give the automation tasks their cycle times: a first level starts the task.
    if (ktory < 4) AUTO->go(ktory);
}

void upgradePanelScript::upgrOptions(int ktory) {
    // The panel's contents and its closing button belong to the options component: without it
    // an opened panel could not be closed again.
    upgOptions->setVisible(true);
    // Rows 0-3 and the option sets share their numbering, so the row number can be passed on as
    // the kind.
    UOPT->showFor(ktory);
}

void upgradePanelScript::odsw() {
    const Culture& c = p_.culture;
    auto cena = [&](int k) -> std::string {
        // Also shown when the tables hold no price, since canBuy() is false in that case too.
        if (!canBuy(k)) return "MAX";
        return c.toString(DATA->daneUpg[static_cast<std::size_t>(k)].upgCena[static_cast<std::size_t>(level(k))]);
    };
    // Like wartosc(), but for a level of the caller's choice, as the rows also show the level
    // after the present one.
    auto wartoscNa = [&](int k, int l) -> float {
        if (static_cast<std::size_t>(k) >= DATA->daneUpg.size()) return 0;
        const auto& w = DATA->daneUpg[static_cast<std::size_t>(k)].upgWart;
        return l >= 0 && static_cast<std::size_t>(l) < w.size() ? w[static_cast<std::size_t>(l)] : 0.0f;
    };
    for (int r = 0; r < 4; ++r) {
        const int l = level(r);
        lvlT[r]->setText(c.toString(l));
        if (canBuy(r))
            upgCostT[r]->say({"UPGRADE %1", {{cena(r)}}});
        else
            upgCostT[r]->setText("MAX");
        // At level 2 the row shows value 2 as present, value 3 as next, and price 2 as the cost of
        // getting there.
        daneT[r]->setText(c.toString(wartoscNa(r, l)));
        daneTnext[r]->setText(l < topLevel(r) ? c.toString(wartoscNa(r, l + 1)) : "MAX");
        upgCostT[r]->setMark(canBuy(r) ? Mark::None : Mark::Max);
        daneTnext[r]->setMark(l < topLevel(r) ? Mark::None : Mark::Max);
    }
    for (int j = 0; j < 6; ++j) {
        const int moc = 7 + 2 * j, eff = 8 + 2 * j;
        upgrPiecPowerLvlT[j]->say({"LVL. %1", {{c.toString(level(moc))}}});
        upgrPiecEffcLvlT[j]->say({"LVL. %1", {{c.toString(level(eff))}}});
        upgrPiecPowerCostT[j]->setText(cena(moc));
        upgrPiecEffcCostT[j]->setText(cena(eff));
        upgrPiecPowerCostT[j]->setMark(canBuy(moc) ? Mark::None : Mark::Max);
        upgrPiecEffcCostT[j]->setMark(canBuy(eff) ? Mark::None : Mark::Max);
    }
    for (int k = 0; k < upgradeCount; ++k) {
        if (!upgrButt[k]) continue;
        upgrButt[k]->setEnabled(canBuy(k));
        // The price text depends on whether a next level exists, while the button below also
        // depends on whether the points can pay for it.
        upgrPointsCostT[k]->setText(canBuy(k) ? c.toString(cenaPunkty(k)) : "MAX");
        upgrPointsCostT[k]->setMark(canBuy(k) ? Mark::None : Mark::Max);
        upgrPointsButt[k]->setEnabled(canBuyPunkty(k));
    }
    upgrPointsT->setText(c.toString(upgrPoints.get()));
    upgrPointsMainT->setText(c.toString(upgrPoints.get()));
    // Comes last, as the colours depend on the levels and prices just drawn.
    stacNa();
}

// Colours the cash prices that exceed the balance; a price equal to the balance keeps the normal
// colour. It changes no text and no button, so it is cheap enough to run on each change of the
// balance.
void upgradePanelScript::stacNa() {
    const float kasa = KASA->kasa.get();
    auto oznacz = [&](Element* cenaT, int k) {
        if (!cenaT) return;
        const bool zaDrogo = canBuy(k) && DATA->daneUpg[static_cast<std::size_t>(k)]
                                                  .upgCena[static_cast<std::size_t>(level(k))] > kasa;
        // The default colour is set explicitly, so a price loses its mark once the balance covers
        // it or the top level is reached.
        cenaT->setColor(zaDrogo ? kolorZaDrogo : Color{});
    };
    for (int r = 0; r < 4; ++r) oznacz(upgCostT[r], r);
    for (int j = 0; j < 6; ++j) {
        oznacz(upgrPiecPowerCostT[j], 7 + 2 * j);
        oznacz(upgrPiecEffcCostT[j], 8 + 2 * j);
    }
}

void upgradePanelScript::add(int ile) {
    // The redraw is needed because the points buttons are enabled according to this balance.
    upgrPoints += ile;
    odsw();
    save();
}

void upgradePanelScript::use(int ile) {
    upgrPoints -= ile;
    odsw();
    save();
}

void upgradePanelScript::buyPoints() {
    add(1);
    odsw();
    save();
}

void upgradePanelScript::zeruj() {
    // assign() also restores the length, so the vector can be indexed by upgrade number afterwards
    // whatever it held before.
    currUpgrLev.assign(upgradeCount, 0);
    upgrPoints = kPunktyNaStart;
    odsw();
    save();
    // Without their upgrades the automation tasks stop (a new game ends the running cycles).
    for (int k = 0; k < 4; ++k) AUTO->go(k);
}

namespace {
// One table for load(), save() and expose(). A stored list of levels shorter than upgradeCount is
// filled up with 0, so upgrades it does not mention start unbought.
const nrbf::SavedFields<upgradePanelScript, daneUpg>& zapisywane() {
    using U = upgradePanelScript;
    static const auto pola =
        nrbf::SavedFields<U, daneUpg>()
            .array("currUpgrLev", static_cast<std::vector<int> U::*>(&U::currUpgrLev), &daneUpg::s_currUpgrLev,
                   upgradeCount, 0)
            .field("upgrPoints", &U::upgrPoints, &daneUpg::s_upgrPoints);
    return pola;
}
}  // namespace

void upgradePanelScript::load() {
    if (plik_.load(dane) != nrbf::LoadStatus::Loaded) {
        zeruj();
        return;
    }
    zapisywane().load(*this, dane);
    // Every reader indexes all 24 upgrades and the tables by the level: a record written
    // elsewhere with more entries or levels outside the tables must not reach them.
    currUpgrLev.resize(upgradeCount);
    for (int k = 0; k < upgradeCount; ++k) {
        auto& l = currUpgrLev[static_cast<std::size_t>(k)];
        // A stored level of -1 becomes 0, and one above the top becomes the top. The file is not
        // rewritten here; the corrected levels reach it with the next save().
        l = std::clamp(l, 0, topLevel(k));
    }
    odsw();
}

void upgradePanelScript::save() {
    // Copies the levels and points into dane first, since the file is written from that record.
    zapisywane().save(*this, dane);
    plik_.save(dane);
}

// The texts also depend on DATA and KASA, so they are drawn again from the state those have at the
// start.
void upgradePanelScript::start() { odsw(); }

void upgradePanelScript::expose(Registry& r) {
    const std::string n = "upgradePanelScript";
    r.operation(n, "upgrklik", this, &upgradePanelScript::upgrklik);
    r.operation(n, "upgrklikPunkty", this, &upgradePanelScript::upgrklikPunkty);
    r.operation(n, "upgrOptions", this, &upgradePanelScript::upgrOptions);
    r.operation(n, "odsw", this, &upgradePanelScript::odsw);
    r.operation(n, "add", this, &upgradePanelScript::add);
    r.operation(n, "use", this, &upgradePanelScript::use);
    r.operation(n, "buyPoints", this, &upgradePanelScript::buyPoints);
    r.operation(n, "zeruj", this, &upgradePanelScript::zeruj);
    r.operation(n, "load", this, &upgradePanelScript::load);
    r.operation(n, "save", this, &upgradePanelScript::save);
    zapisywane().expose(r, n, *this);
    r.field(n, "PointsCountN", [this] { return Value(PointsCountN()); });
    r.field(n, "upgOptions", [this] { return Value(upgOptions->visible()); });
    // The getter keeps a reference to the array, not a copy, so it reports the texts of the moment
    // it is called. Pass it members only: a local array would be gone by then.
    const auto teksty = [&](const char* name, const auto& elements) {
        r.field(n, name, [&elements] {
            Array a;
            for (const Element* e : elements) a.push_back(Value(e->text()));
            return Value(std::move(a));
        });
    };
    teksty("lvlT", lvlT);
    teksty("daneT", daneT);
    teksty("daneTnext", daneTnext);
    teksty("upgCostT", upgCostT);
    teksty("upgrPiecPowerLvlT", upgrPiecPowerLvlT);
    teksty("upgrPiecEffcLvlT", upgrPiecEffcLvlT);
    teksty("upgrPiecPowerCostT", upgrPiecPowerCostT);
    teksty("upgrPiecEffcCostT", upgrPiecEffcCostT);
    r.field(n, "upgrPointsCostT", [this] {
        Array a;
        // Upgrades without a button give an empty value instead of being skipped, so a position in
        // the list remains the upgrade number.
        for (const Element* e : upgrPointsCostT) a.push_back(e ? Value(e->text()) : Value());
        return Value(std::move(a));
    });
    r.field(n, "dane", [this] { return nrbf::membersValue(dane); });
}


void upgradePanelScript::bind(UiModel& ui) {
    // These sixteen numbers must match the buttons made in the constructor, since the elements are
    // looked up by name: 0-3 for the rows and 7-18 for the plants.
    for (int k : {0, 1, 2, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18})
        ui.at("upgradePanelScript.upgrButt[" + std::to_string(k) + "]").onClick = [this, k] { upgrklik(k); };
    for (int k : {0, 1, 2, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18})
        ui.at("upgradePanelScript.upgrPointsButt[" + std::to_string(k) + "]").onClick = [this, k] { upgrklikPunkty(k); };
    for (int r = 0; r < 4; ++r)
        ui.at("upgradePanelScript.upgrOptB[" + std::to_string(r) + "]").onClick = [this, r] { upgrOptions(r); };
    ui.at("upgradePanelScript.buyPointsButt").onClick = [this] { buyPoints(); };
}

void upgradePanelScript::listen(Events& e) {
    // A change of cash affects only the price colours; levels, prices and points stay as they are,
    // so a full odsw() is not needed.
    e.subscribe<events::BalanceChanged>([this](const events::BalanceChanged&) { stacNa(); });
}

}  // namespace fab
