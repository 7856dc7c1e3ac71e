#include "nrbf/RecordChecks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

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

std::string notFinite(const std::string& name, float v) { return name + " is " + show(v) + ", not a finite number"; }

std::string outside(const std::string& name, std::int32_t v, std::int32_t lo, std::int32_t hi) {
    return name + " is " + std::to_string(v) + ", outside " + std::to_string(lo) + " to " + std::to_string(hi);
}

// Collects the first value that the game could not have written. Each check returns the
// checker, so that a record's check reads as the list of its constraints. A mending checker over
// a record it may change puts right the values the game's rules allow (clamped into range, set
// to 0, dropped from a list) and notes each; the others stay problems. Names are built only for
// a value that is wrong.
class Checker {
public:
    explicit Checker(bool mend = false) : mend_(mend) {}

    std::optional<std::string> problem;
    std::vector<std::string> mended;

    Checker& fail(std::string what) {
        if (!problem) problem = std::move(what);
        return *this;
    }

    // A value that is wrong: mended by fix where the record may change, otherwise a problem.
    template <class T, class Fix>
    void wrong(std::string what, T& v, const char* done, Fix fix) {
        if constexpr (!std::is_const_v<T>) {
            if (mend_) {
                fix(v);
                mended.push_back(std::move(what) + "; " + done);
                return;
            }
        }
        fail(std::move(what));
    }

    // Money, prices and energy: not a number is not mended.
    Checker& finite(const std::string& name, float v) {
        if (!std::isfinite(v)) fail(notFinite(name, v));
        return *this;
    }
    template <class A>
        requires(!std::is_floating_point_v<std::remove_const_t<A>>)
    Checker& finite(std::string_view name, A& a) {
        return each(a, [&](std::size_t i, auto& v) {
            if (!std::isfinite(v)) fail(notFinite(at(name, i), v));
        });
    }
    // Averages, timers and statistics: not a number starts afresh at 0.
    template <class F>
        requires std::is_floating_point_v<std::remove_const_t<F>>
    Checker& finiteOrZero(const std::string& name, F& v) {
        if (!std::isfinite(v)) wrong(notFinite(name, v), v, "set to 0", [](auto& x) { x = 0; });
        return *this;
    }
    template <class A>
        requires(!std::is_floating_point_v<std::remove_const_t<A>>)
    Checker& finiteOrZero(std::string_view name, A& a) {
        return each(a, [&](std::size_t i, auto& v) {
            if (!std::isfinite(v)) wrong(notFinite(at(name, i), v), v, "set to 0", [](auto& x) { x = 0; });
        });
    }
    // A fraction or level within its range: brought back into it (not a number to lo).
    template <class A>
    Checker& within(std::string_view name, A& a, float lo, float hi) {
        return each(a, [&](std::size_t i, auto& v) {
            if (!(v >= lo && v <= hi))
                wrong(at(name, i) + " is " + show(v) + ", outside " + show(lo) + " to " + show(hi), v,
                      std::isnan(v) || v < lo ? kLowest : kHighest,
                      [&](auto& x) { x = std::isnan(x) ? lo : std::clamp(x, lo, hi); });
        });
    }
    template <class I>
        requires std::is_integral_v<std::remove_const_t<I>>
    Checker& within(const std::string& name, I& v, std::int32_t lo, std::int32_t hi) {
        if (v < lo || v > hi)
            wrong(outside(name, v, lo, hi), v, v < lo ? kLowest : kHighest,
                  [&](auto& x) { x = std::clamp<std::int32_t>(x, lo, hi); });
        return *this;
    }
    template <class A>
        requires(!std::is_integral_v<std::remove_const_t<A>>)
    Checker& within(std::string_view name, A& a, std::int32_t lo, std::int32_t hi) {
        return each(a, [&](std::size_t i, auto& v) {
            if (v < lo || v > hi) within(at(name, i), v, lo, hi);
        });
    }
    template <class A>
    Checker& count(std::string_view name, A& v) {
        if constexpr (std::is_integral_v<std::remove_const_t<A>>)
            return within(std::string(name), v, 0, kMaxCount);
        else
            return within(name, v, 0, kMaxCount);
    }
    template <class G>
        requires std::is_same_v<std::remove_const_t<G>, std::optional<IntGrid>>
    Checker& grid(std::string_view name, G& g) {
        if (!g) return *this;
        auto& cells = g->cells;
        for (std::size_t i = 0; i < cells.size() && !problem; ++i)
            if (cells[i] < 0 || cells[i] > kMaxCount) within(at(name, i), cells[i], 0, kMaxCount);
        return *this;
    }

