// What a player sees and reaches with a finger, pressed where it is drawn: the market's work in
// view, finished work marked and signalled, the challenge line leading to its control, the
// frequent controls and the sheets' closes at the bottom, needs said in words, and the smaller
// things a new player trips over.
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest/QtTest>

#include "PlaySession.h"
#include "QuickItems.h"
#include "UiElement.h"
#include "game/Components.h"

Q_IMPORT_QML_PLUGIN(FabrykantPlugin)

using playtest::FreshSession;

namespace {
void phoneSizes() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("720x1280") << QSize(720, 1280);
    QTest::newRow("1080x2340") << QSize(1080, 2340);
}

QRectF sceneRect(QQuickItem* i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); }

// Whether the item lies wholly in the lower part of the window a thumb reaches (its lower 40 %).
bool inThumbReach(QQuickItem* i) { return i && sceneRect(i).top() >= 0.6 * i->window()->height(); }

// The visible ring the challenge line's pointer draws, and the control it rings.
QQuickItem* pointedControl(QQuickItem* root) {
    for (QQuickItem* i : itemTree(root))
        if (i->objectName() == QStringLiteral("pointerRing") && i->isVisible()) {
            for (QQuickItem* a = i->parentItem(); a; a = a->parentItem())
                if (a->metaObject()->indexOfSignal("clicked()") >= 0 || a->property("row").isValid()) return a;
            return i->parentItem();
        }
    return nullptr;
}

// A visible item showing the text (spaces round it aside), a control rather than its label.
QQuickItem* shown(QQuickItem* root, const QString& text) {
    QQuickItem* found = nullptr;
    for (QQuickItem* i : itemTree(root)) {
        if (i->property("text").toString().trimmed() != text || !onScreen(i)) continue;
        if (i->metaObject()->indexOfSignal("clicked()") >= 0) return i;
        if (!found) found = i;
    }
    return found;
}

// A finger's tap on what shows the text on the screen now.
bool press(playtest::Session& s, const QString& text, QQuickItem* inside = nullptr) {
    return s.touch(shown(inside ? inside : s.root(), text));
}
}  // namespace

class PlayerViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void marketKeepsItsGoodsAndItsWorkInView_data() { phoneSizes(); }
    void marketKeepsItsGoodsAndItsWorkInView();
    void finishedWorkIsMarkedAndSignalled();
    void challengeLineLeadsToTheControlThatDoesIt();
    void frequentControlsAndClosesAreInThumbReach_data() { phoneSizes(); }
    void frequentControlsAndClosesAreInThumbReach();
    void needsAreSaidInWordsAndBuildingSaysWhatIsMissing();
    void smallerThingsANewPlayerTripsOver();
};

// Every good's row can be scrolled to under a header that stays; once a unit is processed, the
// plant's bar, the mine card, the rings and the energy meter are all in view on the market.
void PlayerViewTest::marketKeepsItsGoodsAndItsWorkInView() {
    QFETCH(QSize, size);
    FreshSession s(size);
    QVERIFY(s.newGame());
    s.run(0.5);
    // The plant and the automatic buying, bought as the upgrade screen would.
    QVERIFY(s.el("upgradePanelScript.upgrButt[7]")->click());
    QVERIFY(s.el("upgradePanelScript.upgrButt[0]")->click());
    QVERIFY(press(s, QStringLiteral("RYNEK")));
    s.run(0.5);
    QQuickItem* table = s.item("marketPage");
    QQuickItem* header = s.item("marketHeader");
    QVERIFY(table && header);
    QVERIFY(onScreen(header));
    // Scrolled to its end, the last good shows and the header is still there.
    table->setProperty(
        "contentY", table->property("contentHeight").toReal() - table->height() + table->property("originY").toReal());
    s.run(0.1);
    QVERIFY(shown(s.root(), QStringLiteral("tkanina")));
    QVERIFY(onScreen(header));
    table->setProperty("contentY", table->property("originY").toReal());
    s.run(0.1);

    QVERIFY(press(s, QStringLiteral("żelazo")));
    QVERIFY(press(s, QStringLiteral("KUP")));
    QVERIFY(press(s, QStringLiteral("PRZETWÓRZ")));
    s.run(1);
    QVERIFY(s.el("pieceScript.pieceIm[0]")->visible());
    // Measured on the frame drawn, once the layouts have placed the new lines.
    QVERIFY(!s.window()->grabWindow().isNull());
    for (const char* name : {"mineLevel", "marketRings", "marketPlants", "marketEnergy", "marketHeader"})
        QVERIFY2(onScreen(s.item(name)), name);
    QVERIFY(onScreen(itemNamed(s.item("marketPlants"), QStringLiteral("pieceScript.pieceIm[0]"))));
    QVERIFY(s.shows(QStringLiteral("KOPALNIA: BRAK")));
    for (const QString& t : {QStringLiteral("KUP"), QStringLiteral("SPRZEDAJ"), QStringLiteral("PRZETWÓRZ")})
        QVERIFY2(onScreen(itemWithText(s.root(), t)), qPrintable(t));
    QVERIFY2(s.tooSmall().isEmpty(), qPrintable(s.tooSmall()));
    s.shoot(QStringLiteral("market-work-") + QString::number(size.width()));
    QVERIFY2(s.warnings().isEmpty(), qPrintable(s.warnings()));
}

