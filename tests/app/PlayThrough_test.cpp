// A first game played through the screens offscreen, as a new player would: a plant upgrade, a
// purchase, processing and a sale, the invoices and their detail, the quarterly reports, the
// settlement, and a restart on the same data directory. With FABRYKANT_SCREENSHOTS set to a
// directory, every step is saved there as a PNG for review.
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest/QtTest>

#include <cmath>
#include <memory>

#include "PlaySession.h"
#include "QuickItems.h"
#include "UiBridge.h"
#include "UiElement.h"
#include "game/Components.h"
#include "game/Game.h"
#include "platform/Storage.h"

Q_IMPORT_QML_PLUGIN(FabrykantPlugin)

using playtest::Session;

class PlayThroughTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void firstMinuteByTaps_data();
    void firstMinuteByTaps();

    void firstGameAndRestart() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString balance, stock, powerLevel, points;
        {
            Session s(dir.path());
            QVERIFY(s.window());
            s.run(0.5);
            s.shoot(QStringLiteral("01-start"));
            QVERIFY(s.tap(QStringLiteral("NOWA GRA")));
            s.run(1);
            s.shoot(QStringLiteral("02-production"));

            // The first plant's power, bought on the upgrade screen.
            s.showTab("upg");
            QCOMPARE(s.text("upgradePanelScript.upgrPiecPowerLvlT[0]"), QStringLiteral("POZ. 0"));
            QVERIFY(s.el("upgradePanelScript.upgrButt[7]")->click());
            s.run(0.5);
            QCOMPARE(s.text("upgradePanelScript.upgrPiecPowerLvlT[0]"), QStringLiteral("POZ. 1"));
            s.shoot(QStringLiteral("03-upgrades"));

            // Two units of the first good, bought while the session trades.
            s.showTab("market");
            QVERIFY(s.el("surowceMarketScript.tabela[0]")->click());
            QVERIFY(s.tap(QStringLiteral("KUP")));
            QVERIFY(s.tap(QStringLiteral("KUP")));
            s.run(1);
            QCOMPARE(s.text("surowceMarketScript.tabela[0].stanT"), QStringLiteral("2"));
            s.shoot(QStringLiteral("04-market-bought"));

            // The chart's scale buttons reach the game, which marks the chosen one.
            QVERIFY(s.tap(QStringLiteral("7:30")));
            QCOMPARE(s.game().get("surowceMarketScript.trybWykresu").asInt(), 3);
            QCOMPARE(s.item("marketScreen")->property("chartScale").toInt(), 1);
            QVERIFY(s.tap(QStringLiteral("2:30")));
            QCOMPARE(s.game().get("surowceMarketScript.trybWykresu").asInt(), 1);
            QCOMPARE(s.item("marketScreen")->property("chartScale").toInt(), 0);

            // One processed: the first plant runs, the energy meter counts.
            QVERIFY(s.tap(QStringLiteral("PRZETWÓRZ")));
            s.run(2);
            QCOMPARE(s.text("surowceMarketScript.tabela[0].stanT"), QStringLiteral("1"));
            QVERIFY(s.el("pieceScript.pieceIm[0]")->visible());
            QVERIFY(s.el("pieceScript.pieceIm[0]")->fill() > 0);
            auto* market = s.item("marketPage");
            QVERIFY(market);
            market->setProperty("contentY", market->property("contentHeight").toReal() - market->height());
            s.shoot(QStringLiteral("05-market-processing"));
            market->setProperty("contentY", 0);

            // One sold: a receivable invoice for the session's sale appears.
            QVERIFY(s.tap(QStringLiteral("SPRZEDAJ")));
            s.run(1);
            QCOMPARE(s.text("surowceMarketScript.tabela[0].stanT"), QStringLiteral("0"));
            QVERIFY(s.tap(QStringLiteral("FAKTURY 2")) || s.tap(QStringLiteral("FAKTURY 3")));
            s.shoot(QStringLiteral("06-invoices"));
            UiElement* sale = s.invoiceRow(QStringLiteral("receivable"));
            QVERIFY(sale);
            QVERIFY(sale->click());
            s.run(0.1);
            QVERIFY(s.el("wyswFaktScript.WYSMARK")->visible());
            QVERIFY(s.el("statsScript.odpauzuj")->visible());
            s.shoot(QStringLiteral("07-market-invoice"));
            auto* detail = s.item("marketInvoice");
            QVERIFY(detail);
            QVERIFY(onScreen(itemWithText(detail, QStringLiteral("WZNÓW"))));
            QVERIFY(s.tap(QStringLiteral("WZNÓW"), detail));
            QVERIFY(!s.el("wyswFaktScript.WYSMARK")->visible());
            QVERIFY(!s.el("statsScript.odpauzuj")->visible());

            // The quarter marker opens the quarterly report; its last rows and its resume button
            // can be reached.
            UiElement* marker = s.invoiceRow(QStringLiteral("neutral"), QStringLiteral("0"));
            QVERIFY(marker);
            QVERIFY(marker->click());
            s.run(0.1);
            auto* report = s.item("quarterlyReport");
            QVERIFY(report && report->isVisible());
            s.shoot(QStringLiteral("08-report"));
            auto* body = s.item("quarterlyReportBody");
            QVERIFY(body);
            body->setProperty("contentY", std::max(0.0, body->property("contentHeight").toReal() - body->height()));
            s.run(0.1);
            QVERIFY(onScreen(s.item("quarterlyReportLastRank")));
            QQuickItem* resume = itemWithText(report, QStringLiteral("WZNÓW"));
            QVERIFY(onScreen(resume));
            s.shoot(QStringLiteral("09-report-end"));
            QVERIFY(s.tap(QStringLiteral("WZNÓW"), report));
            QVERIFY(!report->isVisible());
            QVERIFY(s.tap(QStringLiteral("ZAMKNIJ"), s.item("invoiceSheet")));

            // The companies and their quarter's sales report.
            s.showTab("comp");
            s.shoot(QStringLiteral("10-companies"));
            QVERIFY(s.tap(QStringLiteral("SPRZEDAŻ KWARTAŁU")));
            auto* sales = s.item("salesReport");
            QVERIFY(sales && sales->isVisible());
            s.shoot(QStringLiteral("11-sales-report"));
            QVERIFY(onScreen(itemWithText(sales, QStringLiteral("ZAMKNIJ"))));
            QVERIFY(s.tap(QStringLiteral("ZAMKNIJ"), sales));
            QVERIFY(!sales->isVisible());
            // Opened again, a tap beside the card closes it too.
            QVERIFY(s.tap(QStringLiteral("SPRZEDAŻ KWARTAŁU")));
            QVERIFY(sales->isVisible());
            QVERIFY(QMetaObject::invokeMethod(sales, "backdropTapped"));
            s.run(0.1);
            QVERIFY(!sales->isVisible());

            // The session's settlement collects the sale.
            const QString before = s.text("cashScript.kasaT");
            s.run(100);
            // The quarter's energy bill has no detail: a tap on it opens nothing and the game
            // goes on.
            QVERIFY(s.el("zarzadFakturamiScript.fakturyB")->click());
            UiElement* bill = s.invoiceRow(QStringLiteral("payable"));
            QVERIFY(bill);
            QVERIFY(bill->click());
            s.run(0.1);
            QVERIFY(!s.el("statsScript.odpauzuj")->visible());
            QVERIFY(!itemNamed(s.item("invoiceSheet"), QStringLiteral("statsScript.odpauzuj"))->isVisible());
            s.shoot(QStringLiteral("12-invoices"));
            QVERIFY(s.tap(QStringLiteral("ZAMKNIJ"), s.item("invoiceSheet")));
            QVERIFY(!s.item("invoiceSheet")->isVisible());
            s.run(80);
            QVERIFY(!s.invoiceRow(QStringLiteral("receivable")));
            QVERIFY(s.text("cashScript.kasaT") != before);
            s.showTab("market");
            s.shoot(QStringLiteral("13-after-settlement"));
            market->setProperty("contentY", market->property("contentHeight").toReal() - market->height());
            s.shoot(QStringLiteral("13-chart-after-settlement"));
            market->setProperty("contentY", 0);

            balance = s.text("cashScript.kasaT");
            stock = s.text("surowceMarketScript.tabela[0].stanT");
            powerLevel = s.text("upgradePanelScript.upgrPiecPowerLvlT[0]");
            points = s.text("upgradePanelScript.upgrPointsT");
            QVERIFY2(s.warnings().isEmpty(), qPrintable(s.warnings()));
        }

        // The app started again on the same data directory continues where it was.
        Session s(dir.path());
        QVERIFY(s.window());
        s.run(0.5);
        s.shoot(QStringLiteral("14-restart"));
        // Over a saved game the panel shows what continues.
        QVERIFY(onScreen(s.item("savedGame")));
        QVERIFY(s.shows(balance, s.item("savedGame")));
        QVERIFY(s.tap(QStringLiteral("KONTYNUUJ")));
        s.run(0.1);
        QCOMPARE(s.text("cashScript.kasaT"), balance);
        QCOMPARE(s.text("surowceMarketScript.tabela[0].stanT"), stock);
        QCOMPARE(s.text("upgradePanelScript.upgrPiecPowerLvlT[0]"), powerLevel);
        QCOMPARE(s.text("upgradePanelScript.upgrPointsT"), points);
        s.showTab("upg");
        s.shoot(QStringLiteral("15-restart-upgrades"));
        QVERIFY2(s.warnings().isEmpty(), qPrintable(s.warnings()));
    }

    // Goods processed into a product of the third tier, unlocked, built step by step on its
    // screen, priced, listed and invoiced; the app restarts in the middle of a build.
    void tierRoad() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const auto squares = [](Session& s, const QString& row) {
            QString out;
            UiElement* strip = s.el(qPrintable(QStringLiteral("ProductionTiersScriptDwa.lista.") + row + QStringLiteral(".stepy")));
            for (int i = 0; i < strip->count(); ++i) out += strip->childAt(i)->picture().back();
            return out;
        };
        // Taps through the list's rows and the opened row's controls; a reveal rebuilds the list
        // and closes the row, so it is opened again as a player would.
        const auto build = [](Session& s, int k, int units) {
            const QByteArray row = "ProductionTiersScriptDwa.lista." + QByteArray::number(k);
            const int steps = s.game().get("daneScript.prodBuildSteps[" + std::to_string(k) + "]").asInt();
            for (int u = 0; u < units; ++u) {
                for (int i = 0; i < steps; ++i) {
                    if (!s.el((row + "Exp").constData())->exists()) s.el(row.constData())->click();
                    s.run(0.05);
                    if (!s.tap(QStringLiteral("BUDUJ"), s.item("ProductionTiersScriptDwa.lista"))) return false;
                }
                s.run(0.4);
            }
            return true;
        };
        const auto process = [](Session& s, int k, int units) {
            const QByteArray good = "surowceMarketScript.tabela[" + QByteArray::number(k) + "]";
            s.el(good.constData())->click();
            for (int i = 0; i < units; ++i) QVERIFY(s.tap(QStringLiteral("KUP")));
            for (int guard = 0; guard < 400 && s.text((good + ".stanT").constData()) != QStringLiteral("0"); ++guard) {
                s.tap(QStringLiteral("PRZETWÓRZ"));
                s.run(1);
            }
            s.run(25);
        };
        {
            Session s(dir.path());
            QVERIFY(s.window());
            s.run(0.5);
            QVERIFY(s.tap(QStringLiteral("NOWA GRA")));
            s.showTab("upg");
            QVERIFY(s.el("upgradePanelScript.upgrButt[7]")->click());
            s.showTab("market");
            process(s, 4, 8);
            process(s, 1, 10);

            s.showTab("tiers");
            s.shoot(QStringLiteral("20-tier-1"));
            QVERIFY(s.el("ProductionTiersScriptDwa.lista.20")->click());
            s.run(0.1);
            s.shoot(QStringLiteral("21-unlock"));
            QVERIFY(s.tap(QStringLiteral("ODBLOKUJ")));
            QVERIFY(build(s, 20, 8));
            QVERIFY(s.el("ekranyScript.Tier[1]")->click());
            QVERIFY(s.el("ProductionTiersScriptDwa.lista.38")->click());
            QVERIFY(s.tap(QStringLiteral("ODBLOKUJ")));
            QVERIFY(build(s, 38, 1));
            s.shoot(QStringLiteral("22-revealed"));
            QVERIFY(s.el("ekranyScript.brakujeT")->visible());
            QVERIFY(build(s, 38, 5));

            QVERIFY(s.el("ekranyScript.Tier[2]")->click());
            const QString before = s.text("cashScript.kasaT");
            QVERIFY(s.el("ProductionTiersScriptDwa.lista.52")->click());
            s.run(0.1);
            QVERIFY(s.tap(QStringLiteral("ODBLOKUJ")));
            s.run(1);
            QCOMPARE(s.game().get("cashScript.cUnl").asDouble(), 5.0 + 20.0 + 50.0);
            QVERIFY(s.text("cashScript.kasaT") != before);
            QVERIFY(s.el("ProductionTiersScriptDwa.lista.52")->click());
            s.run(0.1);
            QCOMPARE(squares(s, QStringLiteral("52Exp")), QStringLiteral("WWWWWW"));
            for (const char* after : {"GWWWWW", "GGWWWW", "GGGWWW"}) {
                QVERIFY(s.tap(QStringLiteral("BUDUJ"), s.item("ProductionTiersScriptDwa.lista")));
                QCOMPARE(squares(s, QStringLiteral("52Exp")), QString::fromLatin1(after));
            }
            s.shoot(QStringLiteral("23-building"));
            QVERIFY2(s.warnings().isEmpty(), qPrintable(s.warnings()));
        }

        Session s(dir.path());
        QVERIFY(s.window());
        s.run(0.5);
        QVERIFY(s.tap(QStringLiteral("KONTYNUUJ")));
        s.showTab("tiers");
        QVERIFY(s.el("ekranyScript.Tier[2]")->click());
        s.run(0.1);
        QCOMPARE(squares(s, QStringLiteral("52")), QStringLiteral("GGGWWW"));
        QVERIFY(s.el("ProductionTiersScriptDwa.lista.52")->click());
        s.run(0.1);
        s.shoot(QStringLiteral("25-restarted"));
        for (int i = 0; i < 3; ++i) QVERIFY(s.tap(QStringLiteral("BUDUJ"), s.item("ProductionTiersScriptDwa.lista")));
        s.run(0.4);
        QVERIFY(build(s, 52, 1));
        QVERIFY(s.tap(QStringLiteral("+"), s.item("ProductionTiersScriptDwa.lista")));
        QCOMPARE(s.text("ProductionTiersScriptDwa.lista.52Exp.cenaPan.nazwaCenyT"), QStringLiteral("normalnie +1"));
        QVERIFY(s.tap(QStringLiteral("SPRZEDAJ"), s.item("ProductionTiersScriptDwa.lista")));
        QVERIFY(s.tap(QStringLiteral("SPRZEDAJ"), s.item("ProductionTiersScriptDwa.lista")));
        s.run(0.1);
        s.shoot(QStringLiteral("24-sale-list"));
        QCOMPARE(s.text("ProductionTiersScriptDwa.zapakowaneT"), QStringLiteral("ILOŚĆ PRODUKTóW: 2"));
        // The list's value is shown whole beside the count.
        QQuickItem* value = s.item("ProductionTiersScriptDwa.saleValue");
        QVERIFY(onScreen(value));
        QCOMPARE(value->property("text").toString(), s.text("ProductionTiersScriptDwa.wartoscT"));
        QVERIFY(value->width() >= value->implicitWidth());
        const double income = s.game().get("cashScript.iProd").asDouble();
        const double price = s.game().get("daneScript.prodCenaCurrent[52]").asDouble();
        QVERIFY(s.tap(QStringLiteral("WYSTAW FAKTURĘ")));
        QVERIFY(!s.el("ProductionTiersScriptDwa.sellPan")->visible());
        s.run(120);
        QVERIFY(std::abs(s.game().get("cashScript.iProd").asDouble() - (income + 2 * price)) < 0.01);
        QVERIFY2(s.warnings().isEmpty(), qPrintable(s.warnings()));
    }
};