    // Checks each element of a present array until the first problem.
    template <class A, class F>
    Checker& each(A& a, F check) {
        if (a)
            for (std::size_t i = 0; i < a->size() && !problem; ++i) check(i, (*a)[i]);
        return *this;
    }

    bool mending() const { return mend_; }

private:
    static constexpr const char* kLowest = "set to the lowest";
    static constexpr const char* kHighest = "set to the highest";

    bool mend_;
};

// What is wrong with one invoice, or nothing; and whether the invoice can be paid at all.
struct InvoiceFault {
    std::string what;
    bool drop;
};

// Past due or unpayable, an invoice is dropped; a due time or number too high is brought down.
std::optional<InvoiceFault> invoiceFault(const std::string& prefix, const faktura& f) {
    if (!std::isfinite(f.kwota)) return InvoiceFault{notFinite(prefix + "kwota", f.kwota), true};
    if (f.czas < 0) return InvoiceFault{outside(prefix + "czas", f.czas, 0, kMaxCount), true};
    if (std::find(kInvoiceTypes.begin(), kInvoiceTypes.end(), f.typ) == kInvoiceTypes.end())
        return InvoiceFault{prefix + "typ is character " + std::to_string(static_cast<unsigned>(f.typ)) +
                                ", not an invoice type",
                            true};
    if (f.czas > kMaxCount) return InvoiceFault{outside(prefix + "czas", f.czas, 0, kMaxCount), false};
    if (f.nr < 0 || f.nr > kMaxCount) return InvoiceFault{outside(prefix + "nr", f.nr, 0, kMaxCount), false};
    return std::nullopt;
}

void checkInvoice(Checker& c, const std::string& prefix, const faktura& f) {
    if (auto fault = invoiceFault(prefix, f)) c.fail(fault->what);
}

// The invoices of a list: one that cannot be paid is dropped, a due time or number out of range
// is brought into it.
template <class L>
void checkInvoices(Checker& c, L& list) {
    if (!list) return;
    if constexpr (std::is_const_v<L>) {
        for (std::size_t i = 0; i < list->size() && !c.problem; ++i) checkInvoice(c, at("s_fak", i) + ".", (*list)[i]);
    } else {
        if (!c.mending()) return checkInvoices(c, std::as_const(list));
        auto& fak = *list;
        std::vector<faktura> kept;
        for (std::size_t i = 0; i < fak.size(); ++i) {
            faktura f = fak[i];
            auto fault = invoiceFault(at("s_fak", i) + ".", f);
            if (fault && fault->drop) {
                c.mended.push_back(fault->what + "; invoice " + std::to_string(f.nr) + " dropped");
                continue;
            }
            if (fault) {
                c.mended.push_back(fault->what + "; set to the highest");
                f.czas = std::min(f.czas, kMaxCount);
                f.nr = std::clamp(f.nr, 0, kMaxCount);
            }
            kept.push_back(std::move(f));
        }
        fak = std::move(kept);
    }
}

// A price history: an entry that is not a number is dropped.
template <class H>
void checkHistory(Checker& c, std::string_view name, std::size_t good, H& history) {
    if (!history) return;
    if constexpr (std::is_const_v<H>) {
        for (std::size_t i = 0; i < history->size() && !c.problem; ++i)
            if (!std::isfinite((*history)[i])) c.finite(at(at(name, good), i), (*history)[i]);
    } else {
        if (!c.mending()) return checkHistory(c, name, good, std::as_const(history));
        auto& h = *history;
        for (std::size_t i = 0; i < h.size(); ++i)
            if (!std::isfinite(h[i])) c.mended.push_back(notFinite(at(at(name, good), i), h[i]) + "; dropped");
        std::erase_if(h, [](float v) { return !std::isfinite(v); });
    }
}

