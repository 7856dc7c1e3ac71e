// A new game played by a finger on the drawn controls only, at two phone sizes: every press goes
// through the window's input events at the middle of the control the player sees, after checking
// that the control is shown, enabled, in view, big enough and not covered (app/src/Touch). After
// each step the test looks at what the screens show. Then the reachability check: every control
// the game binds an operation to was pressed somewhere here.
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest/QtTest>

#include "PlaySession.h"
#include "QuickItems.h"
#include "Touch.h"
#include "UiElement.h"
#include "game/Game.h"
#include "platform/Ui.h"

Q_IMPORT_QML_PLUGIN(FabrykantPlugin)

using playtest::Session;

namespace {

// A finger step that must succeed; its error says why a player could not do it.
#define FINGER(step)                                              \
    do {                                                          \
        const QString why_ = (step);                              \
        QVERIFY2(why_.isEmpty(), qPrintable(why_));               \
    } while (false)
#define TOUCH(s, name) FINGER((s).finger().tap(QString(name)))
#define SCROLL_TOUCH(s, name)                                     \
    do {                                                          \
        FINGER((s).finger().scrollTo(QString(name)));             \
        FINGER((s).finger().tap(QString(name)));                  \
    } while (false)
// A helper's failure ends the test at once.
#define STEP(call)                                 \
    do {                                           \
        call;                                      \
        if (QTest::currentTestFailed()) return;    \
    } while (false)

// "list[3].child" -> "list[].child": rows and repeated controls share their names but for the
// index; a keyed row's name ("lista.16Exp") is its place's.
QString pattern(QString name) {
    static const QRegularExpression index(QStringLiteral("\\[\\d+\\]"));
    return name.replace(index, QStringLiteral("[]"));
}

// Every element name pressed by any test of this run, as patterns.
QSet<QString>& pressedEverywhere() {
    static QSet<QString> names;
    return names;
}

// Controls the game binds an operation to that no state of a game shows on a screen, each with
// why; an entry that is pressed after all, or no longer bound, fails the check in turn.
const QHash<QString, QString>& kNeverShown() {
    static const QHash<QString, QString> none{};
    return none;
}

}  // namespace

class TouchPlayTest : public QObject {
    Q_OBJECT

    QString boundPatterns_;
    QSet<QString> bound_;

    // What the finger of a session pressed goes into the run's record.
    static void record(Session& s) {
        for (const QString& n : s.finger().pressed()) pressedEverywhere().insert(pattern(n));
    }
    static void noteBindings(Session& s, QSet<QString>& out) {
        std::function<void(const fab::Element&)> walk = [&](const fab::Element& e) {
            if (e.onClick || e.onPress || e.onToggle || e.onSlide || e.onRelease)
                out.insert(pattern(QString::fromStdString(e.name())));
            for (const auto& c : e.children()) walk(*c);
        };
        for (const fab::Element* e : s.game().ui().elements()) walk(*e);
    }

private Q_SLOTS:
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    // The queue card stays on basic production after the player has been on another tab.
    void queueCardAfterAnotherTab() {
        playtest::FreshSession s(QSize(720, 1280));
        QVERIFY(s.window());
        s.run(0.2);
        TOUCH(s, "startPanelScript.newGameB");
        s.run(0.5);
        TOUCH(s, "PodstawoweProdScript.kupB");
        TOUCH(s, "PodstawoweProdScript.buttonyDol[0]");
        s.run(1);
        FINGER(s.finger().inView(QStringLiteral("queueCard")));
        TOUCH(s, "ekranyScript.market");
        s.run(1);
        TOUCH(s, "ekranyScript.raw");
        s.run(1);
        FINGER(s.finger().inView(QStringLiteral("queueCard")));
        record(s);
    }

    // Automation bought on the upgrades screen and switched on from its row's options.
    void automationSwitchedOnFromItsRow() {
        playtest::FreshSession s(QSize(720, 1280));
        QVERIFY(s.window());
        s.run(0.2);
        TOUCH(s, "startPanelScript.newGameB");
        TOUCH(s, "ekranyScript.upg");
        TOUCH(s, "upgradePanelScript.upgrButt[0]");
        s.run(0.5);
        QVERIFY(s.shows(QStringLiteral("LVL. 1")));
        TOUCH(s, "upgradePanelScript.upgrOptB[0]");
        s.run(0.3);
        QVERIFY(s.shows(QStringLiteral("AUTOMATYCZNY ZAKUP")));
        TOUCH(s, "upgradeOptionsScript.rawBuyActiveToggle");
        QVERIFY(s.el("upgradeOptionsScript.rawBuyActiveToggle")->on());
        TOUCH(s, "upgradeOptionsScript.okButt");
        s.run(0.3);
        QVERIFY(!s.shows(QStringLiteral("AUTOMATYCZNY ZAKUP")));
        QVERIFY(s.game().get("upgradeOptionsScript.RawBuyActive").asBool());
        record(s);
    }

