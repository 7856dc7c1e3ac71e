/*
 * Records a company's money, production and trade as game time passes, thinning older detail to
 * limit its size. Reports of money and of units built or sold first go through catchUp, which adds
 * the balance points and quarter rows due by then; the report is then added to the newest row.
 * Market purchases and sales carry no time and go straight to sums per good. Reset or a successful
 * restore must come before the first timed report, because the quarter code reads the last row.
 * The free functions at the end flatten the history into a save record, rebuild it through
 * restore, and print its tables as CSV.
 */
#include "competition/CompanyHistory.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "nrbf/Codes.h"
#include "nrbf/RecordChecks.h"
#include "platform/Culture.h"

namespace fab {

namespace {
using Quarter = CompanyHistory::Quarter;
using Good = CompanyHistory::Good;

// Counts stay within what a save file may hold, sums of money within the float range, so the
// history always loads again.
void addCount(std::int32_t& count, long long units) {
    // The sum is made in long long, so it cannot wrap before the clamp; a negative result becomes
    // 0.
    count = static_cast<std::int32_t>(std::clamp<long long>(count + units, 0, nrbf::kMaxCount));
}
void addMoney(float& sum, float amount) {
    // An amount that would turn the sum infinite or NaN is dropped whole, and the sum keeps its
    // last finite value.
    const float next = sum + amount;
    if (std::isfinite(next)) sum = next;
}
}  // namespace

// The sign of amount matters only for a category not matched by name; an amount of exactly 0 then
// counts as OtherCosts.
MoneyKind moneyKindOf(std::string_view c, float amount) {
    if (c == cash::rawSale) return MoneyKind::MaterialSales;
    if (c == cash::productSale) return MoneyKind::ProductSales;
    if (c == cash::rawBuy) return MoneyKind::Purchases;
    if (c == cash::rawProcessing) return MoneyKind::Processing;
    if (c == cash::unlock) return MoneyKind::Unlocks;
    if (c == cash::mine) return MoneyKind::MineUnits;
    if (c == cash::upgrade) return MoneyKind::Upgrades;
    if (c == cash::energy) return MoneyKind::Energy;
    return amount > 0 ? MoneyKind::OtherIncome : MoneyKind::OtherCosts;
}

double CompanyHistory::Quarter::income() const {
    // The 0.0 start value makes accumulate add in double; an integer 0 would cut off the fraction
    // at every step.
    return std::accumulate(money.begin() + kFirstIncome, money.end(), 0.0);
}

double CompanyHistory::Quarter::costs() const {
    return std::accumulate(money.begin(), money.begin() + kFirstIncome, 0.0);
}

// Leaves one balance point and one quarter row in place. quarterAt calls back() on the rows
// unchecked, so they must not be empty.
void CompanyHistory::reset(float balance) {
    *this = CompanyHistory{};
    last_ = balance;
    balance_.push_back(balance);
    quarters_.push_back(Quarter{});
}

// Point i stands for time i * step_, so the next one due is at size * step_. With 240 points and
// step 5, time 1200 finds the series full: points 0, 2, ... 238 stay, the step becomes 10, and 120
// * 10 is again 1200, so the loop then adds that point as the 121st.
void CompanyHistory::sampleUpTo(int time) {
    // Each point is the balance at its instant: until the report at time, the balance before it.
    while (static_cast<long long>(balance_.size()) * step_ <= time) {
        if (balance_.size() == kBalancePoints) {
            // Full: every other point goes and the spacing doubles, so the whole game stays in view.
            std::vector<float> half;
            half.reserve(kBalancePoints);
            for (std::size_t i = 0; i < balance_.size(); i += 2) half.push_back(balance_[i]);
            balance_ = std::move(half);
            step_ *= 2;
            continue;
        }
        balance_.push_back(last_);
    }
}

// Returns the newest row after adding the rows needed to reach time's quarter. The reference holds
// only until a later call adds or merges rows.
CompanyHistory::Quarter& CompanyHistory::quarterAt(int time) {
    const int q = time / kQuarterSeconds;
    // A long quiet stretch (a game loaded far ahead of its history) is one row of its own.
    if (const int end = quarters_.back().first + quarters_.back().span; q - end > static_cast<int>(kQuarterRows)) {
        // The gap row stops just before q, and the loop below adds q's own row. If the last row
        // ends at 3 and time is 20000, q is 200: the gap gets first 3 and span 197, and the next
        // row starts at 200.
        Quarter gap;
        gap.first = end;
        gap.span = q - end;
        quarters_.push_back(gap);
    }
    while (quarters_.back().first + quarters_.back().span <= q) {
        Quarter next;
        next.first = quarters_.back().first + quarters_.back().span;
        quarters_.push_back(next);
        if (quarters_.size() <= kQuarterRows) continue;
        // Too many rows: the oldest two neighbours of the finest span among the finished rows
        // become one, so older quarters are kept coarser and spans never grow towards the present.
        int finest = quarters_.front().span;
        // The newest row is left out here, and out of the pair search below, because it is still
        // being filled. With 97 rows of span 1, quarters 0 and 1 merge first; at the next overflow
        // the first equal pair of span 1 is quarters 2 and 3.
        for (std::size_t i = 0; i + 1 < quarters_.size(); ++i) finest = std::min(finest, quarters_[i].span);
        std::size_t at = 0;
        for (std::size_t i = 0; i + 2 < quarters_.size(); ++i)
            if (quarters_[i].span == finest && quarters_[i + 1].span == finest) {
                at = i;
                break;
            }
        // Row a directly precedes b, so a.first stays right and only its span grows. Everything
        // must be read from b before the erase, which invalidates it.
        Quarter& a = quarters_[at];
        const Quarter& b = quarters_[at + 1];
        a.span += b.span;
        for (std::size_t k = 0; k < kMoneyKinds; ++k) addMoney(a.money[k], b.money[k]);
        for (std::size_t t = 0; t < kTiers; ++t) {
            addCount(a.built[t], b.built[t]);
            addCount(a.sold[t], b.sold[t]);
        }
        quarters_.erase(quarters_.begin() + static_cast<std::ptrdiff_t>(at) + 1);
    }
    return quarters_.back();
}

// A time before the last report is ignored, so neither series runs backwards; the same time again
// adds nothing. After a reset, catchUp(250) leaves 51 balance points (0 to 250) and rows for
// quarters 0, 1 and 2.
void CompanyHistory::catchUp(int time) {
    if (time < time_) return;
    time_ = time;
    sampleUpTo(time);
    quarterAt(time);
}

void CompanyHistory::money(int time, std::string_view category, float amount, float balanceAfter) {
    catchUp(time);
    const MoneyKind kind = moneyKindOf(category, amount);
    const auto k = static_cast<std::size_t>(kind);
    // Each kind counts in its own direction, as the cash account counts its totals: a cost by
    // what was paid, an income by what came in (a negative receipt lowers its income).
    const float counted = isIncome(kind) ? amount : -amount;
    // Uses time_, not time: if catchUp ignored an earlier time, the amount still lands in the
    // newest row.
    addMoney(quarterAt(time_).money[k], counted);
    addMoney(totals_[k], counted);
    // Set only after catchUp, which fills the points due with the old balance. If a payment at
    // time 10 takes 100 down to 60, the points at 5 and 10 hold 100 and the one at 15 holds 60.
    last_ = balanceAfter;
}

void CompanyHistory::built(int time, int tier) {
    // Tiers count from 1 but the arrays from 0, so tier 6 goes to index 5. A tier outside the
    // range is dropped before catchUp and does not move the time on.
    if (tier < 1 || tier > static_cast<int>(kTiers)) return;
    catchUp(time);
    addCount(quarterAt(time_).built[static_cast<std::size_t>(tier - 1)], 1);
}

void CompanyHistory::sold(int time, int tier, int units) {
    if (tier < 1 || tier > static_cast<int>(kTiers) || units <= 0) return;
    catchUp(time);
    addCount(quarterAt(time_).sold[static_cast<std::size_t>(tier - 1)], units);
}

void CompanyHistory::marketBought(int good, int units, float cost) {
    if (good < 0 || good >= static_cast<int>(kGoods)) return;
    Good& g = goods_[static_cast<std::size_t>(good)];
    addCount(g.bought, units);
    addMoney(g.spent, cost);
}

void CompanyHistory::marketSold(int good, int units, float income) {
    if (good < 0 || good >= static_cast<int>(kGoods)) return;
    Good& g = goods_[static_cast<std::size_t>(good)];
    addCount(g.sold, units);
    addMoney(g.earned, income);
}

// The vectors are taken by value and moved in only after every check has passed, so a refusal
// leaves the history as it was. One row above kQuarterRows is allowed because quarterAt can leave
// it: 96 rows plus a gap row and a new row make 98, and one merge brings them to 97.
bool CompanyHistory::restore(int step, std::vector<float> balance, float last, int time, std::vector<Quarter> quarters,
                             const std::array<Good, kGoods>& goods, const std::array<float, kMoneyKinds>& totals) {
    // The shape this class keeps: a doubling step, at most a full series, contiguous rows from the
    // first quarter with positive spans, and the last report inside the last row and point.
    bool ok = step >= kFirstStep && step % kFirstStep == 0 && !balance.empty() && balance.size() <= kBalancePoints &&
              time >= 0 && static_cast<long long>(balance.size() - 1) * step <= time && !quarters.empty() &&
              quarters.size() <= kQuarterRows + 1 && quarters.front().first == 0;
    for (std::size_t i = 0; ok && i < quarters.size(); ++i) {
        // Rows must join without holes, since quarterAt works out where the next row starts from
        // the end of the last.
        ok = quarters[i].span >= 1 && (i == 0 || quarters[i].first == quarters[i - 1].first + quarters[i - 1].span);
        for (std::size_t t = 0; ok && t < kTiers; ++t) ok = quarters[i].built[t] >= 0 && quarters[i].sold[t] >= 0;
    }
    ok = ok && time / kQuarterSeconds < static_cast<long long>(quarters.back().first) + quarters.back().span;
    if (!ok) return false;
    step_ = step;
    balance_ = std::move(balance);
    last_ = last;
    time_ = time;
    quarters_ = std::move(quarters);
    goods_ = goods;
    totals_ = totals;
    return true;
}

// The history as the record holds it: rows flattened, ten kinds or six tiers a row.
void historyToRecord(const CompanyHistory& h, daneHistory& r) {
    // Saved after every purchase: the record's lists are refilled in the memory they hold.
    const auto fresh = [](auto& list) -> auto& {
        if (list) list->clear();
        else list.emplace();
        return *list;
    };
    r.s_step = h.step();
    r.s_balance = h.balance();
    r.s_lastBalance = h.lastBalance();
    r.s_time = h.lastTime();
    auto& first = fresh(r.s_quarterFirst);
    auto& span = fresh(r.s_quarterSpan);
    auto& money = fresh(r.s_quarterMoney);
    auto& built = fresh(r.s_quarterBuilt);
    auto& sold = fresh(r.s_quarterSold);
    // Row i's money lies at i * 10 + k and its tiers at i * 6 + t, the positions historyFromRecord
    // reads. The order of MoneyKind is therefore part of the save layout.
    for (const Quarter& q : h.quarters()) {
        first.push_back(q.first);
        span.push_back(q.span);
        money.insert(money.end(), q.money.begin(), q.money.end());
        built.insert(built.end(), q.built.begin(), q.built.end());
        sold.insert(sold.end(), q.sold.begin(), q.sold.end());
    }
    auto& gb = fresh(r.s_goodBought);
    auto& gs = fresh(r.s_goodSpent);
    auto& gd = fresh(r.s_goodSold);
    auto& ge = fresh(r.s_goodEarned);
    for (const Good& g : h.goods()) {
        gb.push_back(g.bought);
        gs.push_back(g.spent);
        gd.push_back(g.sold);
        ge.push_back(g.earned);
    }
    fresh(r.s_totals).assign(h.totals().begin(), h.totals().end());
}

bool historyFromRecord(const daneHistory& r, CompanyHistory& h) {
    // A missing list counts as no rows; restore refuses a history without rows, so the result is
    // still false.
    const auto n = r.s_quarterFirst ? r.s_quarterFirst->size() : 0;
    const auto sized = [](const auto& a, std::size_t size) { return a && a->size() == size; };
    // These exact sizes are what make the unchecked indexing and the copy into totals below stay
    // in bounds. The values themselves are judged by restore.
    if (!r.s_balance || !sized(r.s_quarterSpan, n) || !sized(r.s_quarterMoney, n * kMoneyKinds) ||
        !sized(r.s_quarterBuilt, n * CompanyHistory::kTiers) || !sized(r.s_quarterSold, n * CompanyHistory::kTiers) ||
        !sized(r.s_goodBought, CompanyHistory::kGoods) || !sized(r.s_goodSpent, CompanyHistory::kGoods) ||
        !sized(r.s_goodSold, CompanyHistory::kGoods) || !sized(r.s_goodEarned, CompanyHistory::kGoods) ||
        !sized(r.s_totals, kMoneyKinds))
        return false;
    std::vector<Quarter> rows(n);
    for (std::size_t i = 0; i < n; ++i) {
        rows[i].first = (*r.s_quarterFirst)[i];
        rows[i].span = (*r.s_quarterSpan)[i];
        for (std::size_t k = 0; k < kMoneyKinds; ++k) rows[i].money[k] = (*r.s_quarterMoney)[i * kMoneyKinds + k];
        for (std::size_t t = 0; t < CompanyHistory::kTiers; ++t) {
            rows[i].built[t] = (*r.s_quarterBuilt)[i * CompanyHistory::kTiers + t];
            rows[i].sold[t] = (*r.s_quarterSold)[i * CompanyHistory::kTiers + t];
        }
    }
    std::array<Good, CompanyHistory::kGoods> goods{};
    for (std::size_t g = 0; g < goods.size(); ++g)
        goods[g] = {(*r.s_goodBought)[g], (*r.s_goodSpent)[g], (*r.s_goodSold)[g], (*r.s_goodEarned)[g]};
    std::array<float, kMoneyKinds> totals{};
    std::copy(r.s_totals->begin(), r.s_totals->end(), totals.begin());
    return h.restore(r.s_step, *r.s_balance, r.s_lastBalance, r.s_time, std::move(rows), goods, totals);
}

std::string historyCsv(const CompanyHistory& h, HistoryTable table) {
    const Culture numbers = Culture::invariant();
    const auto money = [&](double v) { return numbers.format(static_cast<float>(v), "0.00"); };
    std::string out;
    switch (table) {
    case HistoryTable::Balance:
        out = "time_s,balance\n";
        for (std::size_t i = 0; i < h.balance().size(); ++i)
            out += std::to_string(static_cast<long long>(i) * h.step()) + "," + money(h.balance()[i]) + "\n";
        break;
    case HistoryTable::Quarters:
        // The ten names from purchases to other_income follow the order of MoneyKind, because the
        // loop below writes money by position.
        out = "first_quarter,quarters,from_s,to_s,purchases,processing,unlocks,mine_units,upgrades,energy,"
              "other_costs,material_sales,product_sales,other_income,income,costs,result";
        for (int t = 1; t <= static_cast<int>(CompanyHistory::kTiers); ++t) out += ",built_tier" + std::to_string(t);
        for (int t = 1; t <= static_cast<int>(CompanyHistory::kTiers); ++t) out += ",sold_tier" + std::to_string(t);
        out += "\n";
        for (const Quarter& q : h.quarters()) {
            // Quarters are numbered from 1 for the reader, while the seconds come from the
            // zero-based first. A row with first 2 and span 3 prints 3,3,200,500.
            out += std::to_string(q.first + 1) + "," + std::to_string(q.span) + "," +
                   std::to_string(static_cast<long long>(q.first) * CompanyHistory::kQuarterSeconds) + "," +
                   std::to_string(static_cast<long long>(q.first + q.span) * CompanyHistory::kQuarterSeconds);
            for (float m : q.money) out += "," + money(m);
            out += "," + money(q.income()) + "," + money(q.costs()) + "," + money(q.income() - q.costs());
            for (int b : q.built) out += "," + std::to_string(b);
            for (int s : q.sold) out += "," + std::to_string(s);
            out += "\n";
        }
        break;
    case HistoryTable::Goods:
        out = "good,bought_units,spent,sold_units,earned\n";
        for (std::size_t g = 0; g < h.goods().size(); ++g) {
            const Good& good = h.goods()[g];
            out += std::to_string(g) + "," + std::to_string(good.bought) + "," + money(good.spent) + "," +
                   std::to_string(good.sold) + "," + money(good.earned) + "\n";
        }
        break;
    }
    return out;
}

}  // namespace fab
