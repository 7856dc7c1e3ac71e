// The shared game state: the goods catalogue, the per-good state arrays and their three save files.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "nrbf/SaveFile.h"
#include "nrbf/SaveRecords.h"
#include "platform/Platform.h"
#include "state/upgradeData.h"
#include "nrbf/Codes.h"
#include "state/produkt.h"

namespace fab {

class ScreenPanels;
class ProductionTiersScript;
class ProductionTiersScriptDwa;

class daneScript : public Component {
public:
    static constexpr int ileTowPodst = 5;
    static constexpr int ilePiecow = sizes::plants;
    static constexpr int ileKopalni = 16;
    static constexpr int ileZdjec = 100;

    // Sets every constant table and the array sizes; reads no file (start() does).
    explicit daneScript(Platform& p);
    daneScript(const daneScript&) = delete;
    daneScript& operator=(const daneScript&) = delete;

    Ref<ScreenPanels> ekrScr{this, "ekrScr"};
    Ref<ProductionTiersScriptDwa> PROD{this, "PROD"};
    // The compact view of a tier, whose sale list is kept in stock as the tier screen's is.
    Ref<ProductionTiersScript> KOMP{this, "KOMP"};
    // The product tier panel; revCheck rebuilds the tier list only while it is visible.
    Element* prodTierPan = nullptr;

    // ---- constant tables ----
    std::vector<std::string> towPodst;   // 5 raw materials
    std::vector<int> towPodstCena;       // 5
    std::vector<std::string> towDrug;    // 16 basic-production labels
    std::vector<std::string> prodNazwa;  // 105 catalogue names, each with its trailing space
    std::vector<int> prodTier;           // 105
    std::vector<float> prodCena;         // 105
    std::vector<float> prodCzasSell;     // 105
    std::vector<int> prodBuildSteps;     // 105
    std::vector<int> prodBuildStepsDistinct;  // 105
    std::vector<float> towDrugCzas;      // 15, processing time by material index
    std::vector<float> kosztPrzer;       // 11
    std::vector<float> towDrugCena;      // 11 at construction; the market installs its own array
    std::vector<float> towDrugCenaOryg;  // 11, never changed
    std::vector<float> towDrugCenaTrend; // 16, the market installs its own array
    std::vector<float> cenaValueAdjust;  // 21, by price setting
    std::vector<float> timeValueAdjust;  // 21, by price setting
    std::vector<float> demandValue;      // 11, by demand level
    std::vector<float> tierUnlockPrice;  // 7, by tier
    std::vector<float> pieceEnergiaBaza;   // 11, by upgrade level
    std::vector<float> pieceEnergiaParam;  // 11
    std::vector<float> pieceEnergiaPoUpg;  // 11
    float czasKwartalu = 100;
    float okresEnergii = 100;
    float terminPlatnosciEnergia = 30;
    int ileProdWGrze = sizes::catalogue;

    // ---- mines (never stored) ----
    std::vector<int> mineLevel;                      // 16
    std::vector<bool> mineAct;                       // 16
    std::vector<std::vector<float>> mineTime;        // 16 x 20; row 0 filled by start()
    std::vector<std::vector<float>> mineAquireCost;  // 16 x 20; row 0 filled by start()

    // ---- tables filled by start() ----
    std::vector<produkt> prod;           // 105 recipes
    std::vector<upgradeData> daneUpg;    // 24 upgrades
    std::vector<std::string> prodImg;    // 100 picture slots, empty where the screen has none

    // ---- products ("/daneGry.dat"), one element per catalogue entry ----
    std::vector<int> prodGotoweSzt;
    std::vector<int> prodBuildStepsCompl;
    std::vector<float> prodBuildActualCost;
    std::vector<float> towGotowyUsrCena;
    std::vector<int> prodCenaValue;
    std::vector<int> prodDemand;
    std::vector<bool> prodUnlocked;
    std::vector<bool> prodRevealed;
    std::vector<bool> prodFirst;

    // ---- working values, not stored ----
    std::vector<float> prodCenaCurrent;      // 105
    std::vector<float> prodCzasSellCurrent;  // 105
    std::vector<float> profitProd;           // 105 zeros from start()

    // ---- basic production and held materials ("/podst.dat") ----
    std::vector<int> towPodstIle;        // 6
    std::vector<int> nalicz;             // 16
    std::vector<float> postep;           // 16
    std::vector<int> towDrugIle;         // 16, indexed by catalogue entry 0-10
    std::vector<float> towDrugUsrCena;   // 16

    // ---- plant slots ("/danePiece.dat") ----
    std::vector<std::string> pieceStatus;  // 6: "n/a", "idle" or "working"
    std::vector<float> pieceProgres;       // 6
    std::vector<int> pieceProd;            // 6
    std::vector<float> pieceSrCenaRaw;     // 6
    std::vector<float> pieceSpeed;         // 6

    // ---- save records, refilled before every write ----
    daneGry dane;
    danePodstProd danePod;
    danePiece daneP;

    // Reveals the products that a first unit of entry prodNum completes.
    void revCheck(int prodNum);

