// One product recipe: the ordered build steps and their run-length summary, and the recipe table.
#pragma once

#include <vector>

namespace fab {

struct produkt {
    // Step s consumes one unit of catalogue entry skladniki[s].
    std::vector<int> skladniki = std::vector<int>(100, 0);
    // The catalogue entry of each run of equal consecutive steps, in step order.
    std::vector<int> skladnikiDist = std::vector<int>(100, 0);
    // The length of each run, parallel to skladnikiDist.
    std::vector<int> skladnikiDistIle = std::vector<int>(100, 0);

    // Sets the steps and derives the summary from them.
    void ustaw(std::vector<int> kroki);
};

// The component of one step of "samochód 1 " (entry 77): it is not a catalogue entry, so it is
// never in stock and never made; nothing may index a catalogue array with it.
constexpr int brakujacySkladnik = 105;

// Fills every one of the catalogue's records (resizing prod to ileProd entries): entries 0-15
// get empty recipes, the products 16-104 their build steps and summaries.
void szykujPrzepisy(std::vector<produkt>& prod, int ileProd);

}  // namespace fab
