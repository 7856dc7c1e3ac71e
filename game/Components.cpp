#include "game/Components.h"

#include <string>

namespace fab {

Components::Components(Platform& p) : platform(p) {}

void Components::wire() {
    kasa.FAK = &zarzadFaktur;
    kasa.UPG = &upg;
    kasa.DATA = &dane;
    kasa.COMP = &companys;
    zarzadFaktur.kasaScr = &kasa;
    zarzadFaktur.DATA = &dane;
    zarzadFaktur.STAT = &stats;
    zarzadFaktur.COMP = &companys;
    zarzadFaktur.WYSFAK = &wysFak;
    zarzadFaktur.WYSMARK = &wysMark;
    zarzadFaktur.WYSQUA = &quartRep;
    for (wyswFaktScript* w : {&wysFak, &wysMark}) {
        w->FAK = &zarzadFaktur;
        w->DATA = &dane;
    }
    oferta.DATA = &dane;
    oferta.FAK = &zarzadFaktur;
    companys.DATA = &dane;
    companys.STAT = &stats;
    quartRep.CASH = &kasa;
    quartRep.COMP = &companys;
    quartSalesRep.DATA = &dane;
    quartSalesRep.COMP = &companys;
    quartSalesRep.UPGRD = &upg;
    stats.ZARZ = &zarzadFaktur;
    startPanel.KASA = &kasa;
    startPanel.FAK = &zarzadFaktur;
    upg.KASA = &kasa;
    podstawowe.kasaScr = &kasa;
    market.FAK = &zarzadFaktur;
    dane.ekrScr = &ekrany;
    dane.PODST = &podstawowe;
    stats.DATA = &dane;
    stats.EKR = &ekrany;
    ekrany.quartellySalesPan = &quartSalesRep;
    startPanel.DATA = &dane;
    startPanel.EKR = &ekrany;
    startPanel.STAT = &stats;
    market.DATA = &dane;
    market.STAT = &stats;
    podstawowe.DATA = &dane;
    market.WYK = &wykres;
    market.PODST = &podstawowe;
    market.PIEC = &piece;
    piece.DATA = &dane;
    piece.SUR = &market;
    piece.UPG = &upg;
    piece.ENER = &energy;
    energy.DATA = &dane;
    energy.UPGR = &upg;
    upg.DATA = &dane;
    upg.PIECE = &piece;
    stats.PIEC = &piece;
    stats.ENER = &energy;
    startPanel.UPG = &upg;
}

void Components::bind(UiModel& ui) {
    // Closing an invoice's detail or the quarterly report resumes the game it paused.
    ui.at("wyswFaktScript.WYSFAK.wznowB").onClick = [this] {
        wysFak.hide();
        stats.odpauzuj();
    };
    ui.at("wyswFaktScript.WYSMARK.wznowB").onClick = [this] {
        wysMark.hide();
        stats.odpauzuj();
    };
    ui.at("quartellyRepScript.wznowB").onClick = [this] {
        quartRep.hide();
        stats.odpauzuj();
    };
    ui.at("quartellySalesrepScript.prizeB").onClick = [this] { quartSalesRep.collectPrize(); };
    ui.at("quartellySalesrepScript.zamknijB").onClick = [this] { quartSalesRep.hide(); };
    ui.at("ekranyScript.quartellySalesB").onClick = [this] { ekrany.quartellySalesShow(); };
    ui.at("startPanelScript.newGameB").onClick = [this] { startPanel.newGameClick(); };
    ui.at("startPanelScript.contB").onClick = [this] { startPanel.contClick(); };
    ui.at("statsScript.odpauzuj").onClick = [this] { stats.odpauzuj(); };
    ui.at("surowceMarketScript.buyB").onClick = [this] { market.kupujTow(); };
    ui.at("surowceMarketScript.sellB").onClick = [this] { market.sprzedTow(); };
    ui.at("surowceMarketScript.processB").onClick = [this] { market.przetworz(); };
    ui.at("surowceMarketScript.wykres1B").onClick = [this] { market.trybWykresuChange(1); };
    ui.at("surowceMarketScript.wykres3B").onClick = [this] { market.trybWykresuChange(3); };
    ui.at("surowceMarketScript.wykres7B").onClick = [this] { market.trybWykresuChange(7); };
    for (int k : {0, 1, 2, 3, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18})
        ui.at("upgradePanelScript.upgrButt[" + std::to_string(k) + "]").onClick = [this, k] { upg.upgrklik(k); };
    for (int r = 0; r < 4; ++r)
        ui.at("upgradePanelScript.upgrOptB[" + std::to_string(r) + "]").onClick = [this, r] { upg.upgrOptions(r); };
    ui.at("upgradePanelScript.buyPointsButt").onClick = [this] { upg.buyPoints(); };
}

void Components::expose(Registry& registry) {
    kasa.expose(registry);
    zarzadFaktur.expose(registry);
    wysFak.expose(registry);
    wysMark.expose(registry);
    oferta.expose(registry);
    companys.expose(registry);
    quartRep.expose(registry);
    quartSalesRep.expose(registry);
    dane.expose(registry);
    stats.expose(registry);
    startPanel.expose(registry);
    ekrany.expose(registry);
    market.expose(registry);
    wykres.expose(registry);
    podstawowe.expose(registry);
    piece.expose(registry);
    energy.expose(registry);
    upg.expose(registry);
}

void Components::startUp() {
    dane.start();
    upg.start();
    piece.start();
    stats.start();
    energy.start();
    market.start();
    zarzadFaktur.start();
}

}  // namespace fab
