/*
 * Counts units sold per company and catalogue entry, and derives the rankings, the demand step and
 * the on-screen list from those counts. The player (company 0) gains units from payment events;
 * the rivals gain them from a once-a-second random draw after theyBuild has been called.
 * companyProdBuildKw covers the time since the last demand step and is then cleared, while
 * companyProdBuildAn runs on and feeds the sales rankings. The code indexes both tables as ileFirm
 * by N without further checks, so load refuses a record of another shape.
 */
#include "competition/companysScript.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <numeric>

#include "nrbf/RecordCodec.h"
#include "state/GameEvents.h"
#include "state/daneScript.h"
#include "state/statsScript.h"

namespace fab {

namespace {
// A product's count is compared with each threshold, and the number it exceeds shifts the draw in
// generateNewDemand. The comparison is strict, so a count of exactly 5 exceeds none.
const int kDemandThresholds[] = {5, 10, 15, 20, 25, 30};

companysScript::Table zeroTable() {
    return companysScript::Table(companysScript::ileFirm, std::vector<int>(companysScript::N, 0));
}

IntGrid toGrid(const companysScript::Table& t) {
    IntGrid g = IntGrid::sized(companysScript::ileFirm, companysScript::N);
    for (int c = 0; c < companysScript::ileFirm; ++c)
        for (int k = 0; k < companysScript::N; ++k)
            g.at(c, k) = t[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)];
    return g;
}

// Has to hold before fromGrid, which reads ileFirm by N cells whatever the grid's own size. The
// cell count is checked besides rows and cols because they are separate members and could
// disagree. An empty optional gives false.
bool fits(const std::optional<IntGrid>& g) {
    return g && g->rows == companysScript::ileFirm && g->cols == companysScript::N &&
           g->cells.size() == static_cast<std::size_t>(companysScript::ileFirm * companysScript::N);
}

companysScript::Table fromGrid(const IntGrid& g) {
    companysScript::Table t = zeroTable();
    for (int c = 0; c < companysScript::ileFirm; ++c)
        for (int k = 0; k < companysScript::N; ++k) t[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)] = g.at(c, k);
    return t;
}

// Converts without a check: a negative number becomes a huge index, so a value from outside needs
// its range test first.
std::size_t idx(int i) { return static_cast<std::size_t>(i); }
}  // namespace

companysScript::companysScript(Platform& p)
    : companyProdBuildKw(zeroTable()),
      companyProdBuildAn(zeroTable()),
      companySkill(zeroTable()),
      p_(p),
      plik_(p.storage, p.log) {
    // The loop starts at 1, so company 0 keeps skill 0 throughout and an empty name; entries below
    // pierwszyProd keep skill 0 for the rivals too.
    for (int i = 1; i < ileFirm; ++i) {
        for (int j = pierwszyProd; j < N; ++j) companySkill[idx(i)][idx(j)] = p.random.range(0, 10);
        companyName[idx(i)] = "comp" + std::to_string(i);
    }
    lista = &p.ui.add("companysScript.lista", ElementKind::List);
    p.ui.defineTemplate(
        RowTemplate{prefFirma, {{"nazwaT", ElementKind::Text}, {"sztukiT", ElementKind::Text}, {"zyskT", ElementKind::Text}}});
    // The rows are made once, one per company. refreshList refills them and adds none, so they
    // must exist before it is called.
    for (int i = 0; i < ileFirm; ++i) p.ui.addRow(*lista, prefFirma);
    refreshList();
}

// Turns the places per company into companies per place: places {2, 0, 1} become the order {1, 2,
// 0}.
std::vector<int> companysScript::rankingOrder() {
    std::vector<int> place = miejsceComp();
    std::vector<int> order(place.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return place[idx(a)] < place[idx(b)]; });
    return order;
}

int companysScript::soldInTotal(int k) const {
    // The sum runs in a wider type because several int counts together may pass the int range; the
    // result is then capped at the largest int instead of wrapping round.
    long long n = 0;
    for (int j = sizes::firstProduct; j < N; ++j) n += companyProdBuildAn[idx(k)][idx(j)];
    return static_cast<int>(std::min<long long>(n, std::numeric_limits<int>::max()));
}

