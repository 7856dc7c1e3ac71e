// The game's save records: one plain struct per record class, members in file order. Each record
// names its class and lists its members once more in members(), in file order and with the
// generic lists marked, for the codec to walk; adding a record is its struct here, its line in
// FAB_FOR_EACH_SAVE_RECORD and its checkRecord in nrbf/RecordChecks (the build asks for it).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fab {

// A string that may be null (a string array element, a sold-goods line).
using OptString = std::optional<std::string>;
// An array or list member that may be null. Members default to an empty, non-null vector.
template <class T>
using OptVector = std::optional<std::vector<T>>;

namespace nrbf {
// Marks a member that is stored as a generic list rather than as an array.
template <class M>
struct ListOf {
    M* member;
};
template <class M>
ListOf<M> list(M& member) {
    return {&member};
}
}  // namespace nrbf

// An int[,] member: rows x cols values in row-major order.
struct IntGrid {
    std::int32_t rows = 0;
    std::int32_t cols = 0;
    std::vector<std::int32_t> cells;  // rows * cols values

    static IntGrid sized(std::int32_t r, std::int32_t c) {
        return {r, c, std::vector<std::int32_t>(static_cast<std::size_t>(r) * static_cast<std::size_t>(c))};
    }
    std::int32_t& at(std::int32_t r, std::int32_t c) { return cells[index(r, c)]; }
    std::int32_t at(std::int32_t r, std::int32_t c) const { return cells[index(r, c)]; }
    friend bool operator==(const IntGrid&, const IntGrid&) = default;

private:
    std::size_t index(std::int32_t r, std::int32_t c) const {
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c);
    }
};

// "/daneGry.dat": products, one element per catalogue entry.
struct daneGry {
    OptVector<std::int32_t> s_prodGotoweSzt{std::in_place};
    OptVector<std::int32_t> s_prodBuildStepsCompl{std::in_place};
    OptVector<float> s_prodBuildActualCost{std::in_place};
    OptVector<float> s_towGotowyUsrCena{std::in_place};
    OptVector<std::int32_t> s_prodCenaValue{std::in_place};
    OptVector<std::int32_t> s_prodDemand{std::in_place};
    OptVector<bool> s_prodUnlocked{std::in_place};
    OptVector<bool> s_prodRevealed{std::in_place};
    OptVector<bool> s_prodFirst{std::in_place};
    static constexpr std::string_view className = "daneGry";
    template <class R, class V>
    static void members(R& r, V&& v) {
        v("s_prodGotoweSzt", r.s_prodGotoweSzt);
        v("s_prodBuildStepsCompl", r.s_prodBuildStepsCompl);
        v("s_prodBuildActualCost", r.s_prodBuildActualCost);
        v("s_towGotowyUsrCena", r.s_towGotowyUsrCena);
        v("s_prodCenaValue", r.s_prodCenaValue);
        v("s_prodDemand", r.s_prodDemand);
        v("s_prodUnlocked", r.s_prodUnlocked);
        v("s_prodRevealed", r.s_prodRevealed);
        v("s_prodFirst", r.s_prodFirst);
    }
    friend bool operator==(const daneGry&, const daneGry&) = default;
};

// "/podst.dat": basic production and held materials.
struct danePodstProd {
    OptVector<std::int32_t> s_towPodstIle{std::in_place};
    OptVector<std::int32_t> s_nalicz{std::in_place};
    OptVector<float> s_postep{std::in_place};
    OptVector<std::int32_t> s_towDrugIle{std::in_place};
    OptVector<float> s_towDrugUsrCena{std::in_place};
    static constexpr std::string_view className = "danePodstProd";
    template <class R, class V>
    static void members(R& r, V&& v) {
        v("s_towPodstIle", r.s_towPodstIle);
        v("s_nalicz", r.s_nalicz);
        v("s_postep", r.s_postep);
        v("s_towDrugIle", r.s_towDrugIle);
        v("s_towDrugUsrCena", r.s_towDrugUsrCena);
    }
    friend bool operator==(const danePodstProd&, const danePodstProd&) = default;
};