// The rules of each record, over a record that may (mending) or may not change.
template <class R>
    requires std::is_same_v<std::remove_const_t<R>, daneGry>
void rules(Checker& c, R& r) {
    c.count("s_prodGotoweSzt", r.s_prodGotoweSzt)
        .count("s_prodBuildStepsCompl", r.s_prodBuildStepsCompl)
        .finiteOrZero("s_prodBuildActualCost", r.s_prodBuildActualCost)
        .finiteOrZero("s_towGotowyUsrCena", r.s_towGotowyUsrCena)
        .within("s_prodCenaValue", r.s_prodCenaValue, 0, kTopPriceSetting)
        .within("s_prodDemand", r.s_prodDemand, 0, kTopDemandLevel);
}

template <class R>
    requires std::is_same_v<std::remove_const_t<R>, danePodstProd>
void rules(Checker& c, R& r) {
    c.count("s_towPodstIle", r.s_towPodstIle)
        .count("s_nalicz", r.s_nalicz)
        .finiteOrZero("s_postep", r.s_postep)
        .count("s_towDrugIle", r.s_towDrugIle)
        .finiteOrZero("s_towDrugUsrCena", r.s_towDrugUsrCena);
}

template <class R>
    requires std::is_same_v<std::remove_const_t<R>, danePiece>
void rules(Checker& c, R& r) {
    if (r.s_pieceStatus)
        for (std::size_t i = 0; i < r.s_pieceStatus->size(); ++i) {
            const OptString& s = (*r.s_pieceStatus)[i];
            if (!s) c.fail(at("s_pieceStatus", i) + " is null, not a plant status");
            else if (std::find(kPlantStates.begin(), kPlantStates.end(), *s) == kPlantStates.end())
                c.fail(at("s_pieceStatus", i) + " is \"" + *s + "\", not a plant status");
        }
    c.within("s_pieceProgres", r.s_pieceProgres, 0.0f, 1.0f);
    // A working plant on an entry that is not processed is set idle by the plants themselves.
    c.finiteOrZero("s_pieceSrCenaRaw", r.s_pieceSrCenaRaw);
    c.finite("s_pieceSpeed", r.s_pieceSpeed);
}

// The production queue drops, one by one and logged, the orders it cannot resume.
template <class R>
    requires std::is_same_v<std::remove_const_t<R>, daneProdQue>
void rules(Checker&, R&) {}

// The challenges bring the challenge number back into their chain and a negative progress to 0
// themselves; a progress that could overflow is what they cannot mend.
template <class R>
    requires std::is_same_v<std::remove_const_t<R>, daneChall>
void rules(Checker& c, R& r) {
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    c.within("s_aktualnyChallProgressInt", r.s_aktualnyChallProgressInt, lowest, kMaxCount);
}

// The balance is not mended; the totals are the period's statistics.
template <class R>
    requires std::is_same_v<std::remove_const_t<R>, daneCash>
void rules(Checker& c, R& r) {
    c.finite("s_kasa", r.s_kasa)
        .finiteOrZero("s_cRawB", r.s_cRawB)
        .finiteOrZero("s_cRawP", r.s_cRawP)
        .finiteOrZero("s_cUnl", r.s_cUnl)
        .finiteOrZero("s_cRawM", r.s_cRawM)
        .finiteOrZero("s_cTot", r.s_cTot)
        .finiteOrZero("s_iRawS", r.s_iRawS)
        .finiteOrZero("s_iProd", r.s_iProd)
        .finiteOrZero("s_iTot", r.s_iTot);
}

// Levels past an upgrade's table are brought back into it by the upgrade panel; the points are
// any whole number (they saturate in memory).
template <class R>
    requires std::is_same_v<std::remove_const_t<R>, daneUpg>
void rules(Checker&, R&) {}

// Both thresholds are compared with the balance and may be any whole number.
template <class R>
    requires std::is_same_v<std::remove_const_t<R>, daneUpgOpt>
void rules(Checker&, R&) {}

