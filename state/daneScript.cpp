/*
 * Holds the economy's working data: the constructor copies the catalogue tables and sets starting
 * values, then onLoad() builds the recipes and upgrade data and reads three separate saves, for
 * products, basic production and plants. A save that cannot be read is replaced by a reset, which
 * writes itself out at once. Stock counts sit beside average unit costs, so the two have to change
 * together. A build goes through useInBuild(), finishUnit() and foldUnitCost() in that order, and
 * first-made flags drive revCheck(), which reveals products. The stock and build methods change
 * memory only; the save methods write it.
 */
#include "state/daneScript.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "nrbf/RecordChecks.h"
#include "nrbf/RecordCodec.h"
#include "nrbf/SavedFields.h"
#include "production/ProductionTiersScript.h"
#include "production/ProductionTiersScriptDwa.h"
#include "nrbf/Codes.h"
#include "state/CatalogueData.h"
#include "state/GameEvents.h"
#include "state/ScreenPanels.h"

namespace fab {

// Gives the name without the trailing space the catalogue stores, so entry 16, "śrubki ", comes
// back as "śrubki". An entry outside the catalogue, or beyond the loaded names, gives an empty
// string.
std::string daneScript::nazwa(int entry) const {
    if (!wKatalogu(entry) || static_cast<std::size_t>(entry) >= prodNazwa.size()) return {};
    std::string n = prodNazwa[static_cast<std::size_t>(entry)];
    while (!n.empty() && n.back() == ' ') n.pop_back();
    return n;
}

namespace {

// Fills a field with a fixed table of the catalogue.
template <class T, class Table>
void copyTable(std::vector<T>& field, const Table& table) {
    // The field takes the table's length, and the lengths differ: 11 goods prices but 15
    // processing times. An index valid in one field can be out of range in another.
    field.assign(std::begin(table), std::end(table));
}

// One entry of each per-entry table for every catalogue entry.
static_assert(std::size(catalogue::entryNames) == sizes::catalogue &&
              std::size(catalogue::entryTiers) == sizes::catalogue &&
              std::size(catalogue::entryPrices) == sizes::catalogue &&
              std::size(catalogue::entrySaleTimes) == sizes::catalogue &&
              std::size(catalogue::entryBuildSteps) == sizes::catalogue &&
              std::size(catalogue::entryDistinctSteps) == sizes::catalogue);

constexpr int pierwszyProdukt = sizes::firstProduct;
constexpr int ileWierszyKopalni = 20;
// Setting 10 is the neutral point: the price factor there is 1.00 and the sale-time change is 0.
// Default demand 6 is not neutral, since its factor is 0.99.
constexpr int cenaDomyslna = 10;
constexpr int popytDomyslny = 6;
constexpr float szybkoscPieca = 10;

// Hundredths as the nearest float, as the literal 0.91f would be.
float setne(int n) { return static_cast<float>(n / 100.0); }

// Turns each inner vector into its own list value, so a table is shown as a list of rows.
template <class T>
Value wiersze(const std::vector<std::vector<T>>& tabela) {
    Array a;
    for (const auto& w : tabela) a.push_back(Value::list(w));
    return Value(std::move(a));
}

}  // namespace

daneScript::daneScript(Platform& p)
    : p_(p),
      plik_(p.storage, p.log),
      plikPods_(p.storage, p.log),
      plikPiece_(p.storage, p.log) {
    copyTable(towPodst, catalogue::rawMaterialNames);
    copyTable(towPodstCena, catalogue::rawMaterialPrices);
    copyTable(towDrug, catalogue::materialNames);
    copyTable(prodNazwa, catalogue::entryNames);
    copyTable(prodTier, catalogue::entryTiers);
    copyTable(prodCena, catalogue::entryPrices);
    copyTable(prodCzasSell, catalogue::entrySaleTimes);
    copyTable(prodBuildSteps, catalogue::entryBuildSteps);
    copyTable(prodBuildStepsDistinct, catalogue::entryDistinctSteps);
    copyTable(towDrugCzas, catalogue::processingTimes);
    copyTable(kosztPrzer, catalogue::processingCosts);
    copyTable(towDrugCena, catalogue::goodPrices);
    // Copied right after the table is loaded, so both price lists start equal and this one holds
    // the starting prices.
    towDrugCenaOryg = towDrugCena;
    towDrugCenaTrend.assign(16, 0.0f);

    // 21 price factors, from 0.90 at setting 0 through 1.00 at 10 to 1.10 at 20. They line up with
    // the 21 entries of the sale-time table, because the same setting indexes both.
    for (int i = 0; i <= 20; ++i) cenaValueAdjust.push_back(setne(90 + i));
    copyTable(timeValueAdjust, catalogue::saleTimeAdjustment);
    copyTable(demandValue, catalogue::demandFactors);
    copyTable(tierUnlockPrice, catalogue::tierUnlockPrices);
    copyTable(pieceEnergiaBaza, catalogue::plantEnergyBase);
    copyTable(pieceEnergiaParam, catalogue::plantEnergyFactor);
    // Eleven values in steps of 0.03: index 0 gives 0.00, index 7 gives 0.21 and index 10 gives
    // 0.30.
    for (int i = 0; i <= 10; ++i) pieceEnergiaPoUpg.push_back(setne(3 * i));

    mineLevel.assign(ileKopalni, 0);
    mineAct.assign(ileKopalni, false);
    // Every mine gets a full row of zeros here, so onLoad() can assign single cells without
    // growing anything.
    mineTime.assign(ileKopalni, std::vector<float>(ileWierszyKopalni, 0.0f));
    mineAquireCost.assign(ileKopalni, std::vector<float>(ileWierszyKopalni, 0.0f));
    prodImg.assign(ileZdjec, std::string());

    // The per-product state is sized by ileProdWGrze and not by the name table. zeruj() uses the
    // same size and the same defaults, so the two have to be changed together.
    const auto n = static_cast<std::size_t>(ileProdWGrze);
    prodGotoweSzt.assign(n, 0);
    prodBuildStepsCompl.assign(n, 0);
    prodBuildActualCost.assign(n, 0.0f);
    towGotowyUsrCena.assign(n, 0.0f);
    prodCenaValue.assign(n, cenaDomyslna);
    prodDemand.assign(n, popytDomyslny);
    prodUnlocked.assign(n, false);
    prodRevealed.assign(n, false);
    prodFirst.assign(n, false);
    prodCenaCurrent.assign(n, 0.0f);
    prodCzasSellCurrent.assign(n, 0.0f);

    towPodstIle.assign(sizes::rawStock, 0);
    nalicz.assign(16, 0);
    postep.assign(16, 0.0f);
    towDrugIle.assign(16, 0);
    towDrugUsrCena.assign(16, 0.0f);

    // The same starting values as zerujPiece(), but without writing the file, so that a save
    // already there is still intact when loadPiece() reads it.
    pieceStatus.assign(ilePiecow, plant::none);
    pieceProgres.assign(ilePiecow, 0.0f);
    pieceProd.assign(ilePiecow, 0);
    pieceSrCenaRaw.assign(ilePiecow, 0.0f);
    pieceSpeed.assign(ilePiecow, szybkoscPieca);
}

// The order matters: the recipe and upgrade vectors get their size before they are filled, and the
// saves are read last, over the defaults. ekrScr is dereferenced at once, so that reference has to
// be filled before this runs.
void daneScript::onLoad() {
    // The panel the tier screen lives on, made with the screens.
    prodTierPan = ekrScr->tier1Pan;
    prod.assign(prodNazwa.size(), produkt{});
    daneUpg.assign(upgradeCount, upgradeData{});
    // Only the first mine's row gets figures: columns 0 to 5 of the times and 0 to 1 of the costs.
    // The other cells keep the zeros set by the constructor.
    mineTime[0][0] = 0;
    mineTime[0][1] = 20;
    mineTime[0][2] = 16;
    mineTime[0][3] = 14;
    mineTime[0][4] = 12;
    mineTime[0][5] = 10;
    mineAquireCost[0][0] = 5;
    mineAquireCost[0][1] = 8;
    szykujPrzepisy();
    szykujUpgradeDane();
    // The profits start from zero on every load, as none of the three save tables below includes
    // them.
    profitProd.assign(static_cast<std::size_t>(ileProdWGrze), 0.0f);
    load();
    loadPods();
    loadPiece();
}

void daneScript::szykujPrzepisy() { fab::szykujPrzepisy(prod, ileProdWGrze); }

void daneScript::szykujUpgradeDane() { fab::szykujUpgradeDane(daneUpg); }

// Adds one ready unit that cost c. The average is worked out before the count rises, because it
// has to be weighted by the units held before this one. Entries outside the catalogue are ignored.
void daneScript::dodajGotowy(int k, float c) {
    if (!wKatalogu(k)) return;
    const auto i = static_cast<std::size_t>(k);
    towGotowyUsrCena[i] = usrednij(towGotowyUsrCena[i], prodGotoweSzt[i], c);
    prodGotoweSzt[i] = nrbf::countUp(prodGotoweSzt[i]);
}

// The same step as dodajGotowy() for the stock of goods, with the range checked against the stock
// vector itself.
void daneScript::dodajTowar(int k, float c) {
    if (k < 0 || static_cast<std::size_t>(k) >= towDrugIle.size()) return;
    const auto i = static_cast<std::size_t>(k);
    towDrugUsrCena[i] = usrednij(towDrugUsrCena[i], towDrugIle[i], c);
    towDrugIle[i] = nrbf::countUp(towDrugIle[i]);
}

// Acts only on the first unit of an entry. The entry is marked both made and revealed before
// revCheck() looks for products that were waiting for it; later units return at once.
void daneScript::pierwszaSztuka(int k) {
    if (!wKatalogu(k) || prodFirst[static_cast<std::size_t>(k)]) return;
    prodFirst[static_cast<std::size_t>(k)] = true;
    prodRevealed[static_cast<std::size_t>(k)] = true;
    revCheck(k);
}

// Removes one unit and returns its average cost. The average is read before it is cleared, so
// taking the last unit of a stock at 12.5 still returns 12.5 and leaves count and cost at 0. The
// caller must pass a valid index with at least one unit in stock, as neither is checked here.
float daneScript::takeGood(int k) {
    const auto i = static_cast<std::size_t>(k);
    towDrugIle[i] -= 1;
    const float srednia = towDrugUsrCena[i];
    if (towDrugIle[i] < 1) towDrugUsrCena[i] = 0;
    return srednia;
}

// Sets the time only when no unit is under way. With 3.5 left on the counter, a call with 10
// changes nothing, so a running unit is never restarted.
void daneScript::startBasicUnit(int k, float time) {
    const auto i = static_cast<std::size_t>(k);
    if (postep[i] <= 0) postep[i] = time;
}

// useInBuild() lowers a count without touching its average, so an emptied stock can still carry an
// old cost. This clears such leftovers. It must not run between the use of a component's last unit
// and the reading of its cost.
void daneScript::clearEmptyReadyCosts() {
    const std::size_t n = std::min(prodGotoweSzt.size(), towGotowyUsrCena.size());
    for (std::size_t i = 0; i < n; ++i)
        if (prodGotoweSzt[i] == 0) towGotowyUsrCena[i] = 0;
}

// Moves one unit of component c into the build of product k: the unit leaves the stock, its
// average cost joins the cost gathered so far, and one more step counts as done. The caller makes
// sure that a unit of c is in stock.
void daneScript::useInBuild(int k, int c) {
    const auto i = static_cast<std::size_t>(k);
    const auto j = static_cast<std::size_t>(c);
    prodGotoweSzt[j] -= 1;
    prodBuildActualCost[i] += towGotowyUsrCena[j];
    prodBuildStepsCompl[i] += 1;
}

// Puts the built unit into stock and clears the steps for the next one. The gathered cost stays,
// because foldUnitCost() still needs it.
void daneScript::finishUnit(int k) {
    const auto i = static_cast<std::size_t>(k);
    prodBuildStepsCompl[i] = 0;
    prodGotoweSzt[i] += 1;
}

// Runs after finishUnit(), so the count already includes the new unit and the old average is
// weighted by n - 1: with 3 units now in stock, by 2. With none in stock there is nothing to
// average, and the gathered cost is simply dropped. Clearing it keeps this unit's cost out of the
// next build.
void daneScript::foldUnitCost(int k) {
    const auto i = static_cast<std::size_t>(k);
    const int n = prodGotoweSzt[i];
    if (n > 0) towGotowyUsrCena[i] = usrednij(towGotowyUsrCena[i], n - 1, prodBuildActualCost[i]);
    prodBuildActualCost[i] = 0;
}

// Unlike pierwszaSztuka(), this leaves the entry's own prodRevealed flag alone and only records
// that the product has been made. The flag is set before revCheck() runs.
void daneScript::firstBuilt(int k) {
    const auto i = static_cast<std::size_t>(k);
    if (prodFirst[i]) return;
    prodFirst[i] = true;
    revCheck(k);
}

// Base price times the factor of the player's setting, also stored in prodCenaCurrent. Entry 16
// has base 29.16, so setting 0 gives about 26.24 and setting 10 gives 29.16.
float daneScript::currentPrice(int k) {
    const auto i = static_cast<std::size_t>(k);
    // The setting can come from a save, so it is held within the factor table before it is used as
    // an index.
    const int v = std::clamp(prodCenaValue[i], 0, static_cast<int>(cenaValueAdjust.size()) - 1);
    prodCenaCurrent[i] = prodCena[i] * cenaValueAdjust[static_cast<std::size_t>(v)];
    return prodCenaCurrent[i];
}

// The setting's change is a share of the base time, added to it, and demand then scales the sum.
// Entry 16 has base 4: setting 10 with demand 6 gives 4 * 0.99 = 3.96 seconds, while setting 20
// with demand 0 gives (4 + 40.6) * 1.05 = 46.83.
float daneScript::currentSaleTime(int k) {
    const auto i = static_cast<std::size_t>(k);
    const float b = prodCzasSell[i];
    const int v = std::clamp(prodCenaValue[i], 0, static_cast<int>(timeValueAdjust.size()) - 1);
    const int d = std::clamp(prodDemand[i], 0, static_cast<int>(demandValue.size()) - 1);
    prodCzasSellCurrent[i] = (b + b * timeValueAdjust[static_cast<std::size_t>(v)]) * demandValue[static_cast<std::size_t>(d)];
    return prodCzasSellCurrent[i];
}

// Clears the levels and the active flags but keeps the time and cost tables. Nothing is written
// here.
void daneScript::resetMines() {
    std::fill(mineLevel.begin(), mineLevel.end(), 0);
    std::fill(mineAct.begin(), mineAct.end(), false);
}

// Records what the plant works on and what its raw material cost. Progress is left as it stands,
// so a caller that needs it at zero has to see to that.
void daneScript::startPlantUnit(std::size_t i, int entry, float rawCost) {
    pieceStatus[i] = plant::working;
    pieceProd[i] = entry;
    pieceSrCenaRaw[i] = rawCost;
}

// Makes the plant idle with no progress and no product. Its speed and last raw cost are not
// touched.
void daneScript::openPlant(std::size_t i) {
    pieceStatus[i] = plant::idle;
    pieceProgres[i] = 0;
    pieceProd[i] = 0;
}

// Reveals the products for which entry prodNum was the last component still to be made. It goes by
// prodFirst and not by stock, so a component that has since been used up still counts. The entry
// itself is taken as made without looking at its flag.
void daneScript::revCheck(int prodNum) {
    // An entry outside the catalogue is never made, so it completes nothing.
    if (!wKatalogu(prodNum)) return;
    const auto czyZrobiony = [this](int c) {
        return wKatalogu(c) && static_cast<std::size_t>(c) < prodFirst.size() && prodFirst[static_cast<std::size_t>(c)];
    };
    // The shortest of the three sizes bounds the loop, so it does nothing while the recipes are
    // still empty.
    const std::size_t koniec = std::min({static_cast<std::size_t>(ileProdWGrze), prod.size(), prodRevealed.size()});
    for (std::size_t i = pierwszyProdukt; i < koniec; ++i) {
        // Skipping revealed products means that one already revealed is not announced again.
        if (prodRevealed[i]) continue;
        const auto& dist = prod[i].skladnikiDist;
        // A product that does not use this entry cannot be completed by it. This also passes over
        // a product with an empty component list, which would otherwise count as complete.
        if (std::find(dist.begin(), dist.end(), prodNum) == dist.end()) continue;
        bool gotowy = true;
        for (int c : dist)
            if (c != prodNum) gotowy = gotowy && czyZrobiony(c);
        // With components 0 and 3, a call for 3 reveals the product only if 0 has been made;
        // otherwise the flag stays false until a later call. The flag is set before the event goes
        // out, so a listener that reads it finds the product revealed.
        prodRevealed[i] = gotowy;
        if (gotowy) p_.events.publish(events::ProductRevealed{static_cast<int>(i)});
    }
}

// Back to a new game for the products, then saved. load() also comes here when the file cannot be
// read.
void daneScript::zeruj() {
    const auto n = static_cast<std::size_t>(ileProdWGrze);
    prodGotoweSzt = std::vector<int>(n, 0);
    prodBuildStepsCompl = std::vector<int>(n, 0);
    prodBuildActualCost = std::vector<float>(n, 0.0f);
    towGotowyUsrCena = std::vector<float>(n, 0.0f);
    prodCenaValue = std::vector<int>(n, cenaDomyslna);
    prodDemand = std::vector<int>(n, popytDomyslny);
    prodUnlocked = std::vector<bool>(n, false);
    prodRevealed = std::vector<bool>(n, false);
    prodFirst = std::vector<bool>(n, false);
    save();
}

// Clears amounts in place and keeps the vector sizes. The int and float vectors need separate
// loops because a braced list of pointers must have a single type. As loadPods() calls this when
// its file cannot be read, the event below can also go out during loading.
void daneScript::zerujPods() {
    for (std::size_t i = 0; i < 6 && i < towPodstIle.size(); ++i) towPodstIle[i] = 0;
    for (auto* v : {&nalicz, &towDrugIle})
        for (std::size_t i = 0; i < 16 && i < v->size(); ++i) (*v)[i] = 0;
    for (auto* v : {&postep, &towDrugUsrCena})
        for (std::size_t i = 0; i < 16 && i < v->size(); ++i) (*v)[i] = 0;
    savePods();
    // The panel shows the reset stock at once.
    p_.events.publish(events::BasicStockChanged{true, true});
}

void daneScript::zerujPiece() {
    pieceStatus.assign(ilePiecow, plant::none);
    pieceProgres.assign(ilePiecow, 0.0f);
    pieceProd.assign(ilePiecow, 0);
    pieceSrCenaRaw.assign(ilePiecow, 0.0f);
    pieceSpeed.assign(ilePiecow, szybkoscPieca);
    savePiece();
}

namespace {
// One table links each live field to its place in the save record, and load(), save() and expose()
// all go through it, so a field added here joins all three. The last argument repeats the starting
// value used by the constructor and zeruj(). The table is built once, on the first call.
const nrbf::SavedFields<daneScript, daneGry>& produkty() {
    using D = daneScript;
    using R = daneGry;
    constexpr auto n = static_cast<std::size_t>(sizes::catalogue);
    static const auto pola = nrbf::SavedFields<D, R>()
                                 .array("prodGotoweSzt", &D::prodGotoweSzt, &R::s_prodGotoweSzt, n, 0)
                                 .array("prodBuildStepsCompl", &D::prodBuildStepsCompl, &R::s_prodBuildStepsCompl, n, 0)
                                 .array("prodBuildActualCost", &D::prodBuildActualCost, &R::s_prodBuildActualCost, n, 0)
                                 .array("towGotowyUsrCena", &D::towGotowyUsrCena, &R::s_towGotowyUsrCena, n, 0)
                                 .array("prodCenaValue", &D::prodCenaValue, &R::s_prodCenaValue, n, cenaDomyslna)
                                 .array("prodDemand", &D::prodDemand, &R::s_prodDemand, n, popytDomyslny)
                                 .array("prodUnlocked", &D::prodUnlocked, &R::s_prodUnlocked, n, false)
                                 .array("prodRevealed", &D::prodRevealed, &R::s_prodRevealed, n, false)
                                 .array("prodFirst", &D::prodFirst, &R::s_prodFirst, n, false);
    return pola;
}

// The same kind of table for basic production. Its raw stock has a size of its own, while the
// other four fields have one entry per material.
const nrbf::SavedFields<daneScript, danePodstProd>& podstawowe() {
    using D = daneScript;
    using R = danePodstProd;
    static const auto pola = nrbf::SavedFields<D, R>()
                                 .array("towPodstIle", &D::towPodstIle, &R::s_towPodstIle, sizes::rawStock, 0)
                                 .array("nalicz", &D::nalicz, &R::s_nalicz, sizes::materials, 0)
                                 .array("postep", &D::postep, &R::s_postep, sizes::materials, 0)
                                 .array("towDrugIle", &D::towDrugIle, &R::s_towDrugIle, sizes::materials, 0)
                                 .array("towDrugUsrCena", &D::towDrugUsrCena, &R::s_towDrugUsrCena, sizes::materials, 0);
    return pola;
}

// The plants' table, with the defaults that zerujPiece() sets: no plant, nothing in progress and
// the standard speed.
const nrbf::SavedFields<daneScript, danePiece>& piece() {
    using D = daneScript;
    using R = danePiece;
    constexpr auto n = static_cast<std::size_t>(sizes::plants);
    static const auto pola = nrbf::SavedFields<D, R>()
                                 .array("pieceStatus", &D::pieceStatus, &R::s_pieceStatus, n, plant::none)
                                 .array("pieceProgres", &D::pieceProgres, &R::s_pieceProgres, n, 0)
                                 .array("pieceProd", &D::pieceProd, &R::s_pieceProd, n, 0)
                                 .array("pieceSrCenaRaw", &D::pieceSrCenaRaw, &R::s_pieceSrCenaRaw, n, 0)
                                 .array("pieceSpeed", &D::pieceSpeed, &R::s_pieceSpeed, n, szybkoscPieca);
    return pola;
}
}  // namespace

// Any status other than Loaded, a missing file included, leads to a reset. The fields are filled
// only from a record that was read successfully.
void daneScript::load() {
    daneGry r;
    if (plik_.load(r) != nrbf::LoadStatus::Loaded) {
        zeruj();
        return;
    }
    produkty().load(*this, r);
}

// The listed units are added to the record after the live fields have been written to it. Each
// appearance on a list adds one: with 4 of an entry in stock and the same entry listed twice, the
// file gets 6. The casts give both screens one pointer type, which the braced list needs, and a
// screen that is not there is skipped.
void daneScript::save() {
    produkty().save(*this, dane);
    // Units on an open sale list are still the player's until the invoice is made: the file
    // keeps them in stock, so a restart before the invoice returns them instead of losing them.
    if (dane.s_prodGotoweSzt)
        for (const ListaSprzedazy* lista : {static_cast<const ListaSprzedazy*>(PROD.get()),
                                             static_cast<const ListaSprzedazy*>(KOMP.get())})
            if (lista)
                for (int k : lista->listaSprzedanych)
                    if (wKatalogu(k) && static_cast<std::size_t>(k) < dane.s_prodGotoweSzt->size())
                        (*dane.s_prodGotoweSzt)[static_cast<std::size_t>(k)] += 1;
    plik_.save(dane);
}

// Follows the pattern of load() for basic production, with a file of its own, so a failure here
// resets neither the products nor the plants.
void daneScript::loadPods() {
    danePodstProd r;
    if (plikPods_.load(r) != nrbf::LoadStatus::Loaded) {
        zerujPods();
        return;
    }
    podstawowe().load(*this, r);
}

void daneScript::savePods() {
    podstawowe().save(*this, danePod);
    plikPods_.save(danePod);
}

void daneScript::loadPiece() {
    danePiece r;
    if (plikPiece_.load(r) != nrbf::LoadStatus::Loaded) {
        zerujPiece();
        return;
    }
    piece().load(*this, r);
}

void daneScript::savePiece() {
    piece().save(*this, daneP);
    plikPiece_.save(daneP);
}

// Registers the operations and fields by name. Each field is a function that reads the member when
// it is called, so it shows the current value. The functions hold references into this object, so
// it must stay in place for as long as they can be called.
void daneScript::expose(Registry& r) {
    const std::string c = "daneScript";
    r.operation(c, "revCheck", this, &daneScript::revCheck);
    r.operation(c, "zeruj", this, &daneScript::zeruj);
    r.operation(c, "zerujPods", this, &daneScript::zerujPods);
    r.operation(c, "zerujPiece", this, &daneScript::zerujPiece);
    r.operation(c, "load", this, &daneScript::load);
    r.operation(c, "save", this, &daneScript::save);
    r.operation(c, "loadPods", this, &daneScript::loadPods);
    r.operation(c, "savePods", this, &daneScript::savePods);
    r.operation(c, "loadPiece", this, &daneScript::loadPiece);
    r.operation(c, "savePiece", this, &daneScript::savePiece);
    r.operation(c, "szykujPrzepisy", this, &daneScript::szykujPrzepisy);
    r.operation(c, "szykujUpgradeDane", this, &daneScript::szykujUpgradeDane);

    const auto lista = [&](const char* name, const auto& v) {
        r.field(c, name, [&v] { return Value::list(v); });
    };
    lista("towPodst", towPodst);
    lista("towPodstCena", towPodstCena);
    lista("towDrug", towDrug);
    lista("prodNazwa", prodNazwa);
    lista("prodTier", prodTier);
    lista("prodCena", prodCena);
    lista("prodCzasSell", prodCzasSell);
    lista("prodBuildSteps", prodBuildSteps);
    lista("prodBuildStepsDistinct", prodBuildStepsDistinct);
    lista("towDrugCzas", towDrugCzas);
    lista("kosztPrzer", kosztPrzer);
    lista("towDrugCena", towDrugCena);
    lista("towDrugCenaOryg", towDrugCenaOryg);
    lista("towDrugCenaTrend", towDrugCenaTrend);
    lista("cenaValueAdjust", cenaValueAdjust);
    lista("timeValueAdjust", timeValueAdjust);
    lista("demandValue", demandValue);
    lista("tierUnlockPrice", tierUnlockPrice);
    lista("pieceEnergiaBaza", pieceEnergiaBaza);
    lista("pieceEnergiaParam", pieceEnergiaParam);
    lista("pieceEnergiaPoUpg", pieceEnergiaPoUpg);
    r.field(c, "czasKwartalu", [this] { return Value(czasKwartalu); });
    r.field(c, "okresEnergii", [this] { return Value(okresEnergii); });
    r.field(c, "terminPlatnosciEnergia", [this] { return Value(terminPlatnosciEnergia); });
    r.field(c, "ileProdWGrze", [this] { return Value(ileProdWGrze); });
    lista("mineLevel", mineLevel);
    lista("mineAct", mineAct);
    r.field(c, "mineTime", [this] { return wiersze(mineTime); });
    r.field(c, "mineAquireCost", [this] { return wiersze(mineAquireCost); });
    // A recipe is a structure and not a plain list, so each one is turned into an object with its
    // three lists under their member names.
    r.field(c, "prod", [this] {
        Array a;
        for (const auto& p : prod)
            a.push_back(Value(Object{{"skladniki", Value::list(p.skladniki)},
                                     {"skladnikiDist", Value::list(p.skladnikiDist)},
                                     {"skladnikiDistIle", Value::list(p.skladnikiDistIle)}}));
        return Value(std::move(a));
    });
    r.field(c, "daneUpg", [this] {
        Array a;
        for (const auto& u : daneUpg)
            a.push_back(Value(Object{{"upgCena", Value::list(u.upgCena)}, {"upgWart", Value::list(u.upgWart)}}));
        return Value(std::move(a));
    });
    lista("prodImg", prodImg);
    produkty().expose(r, c, *this);
    lista("prodCenaCurrent", prodCenaCurrent);
    lista("prodCzasSellCurrent", prodCzasSellCurrent);
    lista("profitProd", profitProd);
    podstawowe().expose(r, c, *this);
    piece().expose(r, c, *this);
    // These show the records as last filled by a save; they can lag behind the live fields
    // registered above.
    r.field(c, "dane", [this] { return nrbf::membersValue(dane); });
    r.field(c, "danePod", [this] { return nrbf::membersValue(danePod); });
    r.field(c, "daneP", [this] { return nrbf::membersValue(daneP); });
}

}  // namespace fab
