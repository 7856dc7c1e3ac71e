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

// Whether a text beginning so is shown whole on screen.
bool showsStart(playtest::Session& s, const QString& start) {
    for (QQuickItem* i : itemTree(s.root()))
        if (i->property("text").toString().startsWith(start) && onScreen(i)) return true;
    return false;
}

// Every element name pressed by any test of this run, as patterns.
QSet<QString>& pressedEverywhere() {
    static QSet<QString> names;
    return names;
}

// Controls the game binds an operation to that no state of a game shows on a screen, each with
// why; an entry that is pressed after all, or no longer bound, fails the check in turn.
const QHash<QString, QString>& neverShown() {
    static const QHash<QString, QString> never{
        {QStringLiteral("upgradePanelScript.buyPointsButt"),
         QStringLiteral("a free upgrade point for scripts and tests; no screen draws it, as a player would get points for nothing")},
    };
    return never;
}

}  // namespace

class TouchPlayTest : public QObject {
    Q_OBJECT

    // Every control the game had bound an operation to when the tests looked, as patterns.
    QSet<QString> bound_;

    // What the finger of a session pressed, and the bindings of the game's state now (rows come
    // and go), go into the run's record.
    void record(Session& s) {
        for (const QString& n : s.finger().pressed()) pressedEverywhere().insert(pattern(n));
        std::function<void(const fab::Element&)> walk = [&](const fab::Element& e) {
            // A list's own binding takes the scroll offset the screen reports, not a press.
            if (e.kind() != fab::ElementKind::List && (e.onClick || e.onPress || e.onToggle || e.onSlide || e.onRelease))
                bound_.insert(pattern(QString::fromStdString(e.name())));
            for (const auto& c : e.children()) walk(*c);
        };
        for (const fab::Element* e : s.game().ui().elements()) walk(*e);
    }

private Q_SLOTS:
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    // A finger refuses what a player could not press, saying why, and presses nothing then.
    void refusedTouchesSayWhy() {
        playtest::FreshSession s(QSize(720, 1280));
        QVERIFY(s.window());
        s.run(0.2);
        TOUCH(s, "startPanelScript.newGameB");
        s.run(0.3);
        const auto refused = [&](const char* name, const QString& why) {
            const QString got = s.finger().tap(QString::fromLatin1(name));
            QVERIFY2(got.contains(QString::fromLatin1(name) + why), qPrintable(got));
        };
        QCOMPARE(s.finger().tap(QStringLiteral("nosuch.element")), QStringLiteral("no control nosuch.element is drawn"));
        STEP(refused("surowceMarketScript.buyB", QStringLiteral(" is hidden")));
        STEP(refused("PodstawoweProdScript.buttonyDol[0]", QStringLiteral(" is disabled: NAJPIERW KUP SUROWIEC")));
        TOUCH(s, "ekranyScript.upg");
        STEP(refused("upgradePanelScript.upgrButt[13]", QStringLiteral(" is off screen")));
        TOUCH(s, "zarzadFakturamiScript.fakturyB");
        STEP(refused("ekranyScript.market", QStringLiteral(" is covered: ")));
        s.run(0.2);
        QVERIFY(s.el("ekranyScript.upgrPan")->visible());
        QVERIFY(!s.finger().pressed().contains(QStringLiteral("ekranyScript.market")));
    }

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

