/*
 * Meters the energy used in a billing period and shows it with the current rate, the running bill
 * and the cost per minute. Reports add to zuzycie through zuzycieCalc(), which updates the texts
 * at once, or zuzycieZKlatki(), which leaves them to the frame hook while the tweens step. A
 * routine recalculates the rate from the working plants. Only zuzycie goes into the save record;
 * the bill and the rate are derived again.
 */
#include "facilities/EnergyScript.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "nrbf/Codes.h"
#include "nrbf/RecordCodec.h"
#include "nrbf/SavedFields.h"
#include "state/UpgradeLevels.h"
#include "state/daneScript.h"

namespace fab {

namespace {
// In seconds. It sets how often the rate is recalculated and has no effect on the consumption,
// which comes in through the reports.
constexpr double kOkresOdczytu = 0.5;
}  // namespace

EnergyScript::EnergyScript(Platform& p)
    : zuzycieT(&p.ui.add("EnergyScript.zuzycieT", ElementKind::Text)),
      currentT(&p.ui.add("EnergyScript.currentT", ElementKind::Text)),
      billT(&p.ui.add("EnergyScript.billT", ElementKind::Text)),
      costRateT(&p.ui.add("EnergyScript.costRateT", ElementKind::Text)),
      p_(p),
      plik_(p.storage, p.log),
      zuzycieN_(*zuzycieT, p.culture, "#.000"),
      currentN_(*currentT, p.culture, "#.000"),
      billN_(*billT, p.culture, "#.00"),
      costRateN_(*costRateT, p.culture, "#.00") {
    // Registered after the tweens' hook (the platform creates the tweens first), so the plants'
    // reports of a frame are all in when it runs.
    klatka_ = p.scheduler.onFrame([this](double) {
        if (doPokazania_) wyswietlanieUpdate();
    });
}

EnergyScript::~EnergyScript() { p_.scheduler.removeFrameHook(klatka_); }

// While the tweens step, a report only marks the display as due, so six plants reporting in one
// frame cause one update. Outside that step no further report is expected and the texts follow at
// once.
void EnergyScript::zuzycieZKlatki(float ileDodac) {
    zuzycie += ileDodac;
    if (p_.tweens.stepping()) doPokazania_ = true;
    else wyswietlanieUpdate();
}

void EnergyScript::zuzycieCalc(float ileDodac) {
    // The meter is billed as it stands: a sum past the float range would be an infinite bill.
    if (!std::isfinite(ileDodac)) return;
    // Added as double so the sum itself cannot overflow: two values near 3.4e38 give about 6.8e38,
    // which the clamp brings back to the largest float.
    const double suma = static_cast<double>(zuzycie) + ileDodac;
    const auto najwiecej = static_cast<double>(std::numeric_limits<float>::max());
    zuzycie = static_cast<float>(std::clamp(suma, -najwiecej, najwiecej));
    wyswietlanieUpdate();
}

void EnergyScript::koniecOkresu() {
    zuzycie = 0;
    bill = 0;
    wyswietlanieUpdate();
}

void EnergyScript::wyswietlanieUpdate() {
    // Cleared here, so a direct call during the frame also spares the hook a second update.
    doPokazania_ = false;
    bill = zuzycie * cena;
    zuzycieN_.show(zuzycie);
    currentN_.show(current);
    billN_.show(bill);
    // The rate is per second. A rate of 2 at a price of 0.2 costs 24 a minute.
    costRateN_.show(current * cena * 60);
}

void EnergyScript::zuzycieUpdate() {
    current = 0;
    const std::size_t plants = std::min<std::size_t>(6, DATA->pieceStatus.size());
    for (std::size_t i = 0; i < plants; ++i) {
        if (DATA->pieceStatus[i] != plant::working) continue;
        // Plant i has its level at upgrade 7 + 2i: 7 for the first plant, 17 for the sixth.
        const auto lv = static_cast<std::size_t>(UPGR->poziom(7 + 2 * static_cast<int>(i)));
        const auto prod = static_cast<std::size_t>(DATA->pieceProd[i]);
        // Skips a plant whose product has no processing time. A negative index becomes huge in the
        // cast and is caught here too.
        if (prod >= DATA->towDrugCzas.size()) continue;
        const float b = DATA->pieceEnergiaBaza[lv];
        const float t = DATA->towDrugCzas[prod] / b - DATA->pieceEnergiaParam[lv];
        // For a t other than 0 the time cancels out and the plant adds b * b / 10: with b 4 and t
        // 3, 4 * 12 / 10 / 3 is 1.6.
        current += b * (b * t) / 10 / t;
    }
    wyswietlanieUpdate();
}

namespace {
// The one table behind load(), save() and the registry; a further saved field needs its entry
// here.
const nrbf::SavedFields<EnergyScript, energyData>& zapisywane() {
    static const auto pola =
        nrbf::SavedFields<EnergyScript, energyData>().field("zuzycie", &EnergyScript::zuzycie, &energyData::s_zuzycie);
    return pola;
}
}  // namespace

void EnergyScript::load() {
    if (plik_.load(dane) != nrbf::LoadStatus::Loaded) {
        zeruj();
        return;
    }
    zapisywane().load(*this, dane);
}

void EnergyScript::save() {
    zapisywane().save(*this, dane);
    plik_.save(dane);
}

// Also writes the record, so after a load that did not succeed the saved meter starts from zero as
// well.
void EnergyScript::zeruj() {
    zuzycie = 0;
    save();
}

void EnergyScript::start() {
    wyswietlanieUpdate();
    cena = 0.2f;
    zuzycieUpdate();
    routine_ = p_.scheduler.every(kOkresOdczytu, [this] {
        // The meter is saved with the plants' progress (each second, and when a unit starts or
        // ends), so a restart resumes both from the same moment.
        zuzycieUpdate();
    });
    // Holds as long as zuzycieUpdate() changes nothing beyond this meter's own figures and texts.
    p_.scheduler.setOnlyShows(routine_, {"EnergyScript."});
}

void EnergyScript::expose(Registry& r) {
    const std::string n = "EnergyScript";
    r.operation(n, "zuzycieCalc", this, &EnergyScript::zuzycieCalc);
    r.operation(n, "koniecOkresu", this, &EnergyScript::koniecOkresu);
    r.operation(n, "wyswietlanieUpdate", this, &EnergyScript::wyswietlanieUpdate);
    r.operation(n, "zuzycieUpdate", this, &EnergyScript::zuzycieUpdate);
    r.operation(n, "load", this, &EnergyScript::load);
    r.operation(n, "save", this, &EnergyScript::save);
    r.operation(n, "zeruj", this, &EnergyScript::zeruj);
    zapisywane().expose(r, n, *this);
    r.field(n, "current", [this] { return Value(current); });
    r.field(n, "bill", [this] { return Value(bill); });
    r.field(n, "cena", [this] { return Value(cena); });
    r.field(n, "dane", [this] { return nrbf::membersValue(dane); });
    r.field(n, "zuzycieT", [this] { return Value(zuzycieT->text()); });
    r.field(n, "currentT", [this] { return Value(currentT->text()); });
    r.field(n, "billT", [this] { return Value(billT->text()); });
}

}  // namespace fab
