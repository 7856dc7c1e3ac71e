// How the screens behave for a player beyond the first game: a scrolled market keeps its drawing
// inside its area, a screen shown again is up to date, and the reward pop-up, the compact tier
// view and the challenge strip read well and leave the controls in use in view.
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest/QtTest>

#include <cmath>
#include <memory>

#include "QuickItems.h"
#include "UiBridge.h"
#include "UiElement.h"
#include "game/Components.h"
#include "game/Game.h"
#include "platform/Storage.h"

#include "PlaySession.h"

Q_IMPORT_QML_PLUGIN(FabrykantPlugin)

using playtest::FreshSession;
using playtest::Session;

namespace {
void phoneSizes() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("720x1280") << QSize(720, 1280);
    QTest::newRow("1080x2340") << QSize(1080, 2340);
}

// The reveal check run for the first market good, then half a second of frames.
void revealFirstProduct(Session& s) {
    s.game().call("daneScript.revCheck", {fab::Value(0)});
    s.run(0.5);
}
}  // namespace

class PlayScreensTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void scrolledMarketStaysInsideItsArea();
    void marketShowsTodaysPricesAfterAnotherScreen();
    void rewardPopUpLeavesTheBuyControlsInView_data();
    void rewardPopUpLeavesTheBuyControlsInView();
    void compactViewReadsAtTheFloor_data();
    void compactViewReadsAtTheFloor();
    void challengeFollowsThePlayerAcrossTheScreens_data();
    void challengeFollowsThePlayerAcrossTheScreens();
    void languageSwitchesTheRunningGame();
};

// The language setting switches a running game at once, the screens' captions and the core's
// texts alike, and the names in the challenge are the names the market shows.
void PlayScreensTest::languageSwitchesTheRunningGame() {
    FreshSession s(QSize(720, 1280));
    QVERIFY(s.newGame());
    QVERIFY(s.touch(QStringLiteral("RYNEK")));
    s.run(0.5);
    QVERIFY(s.shows(QStringLiteral("Kup żelazo: 2 szt.")));
    QVERIFY(s.shows(QStringLiteral("TOWAR")));
    s.language().setCode(QStringLiteral("en"));
    s.run(0.1);
    QVERIFY(s.shows(QStringLiteral("Buy 2 iron.")));
    QVERIFY(s.shows(QStringLiteral("iron")));
    QVERIFY(s.shows(QStringLiteral("GOOD")));
    QVERIFY(s.touch(QStringLiteral("MARKET")));
    QVERIFY(!s.shows(QStringLiteral("TOWAR")));
    QVERIFY(!s.shows(QStringLiteral("Kup żelazo: 2 szt.")));
    s.language().setCode(QStringLiteral("pl"));
    s.run(0.1);
    QVERIFY(s.shows(QStringLiteral("RYNEK")));
    QVERIFY2(s.warnings().isEmpty(), qPrintable(s.warnings()));
}

// Whatever the market's scrolling part draws (the mine and automation rings included) stays
// inside it: scrolled to its end, the bars above and below it look exactly as before.
void PlayScreensTest::scrolledMarketStaysInsideItsArea() {
    FreshSession s(QSize(720, 1280));
    QVERIFY(s.newGame());
    QVERIFY(s.el("ekranyScript.market")->click());
    QVERIFY(s.el("surowceMarketScript.tabela[0]")->click());
    QVERIFY(s.el("surowceMarketScript.buildMineB")->click());
    QVERIFY(s.el("upgradePanelScript.upgrButt[0]")->click());
    s.run(2);
    QVERIFY(s.el("mineScript.wskIm[0]")->visible() || s.el("automatyzacjaScript.wskRB")->visible());
    QQuickItem* scroller = s.item("marketPage");
    QQuickItem* detail = s.item("marketDetail");
    // Measured on the frame drawn, once the layouts have placed the bars. Scene coordinates are
    // the window's pixels.
    const QImage before = s.window()->grabWindow();
    const qreal top = scroller->mapToScene(QPointF(0, 0)).y();
    const qreal bottom = detail->mapToScene(QPointF(0, 0)).y();
    for (qreal y = 0; y <= scroller->property("contentHeight").toReal() - scroller->height(); y += 40) {
        scroller->setProperty("contentY", y);
        const QImage after = s.window()->grabWindow();
        const QRect above(0, 0, before.width(), int(top));
        const QRect below(0, int(bottom) + 1, before.width(), before.height() - int(bottom) - 1);
        QVERIFY2(before.copy(above) == after.copy(above), qPrintable(QStringLiteral("above, scrolled to ") + QString::number(y)));
        QVERIFY2(before.copy(below) == after.copy(below), qPrintable(QStringLiteral("below, scrolled to ") + QString::number(y)));
    }
}