// A product revealed marks PRODUKTY until it is shown; an order finished while basic production
// is not shown marks PRODUKCJA and says so briefly; a paid invoice says so too.
void PlayerViewTest::finishedWorkIsMarkedAndSignalled() {
    FreshSession s(QSize(720, 1280));
    QVERIFY(s.newGame());
    s.run(0.5);
    QQuickItem* tiersMark = s.item("tabBadge-tiers");
    QQuickItem* rawMark = s.item("tabBadge-raw");
    QQuickItem* signal = s.item("workSignal");
    QVERIFY(tiersMark && rawMark && signal);
    QVERIFY(!tiersMark->isVisible());

    s.game().call("daneScript.revCheck", {fab::Value(0)});
    s.run(0.5);
    QVERIFY(onScreen(tiersMark));
    QVERIFY(press(s, QStringLiteral("PRODUKTY")));
    s.run(0.2);
    QVERIFY(!tiersMark->isVisible());

    // An order on basic production, finished while the market is shown.
    TOUCH(s, "ekranyScript.raw");
    s.run(0.2);
    TOUCH(s, "PodstawoweProdScript.kupB");
    s.run(0.1);
    QVERIFY(shown(s.root(), QStringLiteral("żelazo")));
    TOUCH(s, "PodstawoweProdScript.buttonyDol[0]");
    s.run(0.1);
    QCOMPARE(s.game().components().prodQue.ile(), 1);
    QVERIFY(press(s, QStringLiteral("RYNEK")));
    QVERIFY(!rawMark->isVisible());
    for (int i = 0; i < 900 && !signal->property("shown").toBool(); ++i) s.run(0.1);
    // It fades in over a few frames of the window's own.
    QTest::qWait(300);
    QVERIFY(onScreen(signal));
    QVERIFY(s.shows(QStringLiteral("\u2713 Gotowe: żelazo"), signal));
    QVERIFY(onScreen(rawMark));
    s.run(2.5);
    QVERIFY(!signal->property("shown").toBool());
    QVERIFY(press(s, QStringLiteral("PRODUKCJA")));
    s.run(0.2);
    QVERIFY(!rawMark->isVisible());

    // A market sale is paid when its session settles.
    QVERIFY(press(s, QStringLiteral("RYNEK")));
    QVERIFY(press(s, QStringLiteral("żelazo")));
    QVERIFY(press(s, QStringLiteral("KUP")));
    QVERIFY(press(s, QStringLiteral("SPRZEDAJ")));
    bool paid = false;
    for (int i = 0; i < 400 && !paid; ++i) {
        s.run(0.5);
        paid = signal->property("shown").toBool() && s.el("ekranyScript.sygnal")->mark() == UiElement::Paid;
    }
    QVERIFY(paid);
    QTest::qWait(300);
    QVERIFY(shown(signal, QStringLiteral("\u2713 Faktura opłacona: +") + s.text("ekranyScript.sygnal.kwotaT")));
    QVERIFY2(s.warnings().isEmpty(), qPrintable(s.warnings()));
}

