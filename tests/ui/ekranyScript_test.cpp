// The panels of the start and main screens, the game-time label and the new-products notice.
#include "ui/ekranyScript.h"

#include <gtest/gtest.h>

#include "production/ProdQueScript.h"

#include "support/PlatformRig.h"

namespace fab {
namespace {

TEST(Ekrany, StartPanelOpensOverTheCurrentScreen) {
    test::PlatformRig rig;
    ekranyScript e(rig.p);
    ProdQueScript kolejka(rig.p);
    e.PQS = &kolejka;
    EXPECT_TRUE(e.startPan->visible());
    EXPECT_TRUE(e.podstawowePan->visible());
    EXPECT_EQ(rig.ui.find("ekranyScript.gameTime"), e.gameTime);
    e.startPan->setVisible(false);
    e.startPanShow();
    EXPECT_TRUE(e.startPan->visible());
    EXPECT_TRUE(e.podstawowePan->visible());
    // The queue strip shrinks into its corner under the start panel.
    EXPECT_TRUE(kolejka.minim);
}

TEST(Ekrany, NoticeStaysTwoSecondsAfterTheLatestReveal) {
    test::PlatformRig rig;
    ekranyScript e(rig.p);
    Element& napis = rig.ui.at("ekranyScript.brakujeT.tekst");
    EXPECT_FALSE(e.brakujeT->visible());
    EXPECT_EQ(e.brakujeT->childAt(0), &napis);

    e.noweProd();
    EXPECT_TRUE(e.brakujeT->visible());
    EXPECT_EQ(napis.text(), "ODKRYTO NOWE PRODUKTY");
    rig.run(1.95);
    EXPECT_TRUE(e.brakujeT->visible());
    rig.run(0.05);
    EXPECT_FALSE(e.brakujeT->visible());

    // Three reveals in a row: up until 2 s after the third, message unchanged.
    e.noweProd();
    rig.run(0.5);
    e.noweProd();
    rig.run(0.5);
    e.noweProd();
    rig.run(1.95);
    EXPECT_TRUE(e.brakujeT->visible());
    EXPECT_EQ(napis.text(), "ODKRYTO NOWE PRODUKTY");
    rig.run(0.05);
    EXPECT_FALSE(e.brakujeT->visible());
}

}  // namespace
}  // namespace fab