// The prices move while another screen is shown (the market does not follow them then); shown
// again, the market's table has every current price in its first frame.
void PlayScreensTest::marketShowsTodaysPricesAfterAnotherScreen() {
    FreshSession s(QSize(720, 1280));
    QVERIFY(s.newGame());
    s.showTab("market");
    s.run(1);
    s.showTab("upg");
    QStringList before;
    for (int i = 0; i < 10; ++i)
        before << s.text(qPrintable(QStringLiteral("surowceMarketScript.tabela[%1].cenaT").arg(i)));
    s.run(10);
    s.showTab("market");
    QQuickItem* market = s.item("marketScreen");
    QVERIFY(market && market->isVisible());
    int moved = 0, seen = 0;
    for (int i = 0; i < 10; ++i) {
        const QString name = QStringLiteral("surowceMarketScript.tabela[%1].cenaT").arg(i);
        const QString now = s.text(qPrintable(name));
        moved += now != before[i];
        int shown = 0;
        for (QQuickItem* item : itemTree(market)) {
            if (item->property("element").toString() != name) continue;
            QCOMPARE(item->property("text").toString(), now);
            ++shown;
        }
        // The table makes the rows in view; a row scrolled to later is made afresh.
        QVERIFY(shown <= 1);
        seen += shown;
    }
    QVERIFY(seen > 0);
    QVERIFY(moved > 0);
}

// The raw-material milestones come while the player taps the buy button: the reward pop-up keeps
// clear of it, of the raw-material strip and of the products made from them.
void PlayScreensTest::rewardPopUpLeavesTheBuyControlsInView_data() { phoneSizes(); }

void PlayScreensTest::rewardPopUpLeavesTheBuyControlsInView() {
    QFETCH(QSize, size);
    FreshSession s(size);
    QVERIFY(s.newGame());
    s.run(0.5);
    s.game().call("rewardScript.rewRawCheck", {fab::Value(50), fab::Value(3), fab::Value(2)});
    s.run(1.5);
    QQuickItem* card = s.item("rewardCard");
    QVERIFY(onScreen(card));
    QVERIFY(s.shows(QStringLiteral("Surowce kupione 50 razy. Nagroda: 1 pkt ulepszeń"), card));
    const QRectF popUp = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
    for (const QString& t : {QStringLiteral("KUP"), QStringLiteral("drewno"), QStringLiteral("żelazo")}) {
        QQuickItem* i = nullptr;
        for (QQuickItem* c : itemTree(s.root()))
            if (c->property("text").toString() == t && onScreen(c)) i = c;
        QVERIFY2(i, qPrintable(t));
        QVERIFY2(!popUp.intersects(i->mapRectToScene(QRectF(0, 0, i->width(), i->height()))), qPrintable(t));
    }
    s.run(4);
    QVERIFY(!card->isVisible());
}

// The compact view's rows, every figure with its caption, at the legible floor and inside the row.
void PlayScreensTest::compactViewReadsAtTheFloor_data() { phoneSizes(); }

void PlayScreensTest::compactViewReadsAtTheFloor() {
    QFETCH(QSize, size);
    FreshSession s(size);
    QVERIFY(s.newGame());
    revealFirstProduct(s);
    QVERIFY(s.el("ekranyScript.Tier[0]")->click());
    s.run(0.5);
    QVERIFY(s.el("ProductionTiersScript.widokT")->toggle(true));
    s.run(0.5);
    s.shoot(QStringLiteral("compact-") + QString::number(size.width()));
    QVERIFY2(s.tooSmall().isEmpty(), qPrintable(s.tooSmall()));
    QVERIFY(s.shows(QStringLiteral("ŚRUBKI")));
    for (QQuickItem* i : itemTree(s.root())) {
        if (i->property("text").toString() != QStringLiteral("ŚRUBKI") || !onScreen(i)) continue;
        QQuickItem* card = i;
        while (card && !card->inherits("QQuickRectangle")) card = card->parentItem();
        QVERIFY(card);
        const QRectF r = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
        QVERIFY(r.contains(i->mapRectToScene(QRectF(0, 0, i->width(), i->height()))));
    }
    QVERIFY2(s.warnings().isEmpty(), qPrintable(s.warnings()));
}

// The challenge is mostly done away from basic production: a line under the top bar names it and
// its progress on the market and tier screens, clear of their controls, and opens basic
// production when tapped; the production tab carries a mark while a reward waits there.
void PlayScreensTest::challengeFollowsThePlayerAcrossTheScreens_data() { phoneSizes(); }

