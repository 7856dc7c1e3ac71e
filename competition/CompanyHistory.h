// The company's history kept in a bounded size however long the game runs: the balance sampled
// over game time, money by category per quarter, units built and sold per tier per quarter, and
// market purchases and sales per good.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "nrbf/SaveRecords.h"

namespace fab {

// Where money moved, as the history counts it. The first seven are costs, the rest incomes.
enum class MoneyKind : std::uint8_t {
    Purchases,    // market and basic-production purchases
    Processing,   // processing and mine levels
    Unlocks,      // product tiers unlocked
    MineUnits,    // units delivered by the mines
    Upgrades,     // upgrade levels
    Energy,       // energy bills
    OtherCosts,   // every other payment (invoices due with nothing to pay for, ...)
    MaterialSales,  // materials sold and market settlements paid
    ProductSales,   // product invoices paid
    OtherIncome,    // every other receipt
};
inline constexpr std::size_t kMoneyKinds = 10;
inline constexpr std::size_t kFirstIncome = static_cast<std::size_t>(MoneyKind::MaterialSales);
inline constexpr bool isIncome(MoneyKind k) { return static_cast<std::size_t>(k) >= kFirstIncome; }

// The history's kind of money moved under a cash category string: the counted categories by
// their name, every other string by the direction the money went (amount above 0: a receipt).
MoneyKind moneyKindOf(std::string_view category, float amount);

class CompanyHistory {
public:
    static constexpr int kQuarterSeconds = 100;     // a quarter of game time
    static constexpr std::size_t kBalancePoints = 240;
    static constexpr std::size_t kQuarterRows = 96;
    static constexpr int kFirstStep = 5;            // seconds between balance points at first
    static constexpr std::size_t kTiers = 6;
    static constexpr std::size_t kGoods = 11;

    // One row of quarters: span quarters from first (0 is the first quarter of the game).
    struct Quarter {
        int first = 0;
        int span = 1;
        std::array<float, kMoneyKinds> money{};
        std::array<std::int32_t, kTiers> built{};
        std::array<std::int32_t, kTiers> sold{};
        double income() const;  // in double: a sum for the screen, not a running total
        double costs() const;
        friend bool operator==(const Quarter&, const Quarter&) = default;
    };
    struct Good {
        std::int32_t bought = 0;
        float spent = 0;
        std::int32_t sold = 0;
        float earned = 0;
        friend bool operator==(const Good&, const Good&) = default;
    };

    // A new game's history: the balance given from game time 0.
    void reset(float balance);

    // Each report carries the game time at which it happened, never earlier than the last one.
    // Money moved as the cash account moves it: amount above 0 into the balance, below 0 out.
    void money(int time, std::string_view category, float amount, float balanceAfter);
    void built(int time, int tier);  // tier 1-6
    void sold(int time, int tier, int units);
    void marketBought(int good, int units, float cost);
    void marketSold(int good, int units, float income);

    // Brings the balance series and the quarter rows up to time without any change (before the
    // history is shown or saved, so a quiet stretch is part of it).
    void catchUp(int time);

    int step() const { return step_; }
    const std::vector<float>& balance() const { return balance_; }  // at 0, step, 2*step, ...
    float lastBalance() const { return last_; }
    int lastTime() const { return time_; }
    const std::vector<Quarter>& quarters() const { return quarters_; }
    const std::array<Good, kGoods>& goods() const { return goods_; }
    // The running total of one kind of money since the new game, added up in the order and the
    // precision the cash account adds its own totals, so the two agree to the last bit.
    float total(MoneyKind kind) const { return totals_[static_cast<std::size_t>(kind)]; }
    const std::array<float, kMoneyKinds>& totals() const { return totals_; }

    // Restores a saved history; false when its shape is not one this class writes (nothing
    // changed then).
    bool restore(int step, std::vector<float> balance, float last, int time, std::vector<Quarter> quarters,
                 const std::array<Good, kGoods>& goods, const std::array<float, kMoneyKinds>& totals);

    friend bool operator==(const CompanyHistory&, const CompanyHistory&) = default;

private:
    Quarter& quarterAt(int time);
    void sampleUpTo(int time);

    int step_ = kFirstStep;
    std::vector<float> balance_;
    float last_ = 0;
    int time_ = 0;
    std::vector<Quarter> quarters_;
    std::array<Good, kGoods> goods_{};
    std::array<float, kMoneyKinds> totals_{};
};

// The history as its save record holds it: rows flattened, ten kinds or six tiers a row.
void historyToRecord(const CompanyHistory& h, daneHistory& r);
// False (and nothing changed) when the record's arrays do not have the history's shape.
bool historyFromRecord(const daneHistory& r, CompanyHistory& h);

// One table of the history as CSV, numbers culture-invariant with two decimals.
enum class HistoryTable { Balance, Quarters, Goods };
std::string historyCsv(const CompanyHistory& h, HistoryTable table);

}  // namespace fab