    // The first frame is the start panel alone; what a finger reaches right after it (the screen
    // under the panel perhaps still being made in the background, a sheet not made yet) is there
    // at once, without waiting for the background.
    void tappedAsSoonAsTheStartPanelShows() {
        playtest::FreshSession s(QSize(720, 1280));
        QVERIFY(s.window());
        QVERIFY(QTest::qWaitFor([&] { return s.window()->property("firstFrameDrawn").toBool(); }, 20000));
        TOUCH(s, "startPanelScript.newGameB");
        QVERIFY(s.finger().find(QStringLiteral("zarzadFakturamiScript.fakturyB")));
        TOUCH(s, "zarzadFakturamiScript.fakturyB");
        QVERIFY(s.finger().find(QStringLiteral("zarzadFakturamiScript.zamknijB")));
        TOUCH(s, "zarzadFakturamiScript.zamknijB");
        QVERIFY(!s.el("zarzadFakturamiScript.fakturyPan")->visible());
        QCOMPARE(s.warnings(), QString());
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
        QVERIFY(showsStart(s, QStringLiteral("POZ. 1 ")));
        // The row's name stays whole beside its levels and buttons on the narrowest phone.
        for (const char* name : {"AUTO-ZAKUP", "AUTO-PRZETWARZANIE", "AUTO-BUDOWA TIER 1", "AUTO-BUDOWA TIER 2"}) {
            QQuickItem* caption = itemWithText(s.root(), QString::fromUtf8(name));
            QVERIFY(caption && !caption->property("truncated").toBool());
        }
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

    // Nothing stops a purchase past the balance: bought on the market by touch until the
    // balance is below zero, the bankruptcy countdown comes as an invoice, due in as many
    // seconds as the second plant's power upgrade gives (none before it is bought, so it is
    // bought first). The balance shows red, the countdown's row is pressed (it has no detail:
    // the game goes on), and the goods sold back pay the balance above zero, which ends the
    // countdown.
    void bankruptcyReachedByTouch() {
        playtest::FreshSession s(QSize(720, 1280));
        QVERIFY(s.window());
        s.run(0.2);
        TOUCH(s, "startPanelScript.newGameB");
        TOUCH(s, "ekranyScript.upg");
        SCROLL_TOUCH(s, "upgradePanelScript.upgrButt[11]");
        TOUCH(s, "ekranyScript.market");
        SCROLL_TOUCH(s, "surowceMarketScript.tabela[0]");
        const auto cash = [&] { return s.game().get("cashScript.kasa").asDouble(); };
        for (int i = 0; i < 60 && cash() >= 0; ++i) SCROLL_TOUCH(s, "surowceMarketScript.buyB");
        QVERIFY(cash() < 0);
        s.run(1);
        QVERIFY(s.item("balance")->property("negative").toBool());
        const auto countdown = [&]() -> UiElement* {
            UiElement* list = s.el("zarzadFakturamiScript.rolkaFaktur");
            for (int i = 0; i < list->count(); ++i)
                if (list->childAt(i)->child(QStringLiteral("kwotaT"))->mark() == UiElement::Bankruptcy) return list->childAt(i);
            return nullptr;
        };
        TOUCH(s, "zarzadFakturamiScript.fakturyB");
        s.run(0.2);
        UiElement* row = countdown();
        QVERIFY(row);
        SCROLL_TOUCH(s, row->name());
        QVERIFY(s.shows(QStringLiteral("BANKRUCTWO"), s.finger().find(row->name())));
        const QString clock = s.text("ekranyScript.gameTime");
        s.run(2);
        QVERIFY(s.text("ekranyScript.gameTime") != clock);
        TOUCH(s, "zarzadFakturamiScript.zamknijB");
        s.run(0.2);

        const int units = s.text("surowceMarketScript.tabela[0].stanT").toInt();
        for (int i = 0; i < units; ++i) SCROLL_TOUCH(s, "surowceMarketScript.sellB");
        for (int i = 0; i < 400 && cash() < 0; ++i) s.run(1);
        QVERIFY(cash() > 0);
        s.run(1);
        QVERIFY(!s.item("balance")->property("negative").toBool());
        QVERIFY(!s.game().get("zarzadFakturamiScript.odliczanieBankrut").asBool());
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
            if (!pressedEverywhere().contains(b) && !neverShown().contains(b)) never << b;
        never.sort();
        QVERIFY2(!bound_.isEmpty(), "the play-through saw no bindings");
        QVERIFY2(never.isEmpty(), qPrintable(QStringLiteral("never pressed by a finger: ") + never.join(QStringLiteral(", "))));
        QStringList stale;
        for (auto it = neverShown().begin(); it != neverShown().end(); ++it)
            if (pressedEverywhere().contains(it.key()) || !bound_.contains(it.key())) stale << it.key();
        QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("listed as never shown but pressed or unbound: ") + stale.join(QStringLiteral(", "))));
    }