// "/danePiece.dat": the six plant slots.
struct danePiece {
    OptVector<OptString> s_pieceStatus{std::in_place};
    OptVector<float> s_pieceProgres{std::in_place};
    OptVector<std::int32_t> s_pieceProd{std::in_place};
    OptVector<float> s_pieceSrCenaRaw{std::in_place};
    OptVector<float> s_pieceSpeed{std::in_place};
    static constexpr std::string_view className = "danePiece";
    template <class R, class V>
    static void members(R& r, V&& v) {
        v("s_pieceStatus", r.s_pieceStatus);
        v("s_pieceProgres", r.s_pieceProgres);
        v("s_pieceProd", r.s_pieceProd);
        v("s_pieceSrCenaRaw", r.s_pieceSrCenaRaw);
        v("s_pieceSpeed", r.s_pieceSpeed);
    }
    friend bool operator==(const danePiece&, const danePiece&) = default;
};

// "/prodQue.dat": the orders waiting in the production queue, head first, one element each:
// the entry made, its whole and remaining time, its label and the cost already paid for it.
struct daneProdQue {
    OptVector<std::int32_t> s_prod{std::in_place};
    OptVector<float> s_czas{std::in_place};
    OptVector<float> s_postep{std::in_place};
    OptVector<OptString> s_nazwa{std::in_place};
    OptVector<float> s_koszt{std::in_place};
    static constexpr std::string_view className = "daneProdQue";
    template <class R, class V>
    static void members(R& r, V&& v) {
        v("s_prod", r.s_prod);
        v("s_czas", r.s_czas);
        v("s_postep", r.s_postep);
        v("s_nazwa", r.s_nazwa);
        v("s_koszt", r.s_koszt);
    }
    friend bool operator==(const daneProdQue&, const daneProdQue&) = default;
};

// "/chall.dat": the current challenge and the progress counted towards each challenge.
struct daneChall {
    std::int32_t s_aktualnyChall = 0;
    OptVector<std::int32_t> s_aktualnyChallProgressInt{std::in_place};
    static constexpr std::string_view className = "daneChall";
    template <class R, class V>
    static void members(R& r, V&& v) {
        v("s_aktualnyChall", r.s_aktualnyChall);
        v("s_aktualnyChallProgressInt", r.s_aktualnyChallProgressInt);
    }
    friend bool operator==(const daneChall&, const daneChall&) = default;
};

// "/cas.dat": the cash account, the balance as a plain amount.
struct daneCash {
    float s_kasa = 0;
    float s_cRawB = 0;
    float s_cRawP = 0;
    float s_cUnl = 0;
    float s_cRawM = 0;
    float s_cTot = 0;
    float s_iRawS = 0;
    float s_iProd = 0;
    float s_iTot = 0;
    static constexpr std::string_view className = "daneCash";
    template <class R, class V>
    static void members(R& r, V&& v) {
        v("s_kasa", r.s_kasa);
        v("s_cRawB", r.s_cRawB);
        v("s_cRawP", r.s_cRawP);
        v("s_cUnl", r.s_cUnl);
        v("s_cRawM", r.s_cRawM);
        v("s_cTot", r.s_cTot);
        v("s_iRawS", r.s_iRawS);
        v("s_iProd", r.s_iProd);
        v("s_iTot", r.s_iTot);
    }
    friend bool operator==(const daneCash&, const daneCash&) = default;
};

// "/upg.dat": upgrade levels and the upgrade points as a plain number.
struct daneUpg {
    OptVector<std::int32_t> s_currUpgrLev{std::in_place};
    std::int32_t s_upgrPoints = 0;
    static constexpr std::string_view className = "daneUpg";
    template <class R, class V>
    static void members(R& r, V&& v) {
        v("s_currUpgrLev", r.s_currUpgrLev);
        v("s_upgrPoints", r.s_upgrPoints);
    }
    friend bool operator==(const daneUpg&, const daneUpg&) = default;
};

