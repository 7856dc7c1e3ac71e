// A listener of its own added to the assembled game hears what the economy does, as it happens,
// without any component knowing of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nrbf/Codes.h"
#include "state/GameEvents.h"
#include "support/GameRig.h"

namespace fab {
namespace {

TEST(GameEvents, AnAddedListenerHearsMoneyAndMarketTradesInTheirOrder) {
    test::GameRig rig;
    ASSERT_TRUE(rig.ui.click("startPanelScript.newGameB"));
    std::vector<std::string> heard;
    Events& events = rig.p.events;
    // Subscribed after the new game has begun, so nothing from the start itself is in heard.
    events.subscribe<events::CashMoved>([&](const events::CashMoved& m) {
        heard.push_back("cash " + std::to_string(m.amount) + " " + m.category);
    });
    events.subscribe<events::GoodBought>([&](const events::GoodBought& b) {
        heard.push_back("bought " + std::to_string(b.good) + " at " + std::to_string(b.price));
    });
    events.subscribe<events::GoodSold>([&](const events::GoodSold& s) {
        heard.push_back("sold " + std::to_string(s.good) + " at " + std::to_string(s.price));
    });

    rig.game.call("cashScript.addCash", {Value(1000.0), Value("test")});
    // Read before trading. No time passes in this test, so both trades are expected at this price.
    const float cena = rig.c.dane.towDrugCena[3];
    // The buy and sell buttons act on the selected good, so good 3 is chosen first.
    rig.c.market.clickWProd(3);
    ASSERT_TRUE(rig.ui.click("surowceMarketScript.buyB"));
    ASSERT_TRUE(rig.ui.click("surowceMarketScript.sellB"));
    const std::string p = std::to_string(cena);
    // A purchase reports the money leaving, as a negative amount, before the good arriving. The
    // sale adds no cash line, because it is paid only when the session settles. Both sides use
    // std::to_string, so the prices match to the last digit.
    EXPECT_EQ(heard, (std::vector<std::string>{"cash 1000.000000 test", "cash " + std::to_string(-cena) + " " + cash::rawBuy,
                                               "bought 3 at " + p, "sold 3 at " + p}));
}

}  // namespace
}  // namespace fab