// A tap on the challenge line opens the screen where the challenge is done and rings the control
// that does it: the buy button with the good selected, the collect button once the reward waits,
// the plant's upgrade before there is a plant to process in. Basic production's buttons say what
// their orders make.
void PlayerViewTest::challengeLineLeadsToTheControlThatDoesIt() {
    FreshSession s(QSize(720, 1280));
    QVERIFY(s.newGame());
    s.run(0.5);
    QQuickItem* strip = s.item("ekranyScript.wyzwanieB");
    QVERIFY(press(s, QStringLiteral("FIRMY")));
    QVERIFY(press(s, QStringLiteral("PRODUKTY")));
    s.run(0.2);
    QVERIFY(s.touch(strip));
    s.run(0.2);
    QVERIFY(s.el("ekranyScript.marketPan")->visible());
    QVERIFY(s.el("surowceMarketScript.tabela[0]")->shadow());
    QQuickItem* ringed = pointedControl(s.root());
    QVERIFY(ringed);
    QCOMPARE(ringed->property("text").toString(), QStringLiteral("KUP"));
    QVERIFY(onScreen(ringed));
    QVERIFY(s.touch(ringed));
    QVERIFY(s.touch(ringed));
    s.run(0.2);

    // Done: the line leads to the collect button, at the bottom of basic production.
    QVERIFY(s.touch(strip));
    s.run(0.2);
    QVERIFY(s.el("ekranyScript.podstawowePan")->visible());
    ringed = pointedControl(s.root());
    QVERIFY(ringed);
    QCOMPARE(ringed->objectName(), QStringLiteral("challangeScript.collectB"));
    QVERIFY(inThumbReach(ringed));
    QVERIFY(s.touch(ringed));
    s.run(0.2);
    QCOMPARE(s.game().components().chall.aktualnyChall, 1);

    // "Process 1 steel." with no plant yet: the plant is bought on the upgrade screen.
    QVERIFY(press(s, QStringLiteral("RYNEK")));
    QVERIFY(s.touch(strip));
    s.run(0.2);
    QVERIFY(s.el("ekranyScript.upgrPan")->visible());
    QVERIFY(pointedControl(s.root()));
    QCOMPARE(s.text("ekranyScript.wskazanie"), QStringLiteral("upgradePanelScript.upgrButt[7]"));
    QVERIFY(s.touch(pointedControl(s.root())));
    s.run(0.2);
    QVERIFY(press(s, QStringLiteral("RYNEK")));
    QVERIFY(s.touch(strip));
    s.run(0.2);
    ringed = pointedControl(s.root());
    QVERIFY(ringed);
    QCOMPARE(ringed->property("text").toString(), QStringLiteral("PRZETWÓRZ"));

    // Basic production: drewno's first button makes żelazo, and its count is żelazo's.
    QVERIFY(press(s, QStringLiteral("PRODUKCJA")));
    s.run(0.2);
    QVERIFY(!pointedControl(s.root()));
    QVERIFY(press(s, QStringLiteral("KUP")));
    s.run(0.1);
    QVERIFY(shown(s.root(), QStringLiteral("żelazo")));
    QVERIFY(!shown(s.root(), QStringLiteral("Deski")));
    const int before = s.game().components().dane.prodGotoweSzt[0];
    QVERIFY(press(s, QStringLiteral("żelazo")));
    s.run(15);
    QCOMPARE(s.game().components().dane.prodGotoweSzt[0], before + 1);
    QVERIFY(shown(s.root(), QStringLiteral("GOTOWE ") + QString::number(before + 1)));
    QVERIFY2(s.warnings().isEmpty(), qPrintable(s.warnings()));
}