// "/upgOpt.dat": automation options. s_currUpgrLev is always written as null and
// s_upgrPoints as 0.
struct daneUpgOpt {
    OptVector<std::int32_t> s_currUpgrLev;
    std::int32_t s_upgrPoints = 0;
    bool s_RawBuyActive = false;
    OptVector<bool> s_RawBuyProdActive{std::in_place};
    std::int32_t s_RawOdIlu = 0;
    bool s_RawProcessActive = false;
    OptVector<bool> s_RawProcessProdActive{std::in_place};
    std::int32_t s_RawProcessOdIlu = 0;
    OptVector<bool> s_BuildActive{std::in_place};
    OptVector<bool> s_BuildProdActive{std::in_place};
    static constexpr std::string_view className = "daneUpgOpt";
    template <class R, class V>
    static void members(R& r, V&& v) {
        v("s_currUpgrLev", r.s_currUpgrLev);
        v("s_upgrPoints", r.s_upgrPoints);
        v("s_RawBuyActive", r.s_RawBuyActive);
        v("s_RawBuyProdActive", r.s_RawBuyProdActive);
        v("s_RawOdIlu", r.s_RawOdIlu);
        v("s_RawProcessActive", r.s_RawProcessActive);
        v("s_RawProcessProdActive", r.s_RawProcessProdActive);
        v("s_RawProcessOdIlu", r.s_RawProcessOdIlu);
        v("s_BuildActive", r.s_BuildActive);
        v("s_BuildProdActive", r.s_BuildProdActive);
    }
    friend bool operator==(const daneUpgOpt&, const daneUpgOpt&) = default;
};

// One invoice. listaSprzedanychT is null for invoices without sold goods.
struct faktura {
    float kwota = 0;
    std::int32_t czas = 0;
    char16_t typ = 0;
    std::int32_t nr = 0;
    OptVector<OptString> listaSprzedanychT;  // a list
    static constexpr std::string_view className = "faktura";
    template <class R, class V>
    static void members(R& r, V&& v) {
        v("kwota", r.kwota);
        v("czas", r.czas);
        v("typ", r.typ);
        v("nr", r.nr);
        v("listaSprzedanychT", nrbf::list(r.listaSprzedanychT));
    }
    friend bool operator==(const faktura&, const faktura&) = default;
};

// "/fak.dat": the invoice list.
struct daneFak {
    std::int32_t s_nastepnyNR = 0;
    OptVector<faktura> s_fak{std::in_place};  // a list
    static constexpr std::string_view className = "daneFak";
    template <class R, class V>
    static void members(R& r, V&& v) {
        v("s_nastepnyNR", r.s_nastepnyNR);
        v("s_fak", nrbf::list(r.s_fak));
    }
    friend bool operator==(const daneFak&, const daneFak&) = default;
};

// "/kur.dat": the market. The three histories are arrays of lists (null slots allowed).
struct daneKursy {
    OptVector<OptVector<float>> s_ceny{std::in_place};
    OptVector<OptVector<float>> s_ceny3{std::in_place};
    OptVector<OptVector<float>> s_ceny7{std::in_place};
    OptVector<float> s_kursOtw{std::in_place};
    OptVector<float> s_cenaAkt{std::in_place};
    OptVector<float> s_trend{std::in_place};
    std::int32_t s_czasSesji = 0;
    OptVector<OptString> s_listaSprzedanychT{std::in_place};  // a list
    float s_wartoscNaPodsum = 0;
    bool s_faktOtwarta = false;
    static constexpr std::string_view className = "daneKursy";
    template <class R, class V>
    static void members(R& r, V&& v) {
        v("s_ceny", r.s_ceny);
        v("s_ceny3", r.s_ceny3);
        v("s_ceny7", r.s_ceny7);
        v("s_kursOtw", r.s_kursOtw);
        v("s_cenaAkt", r.s_cenaAkt);
        v("s_trend", r.s_trend);
        v("s_czasSesji", r.s_czasSesji);
        v("s_listaSprzedanychT", nrbf::list(r.s_listaSprzedanychT));
        v("s_wartoscNaPodsum", r.s_wartoscNaPodsum);
        v("s_faktOtwarta", r.s_faktOtwarta);
    }
    friend bool operator==(const daneKursy&, const daneKursy&) = default;
};

