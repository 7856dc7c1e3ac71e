// Units on an open sale list of either tier view are still in stock for a restart.
#include <gtest/gtest.h>

#include "support/GameRig.h"

namespace fab {
namespace {

TEST(SaleListRestart, UnitsListedOnEitherViewComeBackAfterARestart) {
    for (bool compact : {false, true}) {
        SCOPED_TRACE(compact ? "compact view" : "tier screen");
        auto files = std::make_shared<MemoryStorage>();
        {
            test::GameRig rig(files);
            ASSERT_TRUE(rig.ui.click("startPanelScript.newGameB"));
            auto& d = rig.c.dane;
            d.prodUnlocked[16] = true;
            d.prodRevealed[16] = true;
            d.prodGotoweSzt[16] = 2;
            d.save();
            if (compact)
                rig.c.prodTiers.sellKlik(16);
            else
                rig.c.tiers.sellKlik(16);
            ASSERT_EQ(d.prodGotoweSzt[16], 1);
            d.save();  // any later save of the products, with the unit still listed
            rig.run(1);
        }
        test::GameRig again(files);
        EXPECT_EQ(again.c.dane.prodGotoweSzt[16], 2);
    }
}

}  // namespace
}  // namespace fab
