// Every operation a script can call and every control, with any arguments (huge, negative, not a
// number, out of range, empty), leaves save files that load again: after each step every file
// passes its record's check, and a restart sets nothing aside.
//
// FABRYKANT_RANDOM_STEPS, FABRYKANT_RANDOM_SEEDS and FABRYKANT_RANDOM_FIRST_SEED make the run longer
// (scripts/random-operations).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "nrbf/RecordChecks.h"
#include "nrbf/RecordCodec.h"
#include "support/GameFixture.h"

namespace fab {
namespace {

// A variable that is set but empty counts as unset. strtol reads leading digits only, so text such
// as "abc" gives 0 and not the fallback.
long fromEnvironment(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// The first save file that holds what its check rejects, with the reason; seen holds the bytes
// of the files already checked, so only a changed file is decoded again.
std::string rejected(const Storage& files, std::map<std::string, Bytes>& seen) {
    for (const auto& f : kSaveFiles) {
        const std::string name(f.file);
        auto bytes = files.read(name);
        // A file that does not exist yet is no failure. For a file met for the first time
        // seen[name] creates an empty entry, which differs from any content, so the file is
        // decoded.
        if (!bytes || seen[name] == *bytes) continue;
        seen[name] = *bytes;
        // Two things can be wrong: the bytes do not decode as the class the table names for this
        // file, or they decode into values the check refuses. Both come back with the file's name
        // in front.
        auto record = nrbf::decodeAs(f.recordClass, *bytes);
        if (!record) return name + ": " + record.error().describe();
        // The decoded record is a variant; the visitor picks the checkRecord overload for the
        // class it holds. An empty result means the record passed.
        if (auto why = std::visit([](const auto& r) { return nrbf::checkRecord(r); }, *record))
            return name + ": " + *why;
    }
    return {};
}

const std::vector<Value>& extremes() {
    // Built on the first call and kept until the program ends, so the references pick() hands out
    // stay valid. The numbers go past the narrower types on purpose: the 64-bit limits do not fit
    // an int, 1e300 fits a double but not a float, and 1e-40 is below the smallest normal float.
    static const std::vector<Value> v = {
        Value(0), Value(1), Value(-1), Value(2), Value(5), Value(10), Value(11), Value(15), Value(16), Value(23),
        Value(24), Value(88), Value(104), Value(105), Value(1'000'000'000), Value(std::numeric_limits<int>::max()),
        Value(std::numeric_limits<int>::min()), Value(std::numeric_limits<std::int64_t>::max()),
        Value(std::numeric_limits<std::int64_t>::min()), Value(0.5), Value(-0.5), Value(1e9), Value(-1e9),
        Value(3.4e38), Value(-3.4e38), Value(1e300), Value(std::numeric_limits<double>::quiet_NaN()),
        Value(std::numeric_limits<double>::infinity()), Value(-std::numeric_limits<double>::infinity()),
        Value(1e-40), Value(true), Value(false), Value(""), Value("e"), Value("m"), Value("x"),
        Value(std::string(300, 'a')), Value("16;1;2;3"),
    };
    return v;
}

// Operations that end a game rather than step it: they are exercised, but rarely.
bool heavy(const std::string& name) {
    return name.find("zeruj") != std::string::npos || name.find("newGame") != std::string::npos ||
           name.find("load") != std::string::npos;
}

// Makes the random moves and keeps a readable log of them. The test loop draws from the same rng,
// so a seed fixes the whole sequence; one extra draw anywhere changes every choice after it, and a
// seed noted earlier then no longer replays the same run.
struct Player {
    std::mt19937_64 rng;
    std::vector<std::string> steps;

    explicit Player(std::uint64_t seed) : rng(seed) {}

    // The list must not be empty, since the remainder by its size would divide by zero; control()
    // returns early for that reason.
    template <class T>
    const T& pick(const std::vector<T>& v) { return v[rng() % v.size()]; }

    void call(Game& g, const std::vector<std::string>& ops) {
        const std::string& name = pick(ops);
        // A heavy operation goes ahead only when the draw is a multiple of 20, about once in 20
        // picks. A dropped pick adds nothing to the log, and other names use up no draw here.
        if (heavy(name) && rng() % 20) return;
        // One name can be registered with several argument counts. Picking among those gets the
        // call to the operation itself instead of failing on the count.
        const auto arities = g.registry().arities(name);
        const std::size_t n = pick(arities);
        Args args;
        std::string shown = "call " + name;
        for (std::size_t i = 0; i < n; ++i) {
            args.push_back(pick(extremes()));
            shown += " " + args.back().json();
        }
        // Logged before the call, so the step is there for the handler below to extend and for a
        // failure message to show.
        steps.push_back(shown);
        // Refusing an argument is a proper answer and leaves no note. Other standard exceptions
        // are only noted in the log: this test judges the saved files, not whether a call throws.
        try {
            g.call(name, args);
        } catch (const ArgumentError&) {
        } catch (const std::exception& e) {
            steps.back() += " (threw: " + std::string(e.what()) + ")";
        }
    }

    void control(Game& g) {
        std::vector<Element*> controls;
        // Elements with a handler are taken whether or not they are visible or enabled, so taps on
        // disabled controls are tried too.
        for (Element* e : g.ui().elements())
            if (e->onClick || e->onToggle || e->onSlide || e->onPress) controls.push_back(e);
        if (controls.empty()) return;
        Element& e = *pick(controls);
        const std::string& name = e.name();
        try {
            // The first matching handler decides: an element with onToggle is toggled even if it
            // also has onClick. One with onPress is held in about half the cases and tapped in the
            // rest.
            if (e.onToggle) {
                steps.push_back("toggle " + name);
                g.ui().toggle(name, !e.isOn());
            } else if (e.onSlide) {
                const float values[] = {0, 1, -1, 0.5f, 1e30f, -1e30f, std::numeric_limits<float>::quiet_NaN(),
                                        std::numeric_limits<float>::infinity()};
                const float v = values[rng() % std::size(values)];
                steps.push_back("slide " + name + " " + std::to_string(v));
                g.ui().slide(name, v);
            } else if (e.onPress && rng() % 2) {
                steps.push_back("press/release " + name);
                g.ui().press(name);
                // The hold lasts 0.0 to 3.9 seconds in steps of a tenth, so anything that repeats
                // while pressed gets time to run.
                test::run(g, static_cast<double>(rng() % 40) / 10.0, 10);
                g.ui().release(name);
            } else {
                steps.push_back("tap " + name);
                g.ui().click(name);
            }
        } catch (const std::exception& ex) {
            steps.back() += " (threw: " + std::string(ex.what()) + ")";
        }
    }

    std::string last(std::size_t n = 8) const {
        std::string t;
        // The sizes are unsigned, so the subtraction is made only when there are more than n
        // steps: 10 steps with n = 8 start at index 2, while 5 steps start at 0.
        for (std::size_t i = steps.size() > n ? steps.size() - n : 0; i < steps.size(); ++i) t += steps[i] + "\n";
        return t;
    }
};

// Calls a screen would never make, each of which once saved a file the next start set aside.
TEST(ClosedUnderOperations, CallsTheScreensPreventLeaveLoadableFiles) {
    struct Case {
        const char* what;
        std::function<void(Game&)> calls;
    };
    const Case cases[] = {
        {"processing with no stock", [](Game& g) { g.call("surowceMarketScript.przetworz", {Value(0)}); }},
        {"basic processing with no raw material",
         [](Game& g) {
             g.call("PodstawoweProdScript.naliczKlikNowy", {Value(0), Value(0)});
             g.call("PodstawoweProdScript.naliczKlik", {Value(2), Value(1)});
         }},
        {"a meter reading past the float range",
         [](Game& g) {
             // One reading of 3.4e38 fits a float, whose largest value is about 3.4028e38, but two
             // added together do not. Hence the repeated calls.
             for (int i = 0; i < 3; ++i) g.call("EnergyScript.zuzycieCalc", {Value(3.4e38)});
             EXPECT_TRUE(std::isfinite(g.get("EnergyScript.zuzycie").asDouble()));
             EXPECT_TRUE(std::isfinite(g.get("EnergyScript.bill").asDouble()));
         }},
        {"a plant's bar past its end", [](Game& g) { g.call("pieceScript.pieceTweenObsluga", {Value(0), Value(88.0)}); }},
        {"a market sale in the break",
         [](Game& g) {
             // Bought while trading is open; the clock then moves on until czasSesji is past 190,
             // so the sale comes after the settlement.
             g.call("surowceMarketScript.kupujTow", {Value(0)});
             while (g.get("surowceMarketScript.czasSesji").asInt() <= 190) g.advance(1);
             g.call("surowceMarketScript.sprzedTow", {});
             // The session's invoice is settled already: the unit is not sold into it.
             EXPECT_EQ(g.get("daneScript.towDrugIle[0]").asInt(), 1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The storage outlives both games. The inner block ends the first one before the second
        // opens the same files, as a restart does.
        auto storage = std::make_shared<MemoryStorage>();
        {
            Game g(test::testOptions(storage));
            g.ui().click("startPanelScript.newGameB");
            c.calls(g);
            test::run(g, 2, 4);
        }
        // A new map for each case, so every file present is decoded and checked.
        std::map<std::string, Bytes> seen;
        EXPECT_EQ(rejected(*storage, seen), "");
        // Starting again asks the loader itself: it logs a line with "damaged" for a file it sets
        // aside.
        Game again(test::testOptions(storage));
        for (const auto& line : again.log().lines()) EXPECT_EQ(line.find("damaged"), std::string::npos) << line;
    }
}

class ClosedUnderOperations : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(ClosedUnderOperations, RandomCallsAndControlsNeverSaveWhatTheLoaderRejects) {
    const std::uint64_t seed = GetParam();
    const long steps = fromEnvironment("FABRYKANT_RANDOM_STEPS", 600);
    auto storage = std::make_shared<MemoryStorage>();
    std::vector<std::string> setAside;
    // Called for each start, giving new options over the same storage and seed. The sink holds
    // setAside by reference, so setAside is declared before the game and outlives it.
    auto options = [&] {
        GameOptions o = test::testOptions(storage, seed);
        o.logSink = [&](const std::string& line) {
            if (line.find("damaged") != std::string::npos) setAside.push_back(line);
        };
        return o;
    };
    Player run(seed);
    std::map<std::string, Bytes> seen;
    auto g = std::make_unique<Game>(options());
    // A scripted start: a new game with goods, a plant, a sale and an invoice in it.
    g->ui().click("startPanelScript.newGameB");
    // Money first, so the purchases can be paid; the loop then buys goods 0, 1 and 2 twice each.
    g->call("cashScript.addCash", {Value(5000.0), Value("x")});
    for (int i = 0; i < 6; ++i) g->call("surowceMarketScript.kupujTow", {Value(i % 3)});
    test::run(*g, 20, 10);
    const auto ops = g->registry().operationNames();
    for (long step = 0; step < steps; ++step) {
        // Of 100 draws about 55 are calls, 30 are controls and 15 are waits of 0.0 to 59.9
        // seconds.
        const auto r = run.rng() % 100;
        if (r < 55) run.call(*g, ops);
        else if (r < 85) run.control(*g);
        else {
            const double s = static_cast<double>(run.rng() % 600) / 10.0;
            run.steps.push_back("wait " + std::to_string(s));
            test::run(*g, s, 4);
        }
        // Checked after every step, so the step named in the message is the one that led to the
        // bad file.
        if (const std::string why = rejected(*storage, seen); !why.empty())
            FAIL() << why << "\nat step " << step << ": " << run.steps.back() << "\nafter:\n" << run.last();
        // About one step in 200 is followed by a restart, so the default 600 steps see around
        // three.
        if (run.rng() % 200 == 0) {
            // The old game has to go first: assigning straight away would build the new one while
            // the old one still used the storage.
            g.reset();
            run.steps.push_back("-- restart");
            g = std::make_unique<Game>(options());
            ASSERT_TRUE(setAside.empty()) << setAside.front() << "\n" << run.last();
        }
    }
    // A last restart covers the steps taken since the latest random one.
    g.reset();
    g = std::make_unique<Game>(options());
    EXPECT_TRUE(setAside.empty()) << setAside.front() << "\n" << run.last();
}

// By default seeds 1, 2 and 3; a first seed of 10 with a count of 2 gives 10 and 11.
std::vector<std::uint64_t> seeds() {
    std::vector<std::uint64_t> s;
    const long first = fromEnvironment("FABRYKANT_RANDOM_FIRST_SEED", 1);
    const long n = fromEnvironment("FABRYKANT_RANDOM_SEEDS", 3);
    for (long i = first; i < first + n; ++i) s.push_back(static_cast<std::uint64_t>(i));
    return s;
}

// Each seed becomes a test of its own. The number ending its name is the position in the list, not
// the seed: by default /0 runs seed 1.
INSTANTIATE_TEST_SUITE_P(Seeds, ClosedUnderOperations, ::testing::ValuesIn(seeds()));

}  // namespace
}  // namespace fab