// "/en.dat": energy used in the current billing period.
struct energyData {
    float s_zuzycie = 0;
    static constexpr std::string_view className = "energyData";
    template <class R, class V>
    static void members(R& r, V&& v) {
        v("s_zuzycie", r.s_zuzycie);
    }
    friend bool operator==(const energyData&, const energyData&) = default;
};

// "/st.dat": statistics. s_ileTierBuild is always written as null.
struct statsData {
    std::int32_t s_gameTime = 0;
    OptVector<std::int32_t> s_ileProdBuild{std::in_place};
    OptVector<std::int32_t> s_ileTierBuild;
    std::int32_t s_ileRawKupione = 0;
    OptVector<std::int32_t> s_ileRawKupioneSz{std::in_place};
    static constexpr std::string_view className = "statsData";
    template <class R, class V>
    static void members(R& r, V&& v) {
        v("s_gameTime", r.s_gameTime);
        v("s_ileProdBuild", r.s_ileProdBuild);
        v("s_ileTierBuild", r.s_ileTierBuild);
        v("s_ileRawKupione", r.s_ileRawKupione);
        v("s_ileRawKupioneSz", r.s_ileRawKupioneSz);
    }
    friend bool operator==(const statsData&, const statsData&) = default;
};

// "/mine.dat": the level and the switch of each good's mine, one element per market good slot.
struct daneMine {
    OptVector<std::int32_t> s_mineLevel{std::in_place};
    OptVector<bool> s_mineAct{std::in_place};
    static constexpr std::string_view className = "daneMine";
    template <class R, class V>
    static void members(R& r, V&& v) {
        v("s_mineLevel", r.s_mineLevel);
        v("s_mineAct", r.s_mineAct);
    }
    friend bool operator==(const daneMine&, const daneMine&) = default;
};

// "/hist.dat": the company's history, bounded in size: the balance every s_step game seconds,
// one row of money (ten kinds), built and sold units (six tiers) per span of quarters, the market's
// purchases and sales per good, and the running totals of the ten kinds.
struct daneHistory {
    std::int32_t s_step = 0;
    OptVector<float> s_balance{std::in_place};
    float s_lastBalance = 0;
    std::int32_t s_time = 0;
    OptVector<std::int32_t> s_quarterFirst{std::in_place};
    OptVector<std::int32_t> s_quarterSpan{std::in_place};
    OptVector<float> s_quarterMoney{std::in_place};
    OptVector<std::int32_t> s_quarterBuilt{std::in_place};
    OptVector<std::int32_t> s_quarterSold{std::in_place};
    OptVector<std::int32_t> s_goodBought{std::in_place};
    OptVector<float> s_goodSpent{std::in_place};
    OptVector<std::int32_t> s_goodSold{std::in_place};
    OptVector<float> s_goodEarned{std::in_place};
    OptVector<float> s_totals{std::in_place};
    static constexpr std::string_view className = "daneHistory";
    template <class R, class V>
    static void members(R& r, V&& v) {
        v("s_step", r.s_step);
        v("s_balance", r.s_balance);
        v("s_lastBalance", r.s_lastBalance);
        v("s_time", r.s_time);
        v("s_quarterFirst", r.s_quarterFirst);
        v("s_quarterSpan", r.s_quarterSpan);
        v("s_quarterMoney", r.s_quarterMoney);
        v("s_quarterBuilt", r.s_quarterBuilt);
        v("s_quarterSold", r.s_quarterSold);
        v("s_goodBought", r.s_goodBought);
        v("s_goodSpent", r.s_goodSpent);
        v("s_goodSold", r.s_goodSold);
        v("s_goodEarned", r.s_goodEarned);
        v("s_totals", r.s_totals);
    }
    friend bool operator==(const daneHistory&, const daneHistory&) = default;
};