template <class R>
    requires std::is_same_v<std::remove_const_t<R>, faktura>
void rules(Checker& c, R& r) {
    checkInvoice(c, "", r);
}

template <class R>
    requires std::is_same_v<std::remove_const_t<R>, daneFak>
void rules(Checker& c, R& r) {
    c.count("s_nastepnyNR", r.s_nastepnyNR);
    checkInvoices(c, r.s_fak);
}

// A record without a slot for every good is set aside by the market itself. Prices and the
// session's sales are not mended.
template <class R>
    requires std::is_same_v<std::remove_const_t<R>, daneKursy>
void rules(Checker& c, R& r) {
    for (auto [name, histories] : {std::pair{"s_ceny", &r.s_ceny}, {"s_ceny3", &r.s_ceny3}, {"s_ceny7", &r.s_ceny7}})
        if (*histories)
            for (std::size_t i = 0; i < (*histories)->size(); ++i) checkHistory(c, name, i, (**histories)[i]);
    c.finite("s_kursOtw", r.s_kursOtw);
    c.finite("s_cenaAkt", r.s_cenaAkt);
    c.finite("s_trend", r.s_trend);
    c.within("s_czasSesji", r.s_czasSesji, 0, kSessionCycle);
    c.finite("s_wartoscNaPodsum", r.s_wartoscNaPodsum);
}

template <class R>
    requires std::is_same_v<std::remove_const_t<R>, energyData>
void rules(Checker& c, R& r) {
    c.finite("s_zuzycie", r.s_zuzycie);
}

template <class R>
    requires std::is_same_v<std::remove_const_t<R>, statsData>
void rules(Checker& c, R& r) {
    c.count("s_gameTime", r.s_gameTime)
        .count("s_ileProdBuild", r.s_ileProdBuild)
        .count("s_ileRawKupione", r.s_ileRawKupione)
        .count("s_ileRawKupioneSz", r.s_ileRawKupioneSz);
}

// Mine levels past the mine table are brought back into it by the mines themselves.
template <class R>
    requires std::is_same_v<std::remove_const_t<R>, daneMine>
void rules(Checker&, R&) {}

// A history is statistics: a value that is not a number starts afresh at 0, counts come back
// into range; the shape of its rows is the history's own to check.
template <class R>
    requires std::is_same_v<std::remove_const_t<R>, daneHistory>
void rules(Checker& c, R& r) {
    c.count("s_step", r.s_step)
        .finiteOrZero("s_balance", r.s_balance)
        .finiteOrZero("s_lastBalance", r.s_lastBalance)
        .count("s_time", r.s_time)
        .count("s_quarterFirst", r.s_quarterFirst)
        .count("s_quarterSpan", r.s_quarterSpan)
        .finiteOrZero("s_quarterMoney", r.s_quarterMoney)
        .count("s_quarterBuilt", r.s_quarterBuilt)
        .count("s_quarterSold", r.s_quarterSold)
        .count("s_goodBought", r.s_goodBought)
        .finiteOrZero("s_goodSpent", r.s_goodSpent)
        .count("s_goodSold", r.s_goodSold)
        .finiteOrZero("s_goodEarned", r.s_goodEarned)
        .finiteOrZero("s_totals", r.s_totals);
}

template <class R>
    requires std::is_same_v<std::remove_const_t<R>, companyData>
void rules(Checker& c, R& r) {
    c.grid("s_companyProdBuildKw", r.s_companyProdBuildKw).grid("s_companyProdBuildAn", r.s_companyProdBuildAn);
}

}  // namespace

#define FAB_DEFINE_CHECKS(R, file)                        \
    std::optional<std::string> checkRecord(const R& r) { \
        Checker c;                                        \
        rules(c, r);                                      \
        return c.problem;                                 \
    }                                                     \
    Repair repairRecord(R& r) {                           \
        Checker c(true);                                  \
        rules(c, r);                                      \
        return Repair{std::move(c.mended), std::move(c.problem)};                                   \
    }
FAB_FOR_EACH_SAVE_RECORD(FAB_DEFINE_CHECKS)
#undef FAB_DEFINE_CHECKS

}  // namespace fab::nrbf
