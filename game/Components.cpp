#include "game/Components.h"

#include <string>

namespace fab {

Components::Components(Platform& p) : platform(p) {}

void Components::wire() {
    dane.ekrScr = &ekrany;
    dane.PODST = &podstawowe;
    stats.DATA = &dane;
    stats.EKR = &ekrany;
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
}

}  // namespace fab