    void playedByTouch_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("720x1280") << QSize(720, 1280);
        QTest::newRow("1080x2340") << QSize(1080, 2340);
    }
    void playedByTouch();

    // Every control the game binds an operation to, on every screen and sheet, was pressed by a
    // finger in the tests above (or no state of the game can show it).
    void everyBoundControlWasPressed() {
        QStringList never;
        for (const QString& b : std::as_const(bound_))
            if (!pressedEverywhere().contains(b) && !kNeverShown().contains(b)) never << b;
        never.sort();
        QVERIFY2(!bound_.isEmpty(), "the play-through saw no bindings");
        QVERIFY2(never.isEmpty(), qPrintable(QStringLiteral("never pressed by a finger: ") + never.join(QStringLiteral(", "))));
        QStringList stale;
        for (auto it = kNeverShown().begin(); it != kNeverShown().end(); ++it)
            if (pressedEverywhere().contains(it.key()) || !bound_.contains(it.key())) stale << it.key();
        QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("listed as never shown but pressed or unbound: ") + stale.join(QStringLiteral(", "))));
    }

private:
    void collect(Session& s, const QString& next);
    void buy(Session& s, int good, int n);
    void process(Session& s, int good);
};

// The reward of the current challenge, collected on the production screen's card.
void TouchPlayTest::collect(Session& s, const QString& next) {
    TOUCH(s, "ekranyScript.raw");
    s.run(0.2);
    SCROLL_TOUCH(s, "challangeScript.collectB");
    s.run(0.2);
    QVERIFY2(s.shows(next), qPrintable(QStringLiteral("the challenge after the reward is not '") + next + "' but '" +
                                      s.text("challangeScript.challT") + "'"));
}

void TouchPlayTest::buy(Session& s, int good, int n) {
    const QString row = QStringLiteral("surowceMarketScript.tabela[%1]").arg(good);
    TOUCH(s, "ekranyScript.market");
    SCROLL_TOUCH(s, row);
    const int before = s.text(qPrintable(row + ".stanT")).toInt();
    for (int i = 0; i < n; ++i) SCROLL_TOUCH(s, "surowceMarketScript.buyB");
    s.run(0.3);
    FINGER(s.finger().scrollTo(row));
    QVERIFY(s.shows(QString::number(before + n), s.finger().find(row)));
}

// One unit into the free plant, with the plant's bar in view as it works, then made.
void TouchPlayTest::process(Session& s, int good) {
    const QString row = QStringLiteral("surowceMarketScript.tabela[%1]").arg(good);
    TOUCH(s, "ekranyScript.market");
    SCROLL_TOUCH(s, row);
    SCROLL_TOUCH(s, "surowceMarketScript.processB");
    s.run(1);
    FINGER(s.finger().scrollTo(QStringLiteral("pieceScript.pieceIm[0]")));
    FINGER(s.finger().inView(QStringLiteral("pieceScript.pieceIm[0]")));
    QVERIFY(s.el("pieceScript.pieceIm[0]")->fill() > 0);
    s.run(30);
}

