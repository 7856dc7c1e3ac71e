// The screens ask the game for its elements by name: every name they ask for must be one the
// game has (or one of the few listed below for screens whose game side is still to come), so a
// misspelt name fails here rather than showing an empty control.
#include <QDirIterator>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest/QtTest>

#include <memory>

#include "UiBridge.h"
#include "game/Components.h"
#include "game/Game.h"
#include "platform/Storage.h"
#include "platform/Ui.h"

Q_IMPORT_QML_PLUGIN(FabrykantPlugin)

namespace {

// Names the screens already ask for, of parts of the game still being built ("name" or
// "component.*"); none at present.
const QStringList kToCome{};

// "list[3].child" -> "list[].child": rows share their names but for the index.
QString pattern(QString name) {
    static const QRegularExpression index(QStringLiteral("\\[\\d+\\]"));
    return name.replace(index, QStringLiteral("[]"));
}

// The entry of kToCome that covers the name, or an empty string.
QString toCome(const QString& name) {
    const QString p = pattern(name);
    for (const QString& n : kToCome) {
        if (n == p) return n;
        if (n.endsWith(QLatin1Char('*')) && p.startsWith(n.chopped(1))) return n;
    }
    return {};
}

}  // namespace

class ScreenContractTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    void everyNameTheScreensAskForIsTheGames() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        fab::GameOptions o;
        o.seed = 1;
        o.storage = std::make_shared<fab::DiskStorage>(dir.path().toStdString());
        fab::Game game(std::move(o));
        fab::UiModel& ui = game.ui();
        // A game with rows in every list the screens show.
        QVERIFY(ui.click("startPanelScript.newGameB"));
        QVERIFY(ui.click("surowceMarketScript.tabela[0]"));
        QVERIFY(ui.click("surowceMarketScript.buyB"));
        QVERIFY(ui.click("surowceMarketScript.sellB"));
        game.components().dane.prodRevealed[16] = true;
        QVERIFY(ui.click("ekranyScript.quartellySalesB"));
        for (int i = 0; i < 120; ++i) game.advance(1.0 / 60);

        UiBridge bridge(&ui);
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        UiBridge::install(engine, bridge);
        engine.load(QUrl(QStringLiteral("qrc:/Fabrykant/qml/Main.qml")));
        QVERIFY(!engine.rootObjects().isEmpty());
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
        QVERIFY(window);
        // Every tab once, so each page's delegates ask for their names.
        for (const char* tab : {"market", "upg", "comp", "Tier[0]", "raw"}) {
            QVERIFY(ui.click(std::string("ekranyScript.") + tab));
            for (int i = 0; i < 6; ++i) {
                game.advance(1.0 / 60);
                bridge.sync();
            }
        }

        QStringList unknown;
        QSet<QString> used;
        for (const QString& name : bridge.names()) {
            if (name.endsWith(QStringLiteral("[missing]"))) continue;  // an index past the rows
            const std::string key = name.toStdString();
            if (ui.find(key)) continue;
            if (const QString entry = toCome(name); !entry.isEmpty()) {
                used << entry;
                continue;
            }
            // A row's child while its list has no rows: the list itself must exist.
            const qsizetype bracket = name.indexOf(QLatin1Char('['));
            if (bracket > 0) {
                const fab::Element* list = ui.find(name.left(bracket).toStdString());
                if (list && list->kind() == fab::ElementKind::List && list->rows().empty()) continue;
            }
            unknown << name;
        }
        QVERIFY2(unknown.isEmpty(), qPrintable(QStringLiteral("not in the game: ") + unknown.join(QStringLiteral(", "))));
        QVERIFY(bridge.names().size() > 100);
        // An entry for a part that has come, or that no screen asks for, would hide a typo.
        QStringList stale;
        for (const QString& n : kToCome)
            if (!used.contains(n)) stale << n;
        QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("listed as to come but not asked for or already in the game: ") +
                                             stale.join(QStringLiteral(", "))));
    }

    // What a text or a picture stands for reaches the screens as the element's mark: a screen
    // that compared a core text or picture name with a literal, or looked for a sign or a letter
    // in it, would break silently when the text changes or is shown in another language. The
    // text may have been taken into a property first, so any comparison with a word is one
    // (but for JavaScript's own type and platform names).
    void screensDecodeNoCoreTextOrPicture() {
        static const QRegularExpression compared(QStringLiteral(
            "([!=]==?\\s*\"[^\"]+\")|(\"[^\"]+\"\\s*[!=]==?)|(\\.(startsWith|endsWith|includes|indexOf)\\(\\s*\")"));
        QStringList found;
        QDirIterator it(QStringLiteral(":/Fabrykant/qml"), {QStringLiteral("*.qml")}, QDir::Files,
                        QDirIterator::Subdirectories);
        int files = 0;
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            ++files;
            const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
            for (qsizetype i = 0; i < lines.size(); ++i)
                if (!lines[i].trimmed().startsWith(QStringLiteral("//")) && compared.match(lines[i]).hasMatch() &&
                    !lines[i].contains(QStringLiteral("typeof ")) && !lines[i].contains(QStringLiteral("Qt.platform.")))
                    found << QStringLiteral("%1:%2: %3").arg(it.fileName()).arg(i + 1).arg(lines[i].trimmed());
        }
        QVERIFY(files > 20);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // A caption the player reads is qsTr("..."), so that it shows in the chosen language: no
    // Polish word or word in capitals stands in a screen as a bare literal.
    void screensWriteEveryCaptionForTranslation() {
        static const QRegularExpression literal(QStringLiteral("(?<!qsTr\\()\"([^\"\\\\]*)\""));
        static const QRegularExpression polish(QStringLiteral("[\u0104\u0106\u0118\u0141\u0143\u00d3\u015a\u0179\u017b"
                                                              "\u0105\u0107\u0119\u0142\u0144\u00f3\u015b\u017a\u017c]"));
        static const QRegularExpression capitals(QStringLiteral("^[^a-z]*\\b[A-Z]{3,}\\b[^a-z]*$"));
        QStringList found;
        QDirIterator it(QStringLiteral(":/Fabrykant/qml"), {QStringLiteral("*.qml")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const QString code = lines[i].trimmed().startsWith(QStringLiteral("//")) ? QString() : lines[i];
                for (const auto& m : literal.globalMatch(code)) {
                    const QString s = m.captured(1);
                    if (s.startsWith(QLatin1Char('#')) || s.startsWith(QLatin1Char('.'))) continue;
                    if (s.contains(polish) || s.contains(capitals))
                        found << QStringLiteral("%1:%2: \"%3\"").arg(it.fileName()).arg(i + 1).arg(s);
                }
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(ScreenContractTest)
#include "ScreenContract_test.moc"
