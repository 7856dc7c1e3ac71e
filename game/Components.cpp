#include "game/Components.h"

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
}

void Components::expose(Registry& registry) {
    dane.expose(registry);
    stats.expose(registry);
    startPanel.expose(registry);
    ekrany.expose(registry);
    market.expose(registry);
    wykres.expose(registry);
    podstawowe.expose(registry);
}

void Components::startUp() {
    dane.start();
    stats.start();
}

}  // namespace fab
