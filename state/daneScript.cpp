#include "state/daneScript.h"

#include <algorithm>
#include <utility>

#include "nrbf/RecordChecks.h"
#include "nrbf/RecordCodec.h"
#include "nrbf/SavedFields.h"
#include "production/ProductionTiersScript.h"
#include "production/ProductionTiersScriptDwa.h"
#include "nrbf/Codes.h"
#include "state/GameEvents.h"
#include "ui/ekranyScript.h"

namespace fab {

std::string daneScript::nazwa(int entry) const {
    if (!wKatalogu(entry) || static_cast<std::size_t>(entry) >= prodNazwa.size()) return {};
    std::string n = prodNazwa[static_cast<std::size_t>(entry)];
    while (!n.empty() && n.back() == ' ') n.pop_back();
    return n;
}

namespace {

constexpr int pierwszyProdukt = sizes::firstProduct;
constexpr int ileWierszyKopalni = 20;
constexpr int cenaDomyslna = 10;
constexpr int popytDomyslny = 6;
constexpr float szybkoscPieca = 10;

// Hundredths as the nearest float, as the literal 0.91f would be.
float setne(int n) { return static_cast<float>(n / 100.0); }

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
    towPodst = {"drewno", "rudy metali", "chemikalia", "sypkie materiały", "tekstylia"};
    towPodstCena = {8, 10, 4, 7, 6};
    towDrug = {"Deski", "Elementy drewniane", "Tektura", "Żelazo", "Miedź", "Aluminium", "Magnes",
               "Plastik", "Guma", "Środki chemiczne", "Tworzywo sztuczne", "Cement", "Szkło",
               "Ceramika", "Skóra", "Tkaniny"};
    prodNazwa = {
        "żelazo ", "miedź ", "aluminium ", "magnes ",
        "plastik ", "guma ", "środki chemiczne ", "drewno ",
        "cement ", "szkło ", "tkanina ", "x1 ",
        "x2 ", "x3 ", "x4 ", "x5 ",
        "śrubki ", "narzędzia ", "klej ", "puszka ",
        "drut ", "żarówka ", "uszczelka ", "wąż ",
        "opona ", "bateria ", "drabina ", "spadochron ",
        "folia ", "soczewka ", "lina ", "rurki ",
        "sklejka ", "sprężyna ", "zawór ", "kabel ",
        "duct tape ", "farba ", "bezpieczniki ", "ławka ",
        "fotel komputerowy ", "koło ", "huśtawka ", "kran ",
        "okulary ", "kaloryfer ", "stolik ", "okno ",
        "drzwi ", "domek drew ", "rusztowania ", "wanna ",
        "skrzynka bezpiezników ", "radio odbiornik ", "słuchawki douszne ", "układ elektroniczny ",
        "czajnik elektryczny ", "układ elektryczny ", "lampka nocna ", "reflektor ",
        "głośnik ", "wózek sklepowy ", "piłkarzyki ", "kino domowe ",
        "pilot ", "układ elektroniczny 2 ", "wyświetlacz LCD ", "odtwarzacz DVD ",
        "bak na paliwo ", "prosty silnik ", "kosiarka ", "radio samochodowe ",
        "akumulator ", "pralka ", "bramka ", "kamera ",
        "orbitrek ", "samochód 1 ", "deska rozdzielcza ", "pasy bezpieczenstwa ",
        "chłodnica ", "poduszka powietrzna ", "szafka łazienkowa ", "fotel samochodowy ",
        "hamulce ", "wycieraczka samochodowa ", "pompa ", "wiertarka ",
        "czujnik ", "silnik samochodowy ", "łazienka ", "smartphone ",
        "led tv ", "laptop ", "prosta kamera ", "zestaw monitoringu ",
        "dron ", "transformator ", "słup energetyczny ", "quad ",
        "siłownik hydrauliczny ", "latarnia ", "sygnalizator świetlny ", "jezdnia ",
        "skrzyzowanie ",
    };
    prodTier = {
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1,
        1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 2, 2,
        3, 2, 2, 2, 2, 2, 2, 3, 2, 3, 3, 3, 4, 2, 4, 3, 3, 3, 3, 1, 1,
        5, 4, 3, 4, 3, 4, 3, 5, 5, 4, 5, 2, 5, 5, 6, 4, 2, 3, 4, 3, 3,
        3, 1, 2, 4, 3, 4, 6, 5, 5, 5, 4, 6, 6, 4, 5, 5, 3, 3, 4, 1, 6,
    };
    prodCena = {
        14.0f, 18.0f, 16.0f, 22.0f, 6.0f, 10.0f, 16.0f, 22.0f,
        22.5f, 21.0f, 8.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f,
        29.16f, 52.25f, 39.69f, 16.61f, 18.69f, 40.64f, 10.38f, 20.82f,
        56.71f, 67.08f, 71.41f, 177.95f, 6.23f, 21.81f, 29.3f, 37.5f,
        39.59f, 29.16f, 48.06f, 46.4f, 64.04f, 52.01f, 26.33f, 179.1f,
        85.85f, 142.27f, 227.95f, 160.99f, 68.43f, 191.95f, 187.91f, 121.32f,
        159.9f, 452.03f, 223.75f, 221.55f, 134.53f, 174.63f, 261.27f, 80.97f,
        217.36f, 119.76f, 108.91f, 193.66f, 150.24f, 60.92f, 69.35f, 2500.22f,
        363.44f, 227.83f, 373.26f, 214.25f, 220.91f, 197.98f, 570.08f, 1733.25f,
        536.87f, 1397.74f, 139.6f, 971.51f, 949.83f, 11880.42f, 500.3f, 102.98f,
        256.95f, 534.33f, 311.41f, 256.45f, 221.0f, 41.78f, 86.09f, 339.74f,
        115.2f, 1650.16f, 2930.48f, 2129.04f, 3096.78f, 3297.45f, 339.79f, 8814.17f,
        2425.39f, 1039.05f, 6001.27f, 3098.08f, 286.86f, 352.65f, 491.01f, 104.72f,
        7728.44f,
    };
    prodCzasSell = {
        2.0f, 3.0f, 2.0f, 3.0f, 1.0f, 2.0f, 2.0f, 3.0f, 3.0f, 3.0f, 1.0f, 2.0f,
        2.0f, 2.0f, 2.0f, 2.0f, 4.0f, 8.0f, 6.0f, 2.0f, 3.0f, 6.0f, 2.0f, 3.0f,
        9.0f, 10.0f, 11.0f, 27.0f, 1.0f, 3.0f, 4.0f, 6.0f, 6.0f, 4.0f, 7.0f, 7.0f,
        10.0f, 8.0f, 4.0f, 27.0f, 13.0f, 21.0f, 34.0f, 24.0f, 10.0f, 29.0f, 28.0f, 18.0f,
        24.0f, 68.0f, 34.0f, 33.0f, 20.0f, 26.0f, 39.0f, 12.0f, 33.0f, 18.0f, 16.0f, 29.0f,
        23.0f, 9.0f, 10.0f, 375.0f, 55.0f, 34.0f, 56.0f, 32.0f, 33.0f, 30.0f, 86.0f, 260.0f,
        81.0f, 210.0f, 21.0f, 146.0f, 142.0f, 1782.0f, 75.0f, 15.0f, 39.0f, 80.0f, 47.0f, 38.0f,
        33.0f, 6.0f, 13.0f, 51.0f, 17.0f, 248.0f, 440.0f, 319.0f, 465.0f, 495.0f, 51.0f, 1322.0f,
        364.0f, 156.0f, 900.0f, 465.0f, 43.0f, 53.0f, 74.0f, 16.0f, 1159.0f,
    };
    prodBuildSteps = {
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        2, 3, 3, 1, 1, 2, 1, 2, 5, 4, 6, 9, 1, 1, 4, 2,
        2, 2, 3, 3, 4, 3, 2, 6, 7, 5, 11, 6, 5, 8, 6, 8,
        6, 11, 10, 6, 6, 5, 5, 3, 5, 5, 4, 6, 5, 5, 5, 16,
        6, 4, 3, 6, 6, 8, 8, 10, 10, 14, 6, 7, 15, 22, 7, 7,
        9, 10, 7, 9, 7, 3, 5, 5, 3, 12, 9, 10, 14, 17, 5, 10,
        10, 9, 18, 22, 12, 12, 13, 5, 20,
    };
    prodBuildStepsDistinct = {
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        1, 2, 2, 1, 1, 2, 1, 1, 2, 2, 3, 3, 1, 1, 2, 1,
        2, 1, 2, 2, 3, 2, 2, 5, 5, 4, 7, 6, 4, 5, 5, 4,
        5, 6, 3, 3, 4, 4, 5, 2, 4, 5, 3, 6, 5, 3, 5, 9,
        6, 3, 3, 6, 4, 5, 6, 6, 5, 13, 3, 6, 9, 15, 5, 5,
        5, 5, 4, 5, 6, 3, 5, 4, 3, 7, 6, 9, 9, 11, 3, 4,
        5, 3, 4, 12, 6, 6, 7, 2, 6,
    };
    towDrugCzas = {
        14.0f, 18.0f, 16.0f, 22.0f, 6.0f, 10.0f, 16.0f, 22.0f, 22.5f, 21.0f, 8.0f, 0.0f, 0.0f, 0.0f, 0.0f,
    };
    kosztPrzer = {
        2.8f, 3.6f, 3.2f, 4.4f, 1.2f, 2.0f, 3.2f, 4.4f, 4.0f, 4.2f, 1.6f,
    };
    towDrugCena = {
        11.2f, 14.4f, 12.8f, 17.6f, 4.8f, 8.0f, 12.8f, 17.6f, 18.0f, 16.8f, 6.4f,
    };
    towDrugCenaOryg = towDrugCena;
    towDrugCenaTrend.assign(16, 0.0f);

