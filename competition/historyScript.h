// The company's history for the player: where the money went, shown briefly at the balance as it
// moves, the income and costs of the last game minute, and a sheet with the balance over game
// time, every quarter's money by category, units built and sold per tier and the market's
// purchases and sales per good. Kept in its own save file, bounded in size.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <utility>

#include "competition/CompanyHistory.h"
#include "nrbf/SaveFile.h"
#include "nrbf/SaveRecords.h"
#include "platform/Platform.h"

namespace fab {

class cashScript;
class daneScript;
class statsScript;

class historyScript : public Component {
public:
    static constexpr double changeShownFor = 2.0;  // seconds a balance change stays at the balance
    static constexpr int minute = 60;
    // The chart's time scales: the whole game, the last hour, the last ten minutes.
    static constexpr std::array<int, 3> scales{0, 3600, 600};

    explicit historyScript(Platform& p);
    ~historyScript();
    historyScript(const historyScript&) = delete;
    historyScript& operator=(const historyScript&) = delete;

    Ref<cashScript> KASA{this, "KASA"};
    Ref<statsScript> STAT{this, "STAT"};
    Ref<daneScript> DATA{this, "DATA"};

    CompanyHistory history;
    daneHistory dane;  // the save record, reused for every write
    int scale = 0;  // the chart's time scale, an index into scales
    int selectedQuarter = -1;  // the row the sheet details, counted from the newest; -1 for the newest

    Element* panel = nullptr;  // the history sheet
    Element* openB = nullptr;  // opens it (the top bar)
    Element* closeB = nullptr;
    Element* balanceLine = nullptr; // the balance over game time
    Element* maxT = nullptr;
    Element* minT = nullptr;
    Element* fromT = nullptr;  // the time axis: where the window starts, and its middle
    Element* midT = nullptr;
    std::array<Element*, 3> scaleB{};
    Element* quarters = nullptr;  // one row a quarter row, the newest first
    Element* selectedT = nullptr;  // which quarter the detail shows
    std::array<Element*, kMoneyKinds> kindT{};
    Element* incomeT = nullptr;  // the detailed quarter's income, costs and result
    Element* costsT = nullptr;
    Element* resultT = nullptr;
    std::array<Element*, CompanyHistory::kTiers> builtT{};
    std::array<Element*, CompanyHistory::kTiers> soldT{};
    Element* goods = nullptr;  // one row a market good
    // At the balance: the latest change with its reason (value: the MoneyKind, -1 for several).
    Element* changeT = nullptr;
    // The top bar's income and costs over the last game minute.
    Element* minuteIncomeT = nullptr;
    Element* minuteCostsT = nullptr;

    // Money the cash account moved (above 0 a receipt, below 0 a payment) under its category.
    void money(float amount, const std::string& category);
    void built(int tier);
    void marketBought(int good, int units, float cost);
    void marketSold(int good, int units, float income);

    void open();
    void close();
    void chooseScale(int s);
    void chooseQuarter(int row);

    void zeruj();
    void load();
    void save();
    void nowaGra() override { zeruj(); }
    void listen(Events& e) override;
    void onLoad() override { load(); }
    void start() override;
    void bind(UiModel& ui);
    void expose(Registry& r);

private:
    int now() const;
    void showChart();
    void showQuarters();
    void showDetail();
    void showGoods();
    void showMinute();
    void showAll();
    std::string amountText(double v) const;
    std::string quarterName(const CompanyHistory::Quarter& q) const;

    Platform& p_;
    nrbf::SaveFile<daneHistory> file_;
    RoutineId hideChange_ = 0;
    RoutineId whileOpen_ = 0;  // each game second while the sheet is open: its figures move on
    float change_ = 0;
    int changeKind_ = 0;
    // The last minute's money, as (game time, signed amount), oldest first; not saved.
    std::deque<std::pair<int, float>> lastMinute_;
};

}  // namespace fab
