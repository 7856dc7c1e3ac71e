/*
 * Records cash changes, built and sold products and market trades in a CompanyHistory, and shows
 * them as a balance chart, a quarter list, a detail view and a goods table. Events arrive through
 * the handlers set up in listen; these update the history and save it, and those for cash and
 * market trades also redraw an open panel. The show methods read the history afresh each time and
 * keep no figures of their own. start creates the two timed routines that money, open and close
 * then control, so it has to run before them.
 */
#include "competition/historyScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "market/wykresTest.h"
#include "money/cashScript.h"
#include "nrbf/SavedFields.h"
#include "state/GameEvents.h"
#include "state/daneScript.h"
#include "state/statsScript.h"

namespace fab {

namespace {

using Quarter = CompanyHistory::Quarter;
using Good = CompanyHistory::Good;

Value quarterValue(const Quarter& q) {
    Array money, built, sold;
    for (float m : q.money) money.emplace_back(m);
    for (int b : q.built) built.emplace_back(b);
    for (int s : q.sold) sold.emplace_back(s);
    return Value(Object{{"first", Value(q.first)},
                        {"span", Value(q.span)},
                        {"money", Value(std::move(money))},
                        {"built", Value(std::move(built))},
                        {"sold", Value(std::move(sold))}});
}

// The single description of how the history maps to its record, shared by load, save and expose so
// that the three cannot drift apart. It is built on first use.
const nrbf::SavedFields<historyScript, daneHistory>& saved() {
    static const auto fields = nrbf::SavedFields<historyScript, daneHistory>().custom(
        "history",
        [](historyScript& c, const daneHistory& r) {
            // A record that cannot be turned into a history leads to a fresh start, which zeruj
            // also writes to the save.
            if (!historyFromRecord(r, c.history)) c.zeruj();
        },
        [](const historyScript& c, daneHistory& r) { historyToRecord(c.history, r); },
        [](const historyScript& c) {
            Array balance, quarters, totals;
            for (float b : c.history.balance()) balance.emplace_back(b);
            for (const Quarter& q : c.history.quarters()) quarters.push_back(quarterValue(q));
            for (float t : c.history.totals()) totals.emplace_back(t);
            return Value(Object{{"step", Value(c.history.step())},
                                {"balance", Value(std::move(balance))},
                                {"quarters", Value(std::move(quarters))},
                                {"totals", Value(std::move(totals))}});
        });
    return fields;
}

}  // namespace

// Creates the elements and keeps pointers to them for the show methods. Two visibility flags set
// here double as state: changeT tells money whether a change is still on show, and panel tells the
// handlers whether to redraw.
historyScript::historyScript(Platform& p) : p_(p), file_(p.storage, p.log) {
    UiModel& ui = p.ui;
    openB = &ui.add("historyScript.openB", ElementKind::Button);
    changeT = &ui.add("historyScript.changeT", ElementKind::Text);
    changeT->setVisible(false);
    minuteIncomeT = &ui.add("historyScript.minuteIncomeT", ElementKind::Text);
    minuteCostsT = &ui.add("historyScript.minuteCostsT", ElementKind::Text);
    panel = &ui.add("historyScript", ElementKind::Panel);
    panel->setVisible(false);
    auto child = [&](std::string_view name, ElementKind kind) { return &ui.addChild(*panel, name, kind); };
    closeB = child("closeB", ElementKind::Button);
    balanceLine = child("balanceLine", ElementKind::Line);
    maxT = child("maxT", ElementKind::Text);
    minT = child("minT", ElementKind::Text);
    fromT = child("fromT", ElementKind::Text);
    midT = child("midT", ElementKind::Text);
    for (std::size_t i = 0; i < scaleB.size(); ++i)
        scaleB[i] = child("scaleB[" + std::to_string(i) + "]", ElementKind::Button);
    quarters = child("quarters", ElementKind::List);
    selectedT = child("selectedT", ElementKind::Text);
    for (std::size_t k = 0; k < kindT.size(); ++k) kindT[k] = child("kindT[" + std::to_string(k) + "]", ElementKind::Text);
    incomeT = child("incomeT", ElementKind::Text);
    costsT = child("costsT", ElementKind::Text);
    resultT = child("resultT", ElementKind::Text);
    for (std::size_t t = 0; t < builtT.size(); ++t) {
        builtT[t] = child("builtT[" + std::to_string(t) + "]", ElementKind::Text);
        soldT[t] = child("soldT[" + std::to_string(t) + "]", ElementKind::Text);
    }
    goods = child("goods", ElementKind::List);
    ui.defineTemplate(RowTemplate{"historyQuarter",
                                  {{"nameT", ElementKind::Text},
                                   {"incomeT", ElementKind::Text},
                                   {"costsT", ElementKind::Text},
                                   {"resultT", ElementKind::Text}}});
    ui.defineTemplate(RowTemplate{"historyGood",
                                  {{"nameT", ElementKind::Text},
                                   {"boughtT", ElementKind::Text},
                                   {"spentT", ElementKind::Text},
                                   {"soldT", ElementKind::Text},
                                   {"earnedT", ElementKind::Text}}});
    // The number of goods is fixed, so their rows are made once and showGoods relies on finding
    // one per good. Quarter rows are added in showQuarters as the history grows.
    for (std::size_t g = 0; g < CompanyHistory::kGoods; ++g) ui.addRow(*goods, "historyGood");
}

// Both callbacks hold this and so must go before the object does. The ids are tested because they
// are set in start, which may not have run.
historyScript::~historyScript() {
    if (hideChange_) p_.scheduler.release(hideChange_);
    if (whileOpen_) p_.scheduler.release(whileOpen_);
}

int historyScript::now() const { return STAT ? STAT->gameTime : 0; }

std::string historyScript::amountText(double v) const { return p_.culture.format(static_cast<float>(v), "#.00"); }

void historyScript::money(float amount, const std::string& category) {
    // Recorded before the zero test below, so a zero amount still reaches the history and the
    // save, though nothing is shown for it.
    history.money(now(), category, amount, KASA->CashCountN());
    // At the balance: changes that come while one is shown add up; several reasons show as one.
    // Nothing moved, nothing to show (an invoice of 0 settled).
    if (amount == 0) {
        save();
        return;
    }
    const float signedAmount = amount;
    const int k = static_cast<int>(moneyKindOf(category, amount));
    // A text still on show means the last change has not timed out: +50 followed by -20 becomes
    // +30. Once two kinds have met, changeKind_ stays -1 until the text is hidden and a new change
    // begins.
    if (changeT->visible()) {
        change_ += signedAmount;
        if (changeKind_ != k) changeKind_ = -1;
    } else {
        change_ = signedAmount;
        changeKind_ = k;
    }
    // The sign is written by hand, with a true minus character, so the number itself is formatted
    // without one. A sum of exactly 0 gets no sign.
    changeT->setText((change_ > 0 ? "+" : change_ < 0 ? "\u2212" : "") + amountText(std::fabs(change_)));
    changeT->setValue(static_cast<float>(changeKind_));
    changeT->setColor(change_ < 0 ? Color{0.77f, 0.16f, 0.16f, 1} : Color{0.18f, 0.49f, 0.2f, 1});
    changeT->setVisible(true);
    // Each change restarts the countdown, so the text stays for its full time after the latest
    // one.
    if (hideChange_) p_.scheduler.restart(hideChange_);
    // Entries are added in time order, which lets showMinute drop expired ones from the front and
    // stop at the first that is still current.
    lastMinute_.emplace_back(now(), signedAmount);
    showMinute();
    if (panel->visible()) showAll();
    save();
}

void historyScript::built(int tier) {
    history.built(now(), tier);
    save();
}

// No time is passed on, unlike for money and built: the goods are kept as running totals and not
// by quarter.
void historyScript::marketBought(int good, int units, float cost) {
    history.marketBought(good, units, cost);
    if (panel->visible()) showGoods();
    save();
}

void historyScript::marketSold(int good, int units, float income) {
    history.marketSold(good, units, income);
    if (panel->visible()) showGoods();
    save();
}

void historyScript::showMinute() {
    while (!lastMinute_.empty() && lastMinute_.front().first <= now() - minute) lastMinute_.pop_front();
    double in = 0, out = 0;
    // Costs are summed as negative numbers and turned round for display: +100, -30 and -20 show as
    // 100 in and 50 out.
    for (const auto& [t, v] : lastMinute_) (v > 0 ? in : out) += v;
    minuteIncomeT->setText("+" + amountText(in));
    minuteCostsT->setText("\u2212" + amountText(-out));
}

void historyScript::open() {
    // A quiet stretch is part of the history too: the series and the rows reach the present.
    history.catchUp(now());
    save();
    // -1 stands for no choice made, which the detail view and the row marking treat as the newest
    // quarter.
    selectedQuarter = -1;
    panel->setVisible(true);
    showAll();
    // The routine runs just while the panel is open; close stops it again.
    p_.scheduler.start(whileOpen_);
}

void historyScript::close() {
    panel->setVisible(false);
    p_.scheduler.stop(whileOpen_);
}

void historyScript::chooseScale(int s) {
    scale = std::clamp(s, 0, static_cast<int>(scales.size()) - 1);
    showChart();
}

void historyScript::chooseQuarter(int row) {
    const int rows = static_cast<int>(history.quarters().size());
    // Rows count from the newest quarter. A row outside the list falls back to -1 and so to the
    // newest.
    selectedQuarter = row >= 0 && row < rows ? row : -1;
    showDetail();
}

void historyScript::showAll() {
    showChart();
    showQuarters();
    showDetail();
    showGoods();
}

// Draws the part of the balance series that the chosen scale covers. It works on a copy of the
// series, so the points added to reach the present never enter the history.
void historyScript::showChart() {
    for (std::size_t i = 0; i < scaleB.size(); ++i) scaleB[i]->setOn(static_cast<int>(i) == scale);
    // The series up to now, the balance since the last report standing for the quiet time.
    const int t = std::max(now(), history.lastTime());
    const int step = history.step();
    std::vector<float> values = history.balance();
    // Value i belongs to time i * step. With a step of 10, three values and t = 45, points are
    // added for 30 and 40. The wider counter keeps the last addition from overflowing.
    for (long long at = static_cast<long long>(values.size()) * step; at <= t; at += step)
        values.push_back(history.lastBalance());
    // One more point stands for the present moment, between steps. It also guarantees that the
    // series is not empty, which the size() - 1 below depends on.
    values.push_back(history.lastBalance());
    const int window = scales[static_cast<std::size_t>(scale)];
    // A window of 0 means the whole history.
    const int from = window > 0 ? std::max(0, t - window) : 0;
    // Division rounds down, so the chart begins at or just before the window: with t = 45, a
    // window of 20 and a step of 10, from is 25 and two values go, leaving 20 as the first time.
    // The minimum keeps at least one point.
    const std::size_t skip = std::min(values.size() - 1, static_cast<std::size_t>(from / step));
    values.erase(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(skip));
    float lo = 0, hi = 0;
    std::vector<Vec2> points = wykresTest::punkty(values, lo, hi);
    // The width is the number of intervals between points, and at least 1 so that a single point
    // does not give a line of no width.
    balanceLine->setSize({static_cast<float>(std::max<std::size_t>(values.size() - 1, 1)), wykresTest::wysokosc});
    balanceLine->setRange(lo, hi);
    balanceLine->setPoints(std::move(points));
    maxT->setAmount(amountText(hi), hi);
    minT->setAmount(amountText(lo), lo);
    // Hours and minutes from seconds, with the minutes padded to two digits: 3725 becomes "1:02".
    const auto clock = [](int s) {
        const int m = s / 60 % 60;
        return std::to_string(s / 3600) + (m < 10 ? ":0" : ":") + std::to_string(m);
    };
    fromT->setText(clock(static_cast<int>(skip) * step));
    midT->setText(clock((static_cast<int>(skip) * step + t) / 2));
}

// Quarters are stored from 0 and shown from 1. A row covering several names its range: first 4
// with span 3 gives 5 to 7.
std::string historyScript::quarterName(const Quarter& q) const {
    const std::string first = std::to_string(q.first + 1);
    return q.span == 1 ? first : first + "\u2013" + std::to_string(q.first + q.span);
}

void historyScript::showQuarters() {
    const auto& rows = history.quarters();
    // The newest first: a row's place counts from the newest.
    if (quarters->rows().size() > rows.size()) p_.ui.removeRows(*quarters, rows.size());
    while (quarters->rows().size() < rows.size()) {
        Element& row = p_.ui.addRow(*quarters, "historyQuarter");
        const int at = static_cast<int>(quarters->rows().size()) - 1;
        // The handler keeps the row's position and not a quarter, so it remains right when a new
        // quarter pushes the others down.
        row.onClick = [this, at] { chooseQuarter(at); };
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The history runs from oldest to newest and the list the other way: with four quarters,
        // row 0 shows index 3.
        const Quarter& q = rows[rows.size() - 1 - i];
        Element& row = *quarters->rows()[i];
        row.child("nameT")->setText(quarterName(q));
        row.child("incomeT")->setAmount(amountText(q.income()), q.income());
        row.child("costsT")->setAmount(amountText(q.costs()), q.costs());
        const double result = q.income() - q.costs();
        row.child("resultT")->setAmount(amountText(result), result);
        row.child("resultT")->setColor(result < 0 ? Color{0.77f, 0.16f, 0.16f, 1} : Color{});
        row.setShadow(static_cast<int>(i) == std::max(selectedQuarter, 0));
    }
}

// Needs at least one quarter in the history, as the index is counted back from the last one. A
// selection beyond the oldest quarter is held at the oldest.
void historyScript::showDetail() {
    const auto& rows = history.quarters();
    const int at = std::max(selectedQuarter, 0);
    const Quarter& q = rows[rows.size() - 1 - static_cast<std::size_t>(std::min<int>(at, static_cast<int>(rows.size()) - 1))];
    selectedT->setText(quarterName(q));
    for (std::size_t k = 0; k < kindT.size(); ++k) kindT[k]->setAmount(amountText(q.money[k]), q.money[k]);
    incomeT->setAmount(amountText(q.income()), q.income());
    costsT->setAmount(amountText(q.costs()), q.costs());
    resultT->setAmount(amountText(q.income() - q.costs()), q.income() - q.costs());
    for (std::size_t t = 0; t < builtT.size(); ++t) {
        builtT[t]->setText(p_.culture.toString(q.built[t]));
        soldT[t]->setText(p_.culture.toString(q.sold[t]));
    }
    // The marking is repeated here because chooseQuarter calls this method without redrawing the
    // list.
    for (std::size_t i = 0; i < quarters->rows().size(); ++i)
        quarters->rows()[i]->setShadow(static_cast<int>(i) == at);
}

void historyScript::showGoods() {
    for (std::size_t g = 0; g < CompanyHistory::kGoods; ++g) {
        const Good& good = history.goods()[g];
        Element& row = *goods->rows()[g];
        // Good g is also catalogue entry g, so its name comes from the product names; it stays
        // blank when these are not available.
        row.child("nameT")->setText(DATA && g < DATA->prodNazwa.size() ? DATA->prodNazwa[g] : "");
        row.child("boughtT")->setText(p_.culture.toString(good.bought));
        row.child("spentT")->setAmount(amountText(good.spent), good.spent);
        row.child("soldT")->setText(p_.culture.toString(good.sold));
        row.child("earnedT")->setAmount(amountText(good.earned), good.earned);
    }
}

void historyScript::zeruj() {
    // The new history starts from the cash held now, so the chart does not begin with a jump from
    // 0.
    history.reset(KASA ? KASA->CashCountN() : 0);
    lastMinute_.clear();
    showMinute();
    if (panel->visible()) showAll();
    save();
}

void historyScript::load() {
    // Read into a local record, so dane keeps its contents until the next save fills it from the
    // history.
    daneHistory r;
    if (file_.load(r) != nrbf::LoadStatus::Loaded) {
        zeruj();
        return;
    }
    saved().load(*this, r);
    showMinute();
}

void historyScript::save() {
    saved().save(*this, dane);
    file_.save(dane);
}

void historyScript::listen(Events& e) {
    e.subscribe<events::CashMoved>([this](const events::CashMoved& m) { money(m.amount, m.category); });
    e.subscribe<events::ProductBuilt>([this](const events::ProductBuilt& b) {
        // The entry is checked against the catalogue first because it serves directly as an index
        // into the tiers.
        if (DATA->wKatalogu(b.entry)) built(DATA->prodTier[static_cast<std::size_t>(b.entry)]);
    });
    e.subscribe<events::ProductsPaid>([this](const events::ProductsPaid& paid) {
        // One line a unit, its catalogue entry before the first ';'.
        std::array<int, CompanyHistory::kTiers + 1> units{};
        for (const std::string& line : paid.lines) {
            int k = -1;
            // Parsing stops at the first character that is not part of the number, so "18;x" gives
            // 18 without a search for the ';'.
            const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), k);
            if (ec == std::errc() && DATA->wKatalogu(k)) {
                const int tier = DATA->prodTier[static_cast<std::size_t>(k)];
                if (tier >= 1 && tier <= static_cast<int>(CompanyHistory::kTiers)) ++units[static_cast<std::size_t>(tier)];
            }
        }
        for (int t = 1; t <= static_cast<int>(CompanyHistory::kTiers); ++t)
            if (units[static_cast<std::size_t>(t)] > 0) history.sold(now(), t, units[static_cast<std::size_t>(t)]);
        save();
    });
    // One event stands for one unit, so its price is also the whole cost or income.
    e.subscribe<events::GoodBought>([this](const events::GoodBought& b) { marketBought(b.good, 1, b.price); });
    e.subscribe<events::GoodSold>([this](const events::GoodSold& s) { marketSold(s.good, 1, s.price); });
}