void TouchPlayTest::playedByTouch() {
    QFETCH(QSize, size);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString balance;
    {
        Session s(dir.path(), size);
        QVERIFY(s.window());
        s.run(0.3);
        TOUCH(s, "startPanelScript.newGameB");
        s.run(0.5);
        QVERIFY(s.shows(QStringLiteral("Buy 2 steel.")));

        // The first plant, for cash.
        TOUCH(s, "ekranyScript.upg");
        SCROLL_TOUCH(s, "upgradePanelScript.upgrButt[7]");
        s.run(0.3);

        STEP(buy(s, 0, 4));
        STEP(collect(s, QStringLiteral("Process 1 steel.")));
        STEP(process(s, 0));
        STEP(collect(s, QStringLiteral("Unlock screws, nails.")));
        STEP(process(s, 0));

        // The revealed product, unlocked on the first tier.
        TOUCH(s, "ekranyScript.Tier[0]");
        s.run(0.2);
        SCROLL_TOUCH(s, "ProductionTiersScriptDwa.lista.16");
        s.run(0.2);
        TOUCH(s, "unlockProdScript.okB");
        s.run(0.2);
        STEP(collect(s, QStringLiteral("Build 1 screws, nails.")));
        TOUCH(s, "ekranyScript.Tier[0]");
        SCROLL_TOUCH(s, "ProductionTiersScriptDwa.lista.16");
        s.run(0.2);
        SCROLL_TOUCH(s, "ProductionTiersScriptDwa.lista.16Exp.buildB");
        SCROLL_TOUCH(s, "ProductionTiersScriptDwa.lista.16Exp.buildB");
        s.run(0.5);
        STEP(collect(s, QStringLiteral("Sell 1 screws, nails.")));

        // Priced up and down, listed and invoiced.
        TOUCH(s, "ekranyScript.Tier[0]");
        if (!s.el("ProductionTiersScriptDwa.lista.16Exp")->exists()) SCROLL_TOUCH(s, "ProductionTiersScriptDwa.lista.16");
        s.run(0.2);
        const QString priceName = s.text("ProductionTiersScriptDwa.lista.16Exp.cenaPan.nazwaCenyT");
        SCROLL_TOUCH(s, "ProductionTiersScriptDwa.lista.16Exp.cenaPlusB");
        QVERIFY(s.text("ProductionTiersScriptDwa.lista.16Exp.cenaPan.nazwaCenyT") != priceName);
        SCROLL_TOUCH(s, "ProductionTiersScriptDwa.lista.16Exp.cenaMinusB");
        QCOMPARE(s.text("ProductionTiersScriptDwa.lista.16Exp.cenaPan.nazwaCenyT"), priceName);
        SCROLL_TOUCH(s, "ProductionTiersScriptDwa.lista.16Exp.sellB");
        s.run(0.2);
        TOUCH(s, "ProductionTiersScriptDwa.fakturaB");
        s.run(0.2);
        STEP(collect(s, QStringLiteral("Sell 1 steel.")));

        // Sold on the market in the session.
        TOUCH(s, "ekranyScript.market");
        SCROLL_TOUCH(s, "surowceMarketScript.tabela[0]");
        SCROLL_TOUCH(s, "surowceMarketScript.sellB");
        s.run(0.3);
        STEP(collect(s, QStringLiteral("Buy 1 plastics.")));
        STEP(buy(s, 4, 1));
        STEP(collect(s, QStringLiteral("Buy 2 copper.")));
        STEP(buy(s, 1, 2));
        STEP(collect(s, QStringLiteral("Process 1 plastics.")));
        STEP(process(s, 4));
        STEP(collect(s, QStringLiteral("Unlock steel.")));
        STEP(collect(s, QStringLiteral("Build 2 steel.")));
        STEP(process(s, 0));

        // Basic production: an order, and its queue still shown after every other tab.
        TOUCH(s, "ekranyScript.raw");
        SCROLL_TOUCH(s, "PodstawoweProdScript.towPodstB[0]");
        SCROLL_TOUCH(s, "PodstawoweProdScript.kupB");
        SCROLL_TOUCH(s, "PodstawoweProdScript.buttonyDol[0]");
        s.run(0.5);
        for (const char* tab : {"ekranyScript.market", "ekranyScript.Tier[0]", "ekranyScript.upg", "ekranyScript.comp",
                                "ekranyScript.raw"}) {
            TOUCH(s, tab);
            s.run(0.3);
        }
        FINGER(s.finger().scrollTo(QStringLiteral("queueCard")));
        FINGER(s.finger().inView(QStringLiteral("queueCard")));
        s.run(60);
        STEP(collect(s, QStringLiteral("All challenges completed.")));

        balance = s.text("cashScript.kasaT");
        record(s);
        noteBindings(s, bound_);
        QVERIFY2(s.warnings().isEmpty(), qPrintable(s.warnings()));
    }

    // Started again on the same data, the game continues.
    Session s(dir.path(), size);
    QVERIFY(s.window());
    s.run(0.3);
    TOUCH(s, "startPanelScript.contB");
    s.run(0.2);
    QVERIFY(s.shows(balance));
    QVERIFY(s.shows(QStringLiteral("All challenges completed.")) || !s.el("challangeScript.challT")->visible());
    record(s);
}

QTEST_MAIN(TouchPlayTest)
#include "TouchPlay_test.moc"