std::vector<int> companysScript::salesOrder() const {
    std::vector<int> sold(ileFirm);
    // Totals are worked out once before sorting, so the comparison need not add up a whole table
    // row each time.
    for (int k = 0; k < ileFirm; ++k) sold[idx(k)] = soldInTotal(k);
    std::vector<int> order(ileFirm);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return sold[idx(a)] > sold[idx(b)]; });
    return order;
}

std::string companysScript::displayName(int k) const {
    return k == 0 ? playerName : companyName[idx(k)];
}

void companysScript::showName(Element& e, int k) const {
    if (k == 0) e.setText(playerName);
    else e.setText(displayName(k), {rivalName, {{std::to_string(k)}}});
}

void companysScript::refreshList() {
    // Ranked by what the model counts alike for everyone, units sold; a result only the player
    // has (receipts less costs) stands in the player's row alone.
    std::vector<int> order = salesOrder();
    for (std::size_t row = 0; row < order.size() && row < lista->rows().size(); ++row) {
        Element& r = *lista->rows()[row];
        int k = order[row];
        // The colour is set on every refresh, for rivals too. Rows belong to ranks and not to
        // companies, so a row the player has just left would otherwise keep the highlight.
        Color c = k == 0 ? playerColor : Color{};
        showName(*r.child("nazwaT"), k);
        r.child("nazwaT")->setColor(c);
        r.child("sztukiT")->setText(p_.culture.toString(soldInTotal(k)));
        r.child("zyskT")->setAmount(k == 0 ? p_.culture.format(companyProfit[0], "#.00") : "", k == 0 ? companyProfit[0] : 0);
        r.child("zyskT")->setColor(c);
    }
}

companysScript::~companysScript() {
    // The routine's callback holds this, so it must not outlive the object. An id of 0 means the
    // routine was never started.
    if (theyBuildId_) p_.scheduler.release(theyBuildId_);
}

// Each line stands for one unit sold by the player, with the catalogue entry before the first ';'.
// Both tables grow together, and the list is redrawn once after the whole batch.
void companysScript::companysProdSoldAdd(std::vector<std::string> linie) {
    for (const auto& line : linie) {
        int k = -1;
        const char* end = line.data() + line.size();
        const char* semi = std::find(line.data(), end, ';');
        // The number must fill the text up to the ';', or the whole line if there is none: "18;x"
        // counts for entry 18, while "18a;x" stops short of the ';' and is skipped.
        auto r = std::from_chars(line.data(), semi, k);
        // A line that names no catalogue entry counts nowhere rather than past the table.
        if (r.ec != std::errc() || r.ptr != semi || k < 0 || k >= N) continue;
        companyProdBuildKw[0][idx(k)] += 1;
        companyProdBuildAn[0][idx(k)] += 1;
    }
    refreshList();
}

void companysScript::playerCashChange(float prof) {
    // The value is the result so far and replaces the old one; it is not added to it.
    companyProfit[0] = prof;
    refreshList();
}

void companysScript::playerBuild(int) {}

// Moves the level of tier 1 products by at most one, using the sales of all companies since the
// last step. More sales raise the lower end of the draw, so an increase becomes less likely.
void companysScript::generateNewDemand() {
    // Products begin at entry 16, so a catalogue of fewer than 17 entries has none to adjust.
    if (N >= 17) {
        for (int i = pierwszyProd; i < N; ++i) {
            int s = 0;
            for (int c = 0; c < ileFirm; ++c) s += companyProdBuildKw[idx(c)][idx(i)];
            if (idx(i) >= DATA->prodTier.size() || DATA->prodTier[idx(i)] != 1) continue;
            if (idx(i) >= DATA->prodDemand.size()) continue;
            int t = 0;
            for (int th : kDemandThresholds)
                if (th < s) ++t;
            // With s = 12 the thresholds 5 and 10 are exceeded, so t = 2 and the draw starts at
            // -5. Above 30 units t = 6 and it starts at -1, which rules out the -2 needed for an
            // increase.
            int b = p_.random.range(t - 7, 10);
            int d = DATA->prodDemand[idx(i)];
            if (b <= -2) d += 1;
            else if (b >= 5) d -= 1;
            // The level indexes an eleven-entry table of sale-time factors.
            d = std::clamp(d, 0, 10);
            DATA->setDemand(i, d);
            p_.log.write(DATA->prodNazwa[idx(i)] + " - sprzedanych " + std::to_string(s) + " / los:" +
                         std::to_string(b) + "; demand po:" + std::to_string(d));
        }
        // The new levels are part of the products record: written now, they survive a restart
        // before the next product save.
        DATA->save();
    }
    // Cleared after the counts have been used, so the next step sees just the sales made from now
    // on. Subscribers to the event below already find the cleared table.
    resetKW();
    p_.events.publish(events::ProductFiguresChanged{});
}

