// SPDX-License-Identifier: GPL-3.0-or-later
// The settings sheet from the top bar, Esc and Back, and a whole game exported and imported
// from the sheet by the running app.
#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest/QtTest>

#include "AppSettings.h"
#include "GameHost.h"
#include "Language.h"
#include "Touch.h"
#include "PlaySession.h"
#include "game/Components.h"
#include "nrbf/RecordCodec.h"
#include "platform/Storage.h"

Q_IMPORT_QML_PLUGIN(FabrykantPlugin)

using playtest::FreshSession;

namespace {

void press(QQuickWindow* w, Qt::Key k) {
    QTest::keyClick(w, k);
    QCoreApplication::processEvents();
}

// Counts the presses of a key that reach the window as key events, not taken as a shortcut: on a
// phone, a Back press nobody takes leaves the app.
struct KeyPresses : QObject {
    int key = 0;
    int reached = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == key) ++reached;
        return false;
    }
};

QQuickWindow* gameWindow() {
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (auto* q = qobject_cast<QQuickWindow*>(w); q && q->isVisible()) return q;
    return nullptr;
}

}  // namespace

class SettingsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void escAndBackCloseTheTopSheetThenNothing_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Back") << int(Qt::Key_Back);
    }
    void escAndBackCloseTheTopSheetThenNothing() {
        QFETCH(int, key);
        FreshSession s(QSize(720, 1280));
        QVERIFY(s.newGame());
        s.run(0.2);
        s.window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(s.window()));
        // The invoices, and the settings over them.
        QVERIFY(s.el("zarzadFakturamiScript.fakturyB")->click());
        s.run(0.1);
        QQuickItem* invoices = s.item("invoiceSheet");
        QQuickItem* settings = s.item("settingsSheet");
        QVERIFY(invoices && settings);
        QVERIFY(invoices->isVisible());
        // The invoices cover the top bar: the gear is pressed by its signal.
        QVERIFY(QMetaObject::invokeMethod(s.item("settingsButton"), "clicked"));
        QCoreApplication::processEvents();
        QVERIFY(settings->isVisible());

        press(s.window(), Qt::Key(key));
        QVERIFY2(!settings->isVisible(), "the top sheet closes first");
        QVERIFY(invoices->isVisible());
        press(s.window(), Qt::Key(key));
        s.run(0.1);
        QVERIFY2(!invoices->isVisible(), "then the one under it");
        KeyPresses presses;
        presses.key = key;
        s.window()->installEventFilter(&presses);
        for (int i = 0; i < 3; ++i) press(s.window(), Qt::Key(key));
        s.run(0.1);
        QVERIFY2(s.window()->isVisible(), "a key never leaves the game");
        QCOMPARE(presses.reached, 0);  // taken every time, even with nothing to close
        QCOMPARE(s.warnings(), QString());
    }

    // The sheet at phone sizes, each text size, for review (FABRYKANT_SCREENSHOTS=DIR).
    void theSheetFitsThePhone_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("textSize");
        QTest::addColumn<QString>("language");
        for (const QSize size : {QSize(720, 1280), QSize(1080, 2340)})
            for (int t : {0, 2})
                for (const char* l : {"pl", "en"})
                    QTest::addRow("%dx%d-text%d-%s", size.width(), size.height(), t, l) << size << t << QString::fromLatin1(l);
    }
    void theSheetFitsThePhone() {
        QFETCH(QSize, size);
        QFETCH(int, textSize);
        QFETCH(QString, language);
        FreshSession s(size);
        s.language().setCode(language);
        // The sheet as the screens make it in the background, before it is opened.
        QVERIFY(s.item("settingsSheet"));
        QVERIFY(s.newGame());
        s.run(0.2);
        QVERIFY(QMetaObject::invokeMethod(s.item("settingsButton"), "clicked"));
        QQuickItem* textButton = s.item(qPrintable(QStringLiteral("textSize%1").arg(textSize)));
        QVERIFY(textButton);
        QVERIFY(QMetaObject::invokeMethod(textButton, "clicked"));
        s.run(0.1);
        QQuickItem* sheet = s.item("settingsSheet");
        QVERIFY(sheet && sheet->isVisible());
        for (const char* name : {"exportButton", "reducedMotion", "dataFolder", "textSize0", "textSize2", "language.pl", "language.en"})
            QVERIFY2(onScreen(s.item(name)), name);
        QCOMPARE(s.tooSmall(), QString());
        s.shoot(QStringLiteral("settings-%1x%2-text%3-%4").arg(size.width()).arg(size.height()).arg(textSize).arg(language));
        QCOMPARE(s.warnings(), QString());
    }

    // The sheet in the running app, with exports waiting to be read in, at every text size, both
    // languages and two phones: a finger scrolls every control of it into view and presses it,
    // the rows below the fold and back up to the top.
    void everyControlIsReachedByAFinger_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("textSize");
        QTest::addColumn<QString>("language");
        for (const QSize size : {QSize(720, 1280), QSize(1080, 2340)})
            for (int t : {0, 1, 2})
                for (const char* l : {"pl", "en"})
                    QTest::addRow("%dx%d-text%d-%s", size.width(), size.height(), t, l) << size << t << QString::fromLatin1(l);
    }
    void everyControlIsReachedByAFinger() {
        QFETCH(QSize, size);
        QFETCH(int, textSize);
        QFETCH(QString, language);
        QTemporaryDir dir;
        AppOptions o;
        o.dataDir = dir.path();
        o.seed = 3;
        o.windowSize = size;
        GameHost host(o);
        QVERIFY(host.start());
        QQmlEngine* engine = qmlEngine(gameWindow()->contentItem());
        auto* settings = engine->property("fabrykantSettings").value<AppSettings*>();
        auto* ui = engine->property("fabrykantUiBridge").value<UiBridge*>();
        auto* lang = engine->property("fabrykantLanguage").value<Language*>();
        QVERIFY(settings && ui && lang);
        lang->setCode(language);
        // Two earlier exports the sheet lists when it opens.
        QVERIFY(QDir().mkpath(settings->exportFolder()));
        for (const char* name : {"fabrykant-2026-12-30-101500.fabrykant", "fabrykant-2026-12-31-183000.fabrykant"}) {
            QFile f(QDir(settings->exportFolder()).filePath(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(ui->element(QStringLiteral("startPanelScript.newGameB"))->click());
        Touch finger(gameWindow(), *ui);
        // Opened at once, so the sheet is made as it is first shown.
        FINGER(finger.tap(QStringLiteral("settingsButton")));
        FINGER(finger.tap(QStringLiteral("textSize%1").arg(textSize)));
        QCOMPARE(settings->textSize(), textSize);
        QCOMPARE(settings->exports().size(), 2);
        // Down to the files (a file picked shows its confirmation, cancelled), the export, then
        // back up to the top and down to the close.
        const QString chosen = QStringLiteral("textSize%1").arg(textSize);
        const QString other = QStringLiteral("language.") + (language == QStringLiteral("pl") ? QStringLiteral("en") : QStringLiteral("pl"));
        for (const QString& name : {QStringLiteral("exportFile1"), QStringLiteral("importCancel"), QStringLiteral("exportFile0"),
                                    QStringLiteral("importCancel"), QStringLiteral("exportButton"), other,
                                    QStringLiteral("language.") + language, chosen, QStringLiteral("reducedMotion"),
                                    QStringLiteral("reducedMotion"), QStringLiteral("exportFile2"), QStringLiteral("importCancel"),
                                    QStringLiteral("settingsClose")}) {
            FINGER(finger.scrollTo(name));
            FINGER(finger.tap(name));
            if (const QString shots = qEnvironmentVariable("FABRYKANT_SCREENSHOTS"); !shots.isEmpty() && name == QStringLiteral("exportButton"))
                QVERIFY(gameWindow()->grabWindow().save(
                    shots + QStringLiteral("/play-settings-scrolled-%1x%2-text%3-%4.png").arg(size.width()).arg(size.height()).arg(textSize).arg(language)));
        }
        QVERIFY(!settings->open());
        QCOMPARE(settings->exports().size(), 3);
        QVERIFY2(!settings->messageIsError(), qPrintable(settings->message()));
    }

    // The language row in the sheet, by a finger: the sheet, the screens under it and the
    // core's texts switch at once, and back.
    void theLanguageRowSwitchesTheRunningGame() {
        FreshSession s(QSize(720, 1280));
        QVERIFY(s.newGame());
        s.run(1.2);  // the clock has written the game time
        QVERIFY(s.touch(s.item("settingsButton")));
        s.run(0.1);
        QVERIFY(s.item("settingsSheet")->isVisible());
        // The top bar's clock, a core text shown in the chosen language.
        auto gameTime = [&s]() -> QString {
            for (QQuickItem* i : itemTree(s.root())) {
                const QString t = i->property("text").toString();
                if (i->inherits("QQuickText") && (t.startsWith(QLatin1String("czas gry: ")) || t.startsWith(QLatin1String("time: "))))
                    return t;
            }
            return {};
        };
        QVERIFY(s.shows(QStringLiteral("ROZMIAR TEKSTU")));
        QVERIFY2(gameTime().startsWith(QLatin1String("czas gry: ")), qPrintable(gameTime()));

        QVERIFY(s.touch(s.item("language.en")));
        QCOMPARE(s.language().code(), QStringLiteral("en"));
        QVERIFY(s.item("settingsSheet")->isVisible());
        QVERIFY(s.shows(QStringLiteral("TEXT SIZE")) && s.shows(QStringLiteral("SETTINGS")));
        QVERIFY(!s.shows(QStringLiteral("ROZMIAR TEKSTU")));
        QVERIFY2(gameTime().startsWith(QLatin1String("time: ")), qPrintable(gameTime()));

        QVERIFY(s.touch(s.item("language.pl")));
        QCOMPARE(s.language().code(), QStringLiteral("pl"));
        QVERIFY(s.shows(QStringLiteral("ROZMIAR TEKSTU")));
        QCOMPARE(s.warnings(), QString());
    }

    // The running app: an export from the sheet, more play, then the export imported from the
    // sheet: the game is back at the time it was exported. A damaged copy is refused first and
    // changes nothing.
    void anImportFromTheSheetBringsBackTheExportedGame() {
        QTemporaryDir dir;
        AppOptions o;
        o.dataDir = dir.path();
        o.seed = 3;
        o.windowSize = QSize(720, 1280);
        GameHost host(o);
        QVERIFY(host.start());
        auto engine = [] { return qmlEngine(gameWindow()->contentItem()); };
        auto* settings = engine()->property("fabrykantSettings").value<AppSettings*>();
        auto* ui = engine()->property("fabrykantUiBridge").value<UiBridge*>();
        QVERIFY(settings && ui);
        QVERIFY(ui->element(QStringLiteral("startPanelScript.newGameB"))->click());
        QTest::qWait(2200);
        settings->setOpen(true);
        settings->exportGame();
        QVERIFY2(!settings->messageIsError(), qPrintable(settings->message()));
        QCOMPARE(settings->exports().size(), 1);
        const QString name = settings->exports().first();
        QFile f(QDir(settings->exportFolder()).filePath(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray archive = f.readAll();
        const int exportedAt = clockIn(dir.filePath(QStringLiteral("st.dat")));
        QVERIFY(exportedAt >= 1);

        QByteArray damaged = archive;
        damaged[damaged.size() / 2] = char(damaged[damaged.size() / 2] ^ 0x10);
        QFile bad(QDir(settings->exportFolder()).filePath(QStringLiteral("kopia.fabrykant")));
        QVERIFY(bad.open(QIODevice::WriteOnly) && bad.write(damaged) == damaged.size());
        bad.close();
        settings->setOpen(false);
        settings->setOpen(true);  // the sheet lists the folder when it opens
        QTest::qWait(2200);
        if (const QString shots = qEnvironmentVariable("FABRYKANT_SCREENSHOTS"); !shots.isEmpty())
            QVERIFY(gameWindow()->grabWindow().save(shots + QStringLiteral("/play-settings-exports.png")));
        const int later = clockIn(dir.filePath(QStringLiteral("st.dat")));
        QVERIFY(later > exportedAt);
        settings->importGame(QStringLiteral("kopia.fabrykant"));
        QVERIFY(settings->messageIsError());
        QVERIFY2(settings->message().contains(GameHost::tr("plik jest uszkodzony")), qPrintable(settings->message()));
        QTest::qWait(50);
        QVERIFY(clockIn(dir.filePath(QStringLiteral("st.dat"))) >= later);

        settings->importGame(name);
        QVERIFY2(!settings->messageIsError(), qPrintable(settings->message()));
        QTest::qWait(100);  // the screens are replaced once the sheet's call has returned
        QVERIFY(gameWindow());
        const int after = clockIn(dir.filePath(QStringLiteral("st.dat")));
        QVERIFY2(after >= exportedAt && after < later, qPrintable(QStringLiteral("%1 %2 %3").arg(exportedAt).arg(after).arg(later)));
        // The new screens serve the imported game.
        ui = engine()->property("fabrykantUiBridge").value<UiBridge*>();
        QVERIFY(ui && ui->element(QStringLiteral("cashScript.kasaT"))->exists());
    }

private:
    // The clock saved in the folder, read as another process reads a folder the game holds:
    // through the storage, which sees the changes its journal holds.
    static int clockIn(const QString& path) {
        const QFileInfo file(path);
        fab::DiskStorage folder(file.absolutePath().toStdString());
        const auto b = folder.read("/" + file.fileName().toStdString());
        if (!b) return -1;
        auto r = fab::nrbf::decodeAs("statsData", *b);
        return r ? std::get<fab::statsData>(*r).s_gameTime : -1;
    }
};

QTEST_MAIN(SettingsTest)
#include "Settings_test.moc"