    for (int i = 0; i <= 20; ++i) cenaValueAdjust.push_back(setne(90 + i));
    timeValueAdjust = {-0.65f, -0.61f, -0.57f, -0.52f, -0.47f, -0.41f, -0.34f, -0.27f, -0.19f, -0.1f, 0.0f,
                       0.1f,   0.21f,  0.39f,  0.67f,  1.09f,  1.71f,  2.66f,  4.13f,  6.44f,  10.15f};
    demandValue = {1.05f, 1.04f, 1.03f, 1.02f, 1.01f, 1.0f, 0.99f, 0.98f, 0.97f, 0.96f, 0.95f};
    tierUnlockPrice = {0.0f, 5.0f, 20.0f, 50.0f, 100.0f, 150.0f, 250.0f};
    pieceEnergiaBaza = {1.0f,     1.0f,     1.13208f, 1.27583f, 1.43272f, 1.60428f,
                        1.79215f, 1.99808f, 2.22398f, 2.47195f, 2.74425f};
    pieceEnergiaParam = {0.0f,     0.0f,     0.5f,     0.56604f, 0.63792f, 0.71636f,
                         0.80214f, 0.89607f, 0.99904f, 1.11199f, 1.23597f};
    for (int i = 0; i <= 10; ++i) pieceEnergiaPoUpg.push_back(setne(3 * i));