void PlayScreensTest::challengeFollowsThePlayerAcrossTheScreens() {
    QFETCH(QSize, size);
    FreshSession s(size);
    QVERIFY(s.newGame());
    revealFirstProduct(s);
    QQuickItem* strip = s.item("ekranyScript.wyzwanieB");
    QQuickItem* badge = s.item("tabBadge-raw");
    QVERIFY(strip && badge);
    const auto rect = [](QQuickItem* i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); };
    // Basic production shows the whole card instead.
    QVERIFY(!strip->isVisible());
    QVERIFY(!badge->isVisible());

    QVERIFY(s.touch(QStringLiteral("RYNEK")));
    s.run(0.5);
    QVERIFY(onScreen(strip));
    QVERIFY(s.shows(QStringLiteral("Kup żelazo: 2 szt."), strip));
    QVERIFY(s.shows(QStringLiteral("0/2"), strip));
    QVERIFY(s.touch(itemWithText(s.root(), QStringLiteral("żelazo"))));
    QVERIFY(s.touch(QStringLiteral("KUP")));
    s.run(0.2);
    QVERIFY(s.shows(QStringLiteral("1/2"), strip));
    QVERIFY(!badge->isVisible());
    QVERIFY(s.touch(QStringLiteral("KUP")));
    s.run(0.2);
    QVERIFY(onScreen(badge));
    QVERIFY(s.shows(QStringLiteral("\u2713 ODBIERZ"), strip));
    QVERIFY2(s.tooSmall().isEmpty(), qPrintable(s.tooSmall()));
    // The table and the trade buttons stay clear of it.
    QVERIFY(rect(s.item("marketPage")).top() >= rect(strip).bottom() - 0.5);
    for (const QString& t : {QStringLiteral("KUP"), QStringLiteral("SPRZEDAJ"), QStringLiteral("PRZETWÓRZ")}) {
        QQuickItem* b = itemWithText(s.root(), t);
        QVERIFY2(onScreen(b) && !rect(b).intersects(rect(strip)), qPrintable(t));
    }
    // So do the tier screen's rows and the invoices button above it.
    QVERIFY(s.touch(QStringLiteral("PRODUKTY")));
    s.run(0.5);
    QVERIFY(onScreen(strip));
    QVERIFY(rect(s.item("ProductionTiersScriptDwa.lista")).top() >= rect(strip).bottom() - 0.5);
    QVERIFY(s.touch(s.item("zarzadFakturamiScript.fakturyB")));
    QVERIFY(s.item("invoiceSheet")->isVisible());
    QVERIFY(s.touch(itemNamed(s.item("invoiceSheet"), QStringLiteral("zarzadFakturamiScript.zamknijB"))));
    s.shoot(QStringLiteral("challenge-strip-") + QString::number(size.width()));
    // The upgrades and companies screens keep their rows' room; the tab still carries the mark.
    for (const char* tab : {"ULEPSZENIA", "FIRMY"}) {
        QVERIFY(s.touch(QString::fromUtf8(tab)));
        s.run(0.2);
        QVERIFY2(!strip->isVisible(), tab);
        QVERIFY2(onScreen(badge), tab);
    }
    QVERIFY(s.touch(QStringLiteral("RYNEK")));
    s.run(0.2);

    // A tap on the line opens basic production, where the reward is collected.
    QVERIFY(s.touch(strip));
    s.run(0.2);
    QCOMPARE(s.el("ekranyScript.raw")->picture(), QStringLiteral("yel"));
    QVERIFY(s.el("ekranyScript.podstawowePan")->visible());
    QVERIFY(!strip->isVisible());
    QVERIFY(s.touch(QStringLiteral("ODBIERZ +1 PKT")));
    s.run(0.2);
    QVERIFY(!badge->isVisible());

    // After the last challenge the line leads on to the nearest reward milestone; no reward waits.
    QVERIFY(s.touch(QStringLiteral("RYNEK")));
    s.run(0.2);
    QVERIFY(s.shows(QStringLiteral("Przetwórz żelazo: 1 szt."), strip));
    fab::challangeScript& chain = s.game().components().chall;
    chain.aktualnyChall = fab::challangeScript::ileChall;
    chain.updChallVis();
    s.run(0.2);
    QVERIFY(onScreen(strip));
    const auto goal = s.game().components().rew.nextGoal();
    QVERIFY(goal.has_value());
    // The goal in the screens' language: the core's words are its message's key.
    const QString shown = s.text("rewardScript.goal.goalT");
    QVERIFY(!shown.isEmpty() && shown != QString::fromStdString(goal->tekst));
    QVERIFY(s.shows(shown, strip));
    QVERIFY(!badge->isVisible());
    QVERIFY2(s.warnings().isEmpty(), qPrintable(s.warnings()));
}

QTEST_MAIN(PlayScreensTest)
#include "PlayScreens_test.moc"