// "/daneComp.dat": rival companies, each table 10 companies by catalogue entry.
struct companyData {
    std::optional<IntGrid> s_companyProdBuildKw{std::in_place};
    std::optional<IntGrid> s_companyProdBuildAn{std::in_place};
    std::optional<IntGrid> s_companySkill{std::in_place};
    static constexpr std::string_view className = "companyData";
    template <class R, class V>
    static void members(R& r, V&& v) {
        v("s_companyProdBuildKw", r.s_companyProdBuildKw);
        v("s_companyProdBuildAn", r.s_companyProdBuildAn);
        v("s_companySkill", r.s_companySkill);
    }
    friend bool operator==(const companyData&, const companyData&) = default;
};

// The library name carried by every file this game writes.
inline constexpr std::string_view kSaveLibrary =
    "Fabrykant, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Calls X(record, file) for every save record, with the file it is kept in ("" for a record that
// lives only inside another), for code that instantiates or lists them all. The files come in the
// order fabrykant-save checks them: the ones written in play, then "/daneComp.dat".
#define FAB_FOR_EACH_SAVE_RECORD(X)     \
    X(daneGry, "/daneGry.dat")      \
    X(danePodstProd, "/podst.dat")  \
    X(danePiece, "/danePiece.dat")  \
    X(daneCash, "/cas.dat")         \
    X(daneUpg, "/upg.dat")          \
    X(daneUpgOpt, "/upgOpt.dat")    \
    X(daneFak, "/fak.dat")          \
    X(daneKursy, "/kur.dat")        \
    X(energyData, "/en.dat")        \
    X(statsData, "/st.dat")         \
    X(daneProdQue, "/prodQue.dat")  \
    X(daneMine, "/mine.dat")        \
    X(daneChall, "/chall.dat")      \
    X(daneHistory, "/hist.dat")     \
    X(companyData, "/daneComp.dat") \
    X(faktura, "")

// The file of each record, from its line above: recordFile<daneCash> is "/cas.dat" ("" for a
// record that lives only inside another). A record without a line has none, and a SaveFile of it
// does not compile.
template <class R>
struct RecordFile;
#define FAB_RECORD_FILE(record, file)                    \
    template <>                                          \
    struct RecordFile<record> {                          \
        static constexpr std::string_view name = file;   \
    };
FAB_FOR_EACH_SAVE_RECORD(FAB_RECORD_FILE)
#undef FAB_RECORD_FILE
template <class R>
inline constexpr std::string_view recordFile = RecordFile<R>::name;

struct SaveFileEntry {
    std::string_view file;         // the game's name, with its leading slash
    std::string_view recordClass;  // the class of its root object
};

namespace detail {
#define FAB_SAVE_FILE_ENTRY(record, file) SaveFileEntry{file, #record},
inline constexpr SaveFileEntry kEveryRecord[] = {FAB_FOR_EACH_SAVE_RECORD(FAB_SAVE_FILE_ENTRY)};
#undef FAB_SAVE_FILE_ENTRY
constexpr std::size_t filesOfRecords() {
    std::size_t n = 0;
    for (const SaveFileEntry& e : kEveryRecord) n += !e.file.empty();
    return n;
}
}  // namespace detail

// Every save file of a data directory, in the list's order.
inline constexpr auto kSaveFiles = [] {
    std::array<SaveFileEntry, detail::filesOfRecords()> out{};
    std::size_t i = 0;
    for (const SaveFileEntry& e : detail::kEveryRecord)
        if (!e.file.empty()) out[i++] = e;
    return out;
}();

}  // namespace fab