private:
    void openInvoice(Session& s, const QString& picture, const char* detail);
    void pastTheChain(Session& s);
    void automation(Session& s, int row, const char* list, const char* close);
    void collect(Session& s, const QString& next);
    void buy(Session& s, int good, int n);
    void process(Session& s, int good);
};

// The reward of the current challenge, collected where the challenge line leads: the
// production screen's collect button.
void TouchPlayTest::collect(Session& s, const QString& next) {
    TOUCH(s, "ekranyScript.market");
    s.run(0.2);
    TOUCH(s, "ekranyScript.wyzwanieB");
    s.run(0.2);
    QVERIFY(s.el("ekranyScript.podstawowePan")->visible());
    SCROLL_TOUCH(s, "challangeScript.collectB");
    s.run(0.2);
    QVERIFY2(s.shows(next), qPrintable(QStringLiteral("the challenge after the reward is not '") + next + "' but '" +
                                      s.text("challangeScript.challT") + "'"));
    record(s);
}

// The invoice list opened from the top bar, the newest invoice with the bar's picture opened in
// its detail (or its report), and both closed again.
void TouchPlayTest::openInvoice(Session& s, const QString& picture, const char* detail) {
    TOUCH(s, "zarzadFakturamiScript.fakturyB");
    s.run(0.2);
    QVERIFY(s.item("invoiceSheet")->isVisible());
    UiElement* row = s.invoiceRow(picture);
    QVERIFY2(row, qPrintable(QStringLiteral("no invoice of the kind ") + picture));
    const QString name = row->name();
    SCROLL_TOUCH(s, name);
    s.run(0.2);
    QVERIFY2(s.el(detail)->visible(), detail);
    record(s);
    const QString resume = QString::fromLatin1(detail) + QStringLiteral(".wznowB");
    SCROLL_TOUCH(s, resume);
    s.run(0.2);
    QVERIFY(!s.el(detail)->visible());
    if (s.el("zarzadFakturamiScript.fakturyPan")->visible()) TOUCH(s, "zarzadFakturamiScript.zamknijB");
    s.run(0.2);
    QVERIFY(!s.item("invoiceSheet")->isVisible());
}

// One automation bought and set on its options sheet: switched on, one of its goods or products
// chosen, closed by OK or by the sheet's close.
void TouchPlayTest::automation(Session& s, int row, const char* list, const char* close) {
    TOUCH(s, "ekranyScript.upg");
    const QString buy = QStringLiteral("upgradePanelScript.upgrButt[%1]").arg(row);
    const QString level = QStringLiteral("upgradePanelScript.lvlT[%1]").arg(row);
    const int before = s.text(qPrintable(level)).toInt();
    SCROLL_TOUCH(s, buy);
    s.run(0.2);
    QCOMPARE(s.text(qPrintable(level)).toInt(), before + 1);
    SCROLL_TOUCH(s, QStringLiteral("upgradePanelScript.upgrOptB[%1]").arg(row));
    s.run(0.3);
    QVERIFY(s.el("upgradePanelScript.upgOptions")->visible());
    if (!s.el("upgradeOptionsScript.rawBuyActiveToggle")->on()) TOUCH(s, "upgradeOptionsScript.rawBuyActiveToggle");
    QVERIFY(s.el("upgradeOptionsScript.rawBuyActiveToggle")->on());
    SCROLL_TOUCH(s, QString::fromLatin1(list));
    QVERIFY(s.el(list)->on());
    TOUCH(s, close);
    s.run(0.3);
    QVERIFY(!s.el("upgradePanelScript.upgOptions")->visible());
}