    // The average unit cost once one more unit of cost c joins ile units of average srednia.
    // A sum past the float range is averaged in double, so the average stays a number.
    static float usrednij(float srednia, int ile, float c) {
        const float f = ile <= 0 ? c : (srednia * static_cast<float>(ile) + c) / static_cast<float>(ile + 1);
        if (std::isfinite(f) || !std::isfinite(srednia) || !std::isfinite(c)) return f;
        const double d = (static_cast<double>(srednia) * ile + c) / (static_cast<double>(ile) + 1);
        const auto top = static_cast<double>(std::numeric_limits<float>::max());
        return static_cast<float>(std::clamp(d, -top, top));
    }
    // A unit of entry k joins the ready stock at cost c, averaged into its unit cost.
    void dodajGotowy(int k, float c);
    // A unit of market good k joins the market stock at price c, averaged into its purchase price.
    void dodajTowar(int k, float c);
    // The first unit ever made of entry k: it counts as made and revealed, and reveals what it
    // completes.
    void pierwszaSztuka(int k);

    // ---- changes the other components ask for; each caller saves the file it changed ----
    // Market stock: one unit of good k leaves it (sold or sent to a plant). Returns the unit's
    // average purchase price; with the last unit the average goes back to 0.
    float takeGood(int k);
    // Market prices: the market's price step and trend, and the arrays its file installs.
    void setGoodPrice(std::size_t i, float price) { towDrugCena[i] = price; }
    void setGoodTrend(std::size_t i, float trend) { towDrugCenaTrend[i] = trend; }
    void setGoodPrices(std::vector<float> prices) { towDrugCena = std::move(prices); }
    void setGoodTrends(std::vector<float> trends) { towDrugCenaTrend = std::move(trends); }
    // Basic production: a raw material bought or used, a unit ordered, its processing started
    // (the time is set only when none is running).
    void addRaw(int r) { towPodstIle[static_cast<std::size_t>(r)] += 1; }
    void takeRaw(int r) { towPodstIle[static_cast<std::size_t>(r)] -= 1; }
    void orderBasicUnit(int k) { nalicz[static_cast<std::size_t>(k)] += 1; }
    void startBasicUnit(int k, float time);
    // Ready stock: a unit put on a sale list or back from it.
    void takeReady(int k) { prodGotoweSzt[static_cast<std::size_t>(k)] -= 1; }
    void returnReady(int k) { prodGotoweSzt[static_cast<std::size_t>(k)] += 1; }
    // An entry with no unit in stock keeps no average cost.
    void clearEmptyReadyCosts();
    // A build step of product k uses one unit of component c, adding its average cost.
    void useInBuild(int k, int c);
    // The unit of product k under construction is finished and joins the stock; then the cost
    // it gathered is folded into the average unit cost.
    void finishUnit(int k);
    void foldUnitCost(int k);
    // The first unit of product k was built: it counts as made and reveals what it completes.
    void firstBuilt(int k);
    // The player's choices and the market's verdict on a product.
    void unlock(int k) { prodUnlocked[static_cast<std::size_t>(k)] = true; }
    void setPriceSetting(int k, int setting) { prodCenaValue[static_cast<std::size_t>(k)] = setting; }
    void setDemand(int k, int level) { prodDemand[static_cast<std::size_t>(k)] = level; }
    // Product k's current unit price and sale time from its price setting and demand level,
    // kept as the working values and returned.
    float currentPrice(int k);
    float currentSaleTime(int k);
    // Mines: a level built or restored, a mine switched, every mine back to nothing.
    void setMineLevel(std::size_t k, int level) { mineLevel[k] = level; }
    void switchMine(std::size_t k, bool on) { mineAct[k] = on; }
    void resetMines();
    // Plant slots: a unit started on plant i, its progress, the plant free again, a plant
    // bought (idle and empty), its speed.
    void startPlantUnit(std::size_t i, int entry, float rawCost);
    void setPlantProgress(std::size_t i, float progress) { pieceProgres[i] = progress; }
    void freePlant(std::size_t i) { pieceStatus[i] = plant::idle; }
    void openPlant(std::size_t i);
    void setPlantSpeed(std::size_t i, float speed) { pieceSpeed[i] = speed; }

    void zeruj();
    void zerujPods();
    void zerujPiece();
    // A new game: the products and basic production start again; the plants keep their state.
    void nowaGra() override {
        zeruj();
        zerujPods();
    }
    void load();
    void save();
    void loadPods();
    void savePods();
    void loadPiece();
    void savePiece();

    void szykujPrzepisy();
    void szykujUpgradeDane();

    // True for a valid catalogue index (0 to 104); the recipe of entry 77 names one that is not.
    bool wKatalogu(int entry) const { return entry >= 0 && entry < ileProdWGrze; }
    // An entry's name as a sentence quotes it: prodNazwa without its trailing space ("" outside
    // the catalogue).
    std::string nazwa(int entry) const;

    void expose(Registry& r);
    // The enabling step, the first of the loads: recipes, upgrade tables, mine rows, profits,
    // then the three files.
    void onLoad() override;

private:
    Platform& p_;
    nrbf::SaveFile<daneGry> plik_;
    nrbf::SaveFile<danePodstProd> plikPods_;
    nrbf::SaveFile<danePiece> plikPiece_;
};

}  // namespace fab