void historyScript::start() {
    // Both routines are only created here. money sets the first going with each change, and open
    // starts the second.
    hideChange_ = p_.scheduler.create(changeShownFor, [this] { changeT->setVisible(false); }, false);
    // Repeats just the two views that change as time passes, even when no event arrives; the
    // others are redrawn by the handlers.
    whileOpen_ = p_.scheduler.create(1.0, [this] {
        showMinute();
        showChart();
    }, true, WhilePaused::Skips);
    showMinute();
}

void historyScript::bind(UiModel& ui) {
    ui.at("historyScript.openB").onClick = [this] { open(); };
    ui.at("historyScript.closeB").onClick = [this] { close(); };
    // The index is captured by value, so each button keeps its own scale number after the loop
    // ends.
    for (std::size_t i = 0; i < scaleB.size(); ++i)
        ui.at(scaleB[i]->name()).onClick = [this, i] { chooseScale(static_cast<int>(i)); };
}

void historyScript::expose(Registry& r) {
    const std::string c = "historyScript";
    // What the history follows comes from the game's events, not from calls.
    r.operation(c, "open", this, &historyScript::open);
    r.operation(c, "close", this, &historyScript::close);
    r.operation(c, "chooseScale", this, &historyScript::chooseScale);
    r.operation(c, "chooseQuarter", this, &historyScript::chooseQuarter);
    r.operation(c, "zeruj", this, &historyScript::zeruj);
    // Read when asked for, so the caller sees the present choice and not the one at registration.
    r.field(c, "scale", [this] { return Value(scale); });
    r.field(c, "selectedQuarter", [this] { return Value(selectedQuarter); });
    saved().expose(r, c, *this);
}

}  // namespace fab
