#include "game/Components.h"

namespace fab {

Components::Components(Platform& p) : platform(p) {}

void Components::wire() {
    market.WYK = &wykres;
    market.PODST = &podstawowe;
}

void Components::bind(UiModel& ui) {
    ui.at("surowceMarketScript.buyB").onClick = [this] { market.kupujTow(); };
    ui.at("surowceMarketScript.sellB").onClick = [this] { market.sprzedTow(); };
    ui.at("surowceMarketScript.processB").onClick = [this] { market.przetworz(); };
    ui.at("surowceMarketScript.wykres1B").onClick = [this] { market.trybWykresuChange(1); };
    ui.at("surowceMarketScript.wykres3B").onClick = [this] { market.trybWykresuChange(3); };
    ui.at("surowceMarketScript.wykres7B").onClick = [this] { market.trybWykresuChange(7); };
}

void Components::expose(Registry& registry) {
    market.expose(registry);
    wykres.expose(registry);
    podstawowe.expose(registry);
}

void Components::startUp() {}

}  // namespace fab
