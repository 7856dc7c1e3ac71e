#include "facilities/pieceScript.h"

#include <algorithm>
#include <string>
#include <vector>

#include "facilities/EnergyScript.h"
#include "nrbf/Codes.h"
#include "state/UpgradeLevels.h"
#include "state/GameEvents.h"
#include "state/daneScript.h"

namespace fab {

namespace {
// Only the eleven market goods are processed.
bool przetwarzany(int prod) { return prod >= 0 && prod <= 10; }

template <class T>
Value lista(const std::array<T, pieceScript::ilePiecow>& a) {
    // Value::list is given a vector, so the fixed array is copied into one first.
    return Value::list(std::vector<T>(a.begin(), a.end()));
}
}  // namespace

pieceScript::pieceScript(Platform& p) : p_(p) {
    for (int i = 0; i < ilePiecow; ++i) {
        const std::string n = "[" + std::to_string(i) + "]";
        pieceT[i] = &p.ui.add("pieceScript.pieceT" + n, ElementKind::Text);
        pieceIm[i] = &p.ui.add("pieceScript.pieceIm" + n, ElementKind::Image);
        pieceIm[i]->setFill(0);
        pieceIm[i]->setVisible(false);
    }
    // The bars, and the energy meter that follows them.
    p.tweens.setShows(this, {"pieceScript.pieceIm", "EnergyScript."}, kFillStep);
}

pieceScript::~pieceScript() { p_.tweens.stopAll(this); }

namespace {
int poziom(const UpgradeLevels* upg, int k) { return upg ? upg->poziom(k) : 0; }
}  // namespace

float pieceScript::czasJednostki(int i, int prod) const {
    // Each plant has two upgrades in a row: plant 0 uses 7 and 8, plant 5 uses 17 and 18. The
    // first sets the time and also enters the energy; the second just lowers the energy.
    const auto l = static_cast<std::size_t>(poziom(UPG, 7 + 2 * i));
    // With a base time of 10, a divisor of 2 and a deduction of 1, the unit takes 10 / 2 - 1 = 4.
    return DATA->towDrugCzas[static_cast<std::size_t>(prod)] / DATA->pieceEnergiaBaza[l] - DATA->pieceEnergiaParam[l];
}

float pieceScript::energiaJednostki(int i, int prod) const {
    const auto l = static_cast<std::size_t>(poziom(UPG, 7 + 2 * i));
    const auto e = static_cast<std::size_t>(poziom(UPG, 8 + 2 * i));
    const float b = DATA->pieceEnergiaBaza[l];
    // The base enters twice, so energy is time times base squared. A time of 4 and a base of 2
    // give 2 * (4 * 2) = 16, and a saving of 0.25 leaves 12.
    float z = b * (czasJednostki(i, prod) * b);
    z = z - z * DATA->pieceEnergiaPoUpg[e];
    return z;
}

void pieceScript::piecStart(int ktory, int prod, float usrdCenaRaw) {
    if (ktory < 0 || ktory >= ilePiecow || !przetwarzany(prod)) return;
    const auto i = static_cast<std::size_t>(ktory);
    pieceT[i]->setText(DATA->prodNazwa[static_cast<std::size_t>(prod)]);
    pieceT[i]->setMark(Mark::Working);
    pieceIm[i]->setVisible(true);
    pieceIm[i]->setFill(0);
    coprog[i] = 0;
    autoBuild0(ktory, prod, usrdCenaRaw);
    // A restart before the next progress save must not resume this unit from the progress
    // the previous unit left behind.
    DATA->setPlantProgress(i, 0);
    DATA->savePiece();
    ENER->save();
}

void pieceScript::autoBuild0(int corotNum, int prod, float usrdCenaRaw) {
    if (corotNum < 0 || corotNum >= ilePiecow || !przetwarzany(prod)) return;
    const auto i = static_cast<std::size_t>(corotNum);
    DATA->startPlantUnit(i, prod, usrdCenaRaw);

    const float t = czasJednostki(corotNum, prod);
    const float p0 = std::clamp(coprog[i], 0.0f, 1.0f);
    const float czasBiegu = p0 > 0 ? t - p0 * t : t;
    // The energy is that of the whole unit, and a resumed unit counts what its bar had reached
    // as reported already, so a unit costs and reports the same whether or not it was paused or
    // the game restarted under it.
    totalZuz[i] = energiaJednostki(corotNum, prod);
    ileZuzWyslano[i] = p0 > 0 ? totalZuz[i] * p0 : 0.0f;

    pieceIm[i]->setFill(p0);
    p_.tweens.start(this, p0, 1.0f, czasBiegu, Ease::OutExpo, [this, corotNum](float v) { tween(corotNum, v); });
    co[i] = p_.scheduler.after(czasBiegu, [this, corotNum] { wkladAutoBuild(corotNum); });
}

void pieceScript::upgradePlant(int i, int level, float speed) {
    const auto k = static_cast<std::size_t>(i);
    // A plant kept working through a new game (which resets the levels, not the plants) keeps
    // its unit: making it "idle" under a running unit would let the market start a second one
    // on it and lose the first.
    if (level == 1 && DATA->pieceStatus[k] != plant::working) {
        DATA->openPlant(k);
        pieceT[k]->setText(plant::idle);
        pieceT[k]->setMark(Mark::Idle);
        // The market's process button can take the new plant at once.
        p_.events.publish(events::MarketStockChanged{});
    }
    DATA->setPlantSpeed(k, speed);
    DATA->savePiece();
}

// Goes through the numbered methods, which are also exposed as operations, so a tween step and an
// outside call take the same path.
void pieceScript::tween(int i, float ile) {
    switch (i) {
        case 0: piecTween0(ile); break;
        case 1: piecTween1(ile); break;
        case 2: piecTween2(ile); break;
        case 3: piecTween3(ile); break;
        case 4: piecTween4(ile); break;
        case 5: piecTween5(ile); break;
        default: break;
    }
}

void pieceScript::piecTween0(float ile) { pieceTweenObsluga(0, ile); }
void pieceScript::piecTween1(float ile) { pieceTweenObsluga(1, ile); }
void pieceScript::piecTween2(float ile) { pieceTweenObsluga(2, ile); }
void pieceScript::piecTween3(float ile) { pieceTweenObsluga(3, ile); }
void pieceScript::piecTween4(float ile) { pieceTweenObsluga(4, ile); }
void pieceScript::piecTween5(float ile) { pieceTweenObsluga(5, ile); }

void pieceScript::pieceTweenObsluga(int i, float ile) {
    // The bar's fill is a fraction of the unit; the progress saved from it must stay one.
    if (i < 0 || i >= ilePiecow || !(ile >= 0.0f)) return;
    ile = std::min(ile, 1.0f);
    const auto k = static_cast<std::size_t>(i);
    pieceIm[k]->setFill(ile);
    currentUsage = totalZuz[k] * ile;
    ileDodac = currentUsage - ileZuzWyslano[k];
    ileZuzWyslano[k] = currentUsage;
    ENER->zuzycieZKlatki(ileDodac);
}

void pieceScript::wkladAutoBuild(int i) {
    if (i < 0 || i >= ilePiecow) return;
    const auto k = static_cast<std::size_t>(i);
    const auto p = static_cast<std::size_t>(DATA->pieceProd[k]);
    pieceT[k]->setText(plant::idle);
    pieceT[k]->setMark(Mark::Idle);
    DATA->freePlant(k);
    pieceIm[k]->setVisible(false);

    DATA->dodajGotowy(static_cast<int>(p), totalZuz[k] * ENER->cena + DATA->pieceSrCenaRaw[k]);
    DATA->setPlantProgress(k, 0);
    DATA->pierwszaSztuka(static_cast<int>(p));
    p_.events.publish(events::MarketStockChanged{});
    p_.events.publish(events::UnitProcessed{static_cast<int>(p)});
    DATA->savePods();
    DATA->save();
    DATA->savePiece();
    ENER->save();
}

void pieceScript::pieceProgressSave() {
    for (int i = 0; i < ilePiecow; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (pieceIm[k]->fill() > 0) DATA->setPlantProgress(k, pieceIm[k]->fill());
    }
    DATA->savePiece();
    // The meter holds the energy of the same progress: both are saved in one step.
    ENER->save();
}

void pieceScript::pause() {
    p_.tweens.stopAll(this);
    for (int i = 0; i < ilePiecow; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The routine is released, not merely stopped, because autoBuild0 creates a new one with
        // the shortened time on resume. A handle of 0 means that no routine was created.
        if (co[k] != 0) p_.scheduler.release(co[k]);
        coprog[k] = pieceIm[k]->fill();
    }
}

void pieceScript::unPause() {
    for (int i = 0; i < ilePiecow; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // A plant whose routine still runs was never paused (a resume without a pause): starting
        // it again would run the unit twice.
        if (DATA->pieceStatus[k] == plant::working && !p_.scheduler.active(co[k]))
            autoBuild0(i, DATA->pieceProd[k], DATA->pieceSrCenaRaw[k]);
    }
    // Cleared after the loop, once the resumed plants have taken their progress from it.
    coprog.fill(0);
}

void pieceScript::start() {
    for (int i = 0; i < ilePiecow; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::string& status = DATA->pieceStatus[k];
        if (status == plant::working) {
            const int prod = DATA->pieceProd[k];
            // Only goods 0 to 10 are ever processed; a record naming anything else cannot be
            // resumed, so that plant is freed.
            if (!przetwarzany(prod)) {
                p_.log.write("pieceScript: plant " + std::to_string(i) + " held entry " + std::to_string(prod) +
                             ", which is not processed; the plant is idle again");
                DATA->freePlant(k);
                pieceT[k]->setText(plant::idle);
                pieceT[k]->setMark(Mark::Idle);
                continue;
            }
            pieceT[k]->setText(DATA->prodNazwa[static_cast<std::size_t>(prod)]);
            pieceT[k]->setMark(Mark::Working);
            pieceIm[k]->setVisible(true);
            coprog[k] = DATA->pieceProgres[k];
            autoBuild0(i, prod, DATA->pieceSrCenaRaw[k]);
        } else {
            pieceT[k]->setText(status);
            pieceT[k]->setMark(status == plant::idle ? Mark::Idle : Mark::NotBought);
        }
    }
    progressRoutine_ = p_.scheduler.every(1.0, [this] { pieceProgressSave(); });
}

void pieceScript::expose(Registry& r) {
    const std::string n = "pieceScript";
    r.operation(n, "piecStart", this, &pieceScript::piecStart);
    r.operation(n, "autoBuild0", this, &pieceScript::autoBuild0);
    r.operation(n, "piecTween0", this, &pieceScript::piecTween0);
    r.operation(n, "piecTween1", this, &pieceScript::piecTween1);
    r.operation(n, "piecTween2", this, &pieceScript::piecTween2);
    r.operation(n, "piecTween3", this, &pieceScript::piecTween3);
    r.operation(n, "piecTween4", this, &pieceScript::piecTween4);
    r.operation(n, "piecTween5", this, &pieceScript::piecTween5);
    // The plant number is checked in the method, so an operation with a bad one does nothing and
    // raises no error.
    r.operation(n, "pieceTweenObsluga", this, &pieceScript::pieceTweenObsluga);
    r.operation(n, "wkladAutoBuild", this, &pieceScript::wkladAutoBuild);
    r.operation(n, "pieceProgressSave", this, &pieceScript::pieceProgressSave);
    r.operation(n, "pause", this, &pieceScript::pause);
    r.operation(n, "unPause", this, &pieceScript::unPause);
    r.field(n, "pieceIm", [this] {
        std::vector<float> f;
        for (auto* e : pieceIm) f.push_back(e->fill());
        return Value::list(f);
    });
    // The text is read whether or not it is visible: the name of the good while the plant works,
    // the status otherwise.
    r.field(n, "pieceT", [this] {
        std::vector<std::string> t;
        for (auto* e : pieceT) t.push_back(e->text());
        return Value::list(t);
    });
    r.field(n, "co", [this] {
        std::vector<std::int64_t> h(co.begin(), co.end());
        return Value::list(h);
    });
    r.field(n, "coprog", [this] { return lista(coprog); });
    r.field(n, "ileZuzWyslano", [this] { return lista(ileZuzWyslano); });
    r.field(n, "totalZuz", [this] { return lista(totalZuz); });
    r.field(n, "ileDodac", [this] { return Value(ileDodac); });
    r.field(n, "currentUsage", [this] { return Value(currentUsage); });
}

}  // namespace fab