// Past the last challenge: the chart's scales, upgrades for points, the automations with their
// threshold, the mine, the tier list's sorts and compact view, pause and resume, the companies
// and their sales report.
void TouchPlayTest::pastTheChain(Session& s) {
    TOUCH(s, "ekranyScript.market");
    for (const char* scale : {"surowceMarketScript.wykres3B", "surowceMarketScript.wykres7B", "surowceMarketScript.wykres1B"}) {
        SCROLL_TOUCH(s, scale);
        QCOMPARE(s.el(scale)->picture(), QStringLiteral("yel"));
    }

    // The second plant's power for points: the queue can be sped up.
    TOUCH(s, "ekranyScript.upg");
    const QString points = s.text("upgradePanelScript.upgrPointsT");
    SCROLL_TOUCH(s, "upgradePanelScript.upgrPointsButt[9]");
    s.run(0.2);
    FINGER(s.finger().scrollTo(QStringLiteral("upgradePanelScript.upgrPointsT")));
    FINGER(s.finger().inView(QStringLiteral("upgradePanelScript.upgrPointsT")));
    QVERIFY(s.text("upgradePanelScript.upgrPointsT") != points);
    TOUCH(s, "ekranyScript.raw");
    SCROLL_TOUCH(s, "PodstawoweProdScript.kupB");
    SCROLL_TOUCH(s, "PodstawoweProdScript.buttonyDol[0]");
    SCROLL_TOUCH(s, "PodstawoweProdScript.speedUpB");
    s.run(0.5);

    // Automatic buying, with its threshold moved by holding plus, then minus.
    STEP(automation(s, 0, "upgradeOptionsScript.listaOptRawToggle[0]", "upgradeOptionsScript.okButt"));
    SCROLL_TOUCH(s, "upgradePanelScript.upgrOptB[0]");
    s.run(0.2);
    const auto threshold = [&] { return s.text("upgradeOptionsScript.odIluT").toDouble(); };
    const double start = threshold();
    FINGER(s.finger().hold(QStringLiteral("upgradeOptionsScript.ButtonPlus"), 1.5, [&](double t) { s.run(t); }));
    const double raised = threshold();
    QVERIFY2(raised > start, qPrintable(s.text("upgradeOptionsScript.odIluT")));
    QVERIFY(s.shows(s.text("upgradeOptionsScript.odIluT")));
    FINGER(s.finger().hold(QStringLiteral("upgradeOptionsScript.ButtonMinus"), 3, [&](double t) { s.run(t); }));
    QVERIFY(threshold() < raised);
    TOUCH(s, "upgradeOptionsScript.okButt");
    s.run(0.3);
    STEP(automation(s, 1, "upgradeOptionsScript.listaOptRawProcessToggle[0]", "upgradeOptionsScript.zamknijB"));
    STEP(automation(s, 2, "upgradeOptionsScript.listaBuildToggle[0]", "upgradeOptionsScript.okButt"));
    // The buying ring on the market runs while the market's session trades.
    TOUCH(s, "ekranyScript.market");
    for (int i = 0; i < 240 && !(s.el("automatyzacjaScript.wskRB")->visible() && s.el("automatyzacjaScript.wskRB")->fill() > 0); ++i)
        s.run(0.5);
    FINGER(s.finger().scrollTo(QStringLiteral("automatyzacjaScript.wskRB")));
    FINGER(s.finger().inView(QStringLiteral("automatyzacjaScript.wskRB")));
    const double ring = s.el("automatyzacjaScript.wskRB")->fill();
    s.run(1);
    QVERIFY2(s.el("automatyzacjaScript.wskRB")->fill() != ring, qPrintable(s.text("automatyzacjaScript.wskOffRB")));

    // A mine built, switched off and on again; automatic building switched.
    SCROLL_TOUCH(s, "surowceMarketScript.tabela[0]");
    SCROLL_TOUCH(s, "surowceMarketScript.buildMineB");
    s.run(0.3);
    const QString running = s.text("surowceMarketScript.buttMineStatText");
    SCROLL_TOUCH(s, "surowceMarketScript.mineToggleB");
    s.run(0.3);
    QVERIFY(s.text("surowceMarketScript.buttMineStatText") != running);
    SCROLL_TOUCH(s, "surowceMarketScript.mineToggleB");
    s.run(0.3);
    QCOMPARE(s.text("surowceMarketScript.buttMineStatText"), running);
    const bool autoBuild = s.el("surowceMarketScript.autoBuildToggle")->on();
    SCROLL_TOUCH(s, "surowceMarketScript.autoBuildToggle");
    QVERIFY(s.el("surowceMarketScript.autoBuildToggle")->on() != autoBuild);

    // The tier list sorted both ways, then the compact view's sale list.
    TOUCH(s, "ekranyScript.Tier[0]");
    s.run(0.2);
    TOUCH(s, "ekranyScript.profitI");
    QCOMPARE(s.el("ekranyScript.profitI")->picture(), QStringLiteral("yel"));
    TOUCH(s, "ekranyScript.alfabetI");
    QCOMPARE(s.el("ekranyScript.alfabetI")->picture(), QStringLiteral("yel"));
    TOUCH(s, "ProductionTiersScript.widokT");
    s.run(0.2);
    QVERIFY(s.item("ProductionTiersScript.lista")->isVisible());
    if (s.text("ProductionTiersScript.lista.16.ileT").toInt() == 0) {
        for (int i = 0; i < 2; ++i) SCROLL_TOUCH(s, "ProductionTiersScript.lista.16.buildB");
        s.run(0.5);
    }
    SCROLL_TOUCH(s, "ProductionTiersScript.lista.16.sellB");
    s.run(0.2);
    TOUCH(s, "ProductionTiersScript.sellCAB");
    s.run(0.2);
    SCROLL_TOUCH(s, "ProductionTiersScript.lista.16.sellB");
    s.run(0.2);
    TOUCH(s, "ProductionTiersScript.fakturaB");
    s.run(0.2);
    TOUCH(s, "ProductionTiersScript.widokT");

    // The quarter's energy bill, whose tap pauses the game until the player resumes.
    for (int i = 0; i < 600 && !s.invoiceRow(QStringLiteral("payable")); ++i) s.run(1);
    // By then the session's settlement and the product invoices are paid: gone from the list,
    // their money in the books.
    for (int i = 0; i < 300 && s.invoiceRow(QStringLiteral("receivable")); ++i) s.run(1);
    QVERIFY(!s.invoiceRow(QStringLiteral("receivable")));
    QVERIFY(s.game().get("cashScript.iRawS").asDouble() > 0);
    QVERIFY(s.game().get("cashScript.iProd").asDouble() > 0);
    TOUCH(s, "zarzadFakturamiScript.fakturyB");
    s.run(0.2);
    UiElement* bill = s.invoiceRow(QStringLiteral("payable"));
    QVERIFY(bill);
    // An energy bill has no detail of its own: a tap opens nothing and the game goes on.
    SCROLL_TOUCH(s, bill->name());
    s.run(0.2);
    const QString goesOn = s.text("ekranyScript.gameTime");
    s.run(3);
    QVERIFY(s.text("ekranyScript.gameTime") != goesOn);
    // Paused, as an invoice's detail pauses the game, the sheet offers the resume.
    s.game().call("statsScript.pauzuj", {});
    s.run(0.2);
    const QString clock = s.text("ekranyScript.gameTime");
    s.run(3);
    QCOMPARE(s.text("ekranyScript.gameTime"), clock);
    TOUCH(s, "statsScript.odpauzuj");
    s.run(3);
    QVERIFY(s.text("ekranyScript.gameTime") != clock);
    TOUCH(s, "zarzadFakturamiScript.zamknijB");

    // The companies, and the quarter's sales report.
    TOUCH(s, "ekranyScript.comp");
    s.run(0.2);
    SCROLL_TOUCH(s, "ekranyScript.quartellySalesB");
    s.run(0.2);
    QVERIFY(s.item("salesReport")->isVisible());
    if (s.el("quartellySalesrepScript.prizeB")->visible()) TOUCH(s, "quartellySalesrepScript.prizeB");
    TOUCH(s, "quartellySalesrepScript.zamknijB");
    s.run(0.2);
    QVERIFY(!s.item("salesReport")->isVisible());

    // Past the chain, the card names the nearest reward milestone.
    TOUCH(s, "ekranyScript.raw");
    s.run(0.2);
    FINGER(s.finger().scrollTo(QStringLiteral("rewardScript.goal.goalT")));
    QVERIFY(s.shows(s.text("rewardScript.goal.goalT")));

    // The company's history, from a tap on the balance: every scale of the balance curve, a
    // quarter detailed, closed again.
    TOUCH(s, "historyScript.openB");
    s.run(0.3);
    QVERIFY(s.item("historySheet")->isVisible());
    for (const char* scale : {"historyScript.scaleB[1]", "historyScript.scaleB[2]", "historyScript.scaleB[0]"}) {
        TOUCH(s, scale);
        QVERIFY(s.el(scale)->on());
    }
    QVERIFY(s.el("historyScript.quarters")->count() > 2);
    SCROLL_TOUCH(s, "historyScript.quarters[1]");
    QCOMPARE(s.text("historyScript.selectedT"), s.text("historyScript.quarters[1].nameT"));
    TOUCH(s, "historyScript.closeB");
    s.run(0.2);
    QVERIFY(!s.item("historySheet")->isVisible());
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
        QVERIFY(s.shows(QStringLiteral("Kup żelazo: 2 szt.")));
        // The quarter's report, from its marker in the invoice list.
        STEP(openInvoice(s, QStringLiteral("neutral"), "quartellyRepScript"));

        // The first plant, for cash.
        TOUCH(s, "ekranyScript.upg");
        SCROLL_TOUCH(s, "upgradePanelScript.upgrButt[7]");
        s.run(0.3);

        STEP(buy(s, 0, 4));
        STEP(collect(s, QStringLiteral("Przetwórz żelazo: 1 szt.")));
        STEP(process(s, 0));
        STEP(collect(s, QStringLiteral("Odblokuj: śrubki.")));
        STEP(process(s, 0));

        // The revealed product, unlocked on the first tier.
        TOUCH(s, "ekranyScript.Tier[0]");
        s.run(0.2);
        SCROLL_TOUCH(s, "ProductionTiersScriptDwa.lista.16");
        s.run(0.2);
        // Asked first, the player thinks again; then unlocks.
        TOUCH(s, "unlockProdScript.cancelB");
        s.run(0.2);
        QVERIFY(s.finger().find(QStringLiteral("unlockProdScript.okB")) == nullptr);
        SCROLL_TOUCH(s, "ProductionTiersScriptDwa.lista.16");
        s.run(0.2);
        QVERIFY(s.shows(QStringLiteral("ODBLOKUJ")));
        TOUCH(s, "unlockProdScript.okB");
        s.run(0.2);
        STEP(collect(s, QStringLiteral("Zbuduj śrubki: 1 szt.")));
        TOUCH(s, "ekranyScript.Tier[0]");
        SCROLL_TOUCH(s, "ProductionTiersScriptDwa.lista.16");
        s.run(0.2);
        // Built step by step: each step fills one of the row's squares.
        const auto squares = [&] {
            QString out;
            UiElement* strip = s.el("ProductionTiersScriptDwa.lista.16Exp.stepy");
            for (int i = 0; i < strip->count(); ++i) out += strip->childAt(i)->picture().back();
            return out;
        };
        QCOMPARE(squares(), QStringLiteral("WW"));
        SCROLL_TOUCH(s, "ProductionTiersScriptDwa.lista.16Exp.buildB");
        QCOMPARE(squares(), QStringLiteral("GW"));
        SCROLL_TOUCH(s, "ProductionTiersScriptDwa.lista.16Exp.buildB");
        s.run(0.5);
        STEP(collect(s, QStringLiteral("Sprzedaj śrubki: 1 szt.")));

        // Priced up and down, listed and invoiced.
        TOUCH(s, "ekranyScript.Tier[0]");
        if (!s.el("ProductionTiersScriptDwa.lista.16Exp")->exists()) SCROLL_TOUCH(s, "ProductionTiersScriptDwa.lista.16");
        s.run(0.2);
        const QString priceName = s.text("ProductionTiersScriptDwa.lista.16Exp.cenaPan.nazwaCenyT");
        SCROLL_TOUCH(s, "ProductionTiersScriptDwa.lista.16Exp.cenaPlusB");
        QVERIFY(s.text("ProductionTiersScriptDwa.lista.16Exp.cenaPan.nazwaCenyT") != priceName);
        SCROLL_TOUCH(s, "ProductionTiersScriptDwa.lista.16Exp.cenaMinusB");
        QCOMPARE(s.text("ProductionTiersScriptDwa.lista.16Exp.cenaPan.nazwaCenyT"), priceName);
        // Listed, the list given up, listed again and invoiced.
        SCROLL_TOUCH(s, "ProductionTiersScriptDwa.lista.16Exp.sellB");
        s.run(0.2);
        TOUCH(s, "ProductionTiersScriptDwa.sellCAB");
        s.run(0.2);
        QVERIFY(!s.el("ProductionTiersScriptDwa.sellPan")->visible());
        SCROLL_TOUCH(s, "ProductionTiersScriptDwa.lista.16Exp.sellB");
        s.run(0.2);
        QVERIFY(s.shows(s.text("ProductionTiersScriptDwa.wartoscT")));
        TOUCH(s, "ProductionTiersScriptDwa.fakturaB");
        s.run(0.2);
        STEP(openInvoice(s, QStringLiteral("receivable"), "wyswFaktScript.WYSFAK"));
        STEP(collect(s, QStringLiteral("Sprzedaj żelazo: 1 szt.")));

        // Sold on the market in the session.
        TOUCH(s, "ekranyScript.market");
        SCROLL_TOUCH(s, "surowceMarketScript.tabela[0]");
        SCROLL_TOUCH(s, "surowceMarketScript.sellB");
        s.run(0.3);
        STEP(openInvoice(s, QStringLiteral("receivable"), "wyswFaktScript.WYSMARK"));
        STEP(collect(s, QStringLiteral("Kup plastik: 1 szt.")));
        STEP(buy(s, 4, 1));
        STEP(collect(s, QStringLiteral("Kup miedź: 2 szt.")));
        STEP(buy(s, 1, 2));
        STEP(collect(s, QStringLiteral("Przetwórz plastik: 1 szt.")));
        STEP(process(s, 4));
        STEP(collect(s, QStringLiteral("Odblokuj: żelazo.")));
        STEP(collect(s, QStringLiteral("Zbuduj żelazo: 2 szt.")));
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
        STEP(collect(s, QStringLiteral("Wszystkie wyzwania ukończone.")));
        STEP(pastTheChain(s));

        // The balance itself: the top bar's figure may still be counting towards it.
        balance = QString::number(s.game().get("cashScript.kasa").asDouble(), 'f', 2);
        record(s);
        QVERIFY2(s.warnings().isEmpty(), qPrintable(s.warnings()));
    }

    // Started again on the same data, the game continues: the start panel shows the saved game.
    Session s(dir.path(), size);
    QVERIFY(s.window());
    s.run(0.3);
    QVERIFY(s.shows(balance, s.item("savedGame")));
    TOUCH(s, "startPanelScript.contB");
    s.run(0.2);
    QVERIFY(!s.item("startPanel")->isVisible());
    QVERIFY(s.shows(QStringLiteral("Wszystkie wyzwania ukończone.")) || !s.el("challangeScript.challT")->visible());
    record(s);
}

QTEST_MAIN(TouchPlayTest)
#include "TouchPlay_test.moc"
