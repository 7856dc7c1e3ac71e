#include "nrbf/RecordChecks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

#include "nrbf/Codes.h"

namespace fab::nrbf {

namespace {

constexpr int kTopPriceSetting = sizes::priceSettings - 1;
constexpr int kTopDemandLevel = sizes::demandLevels - 1;
// The session clock runs through trading, settlement and break (150 + 30 + 30 s), then restarts.
constexpr int kSessionCycle = 210;
constexpr std::array<std::string_view, 3> kPlantStates{plant::none, plant::idle, plant::working};
constexpr std::array<char16_t, 7> kInvoiceTypes{invoice::energy,     invoice::market,  invoice::productSale,
                                               invoice::bankruptcy, invoice::quarter, invoice::offer,
                                               invoice::loanOrSale};

std::string show(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}

std::string at(std::string_view name, std::size_t i) { return std::string(name) + "[" + std::to_string(i) + "]"; }

// Collects the first value that the game could not have written. Each check returns the
// checker, so that a record's check reads as the list of its constraints.
class Checker {
public:
    std::optional<std::string> problem;

    Checker& fail(std::string what) {
        if (!problem) problem = std::move(what);
        return *this;
    }

    Checker& finite(const std::string& name, float v) {
        if (!std::isfinite(v)) fail(name + " is " + show(v) + ", not a finite number");
        return *this;
    }
    Checker& finite(std::string_view name, const OptVector<float>& a) {
        return each(a, [&](std::size_t i, float v) { finite(at(name, i), v); });
    }
    Checker& within(const std::string& name, float v, float lo, float hi) {
        if (!(v >= lo && v <= hi)) fail(name + " is " + show(v) + ", outside " + show(lo) + " to " + show(hi));
        return *this;
    }
    Checker& within(std::string_view name, const OptVector<float>& a, float lo, float hi) {
        return each(a, [&](std::size_t i, float v) { within(at(name, i), v, lo, hi); });
    }
    Checker& within(const std::string& name, std::int32_t v, std::int32_t lo, std::int32_t hi) {
        if (v < lo || v > hi)
            fail(name + " is " + std::to_string(v) + ", outside " + std::to_string(lo) + " to " + std::to_string(hi));
        return *this;
    }
    Checker& within(std::string_view name, const OptVector<std::int32_t>& a, std::int32_t lo, std::int32_t hi) {
        return each(a, [&](std::size_t i, std::int32_t v) { within(at(name, i), v, lo, hi); });
    }
    template <class A>
    Checker& count(std::string_view name, const A& v) {
        return within(std::string(name), v, 0, kMaxCount);
    }
    Checker& count(std::string_view name, const std::optional<IntGrid>& g) {
        if (!g) return *this;
        for (std::size_t i = 0; i < g->cells.size() && !problem; ++i) within(at(name, i), g->cells[i], 0, kMaxCount);
        return *this;
    }

private:
    // Checks each element of a present array until the first problem.
    template <class T, class F>
    Checker& each(const OptVector<T>& a, F check) {
        if (a)
            for (std::size_t i = 0; i < a->size() && !problem; ++i) check(i, (*a)[i]);
        return *this;
    }
};

void checkInvoice(Checker& c, const std::string& prefix, const faktura& f) {
    c.finite(prefix + "kwota", f.kwota);
    c.count(prefix + "czas", f.czas);
    c.count(prefix + "nr", f.nr);
    if (std::find(kInvoiceTypes.begin(), kInvoiceTypes.end(), f.typ) == kInvoiceTypes.end())
        c.fail(prefix + "typ is character " + std::to_string(static_cast<unsigned>(f.typ)) + ", not an invoice type");
}

}  // namespace

std::optional<std::string> checkRecord(const daneGry& r) {
    return Checker()
        .count("s_prodGotoweSzt", r.s_prodGotoweSzt)
        .count("s_prodBuildStepsCompl", r.s_prodBuildStepsCompl)
        .finite("s_prodBuildActualCost", r.s_prodBuildActualCost)
        .finite("s_towGotowyUsrCena", r.s_towGotowyUsrCena)
        .within("s_prodCenaValue", r.s_prodCenaValue, 0, kTopPriceSetting)
        .within("s_prodDemand", r.s_prodDemand, 0, kTopDemandLevel)
        .problem;
}

std::optional<std::string> checkRecord(const danePodstProd& r) {
    return Checker()
        .count("s_towPodstIle", r.s_towPodstIle)
        .count("s_nalicz", r.s_nalicz)
        .finite("s_postep", r.s_postep)
        .count("s_towDrugIle", r.s_towDrugIle)
        .finite("s_towDrugUsrCena", r.s_towDrugUsrCena)
        .problem;
}

std::optional<std::string> checkRecord(const danePiece& r) {
    Checker c;
    if (r.s_pieceStatus)
        for (std::size_t i = 0; i < r.s_pieceStatus->size(); ++i) {
            const OptString& s = (*r.s_pieceStatus)[i];
            if (!s) c.fail(at("s_pieceStatus", i) + " is null, not a plant status");
            else if (std::find(kPlantStates.begin(), kPlantStates.end(), *s) == kPlantStates.end())
                c.fail(at("s_pieceStatus", i) + " is \"" + *s + "\", not a plant status");
        }
    c.within("s_pieceProgres", r.s_pieceProgres, 0.0f, 1.0f);
    // A working plant on an entry that is not processed is set idle by the plants themselves.
    c.finite("s_pieceSrCenaRaw", r.s_pieceSrCenaRaw);
    c.finite("s_pieceSpeed", r.s_pieceSpeed);
    return c.problem;
}

// The production queue drops, one by one and logged, the orders it cannot resume.
std::optional<std::string> checkRecord(const daneProdQue&) { return std::nullopt; }

// The challenges bring the challenge number back into their chain and a negative progress to 0
// themselves; a progress that could overflow is what they cannot mend.
std::optional<std::string> checkRecord(const daneChall& r) {
    return Checker()
        .within("s_aktualnyChallProgressInt", r.s_aktualnyChallProgressInt, std::numeric_limits<std::int32_t>::min(),
                kMaxCount)
        .problem;
}

std::optional<std::string> checkRecord(const daneCash& r) {
    return Checker()
        .finite("s_kasa", r.s_kasa)
        .finite("s_cRawB", r.s_cRawB)
        .finite("s_cRawP", r.s_cRawP)
        .finite("s_cUnl", r.s_cUnl)
        .finite("s_cRawM", r.s_cRawM)
        .finite("s_cTot", r.s_cTot)
        .finite("s_iRawS", r.s_iRawS)
        .finite("s_iProd", r.s_iProd)
        .finite("s_iTot", r.s_iTot)
        .problem;
}

// Levels past an upgrade's table are brought back into it by the upgrade panel; the points are
// any whole number (they saturate in memory).
std::optional<std::string> checkRecord(const daneUpg&) { return std::nullopt; }

// Both thresholds are compared with the balance and may be any whole number.
std::optional<std::string> checkRecord(const daneUpgOpt&) { return std::nullopt; }

std::optional<std::string> checkRecord(const faktura& r) {
    Checker c;
    checkInvoice(c, "", r);
    return c.problem;
}

std::optional<std::string> checkRecord(const daneFak& r) {
    Checker c;
    c.count("s_nastepnyNR", r.s_nastepnyNR);
    if (r.s_fak)
        for (std::size_t i = 0; i < r.s_fak->size() && !c.problem; ++i) checkInvoice(c, at("s_fak", i) + ".", (*r.s_fak)[i]);
    return c.problem;
}

// A record without a slot for every good is set aside by the market itself.
std::optional<std::string> checkRecord(const daneKursy& r) {
    Checker c;
    for (auto [name, histories] : {std::pair{"s_ceny", &r.s_ceny}, {"s_ceny3", &r.s_ceny3}, {"s_ceny7", &r.s_ceny7}})
        if (*histories)
            for (std::size_t i = 0; i < (*histories)->size(); ++i) c.finite(at(name, i), (**histories)[i]);
    c.finite("s_kursOtw", r.s_kursOtw);
    c.finite("s_cenaAkt", r.s_cenaAkt);
    c.finite("s_trend", r.s_trend);
    c.within("s_czasSesji", r.s_czasSesji, 0, kSessionCycle);
    c.finite("s_wartoscNaPodsum", r.s_wartoscNaPodsum);
    return c.problem;
}

std::optional<std::string> checkRecord(const energyData& r) {
    return Checker().finite("s_zuzycie", r.s_zuzycie).problem;
}

std::optional<std::string> checkRecord(const statsData& r) {
    return Checker()
        .count("s_gameTime", r.s_gameTime)
        .count("s_ileProdBuild", r.s_ileProdBuild)
        .count("s_ileRawKupione", r.s_ileRawKupione)
        .count("s_ileRawKupioneSz", r.s_ileRawKupioneSz)
        .problem;
}

// Mine levels past the mine table are brought back into it by the mines themselves.
std::optional<std::string> checkRecord(const daneMine&) { return std::nullopt; }

std::optional<std::string> checkRecord(const companyData& r) {
    return Checker()
        .count("s_companyProdBuildKw", r.s_companyProdBuildKw)
        .count("s_companyProdBuildAn", r.s_companyProdBuildAn)
        .problem;
}

}  // namespace fab::nrbf
