// Kills fabrykant-sim at every point where it writes save data (or cuts the power there), starts
// the game again on what the kill left and kills that start while it recovers, starts it once
// more and lets it run until its plants and invoices are done, and checks the books: money and
// goods neither made nor lost, upgrade levels kept.
//
// The sim stops itself at a write when FABRYKANT_CRASH_AT is set (debug builds); a build
// without crash points skips these tests. FABRYKANT_RANDOM_KILLS=N runs the longer random-kill test
// (scripts/crash-kills).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <future>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Storage.h"
#include "support/Process.h"
#include "support/TempDir.h"

namespace fab {
namespace {

constexpr int kGood = 4;          // the good bought, sold and processed
constexpr float kEnergyPrice = 0.2f;
constexpr double kMoneyTolerance = 0.02;

// One input of the scripted game; each is followed in the script by a few reads that show it
// was done (and what it cost), so a killed run's output tells how far it got.
struct Op {
    enum class Kind { NewGame, AddCash, Upgrade, Buy, Sell, Process, Select } kind;
    int arg = 0;
    double waitAfter = 0;  // game seconds before the next input
};

std::string commandOf(const Op& op) {
    switch (op.kind) {
        case Op::Kind::NewGame: return "call startPanelScript.newGameClick";
        case Op::Kind::AddCash: return "call cashScript.addCash " + std::to_string(op.arg) + ".0 \"test\"";
        case Op::Kind::Upgrade: return "call upgradePanelScript.upgrklik " + std::to_string(op.arg);
        case Op::Kind::Buy: return "call surowceMarketScript.kupujTow " + std::to_string(kGood);
        // The screen's button: it refuses while the session is not trading.
        case Op::Kind::Sell: return "tap surowceMarketScript.sellB";
        case Op::Kind::Process: return "call surowceMarketScript.przetworz";
        case Op::Kind::Select: return "call surowceMarketScript.clickWProd " + std::to_string(kGood);
    }
    return {};
}

// Read before each input: the price a sale gets.
const char* const kBefore = "daneScript.towDrugCena[4]";
// Read after it: the account's totals (so the price of a purchase or an upgrade), the energy of
// the unit in the plant, and the stock (so whether a sale was made).
const char* const kMarkers[] = {"cashScript.cRawB", "cashScript.cTot", "pieceScript.totalZuz[0]",
                                "daneScript.towDrugIle[4]"};
// Output lines per input, and where each reading is among them.
constexpr std::size_t kMarkerCount = 1 + std::size(kMarkers);
enum Reading : std::size_t { kPrice, kPurchases, kCosts, kUnitEnergy, kStock };

// A short busy game: a first game with purchases, a new game over it, the plant opened and
// upgraded, then rounds of purchases, a sale and a unit processed, within one trading session.
std::vector<Op> busyGame(int rounds) {
    using K = Op::Kind;
    std::vector<Op> ops = {{K::NewGame}, {K::AddCash, 5000}, {K::Buy}, {K::Buy, 0, 2},
                           {K::NewGame}, {K::AddCash, 5000}, {K::Upgrade, 7}, {K::Upgrade, 0}, {K::Select}};
    for (int r = 0; r < rounds; ++r) {
        ops.push_back({K::Buy});
        ops.push_back({K::Buy, 0, 1});
        ops.push_back({K::Sell});
        // Processing takes 6 game seconds, so the plant is idle again at the next round.
        ops.push_back({K::Process, 0, 3});
        if (r % 3 == 1) ops.push_back({K::Upgrade, 0});
        ops.push_back({K::Buy, 0, 5});
    }
    return ops;
}

std::string scriptOf(const std::vector<Op>& ops) {
    std::string s;
    for (const Op& op : ops) {
        s += std::string("get ") + kBefore + "\n";
        s += commandOf(op) + "\n";
        for (const char* m : kMarkers) s += std::string("get ") + m + "\n";
        if (op.waitAfter > 0) s += "wait " + std::to_string(op.waitAfter) + "\n";
    }
    return s;
}

// Until every plant has finished and the session's sales are paid; energy bills still to pay
// are counted from the invoice list.
const char* const kDrain =
    "call startPanelScript.contClick\n"
    "wait 300\n"
    "get cashScript.kasa\n"
    "get cashScript.cRawB\n"
    "get cashScript.cTot\n"
    "get cashScript.iRawS\n"
    "get cashScript.iTot\n"
    "get EnergyScript.zuzycie\n"
    "get daneScript.towDrugIle[4]\n"
    "get daneScript.prodGotoweSzt[4]\n"
    "get daneScript.pieceStatus[0]\n"
    "get upgradePanelScript.currUpgrLev[0]\n"
    "get upgradePanelScript.currUpgrLev[7]\n"
    "get zarzadFakturamiScript.fak\n"
    "get historyScript.history\n";

// The values of an output, by name, as their JSON text.
std::vector<std::pair<std::string, std::string>> readings(const std::string& out) {
    static const std::regex line(R"re(\{"t": [^,]*, "name": "([^"]*)", "value": (.*)\}$)re");
    std::vector<std::pair<std::string, std::string>> r;
    std::istringstream in(out);
    std::string l;
    std::smatch m;
    while (std::getline(in, l))
        if (std::regex_match(l, m, line)) r.emplace_back(m[1], m[2]);
    return r;
}

double number(const std::string& json) { return std::strtod(json.c_str(), nullptr); }

// A durable sim flushes its commits as the game does; the crash points' power-cut model needs it.
std::string simCommand(const std::filesystem::path& dir, const std::filesystem::path& script, bool durable = false) {
    return test::shellQuote(test::toolPath("fabrykant-sim")) + " --seed 7 --unbuffered" +
           (durable ? " --storage durable" : "") + " --data-dir " + test::shellQuote(dir.string()) + " --script " +
           test::shellQuote(script.string());
}

void writeFile(const std::filesystem::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// What the books must show after the drain when the first `done` inputs took effect.
struct Expected {
    int bought = 0, sold = 0, processed = 0, upgrade0 = 0, upgrade7 = 0;
    double added = 0, buys = 0, sales = 0, upgrades = 0;
};

class Books {
public:
    // ops and the output of a whole run of them (their markers give each input's price).
    Books(std::vector<Op> ops, const std::string& referenceOut) : ops_(std::move(ops)) {
        for (const auto& [name, value] : readings(referenceOut)) marks_.push_back(number(value));
        for (std::size_t i = kUnitEnergy; i < marks_.size(); i += kMarkerCount)
            if (marks_[i] > 0) unitEnergy_ = marks_[i];
    }
    bool complete() const { return marks_.size() == ops_.size() * kMarkerCount && unitEnergy_ > 0; }
    double unitEnergy() const { return unitEnergy_; }

    Expected after(std::size_t done) const {
        Expected e;
        for (std::size_t i = 0; i < done && i < ops_.size(); ++i) {
            // The price is read before the input, the others right after it, so the change from
            // the previous input's reading is this input's own (the totals start at 0 with a new
            // game, and nothing but inputs moves them).
            auto mark = [&](std::size_t op, std::size_t k) { return marks_[op * kMarkerCount + k]; };
            auto delta = [&](std::size_t k) {
                return mark(i, k) - (i == 0 || ops_[i].kind == Op::Kind::NewGame ? 0.0 : mark(i - 1, k));
            };
            switch (ops_[i].kind) {
                case Op::Kind::NewGame: e = Expected{}; break;
                case Op::Kind::AddCash: e.added += ops_[i].arg; break;
                case Op::Kind::Buy: ++e.bought, e.buys += delta(kPurchases); break;
                case Op::Kind::Sell:
                    if (delta(kStock) < 0) ++e.sold, e.sales += mark(i, kPrice);
                    break;
                case Op::Kind::Process: ++e.processed; break;
                case Op::Kind::Upgrade:
                    (ops_[i].arg == 0 ? e.upgrade0 : e.upgrade7) += 1;
                    e.upgrades += delta(kCosts) - delta(kPurchases);
                    break;
                case Op::Kind::Select: break;
            }
        }
        return e;
    }

    // Empty when the drained game's books match e; otherwise what does not.
    std::string check(const Expected& e, const std::string& drainedOut) const {
        const auto read = readings(drainedOut);
        std::map<std::string, std::string> v(read.begin(), read.end());
        std::string bad;
        auto near = [&](const char* what, double got, double want, double tolerance) {
            if (std::fabs(got - want) > tolerance)
                bad += std::string(what) + " " + std::to_string(got) + " (expected " + std::to_string(want) + "); ";
        };
        auto num = [&](const std::string& name) { return number(v[name]); };
        near("stock", num("daneScript.towDrugIle[4]"), e.bought - e.sold - e.processed, 0);
        near("ready", num("daneScript.prodGotoweSzt[4]"), e.processed, 0);
        near("upgrade 0", num("upgradePanelScript.currUpgrLev[0]"), e.upgrade0, 0);
        near("upgrade 7", num("upgradePanelScript.currUpgrLev[7]"), e.upgrade7, 0);
        near("purchases", num("cashScript.cRawB"), e.buys, kMoneyTolerance);
        near("sales", num("cashScript.iRawS"), e.sales, kMoneyTolerance);
        near("upgrade costs", num("cashScript.cTot") - num("cashScript.cRawB"), e.upgrades, kMoneyTolerance);
        if (v["daneScript.pieceStatus[0]"] == "\"working\"") bad += "plant still working; ";
        // The company's history is saved in the steps that move the money: its running totals
        // are the account's, whatever the kill left.
        static const std::regex totals(R"re("totals": \[([^\]]*)\])re");
        std::smatch t;
        const std::string& history = v["historyScript.history"];
        if (!std::regex_search(history, t, totals)) {
            bad += "no history; ";
        } else {
            std::vector<double> kinds;
            std::istringstream in(t[1].str());
            for (std::string n; std::getline(in, n, ',');) kinds.push_back(number(n));
            if (kinds.size() != 10) {
                bad += "history of " + std::to_string(kinds.size()) + " kinds; ";
            } else {
                near("history purchases", kinds[0], num("cashScript.cRawB"), 0);
                near("history sales", kinds[7], num("cashScript.iRawS"), 0);
            }
        }
        // Whatever left the account outside its totals paid for energy; with the bills still
        // due and the meter's reading it must come to the energy of the units processed.
        double billsDue = 0;
        static const std::regex bill(R"re("kwota": ([-0-9.e]+), "czas": [0-9]+, "typ": "e")re");
        const std::string& fak = v["zarzadFakturamiScript.fak"];
        for (std::sregex_iterator it(fak.begin(), fak.end(), bill), end; it != end; ++it) billsDue -= number((*it)[1]);
        if (fak.find("\"typ\": \"m\"") != std::string::npos) bad += "market invoice still open; ";
        const double paid = 200 + e.added + num("cashScript.iTot") - num("cashScript.cTot") - num("cashScript.kasa");
        const double energy = (paid + billsDue) / kEnergyPrice + num("EnergyScript.zuzycie");
        // A unit's bar stops a hair short of full, so each reports a little less than its share.
        near("energy", energy, e.processed * unitEnergy_, 0.05 + 0.02 * e.processed);
        return bad;
    }

private:
    std::vector<Op> ops_;
    std::vector<double> marks_;
    double unitEnergy_ = 0;
};

struct Kill {
    std::string point;  // "after:N", "inside:N" or "cut:N"
    bool killed = false;
    std::string problem;  // empty when the books balance
};

// The point the restart after the kill at the n-th point is stopped at: the restart's first
// writes complete what the kill interrupted, so the recovery is killed in turn, at each of its
// first few writes in each mode.
std::string recoveryPoint(int n) {
    static const char* const modes[] = {"after", "inside", "cut"};
    return std::string(modes[n % 3]) + ":" + std::to_string(1 + (n / 3) % 4);
}

// Logs small enough that the short game starts a new one every few commits, each after the
// first with a catch-up record of the files written in place since they were last flushed.
const std::string kSmallLogs = "FABRYKANT_LOG_BYTES=4096 ";

// Kills the game at point, restarts it and kills the restart at recovery, then restarts and
// drains it, and checks the books.
Kill killAt(const Books& books, std::size_t ops, const std::filesystem::path& script, const std::filesystem::path& drain,
            const std::string& point, const std::string& recovery) {
    Kill k;
    k.point = point;
    test::TempDir dir;
    auto run = test::runProcess(kSmallLogs + "FABRYKANT_CRASH_AT=" + point + " " + simCommand(dir.path() / "data", script, true));
    if (run.exitCode == 0) return k;
    k.killed = true;
    if (run.exitCode != kCrashPointExitCode) {
        k.problem = "exit " + std::to_string(run.exitCode) + ": " + run.err;
        return k;
    }
    // The inputs whose reads came out were committed; the next one may have been.
    const std::size_t done = readings(run.out).size() / kMarkerCount;
    if (!recovery.empty()) {
        auto restart =
            test::runProcess(kSmallLogs + "FABRYKANT_CRASH_AT=" + recovery + " " + simCommand(dir.path() / "data", drain, true));
        if (restart.exitCode != 0 && restart.exitCode != kCrashPointExitCode) {
            k.problem = "restart killed at " + recovery + " failed: " + restart.err;
            return k;
        }
        k.point += ", then " + recovery;
    }
    auto drained = test::runProcess(simCommand(dir.path() / "data", drain, false));
    if (drained.exitCode != 0) {
        k.problem = "restart failed: " + drained.err;
        return k;
    }
    std::string why;
    for (std::size_t n = done; n <= std::min(done + 1, ops); ++n) {
        std::string bad = books.check(books.after(n), drained.out);
        if (bad.empty()) return k;
        why += "with " + std::to_string(n) + " inputs: " + bad;
    }
    k.problem = why;
    return k;
}

class CrashTest : public testing::Test {
protected:
    void prepare(int rounds) {
        ops = busyGame(rounds);
        writeFile(dir.path() / "script", scriptOf(ops));
        writeFile(dir.path() / "drain", kDrain);
        auto ref = test::runProcess(simCommand(dir.path() / "ref", dir.path() / "script"));
        ASSERT_EQ(ref.exitCode, 0) << ref.err;
        books.emplace(ops, ref.out);
        ASSERT_TRUE(books->complete()) << ref.out;
        // The uninterrupted game balances too.
        auto drained = test::runProcess(simCommand(dir.path() / "ref", dir.path() / "drain"));
        ASSERT_EQ(drained.exitCode, 0) << drained.err;
        ASSERT_EQ(books->check(books->after(ops.size()), drained.out), "");
    }
    // Each point with the restart killed at the recovery point given with it (none when empty).
    std::vector<Kill> killAll(const std::vector<std::pair<std::string, std::string>>& points) {
        std::vector<Kill> kills(points.size());
        const std::size_t width = 8;
        for (std::size_t at = 0; at < points.size(); at += width) {
            std::vector<std::future<Kill>> running;
            for (std::size_t i = at; i < std::min(points.size(), at + width); ++i)
                running.push_back(std::async(std::launch::async, [&, i] {
                    return killAt(*books, ops.size(), dir.path() / "script", dir.path() / "drain", points[i].first,
                                  points[i].second);
                }));
            for (std::size_t i = 0; i < running.size(); ++i) kills[at + i] = running[i].get();
        }
        return kills;
    }
    // True when the sim stops at its first write; false (the test is then skipped) for a build
    // made without crash points, where a sim that does not stop is a failure.
    bool crashPointsBuiltIn() {
#if defined(FABRYKANT_FAULT_INJECTION)
        test::TempDir d;
        auto r = test::runProcess("FABRYKANT_CRASH_AT=after:1 " + simCommand(d.path(), dir.path() / "script"));
        EXPECT_EQ(r.exitCode, kCrashPointExitCode) << "the sim did not stop at its first write";
        return r.exitCode == kCrashPointExitCode;
#else
        return false;
#endif
    }

    test::TempDir dir;
    std::vector<Op> ops;
    std::optional<Books> books;
};

TEST_F(CrashTest, EveryWritePointLeavesBooksThatBalance) {
    ASSERT_NO_FATAL_FAILURE(prepare(4));
    if (!crashPointsBuiltIn()) {
        if (HasFailure()) return;
        GTEST_SKIP() << "this build has no crash points";
    }
    int killed = 0;
    std::vector<std::string> problems;
    // Killed at every write, torn inside it, and the power cut just before it; each restart is
    // killed again while it recovers.
    // FABRYKANT_CRASH_STRIDE=K (the sanitizer runs set it) kills at every K-th write only, and at
    // the first: those builds run each kill several times slower and find their faults anyway.
    const char* strideEnv = std::getenv("FABRYKANT_CRASH_STRIDE");
    const int stride = strideEnv ? std::max(1, std::atoi(strideEnv)) : 1;
    for (const char* mode : {"after", "inside", "cut"}) {
        bool finished = false;
        for (int from = 1; !finished; from += 64) {
            std::vector<std::pair<std::string, std::string>> points;
            for (int n = from; n < from + 64; ++n)
                if (n == 1 || n % stride == 0)
                    points.emplace_back(std::string(mode) + ":" + std::to_string(n), recoveryPoint(n));
            for (const Kill& k : killAll(points)) {
                if (!k.killed) finished = true;
                else ++killed;
                if (!k.problem.empty()) problems.push_back(k.point + ": " + k.problem);
            }
        }
    }
    std::printf("%d kills\n", killed);
    EXPECT_GT(killed, 100 / stride);
    EXPECT_EQ(problems.size(), 0u) << "of " << killed << " kills; first: " << (problems.empty() ? "" : problems[0]);
}

// FABRYKANT_RANDOM_KILLS=N: N kills at random write points of a longer game (several trading
// sessions, energy bills and settlements).
TEST_F(CrashTest, RandomKillsOfALongerGame) {
    const char* env = std::getenv("FABRYKANT_RANDOM_KILLS");
    if (!env) GTEST_SKIP() << "set FABRYKANT_RANDOM_KILLS to run it";
    ASSERT_NO_FATAL_FAILURE(prepare(40));
    if (!crashPointsBuiltIn()) {
        if (HasFailure()) return;
        GTEST_SKIP() << "this build has no crash points";
    }
    // The number of write points: the first one the whole run gets past.
    int lo = 1, hi = 2;
    auto reached = [&](int n) { return killAll({{"after:" + std::to_string(n), ""}})[0].killed; };
    while (reached(hi)) lo = hi, hi *= 2;
    while (hi - lo > 1) (reached((lo + hi) / 2) ? lo : hi) = (lo + hi) / 2;
    std::mt19937 rng(static_cast<unsigned>(std::atoi(env)));
    std::uniform_int_distribution<int> at(1, lo);
    static const char* const modes[] = {"after:", "inside:", "cut:"};
    std::vector<std::pair<std::string, std::string>> points;
    for (int i = 0; i < std::atoi(env); ++i) {
        std::string point = modes[rng() % 3] + std::to_string(at(rng));
        points.emplace_back(point, rng() % 2 ? recoveryPoint(static_cast<int>(rng() % 12)) : "");
    }
    std::vector<std::string> problems;
    for (const Kill& k : killAll(points))
        if (!k.problem.empty()) problems.push_back(k.point + ": " + k.problem);
    std::printf("%zu kills over %d write points, %zu with books that do not balance\n", points.size(), lo, problems.size());
    EXPECT_EQ(problems.size(), 0u) << "first: " << (problems.empty() ? "" : problems[0]);
}

}  // namespace
}  // namespace fab