void companysScript::resetKW() {
    for (int c = 0; c < ileFirm; ++c)
        for (int k = pierwszyProd; k < N; ++k) companyProdBuildKw[idx(c)][idx(k)] = 0;
}

std::vector<int> companysScript::miejsceComp() {
    std::vector<float> sorted(companyProfit.begin(), companyProfit.end());
    std::sort(sorted.begin(), sorted.end(), [](float a, float b) { return a > b; });
    std::vector<int> out(ileFirm);
    for (int k = 0; k < ileFirm; ++k) out[idx(k)] = sprMiejsceProfit(k, sorted);
    return out;
}

int companysScript::sprMiejsceProfit(int ktory, std::vector<float> wyniki) {
    if (ktory < 0 || ktory >= ileFirm) return 0;
    int place = 0;
    // The loop goes on after a match, so the last equal value decides and ties share the larger
    // place: with 50, 50, 20 both leaders get 1 and the third gets 2. Exact float comparison works
    // for miejsceComp because its list holds copies of the same values.
    for (std::size_t i = 0; i < wyniki.size() && i < idx(ileFirm); ++i)
        if (wyniki[i] == companyProfit[idx(ktory)]) place = static_cast<int>(i);
    return place;
}

// An entry outside the catalogue gives everyone a count of 0, and the stable sort then leaves the
// companies in number order.
std::vector<int> companysScript::prodComp(int prod) {
    std::vector<StatInfo> st(ileFirm);
    for (int i = 0; i < ileFirm; ++i)
        st[idx(i)] = StatInfo{prod >= 0 && prod < N ? companyProdBuildAn[idx(i)][idx(prod)] : 0, i};
    std::stable_sort(st.begin(), st.end(), [](const StatInfo& a, const StatInfo& b) { return a.ile > b.ile; });
    std::vector<int> out;
    for (const auto& s : st) out.push_back(s.ktory);
    return out;
}

// Expects ilosci sorted by the caller and returns the first match, so ties share the smaller
// place. The answer 0 also covers bad arguments and a count that is not in the list.
int companysScript::sprMiejsceProd(int ktory, std::vector<float> ilosci, int prod) {
    if (ktory < 0 || ktory >= ileFirm || prod < 0 || prod >= N) return 0;
    const auto count = static_cast<float>(companyProdBuildAn[idx(ktory)][idx(prod)]);
    for (std::size_t i = 0; i < ilosci.size() && i < idx(ileFirm); ++i)
        if (ilosci[i] == count) return static_cast<int>(i);
    return 0;
}

void companysScript::theyBuild() {
    // The id guards against a second call, which would run two routines and double the rivals'
    // pace.
    if (!theyBuildId_) theyBuildId_ = p_.scheduler.every(1.0, [this] { theyBuildStep(); }, WhilePaused::Skips);
}

void companysScript::theyBuildStep() {
    for (int i = 1; i < ileFirm; ++i) {
        for (int j = pierwszyProd; j < N; ++j) {
            int a = p_.random.range(0, 500);
            // A unit is sold when the draw does not exceed the skill: skill 5 succeeds on draws 0
            // to 5, and skill 0 still succeeds on a draw of 0.
            if (companySkill[idx(i)][idx(j)] < a) continue;
            companyProdBuildKw[idx(i)][idx(j)] += 1;
            companyProdBuildAn[idx(i)][idx(j)] += 1;
            if (idx(j) < DATA->profitProd.size()) companyProfit[idx(i)] += DATA->profitProd[idx(j)];
        }
    }
    refreshList();
}

// Skills and profits stay as they are; the emptied counts are written to the save at once.
void companysScript::zeruj() {
    companyProdBuildKw = zeroTable();
    companyProdBuildAn = zeroTable();
    save();
}

