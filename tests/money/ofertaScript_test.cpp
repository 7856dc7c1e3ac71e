// Special offers: offer invoices with a short due time that take no invoice number.
#include <gtest/gtest.h>

#include "money/ofertaScript.h"
#include "money/zarzadFakturamiScript.h"
#include "state/daneScript.h"
#include "support/GameRig.h"

namespace fab {
namespace {

TEST(specialOfferScript, OffersLastTwentyToFiftyNineSecondsAndTakeNoNumber) {
    test::GameRig rig;
    daneScript& dane = rig.c.dane;
    zarzadFakturamiScript& fak = rig.c.zarzadFaktur;
    specialOfferScript& oferta = rig.c.oferta;
    dane.prodUnlocked[20] = true;
    // Both limits start outside the expected range, at opposite ends, so the first offer already
    // replaces them.
    int lo = 100, hi = 0;
    // The two entry points take turns, 200 calls each. The range has 40 possible times; if they
    // are equally likely, 400 draws almost surely reach both 20 and 59, which the exact checks
    // below rely on.
    for (int i = 0; i < 400; ++i) (i % 2 ? oferta.generate() : oferta.wymyslOff());
    ASSERT_EQ(fak.fak.size(), 401u);  // after the quarter marker
    for (std::size_t i = 1; i < fak.fak.size(); ++i) {
        const faktura& o = fak.fak[i];
        EXPECT_EQ(o.typ, u'o');
        EXPECT_EQ(o.kwota, 0.0f);
        EXPECT_EQ(o.nr, 0);
        EXPECT_FALSE(o.listaSprzedanychT.has_value());
        lo = std::min(lo, o.czas);
        hi = std::max(hi, o.czas);
    }
    EXPECT_EQ(lo, 20);
    EXPECT_EQ(hi, 59);
    EXPECT_EQ(fak.nastepnyNR, 0);
    EXPECT_FALSE(oferta.panel->visible());
}

}  // namespace
}  // namespace fab
