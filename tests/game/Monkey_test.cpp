// Long games of random taps and toggles on whatever a player can reach, with restarts in between: no stock
// below zero, no number that is not one, and every save file the game wrote loads again.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "game/Components.h"
#include "support/GameFixture.h"

namespace fab {
namespace {

// Appends the names of what can be tapped or flipped, going down through the rows. A hidden
// element hides its whole subtree, while a disabled one is only left out itself and its rows are
// still visited.
void collect(const Element& e, std::vector<std::string>& out) {
    if (!e.visible()) return;
    // Toggles are named with a leading '~' so the monkey flips them instead of tapping.
    if (e.enabled() && e.onClick) out.push_back(e.name());
    if (e.enabled() && e.kind() == ElementKind::Toggle && e.onToggle) out.push_back("~" + e.name());
    for (const auto& c : e.rows()) collect(*c, out);
}

std::vector<std::string> reachable(UiModel& ui) {
    std::vector<std::string> out;
    for (const Element* e : ui.elements()) collect(*e, out);
    return out;
}

// What a player relies on at any moment, as a list of the broken ones.
std::vector<std::string> broken(Components& c) {
    std::vector<std::string> out;
    // Zero is a valid stock; only negative entries are reported, with their index and value.
    auto counts = [&](const char* name, const std::vector<int>& v) {
        for (std::size_t i = 0; i < v.size(); ++i)
            if (v[i] < 0) out.push_back(std::string(name) + "[" + std::to_string(i) + "] = " + std::to_string(v[i]));
    };
    counts("towDrugIle", c.dane.towDrugIle);
    counts("towPodstIle", c.dane.towPodstIle);
    counts("prodGotoweSzt", c.dane.prodGotoweSzt);
    counts("nalicz", c.dane.nalicz);
    if (!std::isfinite(c.kasa.CashCountN())) out.push_back("cash is not a number");
    for (std::size_t i = 0; i < c.dane.pieceProgres.size(); ++i) {
        const float p = c.dane.pieceProgres[i];
        // Written as a negated range so that NaN is reported too: it fails both comparisons,
        // whereas p < 0 || p > 1 would let it pass.
        if (!(p >= 0 && p <= 1)) out.push_back("pieceProgres[" + std::to_string(i) + "] = " + std::to_string(p));
    }
    for (const auto& f : c.zarzadFaktur.fak)
        if (f.czas < 0) out.push_back("invoice " + std::to_string(f.nr) + " of type " + std::string(1, static_cast<char>(f.typ)) + " due in " + std::to_string(f.czas));
    return out;
}

class Monkey : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(Monkey, RandomTapsAndRestartsKeepEveryStockAndEverySaveSound) {
    const std::uint64_t seed = GetParam();
    auto storage = std::make_shared<MemoryStorage>();
    std::vector<std::string> setAside;
    // Builds fresh options for each start. The sink refers to setAside, which outlives every game
    // here, so lines logged while a game loads are caught too.
    auto options = [&] {
        GameOptions o = test::testOptions(storage, seed);
        o.logSink = [&](const std::string& line) {
            if (line.find("damaged") != std::string::npos || line.find("set aside") != std::string::npos)
                setAside.push_back(line);
        };
        return o;
    };
    auto g = std::make_unique<Game>(options());
    ASSERT_TRUE(g->ui().click("startPanelScript.newGameB"));
    // One seed drives both the game and the taps, so a failing run can be repeated. The numbers
    // are used through plain remainders, as the results of standard distributions may differ
    // between libraries.
    std::mt19937_64 rng(seed);
    std::vector<std::string> taps;
    for (int step = 0; step < 6000; ++step) {
        // Of 1000 values, 3 restart the game, 297 let up to 39.9 seconds pass and the other 700
        // tap, so 6000 steps hold about 18 restarts.
        const auto r = rng() % 1000;
        if (r < 3) {
            // The old game must be gone before the new one loads; assigning directly would build
            // the new game while the old one still used the same storage.
            g.reset();
            g = std::make_unique<Game>(options());
            ASSERT_TRUE(setAside.empty()) << setAside.front() << "\nafter taps:\n" << taps.back();
            g->ui().click("startPanelScript.contB");
            taps.push_back("-- restart");
            continue;
        }
        if (r < 300) {
            test::run(*g, static_cast<double>(rng() % 400) / 10.0);
        } else {
            // Collected anew at each step, because a tap can open, close or disable elements.
            auto names = reachable(g->ui());
            // A new game now and then, not at every other tap.
            std::erase_if(names, [&](const std::string& n) { return n == "startPanelScript.newGameB" && rng() % 20; });
            if (names.empty()) continue;
            const std::string& n = names[rng() % names.size()];
            // Recorded before the tap, so a failure message ends with the tap that caused it.
            taps.push_back(n);
            if (n[0] == '~') {
                const std::string t = n.substr(1);
                g->ui().toggle(t, !g->ui().at(t).isOn());
            } else {
                g->ui().click(n);
            }
        }
        const auto faults = broken(g->components());
        ASSERT_TRUE(faults.empty()) << faults.front() << " after step " << step << ", last tap "
                                    << (taps.empty() ? "" : taps.back()) << "\n" << [&] { std::string t; for (std::size_t i = taps.size() > 12 ? taps.size() - 12 : 0; i < taps.size(); ++i) t += taps[i] + "\n"; return t; }();
    }
    // A last restart checks the saves left by the steps since the previous one.
    g.reset();
    g = std::make_unique<Game>(options());
    EXPECT_TRUE(setAside.empty()) << setAside.front();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace fab
