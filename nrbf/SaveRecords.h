// The game's save records: one plain struct per record class, members in file order.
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
    friend bool operator==(const daneGry&, const daneGry&) = default;
};

// "/podst.dat": basic production and held materials.
struct danePodstProd {
    OptVector<std::int32_t> s_towPodstIle{std::in_place};
    OptVector<std::int32_t> s_nalicz{std::in_place};
    OptVector<float> s_postep{std::in_place};
    OptVector<std::int32_t> s_towDrugIle{std::in_place};
    OptVector<float> s_towDrugUsrCena{std::in_place};
    friend bool operator==(const danePodstProd&, const danePodstProd&) = default;
};

// "/danePiece.dat": the six plant slots.
struct danePiece {
    OptVector<OptString> s_pieceStatus{std::in_place};
    OptVector<float> s_pieceProgres{std::in_place};
    OptVector<std::int32_t> s_pieceProd{std::in_place};
    OptVector<float> s_pieceSrCenaRaw{std::in_place};
    OptVector<float> s_pieceSpeed{std::in_place};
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
    friend bool operator==(const daneProdQue&, const daneProdQue&) = default;
};

// "/chall.dat": the current challenge and the progress counted towards each challenge.
struct daneChall {
    std::int32_t s_aktualnyChall = 0;
    OptVector<std::int32_t> s_aktualnyChallProgressInt{std::in_place};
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
    friend bool operator==(const daneCash&, const daneCash&) = default;
};

// "/upg.dat": upgrade levels and the upgrade points as a plain number.
struct daneUpg {
    OptVector<std::int32_t> s_currUpgrLev{std::in_place};
    std::int32_t s_upgrPoints = 0;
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
    friend bool operator==(const daneUpgOpt&, const daneUpgOpt&) = default;
};

// One invoice. listaSprzedanychT is null for invoices without sold goods.
struct faktura {
    float kwota = 0;
    std::int32_t czas = 0;
    char16_t typ = 0;
    std::int32_t nr = 0;
    OptVector<OptString> listaSprzedanychT;  // a list
    friend bool operator==(const faktura&, const faktura&) = default;
};

// "/fak.dat": the invoice list.
struct daneFak {
    std::int32_t s_nastepnyNR = 0;
    OptVector<faktura> s_fak{std::in_place};  // a list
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
    friend bool operator==(const daneKursy&, const daneKursy&) = default;
};

// "/en.dat": energy used in the current billing period.
struct energyData {
    float s_zuzycie = 0;
    friend bool operator==(const energyData&, const energyData&) = default;
};

// "/st.dat": statistics. s_ileTierBuild is always written as null.
struct statsData {
    std::int32_t s_gameTime = 0;
    OptVector<std::int32_t> s_ileProdBuild{std::in_place};
    OptVector<std::int32_t> s_ileTierBuild;
    std::int32_t s_ileRawKupione = 0;
    OptVector<std::int32_t> s_ileRawKupioneSz{std::in_place};
    friend bool operator==(const statsData&, const statsData&) = default;
};

// "/mine.dat": the level and the switch of each good's mine, one element per market good slot.
struct daneMine {
    OptVector<std::int32_t> s_mineLevel{std::in_place};
    OptVector<bool> s_mineAct{std::in_place};
    friend bool operator==(const daneMine&, const daneMine&) = default;
};

// "/daneComp.dat": rival companies, each table 10 companies by catalogue entry.
struct companyData {
    std::optional<IntGrid> s_companyProdBuildKw{std::in_place};
    std::optional<IntGrid> s_companyProdBuildAn{std::in_place};
    std::optional<IntGrid> s_companySkill{std::in_place};
    friend bool operator==(const companyData&, const companyData&) = default;
};

// The library name carried by every file this game writes.
inline constexpr std::string_view kSaveLibrary =
    "Fabrykant, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Calls X(record) for every save record, for code that instantiates or lists them all.
#define FAB_FOR_EACH_SAVE_RECORD(X) \
    X(daneGry)                      \
    X(danePodstProd)                \
    X(danePiece)                    \
    X(daneProdQue)                  \
    X(daneChall)                    \
    X(daneCash)                     \
    X(daneUpg)                      \
    X(daneUpgOpt)                   \
    X(faktura)                      \
    X(daneFak)                      \
    X(daneKursy)                    \
    X(energyData)                   \
    X(statsData)                    \
    X(daneMine)                     \
    X(companyData)

struct SaveFileEntry {
    std::string_view file;         // the game's name, with its leading slash
    std::string_view recordClass;  // the class of its root object
};

// Every save file of a data directory: the thirteen written in play, then "/daneComp.dat".
inline constexpr std::array<SaveFileEntry, 14> kSaveFiles{{
    {"/daneGry.dat", "daneGry"},
    {"/podst.dat", "danePodstProd"},
    {"/danePiece.dat", "danePiece"},
    {"/cas.dat", "daneCash"},
    {"/upg.dat", "daneUpg"},
    {"/upgOpt.dat", "daneUpgOpt"},
    {"/fak.dat", "daneFak"},
    {"/kur.dat", "daneKursy"},
    {"/en.dat", "energyData"},
    {"/st.dat", "statsData"},
    {"/prodQue.dat", "daneProdQue"},
    {"/mine.dat", "daneMine"},
    {"/chall.dat", "daneChall"},
    {"/daneComp.dat", "companyData"},
}};

}  // namespace fab