void companysScript::load() {
    if (plik_.load(dane) != nrbf::LoadStatus::Loaded) {
        zeruj();
        return;
    }
    // Tables of another shape would be indexed past their ends.
    if (!fits(dane.s_companyProdBuildKw) || !fits(dane.s_companyProdBuildAn) || !fits(dane.s_companySkill)) {
        p_.log.write("/daneComp.dat: tables are not 10 x " + std::to_string(N) + "; starting from zero counts");
        zeruj();
        return;
    }
    companyProdBuildKw = fromGrid(*dane.s_companyProdBuildKw);
    companyProdBuildAn = fromGrid(*dane.s_companyProdBuildAn);
    companySkill = fromGrid(*dane.s_companySkill);
}

void companysScript::save() {
    dane.s_companyProdBuildKw = toGrid(companyProdBuildKw);
    dane.s_companyProdBuildAn = toGrid(companyProdBuildAn);
    dane.s_companySkill = toGrid(companySkill);
    plik_.save(dane);
}

void companysScript::listen(Events& e) {
    e.subscribe<events::ProductBuilt>([this](const events::ProductBuilt& b) { playerBuild(b.entry); });
    e.subscribe<events::ProductsPaid>([this](const events::ProductsPaid& p) { companysProdSoldAdd(p.lines); });
    e.subscribe<events::ResultChanged>([this](const events::ResultChanged& r) { playerCashChange(r.result); });
}

void companysScript::expose(Registry& r) {
    const std::string c = "companysScript";
    // Unpacks a list argument and refuses other kinds. The operations below capture it by copy
    // because this local ends with expose, while they may be called later.
    auto floats = [](const Value& v) {
        std::vector<float> out;
        if (v.kind() != Value::Kind::Array) throw ArgumentError("expected a list of numbers");
        for (const auto& x : v.asArray()) out.push_back(detail::fromValue<float>(x));
        return out;
    };
    r.operation(c, "companysProdSoldAdd", 1, [this](const Args& a) {
        std::vector<std::string> lines;
        if (a[0].kind() != Value::Kind::Array) throw ArgumentError("expected a list of lines");
        for (const auto& v : a[0].asArray()) lines.push_back(detail::fromValue<std::string>(v));
        companysProdSoldAdd(std::move(lines));
        return Value();
    });
    r.operation(c, "playerCashChange", this, &companysScript::playerCashChange);
    r.operation(c, "playerBuild", this, &companysScript::playerBuild);
    r.operation(c, "generateNewDemand", this, &companysScript::generateNewDemand);
    r.operation(c, "resetKW", this, &companysScript::resetKW);
    r.operation(c, "miejsceComp", 0, [this](const Args&) { return Value::list(miejsceComp()); });
    r.operation(c, "sprMiejsceProfit", 2, [this, floats](const Args& a) {
        return Value(sprMiejsceProfit(detail::fromValue<int>(a[0]), floats(a[1])));
    });
    r.operation(c, "prodComp", 1, [this](const Args& a) { return Value::list(prodComp(detail::fromValue<int>(a[0]))); });
    r.operation(c, "sprMiejsceProd", 3, [this, floats](const Args& a) {
        return Value(sprMiejsceProd(detail::fromValue<int>(a[0]), floats(a[1]), detail::fromValue<int>(a[2])));
    });
    r.operation(c, "theyBuild", this, &companysScript::theyBuild);
    r.operation(c, "zeruj", this, &companysScript::zeruj);
    r.operation(c, "load", this, &companysScript::load);
    r.operation(c, "save", this, &companysScript::save);

    // Builds a fresh nested list from the table, so the caller gets a copy and cannot change the
    // counts through it.
    auto table = [](const Table& t) {
        Array rows;
        for (const auto& row : t) rows.push_back(Value::list(row));
        return Value(std::move(rows));
    };
    r.field(c, "companyProdBuildKw", [this, table] { return table(companyProdBuildKw); });
    r.field(c, "companyProdBuildAn", [this, table] { return table(companyProdBuildAn); });
    r.field(c, "companySkill", [this, table] { return table(companySkill); });
    r.field(c, "companyProfit", [this] {
        return Value::list(std::vector<float>(companyProfit.begin(), companyProfit.end()));
    });
    r.field(c, "companyName", [this] {
        return Value::list(std::vector<std::string>(companyName.begin(), companyName.end()));
    });
    r.field(c, "dane", [this] { return nrbf::membersValue(dane); });
}

}  // namespace fab
