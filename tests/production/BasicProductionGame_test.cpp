// A first player's road through the basic-production screen, in the assembled game on real files:
// buy, order, wait through a pause, speed up, see the units arrive, and quit with an order waiting.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/GameFixture.h"
#include "support/TempDir.h"

namespace fab {
namespace {

const std::string P = "PodstawoweProdScript.";

TEST(BasicProductionGame, OrdersGoThroughTheQueueAcrossAPauseASpeedUpAndARestart) {
    test::TempDir dir;
    auto storage = std::make_shared<DiskStorage>(dir.path().string());
    auto g = std::make_unique<Game>(test::testOptions(storage));
    auto tap = [&](const std::string& name) { ASSERT_TRUE(g->ui().click(name)) << name; };
    auto text = [&](const std::string& name) { return g->ui().at(name).text(); };

    tap("startPanelScript.newGameB");
    // The speed-up's power comes with the second plant's power upgrade.
    tap("upgradePanelScript.upgrButt[9]");
    tap(P + "towPodstB[0]");
    tap(P + "kupB");
    tap(P + "kupB");
    EXPECT_EQ(text(P + "dolIleProdT"), "2");
    tap(P + "buttonyDol[0]");
    tap(P + "buttonyDol[0]");
    EXPECT_EQ(text(P + "dolIleProdT"), "0");
    EXPECT_EQ(g->get("ProdQueScript.ile"), Value(2));

    g->call("statsScript.pauzuj", {});
    test::run(*g, 10);
    EXPECT_EQ(g->get("ProdQueScript.entries[0]").find("postep")->asDouble(), 14.0);
    EXPECT_EQ(g->get("daneScript.prodGotoweSzt[0]"), Value(0));

    tap(P + "speedUpB");
    EXPECT_EQ(g->get("ProdQueScript.entries[0]").find("postep")->asDouble(), 4.0);
    EXPECT_EQ(g->get("ProdQueScript.entries[1]").find("postep")->asDouble(), 9.0);
    tap("statsScript.odpauzuj");
    test::run(*g, 4);
    EXPECT_EQ(g->get("daneScript.prodGotoweSzt[0]"), Value(1));
    EXPECT_TRUE(g->ui().at("ekranyScript.brakujeT").visible());
    EXPECT_EQ(text(P + "buttonyDolIle[0]"), "1");
    test::run(*g, 9);
    EXPECT_EQ(g->get("daneScript.prodGotoweSzt[0]"), Value(2));
    EXPECT_EQ(text(P + "buttonyDolIle[0]"), "2");
    // Each unit cost the wood's price and its processing.
    EXPECT_EQ(g->get("daneScript.towGotowyUsrCena[0]"), Value(8 + 2.8f));

    tap(P + "kupB");
    tap(P + "buttonyDol[0]");
    test::run(*g, 2);
    g.reset();

    g = std::make_unique<Game>(test::testOptions(storage));
    ASSERT_EQ(g->get("ProdQueScript.ile"), Value(1));
    EXPECT_EQ(g->get("ProdQueScript.postep[0]"), Value(14.0f));
    tap("startPanelScript.contB");
    test::run(*g, 14);
    EXPECT_EQ(g->get("daneScript.prodGotoweSzt[0]"), Value(3));
    EXPECT_EQ(g->get("ProdQueScript.ile"), Value(0));
    EXPECT_EQ(g->get("daneScript.towGotowyUsrCena[0]"), Value(8 + 2.8f));
}

}  // namespace
}  // namespace fab
