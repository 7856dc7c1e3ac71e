/*
 * Runs the market for ileTow goods with three repeating scheduler tasks: a drift step and a
 * session clock each second, and a price step each half second. Base price and trend from DATA
 * steer trendVal in trendCalculator; zmianaCeny turns trendVal into price moves, which go back to
 * DATA and into the chart histories and row texts. The clock in sesjaStep sets czySesja, which
 * decides whether prices move, and it saves the market on each step. Per-good lists are parallel,
 * so index i means the same good in each of them. load() has to precede start(), which derives the
 * trading state from the saved clock.
 */
#include "market/surowceMarketScript.h"

#include <algorithm>
#include <cmath>

#include "facilities/automatyzacjaScript.h"
#include "market/wykresTest.h"
#include "nrbf/SavedFields.h"
#include "state/GameEvents.h"
#include "state/daneScript.h"
#include "state/statsScript.h"

namespace fab {

namespace {

constexpr const char* kWiersz = "surowceMarketScript.towarPref";

// Math.Round(x, 2): the float widened to double, scaled, rounded half to even.
float zaokraglij2(float x) {
    // Widening to double first keeps the scaled value close enough to tell a true half: 0.125
    // gives 12.5 exactly, which a float product could blur for other inputs.
    const double skala = static_cast<double>(x) * 100.0;
    double r = std::floor(skala);
    const double reszta = skala - r;
    // floor leaves a remainder from 0 up to 1 for negative values too, so one test serves both
    // signs. 0.125 gives 12 with a half left and stays at 0.12, 0.375 gives 37 with a half left
    // and goes up to 0.38, and -0.125 gives -13 with a half left and goes up to -0.12.
    if (reszta > 0.5 || (reszta == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    return static_cast<float>(r / 100.0);
}

}  // namespace

surowceMarketScript::surowceMarketScript(Platform& p) : p_(p), plik_(p.storage, p.log) {
    UiModel& ui = p_.ui;
    ui.defineTemplate({kWiersz,
                       {{"nazwaT", ElementKind::Text},
                        {"cenaT", ElementKind::Text},
                        {"zmianaProcT", ElementKind::Text},
                        {"zmianaValT", ElementKind::Text},
                        {"stzralkaI", ElementKind::Image},
                        {"stanPoPrzerT", ElementKind::Text},
                        {"stanT", ElementKind::Text},
                        {"sredniaCenaT", ElementKind::Text}}});
    czasSesjiT = &ui.add("surowceMarketScript.czasSesjiT", ElementKind::Text);
    tabela = &ui.add("surowceMarketScript.tabela", ElementKind::List);
    for (int i = 0; i < ileTow; ++i) {
        Element& wiersz = ui.addRow(*tabela, kWiersz);
        // The index is captured by value, so each row keeps its own good after the loop has moved
        // on.
        wiersz.onClick = [this, i] { clickWProd(i); };
        nazwaT.push_back(wiersz.child("nazwaT"));
        cenaT.push_back(wiersz.child("cenaT"));
        // The writer is bound to the element just pushed, so the push of cenaT must come first;
        // the same holds for the two writers below.
        cenaN_.push_back(std::make_unique<NumberText>(*cenaT.back(), p_.culture, "0.00"));
        zmianaProcT.push_back(wiersz.child("zmianaProcT"));
        zmianaValT.push_back(wiersz.child("zmianaValT"));
        stzralkaI.push_back(wiersz.child("stzralkaI"));
        stanPoPrzerT.push_back(wiersz.child("stanPoPrzerT"));
        // The stanPoPrzerT column is where updateCen shows trendVal.
        trendN_.push_back(std::make_unique<NumberText>(*stanPoPrzerT.back(), p_.culture, "0.00"));
        stanT.push_back(wiersz.child("stanT"));
        sredniaCenaT.push_back(wiersz.child("sredniaCenaT"));
        sredniaN_.push_back(std::make_unique<NumberText>(*sredniaCenaT.back(), p_.culture, "0.00"));
    }
    prodNazNaListwie = &ui.add("surowceMarketScript.prodNazNaListwie", ElementKind::Text);
    minWykrT = &ui.add("surowceMarketScript.minWykrT", ElementKind::Text);
    maxWykrT = &ui.add("surowceMarketScript.maxWykrT", ElementKind::Text);
    osOdT = &ui.add("surowceMarketScript.osOdT", ElementKind::Text);
    osPolT = &ui.add("surowceMarketScript.osPolT", ElementKind::Text);
    wykres1B = &ui.add("surowceMarketScript.wykres1B", ElementKind::Button);
    wykres3B = &ui.add("surowceMarketScript.wykres3B", ElementKind::Button);
    wykres7B = &ui.add("surowceMarketScript.wykres7B", ElementKind::Button);
    buyB = &ui.add("surowceMarketScript.buyB", ElementKind::Button);
    sellB = &ui.add("surowceMarketScript.sellB", ElementKind::Button);
    processB = &ui.add("surowceMarketScript.processB", ElementKind::Button);
    mineToggleB = &ui.add("surowceMarketScript.mineToggleB", ElementKind::Button);
    buttMineStatText = &ui.add("surowceMarketScript.buttMineStatText", ElementKind::Text);
    buildMineB = &ui.add("surowceMarketScript.buildMineB", ElementKind::Button);
    autoBuildToggle = &ui.add("surowceMarketScript.autoBuildToggle", ElementKind::Toggle);
    poziomKopalniT = &ui.add("surowceMarketScript.poziomKopalniT", ElementKind::Text);
    buyPowodT = &ui.addChild(*buyB, "powodT", ElementKind::Text);
    sellPowodT = &ui.addChild(*sellB, "powodT", ElementKind::Text);
    processPowodT = &ui.addChild(*processB, "powodT", ElementKind::Text);
    zaznaczTryb();
}

// ---- prices ------------------------------------------------------------------------------

void surowceMarketScript::trendCalculator() {
    // These are references into DATA, so a price or trend set through DATA inside the loop is what
    // the later lines read.
    const auto& cena = DATA->towDrugCena;
    const auto& oryg = DATA->towDrugCenaOryg;
    const auto& trend = DATA->towDrugCenaTrend;
    for (std::size_t i = 0; i < ileTow; ++i) {
        // A good draws for a new trend only when its countdown has run out; until then the
        // countdown just falls by one per call.
        if (doKiedyWTrendzie[i] <= 0) {
            const int r = p_.random.range(-100000, 100000);
            int k = 0;
            const char* kierunek = nullptr;
            // Only draws at the very ends of the range start a trend, and the distance from the
            // end gives its size in percent, at most 19. A draw of 99990 gives k = 10 and a trend
            // of +10% of the base price; -99990 gives k = 10 and -10%.
            if (r >= 99981) {
                k = 100000 - r;
                DATA->setGoodTrend(i, oryg[i] * static_cast<float>(k) / 100.0f);
                kierunek = " price will be much higher ";
            } else if (r <= -99981) {
                k = r + 100000;
                DATA->setGoodTrend(i, oryg[i] * static_cast<float>(k) / -100.0f);
                kierunek = " price will be lower ";
            }
            if (kierunek) {
                // The countdown covers both the trend and a quiet spell after it. Starting from
                // 300, the trend lasts 100 calls, is cleared when 200 is reached, and no new one
                // can start until the count is at 0.
                doKiedyWTrendzie[i] = static_cast<float>(p_.random.range(300, 2000));
                p_.log.write("Analiticts say that " + DATA->towDrug[i] + kierunek +
                             p_.culture.toString(doKiedyWTrendzie[i]) + " " + std::to_string(k));
            }
        } else {
            doKiedyWTrendzie[i] -= 1;
            if (doKiedyWTrendzie[i] <= 200) DATA->setGoodTrend(i, 0);
        }
        // The divisor sets how hard the price is pulled to its target, base plus trend: four times
        // weaker while trading is closed.
        const float d = czySesja ? 5.0f : 20.0f;
        // The sign is turned so that a price above target pushes trendVal down. At 110 against a
        // target of 100, the pull is -0.02 in a session, clamped to -0.015, and -0.005 outside
        // one.
        float c = -(cena[i] / (oryg[i] + trend[i]) - 1.0f) / d;
        c = std::clamp(c, -0.015f, 0.015f);
        // The pull is added to what trendVal already holds, with noise of 0.005 either way, so the
        // drift builds up over calls and does not jump to the target.
        trendVal[i] += p_.random.range(c - 0.005f, c + 0.005f);
        // Past 0.2 either way the drift is set back to 0.15, which leaves it room to move again
        // instead of sticking at the limit.
        if (trendVal[i] > 0.2f)
            trendVal[i] = 0.15f;
        else if (trendVal[i] < -0.2f)
            trendVal[i] = -0.15f;
        // An occasional reset to zero breaks long runs in one direction.
        if (p_.random.range(0, 20) == 0) trendVal[i] = 0;
    }
}

// Prices are kept oldest first. The loop, not a single erase, also shortens a list that arrives
// longer than maxHistorii.
void surowceMarketScript::dopisz(std::vector<float>& lista, float cena) {
    lista.push_back(cena);
    while (lista.size() > maxHistorii) lista.erase(lista.begin());
}

// One price step, done only while trading is open, so closed phases add no points to the charts.
void surowceMarketScript::zmianaCeny() {
    if (!czySesja) return;
    ++czas;
    const auto& cena = DATA->towDrugCena;
    for (std::size_t i = 0; i < ileTow; ++i) {
        if (p_.random.range(0, 5) == 0) {
            // The move is drawn within 0.02 of the drift and rounded to hundredths, so a small
            // draw can round to no change at all.
            const float zmiana = zaokraglij2(p_.random.range(trendVal[i] - 0.02f, trendVal[i] + 0.02f));
            // The change is measured from the session's opening price: opening 10.00, price 10.40
            // and a move of 0.10 give 0.05, shown as a percentage. This has to precede
            // setGoodPrice, because cena refers to the live prices and the move would otherwise be
            // counted twice.
            const float proc = (cena[i] + zmiana) / kursOtw[i] - 1.0f;
            zmianaProcT[i]->setAmount(p_.culture.format(proc, "p2"), proc);
            DATA->setGoodPrice(i, cena[i] + zmiana);
        }
        // Every good gets a point on each step, moved or not, so all histories advance together.
        // The other two lists thin this out: at a step every 0.5 s, ceny3 takes a point each 1.5 s
        // and ceny7 each 3.5 s.
        dopisz(ceny[i], cena[i]);
        if (czas % 3 == 0) dopisz(ceny3[i], cena[i]);
        if (czas % 7 == 0) dopisz(ceny7[i], cena[i]);
    }
    odswiezWykres();
    wykazDanych();
}

void surowceMarketScript::updateCen() {
    for (std::size_t i = 0; i < ileTow; ++i) {
        cenaN_[i]->show(DATA->towDrugCena[i]);
        trendN_[i]->show(trendVal[i]);
    }
}

// Shows each good's standing against its opening price in kursOtw, by amount, arrow and mark.
void surowceMarketScript::wykazDanych() {
    for (std::size_t i = 0; i < ileTow; ++i) {
        const float cena = DATA->towDrugCena[i];
        // Only a rise needs a sign added, since a negative number is formatted with its own.
        zmianaValT[i]->setAmount((cena > kursOtw[i] ? "+" : "") + p_.culture.format(cena - kursOtw[i], "0.00"), cena - kursOtw[i]);
        if (cena < kursOtw[i]) {
            stzralkaI[i]->setPicture("downAr");
            stzralkaI[i]->setMark(Mark::Falling);
        } else if (cena > kursOtw[i]) {
            stzralkaI[i]->setPicture("upAr");
            stzralkaI[i]->setMark(Mark::Rising);
        } else {
            // The percentage is otherwise written only when a price moves in zmianaCeny, so it is
            // cleared here once the price equals the opening one, as it does after the break has
            // moved kursOtw.
            zmianaProcT[i]->setAmount("0.00%", 0);
            zmianaValT[i]->setAmount("0.00", 0);
            stzralkaI[i]->setPicture("neutrAr");
            stzralkaI[i]->setMark(Mark::Steady);
        }
    }
}

// ---- sessions ----------------------------------------------------------------------------

void surowceMarketScript::sesjaStep() {
    constexpr int M = czasSesjiMax, R = czasRozliczaniaSesji, P = czasPrzerwySesja;
    const int a = ++czasSesji;
    const auto doKonca = [this](int s) { czasSesjiT->say({"Do zakończenia sesji: %1", {{p_.culture.toString(s)}}}); };
    const auto start = [this](int s) { czasSesjiT->say({"Start sesji za: %1", {{p_.culture.toString(s)}}}); };
    if (a <= M) {
        doKonca(M - a);
    } else if (a < M + R) {
        czasSesjiT->say({"Sesja zakończona. Rozliczanie: %1", {{p_.culture.toString(M + R - a)}}});
        czySesja = false;
        sellB->setEnabled(false);
        buyB->setEnabled(false);
        // This call and the next run on every settlement second, not once per session, so both
        // have to bear repetition.
        automatGo();
        czyscFaktPoRozliczeniu();
    } else if (M + R < a && a < M + R + P) {
        start(M + R + P - a);
        czySesja = false;
        sellB->setEnabled(false);
        buyB->setEnabled(false);
        // The closing price becomes the next session's opening price. Doing so on each break
        // second is harmless, as zmianaCeny does not move prices while czySesja is false.
        for (std::size_t i = 0; i < ileTow; ++i) kursOtw[i] = DATA->towDrugCena[i];
        updateCen();
        wykazDanych();
    } else if (a > M + R + P) {
        // Trading opens only here, one step after the opening line was shown; czySesja is still
        // false during that step. The clock goes back to 0, so the next call counts as step 1.
        czySesja = true;
        czasSesji = 0;
        sellB->setEnabled(true);
        buyB->setEnabled(true);
        automatGo();
        doKonca(M);
    } else if (a == M + R) {
        // The settlement has ended and the break starts with the next second: its countdown.
        start(M + R + P - a);
    } else {
        // The break has ended and the next second opens trading: its opening line.
        doKonca(M);
    }
    // The line's colour tells the phase its text belongs to.
    if (M < a && a < M + R) czasSesjiT->setColor(kolorRozliczenia);
    else if (M + R <= a && a < M + R + P) czasSesjiT->setColor(kolorPrzerwy);
    else czasSesjiT->setColor(kolorSesji);
    powody();
    // Saving on every step stores the new czasSesji, so a loaded game resumes in the same phase.
    save();
}

void surowceMarketScript::automatGo() {
    AUTO->go(0);
}

void surowceMarketScript::trendChange() {
    trendCalculator();
    updateCen();
}

// zmianaCeny may change the prices, so the price texts are refreshed after it.
void surowceMarketScript::cenaChange() {
    zmianaCeny();
    updateCen();
}

void surowceMarketScript::sesjaTrwa() {
    sesjaStep();
}

// The task is created on the first call only and its handle is reused, so calling again starts the
// same task and does not add a second one. goCena and goSesja work the same way.
void surowceMarketScript::goTrendy() {
    if (!trendR_) trendR_ = p_.scheduler.create(1.0, [this] { trendChange(); }, true, WhilePaused::Skips);
    p_.scheduler.start(trendR_);
}

void surowceMarketScript::goCena() {
    if (!cenaR_) {
        cenaR_ = p_.scheduler.create(0.5, [this] { cenaChange(); }, true, WhilePaused::Skips);
        // The prices are saved by the session's step each second; between, only the market
        // screen shows them.
        p_.scheduler.setOnlyShows(cenaR_, {"surowceMarketScript.", "wykresTest."});
    }
    p_.scheduler.start(cenaR_);
}

void surowceMarketScript::goSesja() {
    if (!sesjaR_) sesjaR_ = p_.scheduler.create(1.0, [this] { sesjaTrwa(); }, true, WhilePaused::Skips);
    p_.scheduler.start(sesjaR_);
}

// ---- persistence -------------------------------------------------------------------------

void surowceMarketScript::zeruj() {
    for (std::size_t i = 0; i < ileTow; ++i) {
        const float cena = DATA->towDrugCena[i];
        ceny[i] = {cena};
        ceny3[i] = {cena};
        ceny7[i] = {cena};
        kursOtw[i] = cena;
        DATA->setGoodTrend(i, 0);
    }
    czasSesji = 0;
    faktOtwarta = false;
    czyscFaktPoRozliczeniu();
    save();
}

namespace {

// A single table, built on first use, pairs the market's members with the record's. load(), save()
// and zapisywaneExpose() all go through it, so a field added here takes part in all three.
const nrbf::SavedFields<surowceMarketScript, daneKursy>& zapisywane() {
    using S = surowceMarketScript;
    using R = daneKursy;
    // The current prices and trends are the game state's; the market keeps them in its file.
    static const auto pola = nrbf::SavedFields<S, R>()
                                 .field("ceny", &S::ceny, &R::s_ceny)
                                 .field("ceny3", &S::ceny3, &R::s_ceny3)
                                 .field("ceny7", &S::ceny7, &R::s_ceny7)
                                 .field("kursOtw", &S::kursOtw, &R::s_kursOtw)
                                 .custom(
                                     nullptr, [](S& m, const R& r) {
                                         // The record's list is converted into a local one and
                                         // handed to DATA whole, so the prices change through
                                         // DATA's own setter, not by writing into its list.
                                         std::vector<float> ceny;
                                         nrbf::fields::fromRecord(r.s_cenaAkt, ceny);
                                         m.DATA->setGoodPrices(std::move(ceny));
                                     },
                                     [](const S& m, R& r) { nrbf::fields::toRecord(m.DATA->towDrugCena, r.s_cenaAkt); }, nullptr)
                                 .custom(
                                     nullptr, [](S& m, const R& r) {
                                         std::vector<float> trendy;
                                         nrbf::fields::fromRecord(r.s_trend, trendy);
                                         m.DATA->setGoodTrends(std::move(trendy));
                                     },
                                     [](const S& m, R& r) { nrbf::fields::toRecord(m.DATA->towDrugCenaTrend, r.s_trend); }, nullptr)
                                 .field("czasSesji", &S::czasSesji, &R::s_czasSesji)
                                 .field("listaSprzedanychT", &S::listaSprzedanychT, &R::s_listaSprzedanychT)
                                 .field("wartoscNaPodsum", &S::wartoscNaPodsum, &R::s_wartoscNaPodsum)
                                 .field("faktOtwarta", &S::faktOtwarta, &R::s_faktOtwarta);
    return pola;
}

// An absent list fails as a short one does; extra slots are accepted. For the nested lists only
// the number of goods is counted, since the histories themselves vary in length as they grow.
bool starczy(const OptVector<float>& v) { return v && v->size() >= surowceMarketScript::ileTow; }
bool starczy(const OptVector<OptVector<float>>& v) { return v && v->size() >= surowceMarketScript::ileTow; }

}  // namespace

void surowceMarketScript::load() {
    // Reading goes into a local record, so the market is untouched until the sizes have been
    // checked.
    daneKursy wczytane;
    const nrbf::LoadStatus stan = plik_.load(wczytane);
    if (stan == nrbf::LoadStatus::Loaded &&
        !(starczy(wczytane.s_ceny) && starczy(wczytane.s_ceny3) && starczy(wczytane.s_ceny7) &&
          starczy(wczytane.s_kursOtw) && starczy(wczytane.s_cenaAkt) && starczy(wczytane.s_trend))) {
        // A record without a slot for every good would be read past its end: keep the file
        // aside and start the market afresh, as for any other unreadable save.
        const auto odlozony = p_.storage.moveAside(plik_.name());
        p_.log.write(plik_.name() + ": the market record lacks goods; kept as " +
                     odlozony.value_or("(not moved)") + ", the market starts afresh");
        zeruj();
        return;
    }
    // Whatever kept the record from loading, the market starts from DATA's current prices.
    if (stan != nrbf::LoadStatus::Loaded) {
        zeruj();
        return;
    }
    zapisywane().load(*this, wczytane);
}

void surowceMarketScript::zapisywaneExpose(Registry& r, const std::string& c) { zapisywane().expose(r, c, *this); }

void surowceMarketScript::save() {
    // A second with no sale leaves the session's sold lines, the record's only strings, as they
    // were: then only numbers changed (a history grown a price is noticed by the file, as its
    // run of values no longer fits its place), so they are written at their places.
    const auto& zapisane = dane_.s_listaSprzedanychT;
    // Giving both ends of both ranges makes a difference in length count as a change; a null
    // recorded line also counts as one.
    const bool teSameLinie = zapisane && std::equal(listaSprzedanychT.begin(), listaSprzedanychT.end(), zapisane->begin(),
                                                    zapisane->end(), [](const std::string& a, const OptString& b) { return b && a == *b; });
    zapisywane().save(*this, dane_);
    if (teSameLinie) plik_.saveValues(dane_);
    else plik_.save(dane_);
}

void surowceMarketScript::listen(Events& e) {
    // Looked up once, at subscription. If the panel does not exist by then, the pointer stays null
    // and every ready-stock event refreshes the stock texts.
    const Element* panel = p_.ui.find("ekranyScript.marketPan");
    e.subscribe<events::MarketStockChanged>([this](const events::MarketStockChanged&) { updateStan(); });
    // The queue's units are shown only while the market is open.
    e.subscribe<events::ReadyStockChanged>([this, panel](const events::ReadyStockChanged&) {
        if (!panel || panel->visible()) updateStan();
    });
}

// Reads czasSesji to decide whether trading is open, so the saved state must be loaded or reset
// beforehand.
void surowceMarketScript::start() {
    for (std::size_t i = 0; i < ileTow; ++i) nazwaT[i]->setText(DATA->prodNazwa[i]);
    goTrendy();
    goCena();
    // A game saved in the settlement or the break starts with trading closed: a sale then would
    // be due before the session's settlement, and so never be paid.
    czySesja = czasSesji <= czasSesjiMax;
    buyB->setEnabled(czySesja);
    goSesja();
    updateCen();
    wykazDanych();
    zaznacz(ktoryProdAct);
    updateStan();
}


// Connects the controls added by the constructor to their actions; the names here must match those
// used there.
void surowceMarketScript::bind(UiModel& ui) {
    ui.at("surowceMarketScript.buyB").onClick = [this] { kupujTow(); };
    ui.at("surowceMarketScript.sellB").onClick = [this] { sprzedTow(); };
    ui.at("surowceMarketScript.processB").onClick = [this] { przetworz(); };
    // The arguments 1, 3 and 7 are the sampling steps of ceny, ceny3 and ceny7 in zmianaCeny.
    ui.at("surowceMarketScript.wykres1B").onClick = [this] { trybWykresuChange(1); };
    ui.at("surowceMarketScript.wykres3B").onClick = [this] { trybWykresuChange(3); };
    ui.at("surowceMarketScript.wykres7B").onClick = [this] { trybWykresuChange(7); };
    mineToggleB->onClick = [this] { MineToggleClick(); };
    buildMineB->onClick = [this] { buildMine(); };
    // The new toggle value is ignored; the handler is called without it.
    autoBuildToggle->onToggle = [this](bool) { autoBuildToggleClick(); };
}

}  // namespace fab