    mineLevel.assign(ileKopalni, 0);
    mineAct.assign(ileKopalni, false);
    mineTime.assign(ileKopalni, std::vector<float>(ileWierszyKopalni, 0.0f));
    mineAquireCost.assign(ileKopalni, std::vector<float>(ileWierszyKopalni, 0.0f));
    prodImg.assign(ileZdjec, std::string());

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

    pieceStatus.assign(ilePiecow, plant::none);
    pieceProgres.assign(ilePiecow, 0.0f);
    pieceProd.assign(ilePiecow, 0);
    pieceSrCenaRaw.assign(ilePiecow, 0.0f);
    pieceSpeed.assign(ilePiecow, szybkoscPieca);
}

void daneScript::onLoad() {
    // The panel the tier screen lives on, made with the screens.
    prodTierPan = ekrScr->tier1Pan;
    prod.assign(prodNazwa.size(), produkt{});
    daneUpg.assign(upgradeCount, upgradeData{});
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
    profitProd.assign(static_cast<std::size_t>(ileProdWGrze), 0.0f);
    load();
    loadPods();
    loadPiece();
}

void daneScript::szykujPrzepisy() { fab::szykujPrzepisy(prod, ileProdWGrze); }

void daneScript::szykujUpgradeDane() { fab::szykujUpgradeDane(daneUpg); }

void daneScript::dodajGotowy(int k, float c) {
    if (!wKatalogu(k)) return;
    const auto i = static_cast<std::size_t>(k);
    towGotowyUsrCena[i] = usrednij(towGotowyUsrCena[i], prodGotoweSzt[i], c);
    prodGotoweSzt[i] = nrbf::countUp(prodGotoweSzt[i]);
}

void daneScript::dodajTowar(int k, float c) {
    if (k < 0 || static_cast<std::size_t>(k) >= towDrugIle.size()) return;
    const auto i = static_cast<std::size_t>(k);
    towDrugUsrCena[i] = usrednij(towDrugUsrCena[i], towDrugIle[i], c);
    towDrugIle[i] = nrbf::countUp(towDrugIle[i]);
}

void daneScript::pierwszaSztuka(int k) {
    if (!wKatalogu(k) || prodFirst[static_cast<std::size_t>(k)]) return;
    prodFirst[static_cast<std::size_t>(k)] = true;
    prodRevealed[static_cast<std::size_t>(k)] = true;
    revCheck(k);
}

void daneScript::revCheck(int prodNum) {
    // An entry outside the catalogue is never made, so it completes nothing.
    if (!wKatalogu(prodNum)) return;
    const auto czyZrobiony = [this](int c) {
        return wKatalogu(c) && static_cast<std::size_t>(c) < prodFirst.size() && prodFirst[static_cast<std::size_t>(c)];
    };
    const std::size_t koniec = std::min({static_cast<std::size_t>(ileProdWGrze), prod.size(), prodRevealed.size()});
    for (std::size_t i = pierwszyProdukt; i < koniec; ++i) {
        if (prodRevealed[i]) continue;
        const auto& dist = prod[i].skladnikiDist;
        if (std::find(dist.begin(), dist.end(), prodNum) == dist.end()) continue;
        bool gotowy = true;
        for (int c : dist)
            if (c != prodNum) gotowy = gotowy && czyZrobiony(c);
        prodRevealed[i] = gotowy;
        if (gotowy) p_.events.publish(events::ProductRevealed{static_cast<int>(i)});
    }
}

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

void daneScript::load() {
    daneGry r;
    if (plik_.load(r) != nrbf::LoadStatus::Loaded) {
        zeruj();
        return;
    }
    produkty().load(*this, r);
}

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
    r.field(c, "dane", [this] { return nrbf::membersValue(dane); });
    r.field(c, "danePod", [this] { return nrbf::membersValue(danePod); });
    r.field(c, "daneP", [this] { return nrbf::membersValue(daneP); });
}

}  // namespace fab
