/*
 * Builds the fixed value and price tables of the upgrades and hands them out by upgrade number.
 * Small helpers each return a fresh table, and the one public function clears the caller's vector,
 * then moves a value table and a price table into each record. Several upgrades share the same
 * numbers but own separate copies.
 */
#include "state/upgradeData.h"

#include <cstddef>

namespace fab {

namespace {
using Values = std::vector<float>;

// Value tables, levels 0 to 20; the short ones hold 0 from level 11 on.
Values padded(Values v, std::size_t n) {
    v.resize(n, 0.0f);
    return v;
}

// Level 0 holds 0 and stands outside the falling run, which starts at 30 on level 1 and ends at
// 0.5 on level 20.
Values tableA() {
    return {0, 30, 26.6f, 24.3f, 22.1f, 20, 18, 16.1f, 14.3f, 12.6f, 11, 9.5f, 8.1f, 6.8f, 5.6f, 4.5f, 3.5f, 2.6f, 1.8f,
            1.1f, 0.5f};
}
Values tableB() {
    return {0,     0.01f, 0.02f, 0.03f, 0.05f, 0.07f, 0.1f,  0.13f, 0.16f, 0.2f, 0.24f,
            0.29f, 0.34f, 0.39f, 0.45f, 0.51f, 0.58f, 0.65f, 0.72f, 0.8f,  0.88f};
}
Values tableC() {
    return {0,     0.2f,  0.24f, 0.29f, 0.34f, 0.39f, 0.45f, 0.52f, 0.58f, 0.66f, 0.74f,
            0.82f, 0.91f, 1.01f, 1.11f, 1.21f, 1.32f, 1.44f, 1.56f, 1.68f, 1.82f};
}
Values tableD() {
    return {0, 15, 19, 24, 30, 37, 45, 54, 64, 75, 87, 100, 114, 129, 145, 162, 180, 199, 219, 240, 262};
}
Values tableE() { return padded({0, 210, 240, 270, 300, 330, 360, 390, 420, 450, 480}, 21); }
Values tableF() {
    return {0,    0.01f, 0.02f, 0.03f, 0.05f, 0.06f, 0.08f, 0.1f,  0.12f, 0.15f, 0.17f,
            0.2f, 0.23f, 0.26f, 0.3f,  0.33f, 0.37f, 0.41f, 0.45f, 0.5f,  0.54f};
}
Values tableG() { return padded({0, 10, 9.3f, 8.6f, 7.9f, 7.2f, 6.5f, 5.8f, 5.1f, 4.4f, 3.7f}, 21); }
Values tableH() {
    return padded({0, 0, -0.03f, -0.06f, -0.09f, -0.12f, -0.15f, -0.18f, -0.21f, -0.24f, -0.27f}, 21);
}
Values tableJ() { return padded({0, 16, 14, 12, 10, 8, 6, 4, 2, 1, 0.5f}, 21); }

// Price tables, entries 0 to 19.
Values priceP1() {
    return {3, 7, 12, 18, 25, 33, 42, 52, 63, 75, 88, 102, 117, 133, 150, 168, 187, 207, 228, 250};
}
Values priceP2() {
    return {10,    11.5f, 13.5f, 16, 19,    22.5f, 26.5f, 31, 36,     41.5f,
            47.5f, 54,    61,    68.5f, 76.5f, 85,   94, 103.5f, 113.5f, 124};
}
// Ten prices from first in steps of 10, then 0.
Values stepped(float first) {
    Values v(20, 0.0f);
    // For first = 20 the entries run 20, 30, up to 110 at entry 9, the step from level 9 to 10.
    // The zeros after it are filler, not free levels, so topLevel must bound any purchase.
    for (std::size_t i = 0; i < 10; ++i) v[i] = first + 10.0f * static_cast<float>(i);
    return v;
}
}  // namespace

void szykujUpgradeDane(std::vector<upgradeData>& daneUpg) {
    daneUpg.assign(upgradeCount, upgradeData{});
    auto set = [&](int k, Values wart, Values cena) {
        // The move replaces the 24 default zeros, leaving 21 values and 20 prices: at level 20
        // there is no price entry to read.
        daneUpg[static_cast<std::size_t>(k)].upgWart = std::move(wart);
        daneUpg[static_cast<std::size_t>(k)].upgCena = std::move(cena);
    };
    set(0, tableA(), priceP1());
    set(1, tableA(), priceP1());
    set(2, tableB(), priceP1());
    set(3, tableC(), priceP1());
    set(4, tableD(), priceP2());
    set(5, tableE(), stepped(10));
    set(6, tableF(), priceP1());
    // Power takes the odd numbers and efficiency the even ones: i = 0 fills 7 and 8, i = 5 fills
    // 17 and 18, matching isPlantPowerUpgrade.
    for (int i = 0; i < 6; ++i) {
        set(7 + 2 * i, tableG(), stepped(10));
        set(8 + 2 * i, tableH(), stepped(10));
    }
    set(19, tableJ(), stepped(10));
    set(20, tableJ(), stepped(20));
    set(21, tableJ(), stepped(30));
    set(22, tableJ(), stepped(40));
    set(23, tableJ(), stepped(50));
}

}  // namespace fab
