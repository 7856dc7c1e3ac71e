// The member layout of every save record, walked by the graph and dump conversions.
#pragma once

#include <string_view>

#include "nrbf/SaveRecords.h"

namespace fab::nrbf::detail {

// Marks a member that is stored as a generic list rather than as an array.
template <class M>
struct ListOf {
    M* member;
};
template <class M>
ListOf<M> list(M& member) {
    return {&member};
}

template <class R>
struct Layout;

template <>
struct Layout<daneGry> {
    static constexpr std::string_view name = "daneGry";
    template <class R, class V>
    static void each(R& r, V&& v) {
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
};

template <>
struct Layout<danePodstProd> {
    static constexpr std::string_view name = "danePodstProd";
    template <class R, class V>
    static void each(R& r, V&& v) {
        v("s_towPodstIle", r.s_towPodstIle);
        v("s_nalicz", r.s_nalicz);
        v("s_postep", r.s_postep);
        v("s_towDrugIle", r.s_towDrugIle);
        v("s_towDrugUsrCena", r.s_towDrugUsrCena);
    }
};

template <>
struct Layout<danePiece> {
    static constexpr std::string_view name = "danePiece";
    template <class R, class V>
    static void each(R& r, V&& v) {
        v("s_pieceStatus", r.s_pieceStatus);
        v("s_pieceProgres", r.s_pieceProgres);
        v("s_pieceProd", r.s_pieceProd);
        v("s_pieceSrCenaRaw", r.s_pieceSrCenaRaw);
        v("s_pieceSpeed", r.s_pieceSpeed);
    }
};

template <>
struct Layout<daneProdQue> {
    static constexpr std::string_view name = "daneProdQue";
    template <class R, class V>
    static void each(R& r, V&& v) {
        v("s_prod", r.s_prod);
        v("s_czas", r.s_czas);
        v("s_postep", r.s_postep);
        v("s_nazwa", r.s_nazwa);
        v("s_koszt", r.s_koszt);
    }
};

template <>
struct Layout<daneChall> {
    static constexpr std::string_view name = "daneChall";
    template <class R, class V>
    static void each(R& r, V&& v) {
        v("s_aktualnyChall", r.s_aktualnyChall);
        v("s_aktualnyChallProgressInt", r.s_aktualnyChallProgressInt);
    }
};

template <>
struct Layout<daneCash> {
    static constexpr std::string_view name = "daneCash";
    template <class R, class V>
    static void each(R& r, V&& v) {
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
};

template <>
struct Layout<daneUpg> {
    static constexpr std::string_view name = "daneUpg";
    template <class R, class V>
    static void each(R& r, V&& v) {
        v("s_currUpgrLev", r.s_currUpgrLev);
        v("s_upgrPoints", r.s_upgrPoints);
    }
};

template <>
struct Layout<daneUpgOpt> {
    static constexpr std::string_view name = "daneUpgOpt";
    template <class R, class V>
    static void each(R& r, V&& v) {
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
};

template <>
struct Layout<faktura> {
    static constexpr std::string_view name = "faktura";
    template <class R, class V>
    static void each(R& r, V&& v) {
        v("kwota", r.kwota);
        v("czas", r.czas);
        v("typ", r.typ);
        v("nr", r.nr);
        v("listaSprzedanychT", list(r.listaSprzedanychT));
    }
};

template <>
struct Layout<daneFak> {
    static constexpr std::string_view name = "daneFak";
    template <class R, class V>
    static void each(R& r, V&& v) {
        v("s_nastepnyNR", r.s_nastepnyNR);
        v("s_fak", list(r.s_fak));
    }
};

template <>
struct Layout<daneKursy> {
    static constexpr std::string_view name = "daneKursy";
    template <class R, class V>
    static void each(R& r, V&& v) {
        v("s_ceny", r.s_ceny);
        v("s_ceny3", r.s_ceny3);
        v("s_ceny7", r.s_ceny7);
        v("s_kursOtw", r.s_kursOtw);
        v("s_cenaAkt", r.s_cenaAkt);
        v("s_trend", r.s_trend);
        v("s_czasSesji", r.s_czasSesji);
        v("s_listaSprzedanychT", list(r.s_listaSprzedanychT));
        v("s_wartoscNaPodsum", r.s_wartoscNaPodsum);
        v("s_faktOtwarta", r.s_faktOtwarta);
    }
};

template <>
struct Layout<energyData> {
    static constexpr std::string_view name = "energyData";
    template <class R, class V>
    static void each(R& r, V&& v) {
        v("s_zuzycie", r.s_zuzycie);
    }
};

template <>
struct Layout<statsData> {
    static constexpr std::string_view name = "statsData";
    template <class R, class V>
    static void each(R& r, V&& v) {
        v("s_gameTime", r.s_gameTime);
        v("s_ileProdBuild", r.s_ileProdBuild);
        v("s_ileTierBuild", r.s_ileTierBuild);
        v("s_ileRawKupione", r.s_ileRawKupione);
        v("s_ileRawKupioneSz", r.s_ileRawKupioneSz);
    }
};

template <>
struct Layout<daneMine> {
    static constexpr std::string_view name = "daneMine";
    template <class R, class V>
    static void each(R& r, V&& v) {
        v("s_mineLevel", r.s_mineLevel);
        v("s_mineAct", r.s_mineAct);
    }
};

template <>
struct Layout<companyData> {
    static constexpr std::string_view name = "companyData";
    template <class R, class V>
    static void each(R& r, V&& v) {
        v("s_companyProdBuildKw", r.s_companyProdBuildKw);
        v("s_companyProdBuildAn", r.s_companyProdBuildAn);
        v("s_companySkill", r.s_companySkill);
    }
};

}  // namespace fab::nrbf::detail