// The first minute of a new game at a phone's sizes, by touch alone, reading only what the
// screens show: the player learns why processing is not possible and how to make it so.
void PlayThroughTest::firstMinuteByTaps_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("720x1280") << QSize(720, 1280);
    QTest::newRow("1080x2340") << QSize(1080, 2340);
}

void PlayThroughTest::firstMinuteByTaps() {
    QFETCH(QSize, size);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Session s(dir.path(), size);
    QVERIFY(s.window());
    s.run(0.5);
    // A fresh install leads with the new game and has no saved game to show.
    QVERIFY(!s.item("savedGame")->isVisible());
    QVERIFY2(s.tooSmall().isEmpty(), qPrintable(s.tooSmall()));
    QVERIFY(s.touch(QStringLiteral("NOWA GRA")));
    s.run(1);
    QVERIFY(!s.item("startPanel")->isVisible());

    QVERIFY(s.touch(QStringLiteral("RYNEK")));
    s.run(0.5);
    QVERIFY(s.shows(QStringLiteral("KUP ZAKŁAD W ULEPSZENIACH")));
    QVERIFY2(s.tooSmall().isEmpty(), qPrintable(s.tooSmall()));
    QQuickItem* process = itemWithText(s.root(), QStringLiteral("PRZETWÓRZ"));
    QVERIFY(process && !process->isEnabled());

    // Selecting a good shows it in the strip over the trade buttons.
    QQuickItem* copper = itemWithText(s.root(), QStringLiteral("miedź"));
    QVERIFY(s.touch(copper));
    QVERIFY(s.shows(QStringLiteral("miedź"), s.item("marketDetail")));
    QVERIFY(s.touch(QStringLiteral("KUP")));
    QVERIFY(s.touch(QStringLiteral("KUP")));
    s.run(0.5);
    QVERIFY(s.shows(QStringLiteral("2"), copper));
    QVERIFY(s.shows(QStringLiteral("KUP ZAKŁAD W ULEPSZENIACH")));

    // The first plant, on the upgrades tab.
    QVERIFY(s.touch(QStringLiteral("ULEPSZENIA")));
    s.run(0.5);
    QVERIFY2(s.tooSmall().isEmpty(), qPrintable(s.tooSmall()));
    // Its row is under the general upgrades: the player scrolls down to it.
    QVERIFY(s.finger().scrollTo(QStringLiteral("upgradePanelScript.upgrButt[7]")).isEmpty());
    QVERIFY(s.touch(QStringLiteral("POZ. 0  10")));
    s.run(0.5);
    QVERIFY(s.shows(QStringLiteral("POZ. 1")));

    QVERIFY(s.touch(QStringLiteral("RYNEK")));
    s.run(0.5);
    QVERIFY(!s.shows(QStringLiteral("KUP ZAKŁAD W ULEPSZENIACH")));
    QVERIFY(process->isEnabled());
    QVERIFY(s.touch(process));
    s.run(1);
    QVERIFY(s.shows(QStringLiteral("ZAKŁADY ZAJĘTE")));
    QVERIFY(s.shows(QStringLiteral("1"), copper));

    QVERIFY(s.touch(QStringLiteral("PRODUKCJA")));
    s.run(0.5);
    QVERIFY2(s.tooSmall().isEmpty(), qPrintable(s.tooSmall()));
    QVERIFY(s.touch(QStringLiteral("FIRMY")));
    s.run(0.5);
    QVERIFY2(s.tooSmall().isEmpty(), qPrintable(s.tooSmall()));
    QVERIFY(s.touch(QStringLiteral("RYNEK")));

    // The rest sold; the sale's invoice is in the list.
    QVERIFY(s.touch(QStringLiteral("SPRZEDAJ")));
    s.run(1);
    QVERIFY(s.touch(s.item("zarzadFakturamiScript.fakturyB")));
    QVERIFY(s.item("invoiceSheet")->isVisible());
    QVERIFY2(s.tooSmall().isEmpty(), qPrintable(s.tooSmall()));
    QVERIFY(s.touch(itemNamed(s.item("invoiceSheet"), QStringLiteral("zarzadFakturamiScript.zamknijB"))));
    QVERIFY(!s.item("invoiceSheet")->isVisible());

    // Through to the end of the minute, the chart stays inside its box, above the trade buttons.
    s.run(55);
    QQuickItem* line = s.item("priceLine");
    QVERIFY(onScreen(line));
    const QRectF lineRect = line->mapRectToScene(QRectF(0, 0, line->width(), line->height()));
    const QRectF buy = itemWithText(s.root(), QStringLiteral("KUP"))->mapRectToScene(QRectF(0, 0, 1, 1));
    QVERIFY(lineRect.bottom() < buy.top());
    QVERIFY(line->property("count").toInt() > 50);
    s.shoot(QStringLiteral("first-minute-") + QString::number(size.width()));
    QVERIFY2(s.warnings().isEmpty(), qPrintable(s.warnings()));
}

QTEST_MAIN(PlayThroughTest)
#include "PlayThrough_test.moc"