// The invoices button, and the sheet's close, sit where the thumb is; a downward swipe on the
// sheet's header closes it too.
void PlayerViewTest::frequentControlsAndClosesAreInThumbReach() {
    QFETCH(QSize, size);
    FreshSession s(size);
    QVERIFY(s.newGame());
    s.run(0.5);
    QQuickItem* invoices = s.item("zarzadFakturamiScript.fakturyB");
    QQuickItem* sheet = s.item("invoiceSheet");
    QVERIFY(invoices && sheet);
    QVERIFY(inThumbReach(invoices));
    QVERIFY(s.touch(invoices));
    s.run(0.2);
    QVERIFY(sheet->isVisible());
    QQuickItem* close = itemNamed(sheet, QStringLiteral("zarzadFakturamiScript.zamknijB"));
    QVERIFY(onScreen(close));
    QVERIFY(inThumbReach(close));
    QVERIFY(s.touch(close));
    s.run(0.2);
    QVERIFY(!sheet->isVisible());

    // A finger drawn down the card's header, as a player flicks a sheet away.
    QVERIFY(s.touch(invoices));
    s.run(0.2);
    QVERIFY(sheet->isVisible());
    QQuickItem* header = itemNamed(sheet, QStringLiteral("sheetHeader"));
    QVERIFY(onScreen(header));
    const QPoint from = header->mapToScene(QPointF(header->width() / 2, header->height() / 2)).toPoint();
    QTest::mousePress(s.window(), Qt::LeftButton, Qt::NoModifier, from);
    for (int dy = 20; dy <= 300; dy += 20) QTest::mouseMove(s.window(), from + QPoint(0, dy), 10);
    QTest::mouseRelease(s.window(), Qt::LeftButton, Qt::NoModifier, from + QPoint(0, 300));
    s.run(0.2);
    QVERIFY(!sheet->isVisible());
    // A short drag lets it spring back.
    QVERIFY(s.touch(invoices));
    s.run(0.2);
    QTest::mousePress(s.window(), Qt::LeftButton, Qt::NoModifier, from);
    for (int dy = 10; dy <= 40; dy += 10) QTest::mouseMove(s.window(), from + QPoint(0, dy), 10);
    QTest::mouseRelease(s.window(), Qt::LeftButton, Qt::NoModifier, from + QPoint(0, 40));
    s.run(0.2);
    QVERIFY(sheet->isVisible());
    QVERIFY2(s.warnings().isEmpty(), qPrintable(s.warnings()));
}

// An opened product says each component's need and stock in words, marks the one short, and
// its build button is disabled with what is missing and where a ready unit comes from; the
// compact view's rows are no taller than the full list's and a locked one reads in full.
void PlayerViewTest::needsAreSaidInWordsAndBuildingSaysWhatIsMissing() {
    FreshSession s(QSize(720, 1280));
    QVERIFY(s.newGame());
    s.run(0.5);
    s.game().call("daneScript.revCheck", {fab::Value(0)});
    s.game().call("daneScript.revCheck", {fab::Value(1)});
    s.game().call("cashScript.addCash", {fab::Value(1000), fab::Value("")});
    QVERIFY(press(s, QStringLiteral("PRODUKTY")));
    s.run(0.5);
    QQuickItem* list = s.item("ProductionTiersScriptDwa.lista");
    QVERIFY(press(s, QStringLiteral("ŚRUBKI"), list));
    s.run(0.3);
    QVERIFY(s.el("unlockProdScript.okB")->click());
    s.run(0.3);
    if (!s.el("ProductionTiersScriptDwa.lista.16Exp.buildB")->exists())
        QVERIFY(press(s, QStringLiteral("ŚRUBKI"), list));
    s.run(0.3);
    QVERIFY(s.el("ProductionTiersScriptDwa.lista.16Exp.buildB")->exists());
    QVERIFY(shown(s.root(), QStringLiteral("potrzeba 2, masz 0")));
    QVERIFY(!shown(s.root(), QStringLiteral("002 000")));
    QQuickItem* build = itemWithText(list, QStringLiteral("BUDUJ"));
    QVERIFY(onScreen(build));
    QVERIFY(!build->isEnabled());
    QQuickItem* missing = itemNamed(list, QStringLiteral("missingComponent"));
    QVERIFY(onScreen(missing));
    QVERIFY(missing->property("text").toString().contains(QStringLiteral("żelazo")));
    QVERIFY(missing->property("text").toString().contains(QStringLiteral("RYNKU")));

    // Two ready units: the line reads so, the build works from the drawn button.
    s.game().components().dane.prodGotoweSzt[0] = 2;
    s.game().components().tiers.fastUpdateTier();
    s.run(0.2);
    QVERIFY(shown(s.root(), QStringLiteral("potrzeba 2, masz 2")));
    // The row's controls as drawn now.
    build = itemWithText(list, QStringLiteral("BUDUJ"));
    QVERIFY(build && build->isEnabled());
    QVERIFY(!onScreen(itemNamed(list, QStringLiteral("missingComponent"))));
    QVERIFY(s.touch(build));
    QCOMPARE(s.game().components().dane.prodBuildStepsCompl[16], 1);

    // The compact view.
    qreal fullRow = 0;
    for (QQuickItem* i : itemTree(list))
        if (QByteArray(i->metaObject()->className()).startsWith("TierRow_")) fullRow = i->height();
    QVERIFY(fullRow > 0);
    QVERIFY(s.el("ProductionTiersScript.widokT")->toggle(true));
    s.run(0.5);
    QVERIFY(!s.window()->grabWindow().isNull());
    int rows = 0;
    for (QQuickItem* i : itemTree(s.root())) {
        if (!QByteArray(i->metaObject()->className()).startsWith("CompactTierRow_") || !i->isVisible()) continue;
        ++rows;
        QVERIFY2(i->height() <= fullRow, qPrintable(QString::number(i->height())));
    }
    QVERIFY2(rows >= 2, qPrintable(QString::number(rows)));
    // With nothing in stock, selling is disabled there too, and the row says why.
    QCOMPARE(s.game().components().dane.prodGotoweSzt[16], 0);
    QQuickItem* sell = s.finger().find(QStringLiteral("ProductionTiersScript.lista.16.sellB"));
    QVERIFY(sell && !sell->isEnabled());
    QVERIFY(shown(s.root(), QStringLiteral("BRAK NA STANIE")));
    // A locked row's name is drawn in the text colour, under nothing that pales it.
    QQuickItem* locked = shown(s.root(), QStringLiteral("DRUT"));
    QVERIFY(locked);
    QCOMPARE(locked->property("color").value<QColor>(), QColor(QStringLiteral("#212121")));
    for (QQuickItem* a = locked; a; a = a->parentItem()) QCOMPARE(a->opacity(), 1.0);
    QVERIFY2(s.warnings().isEmpty(), qPrintable(s.warnings()));
}

