// The screens' animation clock: after a scripted run hands the animations back to the wall
// clock, nothing keeps Qt's animation timer going once no animation is under way.
#include <QAnimationDriver>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantAnimation>
#include <QtTest/QtTest>

#include <memory>

#include "GameClockAnimations.h"

namespace {

// Installed after the hand-over, it takes over Qt's driver as it finds it: running if Qt's
// timer was still ticking.
class ProbeDriver : public QAnimationDriver {};

void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

}  // namespace

class AnimationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void wallClockRestsAfterTheHandOver_data() {
        QTest::addColumn<QString>("qml");
        QTest::addColumn<bool>("ended");
        const QString fade = QStringLiteral(
            "import QtQuick\nItem { opacity: 0; Behavior on opacity { NumberAnimation { duration: 150 } } }");
        QTest::newRow("a fade ended under the game clock") << fade << true;
        QTest::newRow("a fade still under way") << fade << false;
    }

    void wallClockRestsAfterTheHandOver() {
        QFETCH(QString, qml);
        QFETCH(bool, ended);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(qml.toUtf8(), QUrl());
        auto clock = std::make_unique<GameClockAnimations>();
        clock->install();
        std::unique_ptr<QObject> item(component.create());
        QVERIFY2(item, qPrintable(component.errorString()));
        settle();
        item->setProperty("opacity", 1.0);
        settle();
        const int steps = ended ? 30 : 3;
        for (int i = 0; i < steps; ++i) {
            clock->step(0.016);
            settle();
        }
        clock->handBack();
        clock.reset();
        // Under way, the fade ends on the wall clock.
        QTRY_COMPARE_WITH_TIMEOUT(item->property("opacity").toDouble(), 1.0, 2000);
        settle();
        QTest::qWait(50);
        settle();
        ProbeDriver probe;
        probe.install();
        const bool ticking = probe.isRunning();
        probe.uninstall();
        QVERIFY2(!ticking, "the wall clock's animation timer runs on with nothing to animate");
    }
};

QTEST_MAIN(AnimationsTest)
#include "Animations_test.moc"
