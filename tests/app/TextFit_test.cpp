// Every screen and sheet of the gallery, in Polish and in English, at a small and a tall phone:
// no text is elided, cut short, wider than its item or its control, or past the screen's edge,
// and the English screens show no Polish word.
#include <QFile>
#include <QRegularExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest/QtTest>

#include "PlaySession.h"
#include "game/Script.h"

Q_IMPORT_QML_PLUGIN(FabrykantPlugin)

using playtest::Session;

namespace {

struct Screen {
    QString name;
    QString from;  // the screen whose save files it starts on, or empty
    std::string script;
};

QList<Screen> gallery() {
    QList<Screen> out;
    QFile f(QStringLiteral(FABRYKANT_GALLERY));
    if (!f.open(QIODevice::ReadOnly)) return out;
    for (const QString& raw : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        Screen s;
        s.name = line.section(QLatin1Char(' '), 0, 0);
        QString rest = line.section(QLatin1Char(' '), 1).trimmed();
        if (rest.startsWith(QStringLiteral("from:"))) {
            s.from = rest.section(QLatin1Char(' '), 0, 0).mid(5);
            rest = rest.section(QLatin1Char(' '), 1);
        }
        s.script = rest.replace(QLatin1Char(';'), QLatin1Char('\n')).toStdString();
        out << s;
    }
    return out;
}

// The screen's script played as the gallery plays it, the finger on the drawn controls. The
// screens follow the game every few frames and after each step: only where they end matters.
QString play(Session& s, const std::string& script) {
    ScriptTouch touch(s.finger());
    fab::ScriptRunner runner(fab::parseScript(script), 60, [](const std::string&) {});
    runner.setTouch(&touch);
    try {
        for (std::int64_t n; (n = runner.next(s.game())) > 0;) {
            for (std::int64_t i = 0; i < n; ++i) {
                s.game().advanceTicks(runner.frameTicks());
                runner.frameDone();
                if (i % 6 == 5 || i + 1 == n) s.sync();
            }
        }
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    s.sync();
    return {};
}

// The horizontal extent a text paints: its content placed in its item by its alignment.
QRectF painted(QQuickItem* t) {
    const qreal w = t->property("contentWidth").toReal();
    const int align = t->property("horizontalAlignment").toInt();
    qreal x = 0;
    if (align & Qt::AlignHCenter) x = (t->width() - w) / 2;
    else if (align & Qt::AlignRight) x = t->width() - w;
    return t->mapRectToScene(QRectF(x, 0, w, t->height()));
}

bool isControl(QQuickItem* i) { return i->inherits("QQuickAbstractButton") || i->inherits("QQuickControl"); }

// What is wrong with each text shown on screen, one a line.
QStringList misfits(QQuickWindow* window) {
    QStringList out;
    const QRectF screen = QRectF(QPointF(0, 0), window->size()).adjusted(-0.5, -0.5, 0.5, 0.5);
    for (QQuickItem* t : itemTree(window->contentItem())) {
        if (!t->inherits("QQuickText") || !t->isVisible() || t->opacity() <= 0) continue;
        const QString text = t->property("text").toString();
        if (text.trimmed().isEmpty() || t->width() <= 0) continue;
        const QRectF r = painted(t);
        // Scrolled out of its area or below the screen: not shown, nothing to read.
        bool hidden = !r.intersects(screen);
        for (QQuickItem* a = t->parentItem(); a && !hidden; a = a->parentItem()) {
            if (!a->isVisible() || a->opacity() <= 0) hidden = true;
            if (a->clip() && !a->mapRectToScene(QRectF(0, 0, a->width(), a->height())).intersects(r)) hidden = true;
        }
        if (hidden) continue;
        const QString what = QStringLiteral("\"%1\"").arg(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        if (t->property("truncated").toBool()) {
            out << what + QStringLiteral(" is cut short");
            continue;
        }
        if (t->property("wrapMode").toInt() == 0 && t->property("contentWidth").toReal() > t->width() + 1) {
            out << what + QStringLiteral(" is wider than its item");
            continue;
        }
        if (r.left() < screen.left() || r.right() > screen.right()) {
            out << what + QStringLiteral(" runs past the screen's edge");
            continue;
        }
        for (QQuickItem* a = t->parentItem(); a; a = a->parentItem()) {
            const QRectF c = a->mapRectToScene(QRectF(0, 0, a->width(), a->height())).adjusted(-1, -1, 1, 1);
            if ((a->clip() || isControl(a)) && (r.left() < c.left() || r.right() > c.right())) {
                out << what + QStringLiteral(" is wider than its ") + (a->clip() ? QStringLiteral("area") : QStringLiteral("control"));
                break;
            }
            if (isControl(a)) break;
        }
    }
    return out;
}

}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void textsFit_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        for (const char* l : {"pl", "en"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1-720x1280").arg(QLatin1String(l)))) << QString::fromLatin1(l) << QSize(720, 1280);
            QTest::newRow(qPrintable(QStringLiteral("%1-1080x2340").arg(QLatin1String(l)))) << QString::fromLatin1(l) << QSize(1080, 2340);
        }
    }

    void textsFit() {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        const QList<Screen> screens = gallery();
        QVERIFY(screens.size() > 20);
        QStringList faults;
        auto check = [&](Session& s, const QString& name) {
            QVERIFY(!s.window()->grabWindow().isNull());
            for (const QString& f : misfits(s.window())) faults << name + QStringLiteral(": ") + f;
            // One language at a time: the English screens show no Polish word.
            static const QRegularExpression polish(QStringLiteral("[\u0104\u0106\u0118\u0141\u0143\u00d3\u015a\u0179\u017b"
                                                                  "\u0105\u0107\u0119\u0142\u0144\u00f3\u015b\u017a\u017c]"));
            if (language == QStringLiteral("en"))
                for (QQuickItem* t : itemTree(s.root()))
                    if (t->inherits("QQuickText") && t->isVisible() && t->property("text").toString().contains(polish))
                        faults << name + QStringLiteral(": \"") + t->property("text").toString() + QStringLiteral("\" is Polish");
        };
        for (const Screen& screen : screens) {
            QTemporaryDir dir;
            QVERIFY(dir.isValid());
            if (!screen.from.isEmpty()) {
                const auto from = std::find_if(screens.begin(), screens.end(), [&](const Screen& s) { return s.name == screen.from; });
                QVERIFY(from != screens.end());
                Session before(dir.path(), size, language, false);
                QVERIFY(before.window());
                const QString fault = play(before, from->script);
                QVERIFY2(fault.isEmpty(), qPrintable(fault));
            }
            Session s(dir.path(), size, language, false);
            QVERIFY(s.window());
            const QString fault = play(s, screen.script);
            QVERIFY2(fault.isEmpty(), qPrintable(screen.name + QStringLiteral(": ") + fault));
            s.run(0.05);
            check(s, screen.name);
        }
        {
            // The app's own settings sheet over a game, opened from the top bar's gear.
            QTemporaryDir dir;
            QVERIFY(dir.isValid());
            Session s(dir.path(), size, language, false);
            QVERIFY(s.window() && s.el("startPanelScript.newGameB")->click());
            s.run(1);
            QVERIFY(QMetaObject::invokeMethod(s.item("settingsButton"), "clicked"));
            s.run(0.1);
            QVERIFY(s.item("settingsSheet")->isVisible());
            check(s, QStringLiteral("settings"));
        }
        for (const QString& f : faults) qWarning("%s", qPrintable(f));
        QVERIFY2(faults.isEmpty(), "texts that do not fit, listed above");
    }
};

QTEST_MAIN(TextFitTest)
#include "TextFit_test.moc"