// A fresh install offers no game to continue; the market's choice of good leaves the raw
// material chosen on basic production alone; an energy bill opens nothing and pauses nothing.
void PlayerViewTest::smallerThingsANewPlayerTripsOver() {
    FreshSession s(QSize(720, 1280));
    QVERIFY(s.window());
    s.run(0.3);
    QVERIFY(shown(s.root(), QStringLiteral("NOWA GRA")));
    QVERIFY(!shown(s.root(), QStringLiteral("KONTYNUUJ")));
    QVERIFY(press(s, QStringLiteral("NOWA GRA")));
    s.run(0.3);

    QVERIFY(press(s, QStringLiteral("chemikalia")));
    s.run(0.1);
    QCOMPARE(s.text("PodstawoweProdScript.dolProdT"), QStringLiteral("chemikalia"));
    QVERIFY(press(s, QStringLiteral("RYNEK")));
    QVERIFY(press(s, QStringLiteral("miedź")));
    QVERIFY(press(s, QStringLiteral("PRODUKCJA")));
    s.run(0.1);
    QCOMPARE(s.text("PodstawoweProdScript.dolProdT"), QStringLiteral("chemikalia"));

    // An energy bill: a plant's work is billed at the meter's period.
    QVERIFY(s.el("upgradePanelScript.upgrButt[7]")->click());
    QVERIFY(press(s, QStringLiteral("RYNEK")));
    // The table keeps miedź, selected, in view; the finger scrolls back to the first good.
    QQuickItem* table = s.item("marketPage");
    table->setProperty("contentY", table->property("originY"));
    TOUCH(s, "surowceMarketScript.tabela[0]");
    TOUCH(s, "surowceMarketScript.buyB");
    SCROLL_TOUCH(s, "surowceMarketScript.processB");
    // The invoice list, open, draws its rows as they come.
    QVERIFY(s.touch(s.item("zarzadFakturamiScript.fakturyB")));
    UiElement* bill = nullptr;
    for (int i = 0; i < 240 && !bill; ++i) {
        s.run(0.5);
        bill = s.invoiceRow(QStringLiteral("payable"));
    }
    QVERIFY(bill);
    s.run(0.2);
    QQuickItem* row = nullptr;
    for (QQuickItem* i : itemTree(s.item("invoiceSheet"))) {
        auto* r = i->property("row").value<UiElement*>();
        if (r && r->name() == bill->name()) row = i;
    }
    QVERIFY(row);
    QVERIFY(s.touch(row));
    s.run(0.2);
    QVERIFY(!s.el("statsScript.odpauzuj")->visible());
    QVERIFY2(s.warnings().isEmpty(), qPrintable(s.warnings()));
}

QTEST_MAIN(PlayerViewTest)
#include "PlayerView_test.moc"
