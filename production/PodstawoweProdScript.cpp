/*
 * Buying a raw material adds to its stock and charges cash; a processing button then turns one
 * unit into an order. Material r and slot s give entry k = pierwszy(r) + s, and k selects the
 * time, cost and name passed to the production queue. goraAkt redraws the strip of materials and
 * dolAkt the part for the selected one. wybranyProd is also written from outside, so a frame hook
 * compares it with pokazany_ and redraws when they differ. The references have to be set before
 * start, since drawing reads DATA, UPG and PQS.
 */
#include "production/PodstawoweProdScript.h"

#include <string>

#include "money/cashScript.h"
#include "production/ProdQueScript.h"
#include "state/UpgradeLevels.h"
#include "nrbf/Codes.h"
#include "state/GameEvents.h"
#include "state/daneScript.h"
#include "state/statsScript.h"

namespace fab {

namespace {
// The processing-time upgrade and the speed-up upgrade.
constexpr int upgCzasu = 8;
constexpr int upgPrzyspieszenia = 9;

// An index outside the table, negative or too large, reads as T's empty value, so an entry missing
// from a shorter table shows as 0 or as an empty text.
template <class T>
T wTabeli(const std::vector<T>& v, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : T{};
}

// Makes the index part of element names, as in towPodstB[2]; bind looks the elements up by the
// same names, so both must build them this way.
std::string n(int i) { return "[" + std::to_string(i) + "]"; }
}  // namespace

// The references are still unset here, so only elements are created; texts from DATA wait for
// start.
PodstawoweProdScript::PodstawoweProdScript(Platform& p) : p_(p) {
    const std::string c = "PodstawoweProdScript.";
    for (int i = 0; i < ileSurowcow; ++i) {
        const auto k = static_cast<std::size_t>(i);
        towPodstB[k] = &p.ui.add(c + "towPodstB" + n(i), ElementKind::Button);
        towPodstIleT[k] = &p.ui.add(c + "towPodstIleT" + n(i), ElementKind::Text);
        towPodstCenaT[k] = &p.ui.add(c + "towPodstCenaT" + n(i), ElementKind::Text);
    }
    dolProdT = &p.ui.add(c + "dolProdT", ElementKind::Text);
    dolIleProdT = &p.ui.add(c + "dolIleProdT", ElementKind::Text);
    dolCenaT = &p.ui.add(c + "dolCenaT", ElementKind::Text);
    kupB = &p.ui.add(c + "kupB", ElementKind::Button);
    for (int j = 0; j < ileButtonow; ++j) {
        const auto k = static_cast<std::size_t>(j);
        buttonyDol[k] = &p.ui.add(c + "buttonyDol" + n(j), ElementKind::Button);
        buttonyDolNazwa[k] = &p.ui.add(c + "buttonyDolNazwa" + n(j), ElementKind::Text);
        buttonyDolIle[k] = &p.ui.add(c + "buttonyDolIle" + n(j), ElementKind::Text);
        buttonyDolNalicz[k] = &p.ui.add(c + "buttonyDolNalicz" + n(j), ElementKind::Text);
        buttonyDolPasek[k] = &p.ui.add(c + "buttonyDolPasek" + n(j), ElementKind::Image);
        buttonyDol[k]->setVisible(false);
    }
    pasek = &p.ui.add(c + "pasek", ElementKind::Image);
    pasek->setSize({pelnyPasek, wysokoscPaska});
    speedUpB = &p.ui.add(c + "speedUpB", ElementKind::Button);
    speedUpPowodT = &p.ui.addChild(*speedUpB, "powodT", ElementKind::Text);
    for (int j = 0; j < ileButtonow; ++j)
        buttonyDolPowodT[static_cast<std::size_t>(j)] =
            &p.ui.addChild(*buttonyDol[static_cast<std::size_t>(j)], "powodT", ElementKind::Text);
    // A selection not drawn yet, and the speed-up's power, which comes with an upgrade this
    // panel does not hear of: the bottom panel and the speed-up follow both here.
    sledzenie_ = p.scheduler.onFrame([this](double) {
        // dolAkt stores the selection it drew in pokazany_, so this redraws once for each change
        // and not in every frame.
        if (wybranyProd != pokazany_) dolAkt();
        przyspieszenie();
    });
}

// The hook captures this, so it must be gone before the panel is.
PodstawoweProdScript::~PodstawoweProdScript() { p_.scheduler.removeFrameHook(sledzenie_); }

// ---- tables --------------------------------------------------------------------------------

int PodstawoweProdScript::sloty(int r) {
    // Slots per material; pierwszy holds the running sums of these numbers (0, 3, 7, 11, 14), so a
    // change here has to be carried over there, or two materials would share entries.
    constexpr int s[ileSurowcow] = {3, 4, 4, 3, 2};
    return surowiec(r) ? s[r] : 0;
}

int PodstawoweProdScript::pierwszy(int r) {
    // Material 2 starts at 7, after the 3 + 4 slots of materials 0 and 1; its slot 1 is therefore
    // entry 8.
    constexpr int f[ileSurowcow] = {0, 3, 7, 11, 14};
    return surowiec(r) ? f[r] : brakWpisu;
}

// While the market has a good from 5 to 10 selected there is no slot to number, and the answer is
// brakWpisu.
int PodstawoweProdScript::prodNumSpr(int ktory) const {
    return surowiec(wybranyProd) ? pierwszy(wybranyProd) + ktory : brakWpisu;
}

float PodstawoweProdScript::upgWart(int upgrade) const { return UPG->wartosc(upgrade); }

float PodstawoweProdScript::czas(int k) const {
    // The upgrade's value is the share of time it saves: 20 at 0.25 gives 15.
    const float t = wTabeli(DATA->towDrugCzas, k);
    return t - t * upgWart(upgCzasu);
}

float PodstawoweProdScript::koszt(int k) const { return wTabeli(DATA->kosztPrzer, k); }

// ---- selection and buying ------------------------------------------------------------------

void PodstawoweProdScript::podstProdKlik(int ktore) {
    wybranyProd = ktore;
    dolAkt();
}

void PodstawoweProdScript::kupPodst() {
    const int r = wybranyProd;
    // Only a raw material (0-4) is bought here.
    if (!surowiec(r)) return;
    DATA->addRaw(r);
    kasaScr->useCash(static_cast<float>(DATA->towPodstCena[static_cast<std::size_t>(r)]), cash::rawBuy);
    goraAkt();
    dolAkt();
    STAT->rawAdd(r);
    DATA->savePods();
}

void PodstawoweProdScript::kupPodst(int r) {
    if (!surowiec(r)) return;
    DATA->addRaw(r);
    kasaScr->useCash(static_cast<float>(DATA->towPodstCena[static_cast<std::size_t>(r)]), cash::rawBuy);
    if (panelPods && panelPods->visible()) {
        goraAkt();
        dolAkt();
    }
    DATA->savePods();
}

// ---- processing ----------------------------------------------------------------------------

void PodstawoweProdScript::naliczKlikNowy(int ktory) { naliczKlikNowy(wybranyProd, ktory); }

// The first argument is the material and the second its slot. Every refusal comes before takeRaw
// and useCash, so a refused order costs neither material nor money.
void PodstawoweProdScript::naliczKlikNowy(int r, int s) {
    if (!surowiec(r) || s < 0 || s >= sloty(r)) return;
    // A full queue takes no order, and nothing is paid for one it would refuse.
    if (PQS->pelna()) return;
    // Nor without the raw material it is made of.
    if (DATA->towPodstIle[static_cast<std::size_t>(r)] < 1) return;
    const int k = pierwszy(r) + s;
    const auto kk = static_cast<std::size_t>(k);
    DATA->takeRaw(r);
    const float kosztK = koszt(k);
    kasaScr->useCash(kosztK, cash::rawProcessing);
    dolAkt();
    goraAkt();
    // The unit carries what it cost: the raw material's price and its processing.
    const float cena = static_cast<float>(DATA->towPodstCena[static_cast<std::size_t>(r)]) + kosztK;
    // The time is worked out now and stored with the order, so an upgrade bought later does not
    // shorten orders already waiting. With a price of 30 and a processing cost of 12 the unit
    // carries 42. The result is not read, as a full queue was ruled out above.
    PQS->queAdd(k, czas(k), DATA->prodNazwa[kk], cena);
    // dolAkt ran before the order was in the queue and may have found it empty; this updates the
    // speed-up without waiting for the next frame.
    przyspieszenie();
    DATA->savePods();
}

void PodstawoweProdScript::naliczKlik(int ktory) { naliczKlik(wybranyProd, ktory); }

// The unit is started in DATA itself and not sent to PQS, so a full queue does not refuse it, and
// no cost is passed along with the unit. Otherwise the checks and the payment are those of
// naliczKlikNowy.
void PodstawoweProdScript::naliczKlik(int r, int s) {
    if (!surowiec(r) || s < 0 || s >= sloty(r)) return;
    if (DATA->towPodstIle[static_cast<std::size_t>(r)] < 1) return;
    const int k = pierwszy(r) + s;
    DATA->orderBasicUnit(k);
    DATA->takeRaw(r);
    kasaScr->useCash(koszt(k), cash::rawProcessing);
    dolAkt();
    goraAkt();
    DATA->startBasicUnit(k, czas(k));
    DATA->savePods();
}

// A speed-up does nothing with no order waiting or before the upgrade gives it any power.
void PodstawoweProdScript::przyspieszenie() {
    // Runs every frame and from each dolAkt, so it only derives its answer from the queue and the
    // upgrade and keeps no state. An empty queue is named first, even when the power is missing
    // too.
    const bool sa = PQS->ile() > 0;
    const bool moc = upgWart(upgPrzyspieszenia) > 0;
    speedUpB->setEnabled(sa && moc);
    speedUpPowodT->setText(!sa ? powodPusta : !moc ? powodBezMocy : "");
}

void PodstawoweProdScript::speedUpButtNew() {
    PQS->speedUp(upgWart(upgPrzyspieszenia));
}

// ---- the market's operations ---------------------------------------------------------------

void PodstawoweProdScript::kupProdSec(int ktory) {
    // ktory must be an index of towDrugCena; calls that come through the registry have this
    // checked by dobraTow in expose.
    kasaScr->useCash(DATA->towDrugCena[static_cast<std::size_t>(ktory)], cash::rawBuy);
    goraAkt();
}

void PodstawoweProdScript::sellProdSec(int ktory) {
    kasaScr->addCash(DATA->towDrugCena[static_cast<std::size_t>(ktory)], cash::rawSale);
    goraAkt();
}

void PodstawoweProdScript::buildMine() { buildMineFor(wybranyProd); }

void PodstawoweProdScript::buildMineFor(int good) {
    const auto m = static_cast<std::size_t>(good);
    // good must be a valid index of both mineLevel and kosztPrzer. The level rises by one, from 2
    // to 3 for instance, while the charge is the table's cost as it stands, with no factor for the
    // level.
    DATA->setMineLevel(m, DATA->mineLevel[m] + 1);
    DATA->switchMine(m, true);
    kasaScr->useCash(DATA->kosztPrzer[m], cash::rawProcessing);
}

// ---- labels --------------------------------------------------------------------------------

// A button is named for what its order makes and its GOTOWE count counts: the catalogue entry,
// as the queue names it (the panel's own label table lists the materials in another order).
// The reserved entries have no catalogue name; they keep the panel's.
std::string PodstawoweProdScript::nazwaWyrobu(int k) const {
    return k >= 0 && k < sizes::marketGoods ? DATA->nazwa(k) : wTabeli(DATA->towDrug, k);
}

void PodstawoweProdScript::goraAkt() {
    for (std::size_t i = 0; i < towPodstCenaT.size() && i < DATA->towPodstCena.size(); ++i)
        towPodstCenaT[i]->setText(std::to_string(DATA->towPodstCena[i]));
    for (std::size_t i = 0; i < towPodstIleT.size() && i < DATA->towPodstIle.size(); ++i)
        towPodstIleT[i]->setText(std::to_string(DATA->towPodstIle[i]));
}

void PodstawoweProdScript::dolAkt() {
    const int r = wybranyProd;
    // Noted even when the selection is no raw material; otherwise the frame hook would redraw on
    // every frame while a market good is selected.
    pokazany_ = r;
    const bool jest = surowiec(r);
    const int ile = jest ? wTabeli(DATA->towPodstIle, r) : 0;
    dolProdT->setText(jest ? DATA->towPodst[static_cast<std::size_t>(r)] : "");
    dolIleProdT->setText(jest ? std::to_string(ile) : "");
    dolCenaT->setText(jest ? std::to_string(DATA->towPodstCena[static_cast<std::size_t>(r)]) : "");
    kupB->setEnabled(jest);
    for (int i = 0; i < ileSurowcow; ++i) towPodstB[static_cast<std::size_t>(i)]->setShadow(i == r);

    przyspieszenie();
    const int s = sloty(r);
    const bool pelna = PQS->pelna();
    const bool mozna = ile > 0 && !pelna;
    // A full queue is the first reason given, since buying material would not help then.
    const char* powod = pelna ? powodPelna : ile <= 0 ? powodBrakSurowca : "";
    const float wysokosc = pasek->size().y;
    for (int j = 0; j < ileButtonow; ++j) {
        const auto jj = static_cast<std::size_t>(j);
        buttonyDolPowodT[jj]->setText(powod);
        // Four buttons serve; the fifth is never shown.
        buttonyDol[jj]->setVisible(j < s && j < ileButtonow - 1);
        buttonyDol[jj]->setEnabled(mozna);
        // Past the last slot the entry would belong to the next material: for material 0, j = 3
        // gives entry 3, the first of material 1.
        if (j >= s) continue;
        const int k = pierwszy(r) + j;
        buttonyDolNazwa[jj]->setText(nazwaWyrobu(k));
        buttonyDolIle[jj]->setText(std::to_string(wTabeli(DATA->prodGotoweSzt, k)));
        const int naliczone = wTabeli(DATA->nalicz, k);
        buttonyDolNalicz[jj]->setText(std::to_string(naliczone));
        // Units ordered and still being made are marked, for a screen that shows them only then.
        buttonyDolNalicz[jj]->setMark(naliczone > 0 ? Mark::Working : Mark::None);
        const float t = czas(k);
        const float p = wTabeli(DATA->postep, k);
        // The bar shows progress over time: 5 of 20 gives 35 of 140 and a fill of 0.25. With
        // nothing in progress, or no time to divide by, it is full.
        const float szer = p > 0 && t > 0 ? p / t * pelnyPasek : pelnyPasek;
        buttonyDolPasek[jj]->setSize({szer, wysokosc});
        buttonyDolPasek[jj]->setFill(szer / pelnyPasek);
    }
}

// ---- assembly ------------------------------------------------------------------------------

void PodstawoweProdScript::bind(UiModel& ui) {
    // A panel set beforehand is kept; kupPodst(int) copes with one that stays null.
    if (!panelPods) panelPods = ui.find("ekranyScript.podstawowePan");
    for (int i = 0; i < ileSurowcow; ++i)
        ui.at("PodstawoweProdScript.towPodstB" + n(i)).onClick = [this, i] { podstProdKlik(i); };
    ui.at("PodstawoweProdScript.kupB").onClick = [this] { kupPodst(); };
    for (int j = 0; j < ileButtonow; ++j)
        ui.at("PodstawoweProdScript.buttonyDol" + n(j)).onClick = [this, j] {
            // A selection not drawn yet shows first: the button then stands for the new raw
            // material, which may have none to process.
            if (wybranyProd != pokazany_) {
                dolAkt();
                const Element* b = buttonyDol[static_cast<std::size_t>(j)];
                // After a switch to material 4, which has two slots, a click on the third button
                // ends here.
                if (!b->visible() || !b->enabled()) return;
            }
            naliczKlikNowy(j);
        };
    ui.at("PodstawoweProdScript.speedUpB").onClick = [this] { speedUpButtNew(); };
}

void PodstawoweProdScript::listen(Events& e) {
    e.subscribe<events::BasicStockChanged>([this](const events::BasicStockChanged& c) {
        if (c.upper) goraAkt();
        if (c.lower) dolAkt();
    });
}

void PodstawoweProdScript::start() {
    for (int i = 0; i < ileSurowcow; ++i)
        towPodstB[static_cast<std::size_t>(i)]->setText(DATA->towPodst[static_cast<std::size_t>(i)]);
    goraAkt();
    dolAkt();
}

// The checks below turn a bad argument into an ArgumentError before the method runs, because
// several of the methods index tables directly. The lambdas read DATA and wybranyProd at the time
// of the call, so registering needs no finished data.
void PodstawoweProdScript::expose(Registry& r) {
    const std::string c = "PodstawoweProdScript";
    auto liczba = [](const Value& v) { return detail::fromValue<int>(v); };
    auto dobraTow = [this](const Value& v) {
        if (v.kind() != ValueKind::Int || v.asInt() < 0 || static_cast<std::size_t>(v.asInt()) >= DATA->towDrugCena.size())
            throw ArgumentError("expected a market good 0-" + std::to_string(DATA->towDrugCena.size() - 1));
        return static_cast<int>(v.asInt());
    };
    auto surowiecArg = [liczba](const Value& v) {
        const int x = liczba(v);
        if (!surowiec(x)) throw ArgumentError("expected a raw material 0-" + std::to_string(ileSurowcow - 1));
        return x;
    };
    // A slot of raw material r (of the selection while it is one); a market good in the
    // selection leaves every slot to the operation, which then does nothing.
    auto slot = [liczba](const Value& v, int surowiecSlotu) {
        const int s = liczba(v);
        if (surowiec(surowiecSlotu) && (s < 0 || s >= sloty(surowiecSlotu)))
            throw ArgumentError("raw material " + std::to_string(surowiecSlotu) + " has slots 0-" +
                                std::to_string(sloty(surowiecSlotu) - 1));
        return s;
    };
    r.operation(c, "podstProdKlik", 1, [this, surowiecArg](const Args& a) {
        podstProdKlik(surowiecArg(a[0]));
        return Value();
    });
    r.operation(c, "kupPodst", 0, [this](const Args&) {
        kupPodst();
        return Value();
    });
    r.operation(c, "kupPodst", 1, [this, surowiecArg](const Args& a) {
        kupPodst(surowiecArg(a[0]));
        return Value();
    });
    r.operation(c, "naliczKlikNowy", 1, [this, slot](const Args& a) {
        naliczKlikNowy(slot(a[0], wybranyProd));
        return Value();
    });
    r.operation(c, "naliczKlikNowy", 2, [this, surowiecArg, slot](const Args& a) {
        // The material is checked before the slot, because slot lets any number through when the
        // material is not a valid one.
        const int rr = surowiecArg(a[0]);
        naliczKlikNowy(rr, slot(a[1], rr));
        return Value();
    });
    r.operation(c, "naliczKlik", 1, [this, slot](const Args& a) {
        naliczKlik(slot(a[0], wybranyProd));
        return Value();
    });
    r.operation(c, "naliczKlik", 2, [this, surowiecArg, slot](const Args& a) {
        const int rr = surowiecArg(a[0]);
        naliczKlik(rr, slot(a[1], rr));
        return Value();
    });
    r.operation(c, "prodNumSpr", 1, [this, liczba](const Args& a) { return Value(prodNumSpr(liczba(a[0]))); });
    r.operation(c, "speedUpButtNew", this, &PodstawoweProdScript::speedUpButtNew);
    r.operation(c, "kupProdSec", 1, [this, dobraTow](const Args& a) {
        kupProdSec(dobraTow(a[0]));
        return Value();
    });
    r.operation(c, "sellProdSec", 1, [this, dobraTow](const Args& a) {
        sellProdSec(dobraTow(a[0]));
        return Value();
    });
    r.operation(c, "buildMine", 0, [this](const Args&) {
        // wybranyProd is only ever set by a selection, but a script call must not reach past
        // the cost table.
        if (wybranyProd < 0 || static_cast<std::size_t>(wybranyProd) >= DATA->kosztPrzer.size())
            throw ArgumentError("no good with a mine cost is selected");
        buildMine();
        return Value();
    });
    r.operation(c, "goraAkt", this, &PodstawoweProdScript::goraAkt);
    r.operation(c, "dolAkt", this, &PodstawoweProdScript::dolAkt);
    r.field(c, "wybranyProd", [this] { return Value(wybranyProd); });
    // What the references point at, by component and element name.
    r.field(c, "kasaScr", [this] { return kasaScr ? Value("cashScript") : Value(); });
    r.field(c, "DATA", [this] { return DATA ? Value("daneScript") : Value(); });
    r.field(c, "UPG", [this] { return UPG ? Value("upgradePanelScript") : Value(); });
    r.field(c, "STAT", [this] { return STAT ? Value("statsScript") : Value(); });
    r.field(c, "PQS", [this] { return PQS ? Value("ProdQueScript") : Value(); });
    r.field(c, "panelPods", [this] { return panelPods ? Value(panelPods->name()) : Value(); });
}

}  // namespace fab
