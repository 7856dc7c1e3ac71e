// The bridge offscreen: QML bound to the core's UI elements follows changes made in the core,
// delivers taps to the core's bindings, and the real screens load over an assembled game.
#include <QDirIterator>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest/QtTest>

#include <memory>

#include "CoreText.h"
#include "Language.h"
#include "QtCulture.h"
#include "QuickItems.h"
#include "UiBridge.h"
#include "UiElement.h"
#include "UiRows.h"
#include "game/Game.h"
#include "game/Script.h"

Q_IMPORT_QML_PLUGIN(FabrykantPlugin)

namespace {

// An engine serving a bridge over a game's UI model, and a QML snippet made from it.
struct Harness {
    fab::Game game{fab::GameOptions{}};
    UiBridge bridge{&game.ui()};
    QQmlEngine engine;
    std::unique_ptr<QObject> root;

    Harness() {
        engine.addImportPath(QStringLiteral("qrc:/"));
        UiBridge::install(engine, bridge);
    }
    QObject* load(const QByteArray& qml) {
        QQmlComponent c(&engine);
        c.setData("import QtQuick\nimport Fabrykant\n" + qml, QUrl(QStringLiteral("qrc:/test.qml")));
        root.reset(c.create());
        if (!root) qWarning() << c.errors();
        return root.get();
    }
};

// The core's texts in a catalogue, each with its finished translation ("" when it has none).
QHash<QString, QString> coreForms(const QString& path) {
    QHash<QString, QString> forms;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return forms;
    QXmlStreamReader xml(&f);
    QString context, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QStringLiteral("name")) context = xml.readElementText();
        else if (xml.name() == QStringLiteral("source")) source = xml.readElementText();
        else if (xml.name() == QStringLiteral("translation") && context == QString::fromLatin1(kCoreContext)) {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            const QString text = xml.readElementText();
            if (type != QStringLiteral("vanished") && type != QStringLiteral("obsolete"))
                forms.insert(source, type == QStringLiteral("unfinished") ? QString() : text);
        }
    }
    return forms;
}

}  // namespace

class UiBridgeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    // The device's locale drives the number texts and the name ordering.
    void cultureFromTheLocale() {
        const fab::Culture pl = cultureFromLocale(QLocale(QLocale::Polish, QLocale::Poland));
        QCOMPARE(QString::fromStdString(pl.format(1234.5f, "0.00")), QStringLiteral("1234,50"));
        QCOMPARE(QString::fromStdString(pl.format(-0.5f, "#.00")), QStringLiteral("-,50"));
        QCOMPARE(QString::fromStdString(pl.format(1234567, "#,0")), QStringLiteral("1\u00a0234\u00a0567"));
        QVERIFY(pl.compare("\u0105", "b") < 0);   // ą before b
        QVERIFY(pl.compare("\u0105", "a") > 0);   // and after a
        QVERIFY(pl.compare("\u017c", "z") > 0);   // ż after z
        QVERIFY(pl.compare("a", "A") != 0);        // equal only when identical
        QCOMPARE(pl.compare("Stal", "Stal"), 0);

        const fab::Culture en = cultureFromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(QString::fromStdString(en.format(1234.5f, "0.00")), QStringLiteral("1234.50"));
        QCOMPARE(QString::fromStdString(en.format(1234567, "#,0")), QStringLiteral("1,234,567"));

        const fab::Culture de = cultureFromLocale(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(QString::fromStdString(de.format(0.125f, "P1")), QStringLiteral("12,5\u00a0%"));

        // A machine set to the C locale (LANG=C.UTF-8) still lists names as a reader expects,
        // accented letters with their base letters, not after z.
        const fab::Culture c = cultureFromLocale(QLocale::c());
        QVERIFY(c.compare("\u015brubki", "zaw\u00f3r") < 0);  // śrubki before zawór
        QVERIFY(c.compare("spr\u0119\u017cyna", "\u015brubki") < 0);  // sprężyna before śrubki
    }

    // The device's first preferred language decides until the player picks one.
    void languageFollowsTheDevice() {
        const QList<std::pair<QStringList, QString>> cases = {
            {{QStringLiteral("pl-PL")}, QStringLiteral("pl")},
            {{QStringLiteral("pl")}, QStringLiteral("pl")},
            {{QStringLiteral("en-US"), QStringLiteral("pl-PL")}, QStringLiteral("en")},
            {{QStringLiteral("de-DE")}, QStringLiteral("en")},
            {{QStringLiteral("C")}, QStringLiteral("en")},
            {{}, QStringLiteral("en")},
        };
        for (const auto& [languages, code] : cases)
            QVERIFY2(Language::forDevice(languages) == code, qPrintable(languages.join(QLatin1Char(','))));
    }

    // The core keeps its own words; the screens show its texts in the chosen language, the names
    // in them as the market names the goods, and the choice is remembered.
    void coreTextsShowInTheChosenLanguage() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString settings = dir.filePath(QStringLiteral("settings.ini"));
        fab::UiModel ui;
        fab::Element& challenge = ui.add("t.challenge", fab::ElementKind::Text);
        fab::Element& name = ui.add("t.name", fab::ElementKind::Text);
        fab::Element& odd = ui.add("t.odd", fab::ElementKind::Text);
        challenge.setText("Buy 2 steel.", {"Buy %1 %2.", {{"2"}, {"żelazo ", true}}});
        name.setText("żelazo ");
        // An argument is put in as it is, whatever it holds; a text no catalogue knows shows as is.
        odd.say({"BRAKUJE %1", {{"%2 x"}}});
        UiBridge bridge(&ui);
        {
            Language language(settings);
            language.setCode(QStringLiteral("en"));
            QCOMPARE(bridge.element(QStringLiteral("t.challenge"))->text(), QStringLiteral("Buy 2 iron."));
            QCOMPARE(bridge.element(QStringLiteral("t.name"))->text(), QStringLiteral("iron"));
            QCOMPARE(bridge.element(QStringLiteral("t.odd"))->text(), QStringLiteral("MISSING: %2 x"));
            language.setCode(QStringLiteral("pl"));
            QCOMPARE(bridge.element(QStringLiteral("t.challenge"))->text(), QStringLiteral("Kup żelazo: 2 szt."));
            QCOMPARE(bridge.element(QStringLiteral("t.odd"))->text(), QStringLiteral("BRAKUJE %2 x"));
            language.setCode(QStringLiteral("en"));
            language.setCode(QStringLiteral("xx"));  // not a language of the game: nothing changes
            QCOMPARE(language.code(), QStringLiteral("en"));
        }
        QCOMPARE(Language(settings).code(), QStringLiteral("en"));
        // The core's own words are untouched.
        QCOMPARE(challenge.text(), std::string("Buy 2 steel."));
        QCOMPARE(odd.text(), std::string("BRAKUJE %2 x"));
        // A plain text set later drops the message.
        challenge.setText("Sell 1 steel.");
        QVERIFY(challenge.message().empty());
    }

    // The settings' language row: a button per language, the chosen one marked, a tap switching.
    void languageRowSwitchesTheLanguage() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        Language language(dir.filePath(QStringLiteral("settings.ini")));
        language.setCode(QStringLiteral("pl"));
        Harness h;
        Language::install(h.engine, language);
        QObject* row = h.load("LanguageRow {}");
        QVERIFY(row);
        QObject* english = nullptr;
        for (QQuickItem* i : itemTree(qobject_cast<QQuickItem*>(row)))
            if (i->objectName() == QStringLiteral("language.en")) english = i;
        QVERIFY(english);
        QCOMPARE(english->property("text").toString(), QStringLiteral("English"));
        QVERIFY(!english->property("chosen").toBool());
        QVERIFY(QMetaObject::invokeMethod(english, "clicked"));
        QCOMPARE(language.code(), QStringLiteral("en"));
        QVERIFY(english->property("chosen").toBool());
    }

    // Every text the core shows over the gallery's games has its English wording, and every
    // caption of the screens has one in the English catalogue.
    void everyTextHasItsEnglishWording() {
        QTranslator en;
        QVERIFY(en.load(QStringLiteral(":/i18n/fabrykant_en.qm")));
        QFile gallery(QStringLiteral(FABRYKANT_GALLERY));
        QVERIFY(gallery.open(QIODevice::ReadOnly));
        QSet<QString> missing;
        int games = 0;
        for (const QString& line : QString::fromUtf8(gallery.readAll()).split(QLatin1Char('\n'))) {
            QString rest = line.trimmed().section(QLatin1Char(' '), 1).trimmed();
            if (line.startsWith(QLatin1Char('#')) || rest.isEmpty()) continue;
            if (rest.startsWith(QStringLiteral("from:"))) rest = rest.section(QLatin1Char(' '), 1);
            fab::GameOptions o;
            o.seed = 1;
            fab::Game game(std::move(o));
            // The finger's steps as the core's own inputs: this game has no screens.
            QStringList steps;
            for (const QString& step : rest.split(QLatin1Char(';'))) {
                const QStringList w = step.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
                if (w.value(0) == QStringLiteral("touch")) steps << QStringLiteral("tap ") + w.value(1);
                else if (w.value(0) == QStringLiteral("hold"))
                    steps << QStringLiteral("press %1\nwait %2\nrelease %1").arg(w.value(1), w.value(2));
                else if (w.value(0) != QStringLiteral("scrollto")) steps << step.trimmed();
            }
            fab::ScriptRunner(fab::parseScript(steps.join(QLatin1Char('\n')).toStdString()), 60, [](const std::string&) {})
                .runAll(game);
            ++games;
            std::function<void(const fab::Element&)> check = [&](const fab::Element& e) {
                const std::string& key = e.message().empty() ? e.text() : e.message().key;
                static const QRegularExpression words(QStringLiteral("[^\\W\\d_]{2,}"));
                // A name shown trimmed is found by the catalogue's name with its trailing space.
                const auto known = [&en](const std::string& k) {
                    return !en.translate(kCoreContext, k.c_str()).isEmpty() ||
                           (!k.empty() && k.back() != ' ' && !en.translate(kCoreContext, (k + ' ').c_str()).isEmpty());
                };
                if (QString::fromStdString(key).contains(words) && !known(key))
                    missing << QString::fromStdString(e.name() + ": " + key);
                for (const fab::TextArg& a : e.message().args)
                    if (a.name && !known(a.text))
                        missing << QString::fromStdString(e.name() + ": " + a.text);
                for (const auto& c : e.children()) check(*c);
            };
            for (const fab::Element* e : game.ui().elements()) check(*e);
        }
        QVERIFY(games > 20);
        QStringList list = missing.values();
        list.sort();
        QVERIFY2(list.isEmpty(), qPrintable(list.join(QLatin1Char('\n'))));

        // The catalogues themselves: nothing left unfinished in either.
        // Every caption the screens write in Polish, in its file's context.
        static const QRegularExpression caption(QStringLiteral("qsTr\\(\"((?:[^\"\\\\]|\\\\.)*)\"\\)"));
        QStringList untranslated;
        int captions = 0;
        QDirIterator qml(QStringLiteral(":/Fabrykant/qml"), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (qml.hasNext()) {
            QFile f(qml.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString context = qml.fileInfo().completeBaseName();
            for (const auto& m : caption.globalMatch(QString::fromUtf8(f.readAll()))) {
                ++captions;
                QString source = m.captured(1);
                source.replace(QStringLiteral("\\n"), QStringLiteral("\n")).replace(QStringLiteral("\\u2014"), QStringLiteral("\u2014"));
                if (en.translate(context.toUtf8().constData(), source.toUtf8().constData()).isEmpty())
                    untranslated << context + QStringLiteral(": ") + source;
            }
        }
        QVERIFY(captions > 90);
        QVERIFY2(untranslated.isEmpty(), qPrintable(QStringLiteral("no English for: ") + untranslated.join(QStringLiteral(" | "))));

        // The English catalogue leaves nothing unfinished (the Polish one translates only the
        // core's English words: a Polish caption is its own Polish text).
        QFile ts(QStringLiteral(FABRYKANT_TS_EN));
        QVERIFY(ts.open(QIODevice::ReadOnly));
        const QByteArray xml = ts.readAll();
        QVERIFY(xml.count("<message>") > 300);
        qsizetype at = 0;
        QStringList unfinished;
        while ((at = xml.indexOf("type=\"unfinished\"", at)) >= 0) {
            const qsizetype src = xml.lastIndexOf("<source>", at);
            unfinished << QString::fromUtf8(xml.mid(src + 8, xml.indexOf("</source>", src) - src - 8));
            ++at;
        }
        QVERIFY2(unfinished.isEmpty(), qPrintable(QStringLiteral("no English for: ") + unfinished.join(QStringLiteral(" | "))));
    }

    // Every text of the core shows in both languages: one worded in English (the English
    // catalogue gives it as it stands) has a Polish form, and every one has an English form, so
    // a player reads no word of the other language. A text alike in both languages is its own
    // form in both catalogues.
    void everyCoreTextHasBothForms() {
        const QHash<QString, QString> en = coreForms(QStringLiteral(FABRYKANT_TS_EN));
        const QHash<QString, QString> pl = coreForms(QStringLiteral(FABRYKANT_TS_PL));
        QVERIFY(en.size() > 150);
        static const QRegularExpression words(QStringLiteral("[^\\W\\d_]{2,}"));
        QStringList noPolish, noEnglish;
        for (auto it = en.begin(); it != en.end(); ++it) {
            if (!it.key().contains(words)) continue;
            if (it.value().isEmpty()) noEnglish << it.key();
            else if (it.value() == it.key() && pl.value(it.key()).isEmpty()) noPolish << it.key();
        }
        for (auto it = pl.begin(); it != pl.end(); ++it)
            if (!en.contains(it.key())) noEnglish << it.key();
        noPolish.sort();
        noEnglish.sort();
        QVERIFY2(noPolish.isEmpty(), qPrintable(QStringLiteral("no Polish for: ") + noPolish.join(QStringLiteral(" | "))));
        QVERIFY2(noEnglish.isEmpty(), qPrintable(QStringLiteral("no English for: ") + noEnglish.join(QStringLiteral(" | "))));
    }

    void labelFollowsCoreText() {
        Harness h;
        fab::Element& label = h.game.ui().add("testScript.labelT", fab::ElementKind::Text);
        label.setText("czas gry: 1");
        QObject* text = h.load(R"(Text { text: Ui.element("testScript.labelT").text
                                         visible: Ui.element("testScript.labelT").visible })");
        QVERIFY(text);
        QCOMPARE(text->property("text").toString(), QStringLiteral("czas gry: 1"));

        label.setText("czas gry: 2 \u017c\u00f3\u0142w");
        QCOMPARE(text->property("text").toString(), QStringLiteral("czas gry: 1"));  // not before the frame
        h.bridge.sync();
        QCOMPARE(text->property("text").toString(), QStringLiteral("czas gry: 2 \u017c\u00f3\u0142w"));

        label.setVisible(false);
        h.bridge.sync();
        QCOMPARE(text->property("visible").toBool(), false);
    }

    void unchangedModelSignalsNothing() {
        Harness h;
        h.game.ui().add("testScript.aT", fab::ElementKind::Text).setText("a");
        fab::Element& b = h.game.ui().add("testScript.bT", fab::ElementKind::Text);
        UiElement* a = h.bridge.element(QStringLiteral("testScript.aT"));
        UiElement* bw = h.bridge.element(QStringLiteral("testScript.bT"));
        h.bridge.sync();
        QSignalSpy aSpy(a, &UiElement::changed);
        QSignalSpy bSpy(bw, &UiElement::changed);
        h.bridge.sync();
        QVERIFY(!h.bridge.lastSyncChanged());
        b.setText("b");
        h.bridge.sync();
        QVERIFY(h.bridge.lastSyncChanged());
        QCOMPARE(aSpy.count(), 0);
        QCOMPARE(bSpy.count(), 1);
        QCOMPARE(h.bridge.element(QStringLiteral("testScript.aT")), a);
    }

    // A hidden screen holds its elements' signals back; the hold's release brings its bindings
    // up to date at once, each element once, and leaves other elements alone.
    void heldElementsCatchUpWhenReleased() {
        Harness h;
        fab::Element& price = h.game.ui().add("rynekScript.cenaT", fab::ElementKind::Text);
        fab::Element& clock = h.game.ui().add("zegarScript.czasT", fab::ElementKind::Text);
        QObject* item = h.load(R"(Item { property string price: Ui.element("rynekScript.cenaT").text
                                         property string clock: Ui.element("zegarScript.czasT").text })");
        QVERIFY(item);
        QSignalSpy spy(h.bridge.element(QStringLiteral("rynekScript.cenaT")), &UiElement::changed);
        h.bridge.hold(QStringLiteral("rynekScript."), true);
        for (const char* text : {"1,00", "2,00"}) {
            price.setText(text);
            clock.setText(text);
            h.bridge.sync();
        }
        QCOMPARE(item->property("price").toString(), QString());
        QCOMPARE(item->property("clock").toString(), QStringLiteral("2,00"));
        QCOMPARE(spy.count(), 0);
        h.bridge.hold(QStringLiteral("rynekScript."), false);
        QCOMPARE(item->property("price").toString(), QStringLiteral("2,00"));
        QCOMPARE(spy.count(), 1);
        // Released, it follows every frame again.
        price.setText("3,00");
        h.bridge.sync();
        QCOMPARE(item->property("price").toString(), QStringLiteral("3,00"));
    }

    // Two views of the same elements (plant cards on two screens): held only while both hold,
    // and a view that goes takes its hold with it.
    void aPrefixIsHeldWhileEveryViewerHoldsIt() {
        Harness h;
        fab::Element& bar = h.game.ui().add("zakladScript.pasek", fab::ElementKind::Image);
        UiElement* e = h.bridge.element(QStringLiteral("zakladScript.pasek"));
        h.bridge.sync();
        QSignalSpy spy(e, &UiElement::changed);
        QSignalSpy shown(&h.bridge, &UiBridge::shown);
        QObject first, second;
        auto* third = new QObject;
        h.bridge.hold(QStringLiteral("zakladScript."), true, &first);
        h.bridge.hold(QStringLiteral("zakladScript."), false, &second);
        QVERIFY(!h.bridge.unseen(u"zakladScript.pasek"));
        bar.setFill(0.5f);
        h.bridge.sync();
        QCOMPARE(spy.count(), 1);
        QVERIFY(h.bridge.lastSyncShowed());
        h.bridge.hold(QStringLiteral("zakladScript."), true, &second);
        h.bridge.hold(QStringLiteral("zakladScript."), true, third);
        QVERIFY(h.bridge.unseen(u"zakladScript."));
        QVERIFY(!h.bridge.unseen(u"zegarScript."));
        bar.setFill(0.75f);
        h.bridge.sync();
        QCOMPARE(spy.count(), 1);
        QVERIFY(h.bridge.lastSyncChanged() && !h.bridge.lastSyncShowed());
        QCOMPARE(shown.count(), 1);  // the second viewer's following released the first's hold
        h.bridge.hold(QStringLiteral("zakladScript."), false, &first);
        QCOMPARE(spy.count(), 2);  // caught up at the release
        QCOMPARE(shown.count(), 2);
        h.bridge.hold(QStringLiteral("zakladScript."), true, &first);
        bar.setFill(1.0f);
        h.bridge.sync();
        QCOMPARE(spy.count(), 2);
        delete third;  // still held by the other two
        QCOMPARE(spy.count(), 2);
        h.bridge.hold(QStringLiteral("zakladScript."), false, &second);
        QCOMPARE(spy.count(), 3);
    }

    // A view following a shorter prefix sees what another, hidden view holds under a longer one
    // (the market's "pieceScript." over the production page's "pieceScript.piece"): a change made
    // while both held shows when the shorter one is released.
    void aShorterPrefixFollowedShowsWhatALongerOneHolds() {
        Harness h;
        fab::Element& plant = h.game.ui().add("zakladScript.zakladT[0]", fab::ElementKind::Text);
        UiElement* e = h.bridge.element(QStringLiteral("zakladScript.zakladT[0]"));
        h.bridge.sync();
        QSignalSpy spy(e, &UiElement::changed);
        QObject market, production;
        h.bridge.hold(QStringLiteral("zakladScript."), true, &market);
        h.bridge.hold(QStringLiteral("zakladScript.zaklad"), true, &production);
        QVERIFY(h.bridge.unseen(u"zakladScript."));
        plant.setText("1");
        h.bridge.sync();
        QCOMPARE(spy.count(), 0);
        h.bridge.hold(QStringLiteral("zakladScript."), false, &market);
        QCOMPARE(spy.count(), 1);
        QVERIFY(!h.bridge.unseen(u"zakladScript.zaklad"));
        QVERIFY(!h.bridge.unseen(u"zakladScript."));
        plant.setText("2");
        h.bridge.sync();
        QCOMPARE(spy.count(), 2);
        QVERIFY(h.bridge.lastSyncShowed());
        // The longer prefix followed alone leaves the rest of the shorter one held.
        h.bridge.hold(QStringLiteral("zakladScript."), true, &market);
        h.bridge.hold(QStringLiteral("zakladScript.zaklad"), false, &production);
        QVERIFY(h.bridge.unseen(u"zakladScript.kopalnia"));
        QVERIFY(!h.bridge.unseen(u"zakladScript."));
    }

    void missingElementIsInertUntilItAppears() {
        Harness h;
        QObject* text = h.load(R"(Text { text: Ui.element("laterScript.kasaT").text
                                         visible: Ui.element("laterScript.kasaT").visible })");
        QVERIFY(text);
        QCOMPARE(text->property("visible").toBool(), false);
        QCOMPARE(text->property("text").toString(), QString());
        QVERIFY(!h.bridge.element(QStringLiteral("laterScript.kasaT"))->click());

        h.game.ui().add("laterScript.kasaT", fab::ElementKind::Text).setText("12,50");
        h.bridge.sync();
        QCOMPARE(text->property("visible").toBool(), true);
        QCOMPARE(text->property("text").toString(), QStringLiteral("12,50"));
    }

    void tapRunsTheBindingAndShowsItsEffectAtOnce() {
        Harness h;
        fab::Element& counter = h.game.ui().add("testScript.ileT", fab::ElementKind::Text);
        fab::Element& button = h.game.ui().add("testScript.plusB", fab::ElementKind::Button);
        int clicks = 0;
        button.onClick = [&] { counter.setText(std::to_string(++clicks)); };
        QObject* text = h.load(R"(Text { text: Ui.element("testScript.ileT").text })");
        QVERIFY(text);
        UiElement* b = h.bridge.element(QStringLiteral("testScript.plusB"));
        QVERIFY(b->click());
        QCOMPARE(text->property("text").toString(), QStringLiteral("1"));
        button.setEnabled(false);
        h.bridge.sync();
        QVERIFY(!b->click());
        QCOMPARE(clicks, 1);
    }

    void rowsFollowTheList() {
        Harness h;
        fab::UiModel& ui = h.game.ui();
        ui.defineTemplate({"testScript.wiersz", {{"nrT", fab::ElementKind::Text}}});
        fab::Element& list = ui.add("testScript.lista", fab::ElementKind::List);
        for (int i = 0; i < 3; ++i) ui.addRow(list, "testScript.wiersz").child("nrT")->setText(std::to_string(i));
        QObject* view = h.load(R"(Column {
            property alias count: rep.count
            function textAt(i) { return rep.itemAt(i).text }
            Repeater { id: rep; model: Ui.element("testScript.lista").rows
                Text { required property UiElement row
                       // Reads a child while the row's own signal runs: the child must not
                       // still point at the destroyed row's element.
                       text: row.visible ? row.child("nrT").text : "" } } })");
        QVERIFY(view);
        QCOMPARE(view->property("count").toInt(), 3);

        // Rebuilt from scratch with other contents, as the invoice list is every second.
        ui.removeRows(list);
        for (int i = 0; i < 2; ++i) {
            std::string text = "r";  // appended, not prepended: GCC 12 misreads the latter at -O3
            text += std::to_string(i);
            ui.addRow(list, "testScript.wiersz").child("nrT")->setText(text);
        }
        h.bridge.sync();
        QCOMPARE(view->property("count").toInt(), 2);
        QVariant text;
        QMetaObject::invokeMethod(view, "textAt", Q_RETURN_ARG(QVariant, text), Q_ARG(QVariant, 1));
        QCOMPARE(text.toString(), QStringLiteral("r1"));

        ui.addRow(list, "testScript.wiersz").child("nrT")->setText("r2");
        ui.removeRow(list, 0);
        h.bridge.sync();
        QCOMPARE(view->property("count").toInt(), 2);
        QMetaObject::invokeMethod(view, "textAt", Q_RETURN_ARG(QVariant, text), Q_ARG(QVariant, 0));
        QCOMPARE(text.toString(), QStringLiteral("r1"));
    }

    // A row the core defines is drawn from its children's kinds, and its buttons reach the core.
    // A core toggle's switch draws its knob under the software renderer, on the side of its state.
    void switchKnobShowsItsState() {
        Harness h;
        fab::Element& toggle = h.game.ui().add("testScript.autoT", fab::ElementKind::Toggle);
        QObject* root = h.load(R"(import QtQuick.Window
            Window {
                width: 200; height: 60; visible: true; color: "white"
                property Item sw: sw
                ElementSwitch { id: sw; element: "testScript.autoT"; text: "AUTO" }
            })");
        auto* window = qobject_cast<QQuickWindow*>(root);
        QVERIFY(window);
        auto* sw = root->property("sw").value<QQuickItem*>();
        QVERIFY(sw);
        auto* knob = sw->property("indicator").value<QQuickItem*>();
        QVERIFY(knob);
        const auto colourAt = [&](qreal fx) {
            const QImage image = window->grabWindow();
            const QPointF p = knob->mapToScene(QPointF(knob->width() * fx, knob->height() / 2));
            return QColor(image.pixel((p * window->devicePixelRatio()).toPoint()));
        };
        // Style.accent, Style.card and Style.muted.
        const QColor accent(QStringLiteral("#C84200")), card(QStringLiteral("#FFFFFF")), muted(QStringLiteral("#616161"));
        QCOMPARE(colourAt(0.25), muted);  // off: the knob on the left
        toggle.setOn(true);
        h.bridge.sync();
        QCOMPARE(colourAt(0.75), card);  // on: a white knob on the right of an orange track
        QCOMPARE(colourAt(0.25), accent);
    }

    void genericRowShowsAndTaps() {
        Harness h;
        fab::UiModel& ui = h.game.ui();
        ui.defineTemplate({"testScript.prod", {{"nazwaT", fab::ElementKind::Text},
                                               {"budujB", fab::ElementKind::Button},
                                               {"krokI", fab::ElementKind::Image}}});
        fab::Element& list = ui.add("testScript.lista", fab::ElementKind::List);
        fab::Element& row = ui.addRow(list, "testScript.prod");
        row.child("nazwaT")->setText("Rower");
        row.child("budujB")->setText("BUDUJ");
        int built = 0;
        row.child("budujB")->onClick = [&] { row.child("nazwaT")->setText("Rower " + std::to_string(++built)); };
        QObject* group = h.load(R"(GenericGroup { width: 300; element: Ui.element("testScript.lista[0]") })");
        QVERIFY(group);

        const auto withText = [&](const QString& text) { return itemWithText(qobject_cast<QQuickItem*>(group), text); };
        QVERIFY(withText(QStringLiteral("Rower")));
        QObject* button = withText(QStringLiteral("BUDUJ"));
        QVERIFY(button);
        QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
        QCOMPARE(built, 1);
        QVERIFY(withText(QStringLiteral("Rower 1")));
    }

    // The real screens over the assembled game: they load without a QML warning, and the
    // balance in the top bar shows the core's balance text as it changes.
    void screensLoadAndShowTheBalance() {
        fab::Game game{fab::GameOptions{}};
        UiBridge bridge(&game.ui());
        QQmlApplicationEngine engine;
        QStringList warnings;
        connect(&engine, &QQmlEngine::warnings, this, [&](const QList<QQmlError>& list) {
            for (const auto& w : list) warnings << w.toString();
        });
        engine.addImportPath(QStringLiteral("qrc:/"));
        UiBridge::install(engine, bridge);
        engine.load(QUrl(QStringLiteral("qrc:/Fabrykant/qml/Main.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        QVERIFY(screensMade(engine.rootObjects().constFirst()));
        for (int i = 0; i < 60; ++i) {
            game.advance(1.0 / 60);
            bridge.sync();
        }
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));

        auto* balance = engine.rootObjects().constFirst()->findChild<QObject*>(QStringLiteral("balance"));
        QVERIFY(balance);
        fab::Element* kasa = game.ui().find("cashScript.kasaT");
        if (!kasa) QSKIP("the cash account is not assembled into the game yet");
        QCOMPARE(balance->property("text").toString(), QString::fromStdString(kasa->text()));
        kasa->setAmount("-7,25", -7.25);
        bridge.sync();
        QCOMPARE(balance->property("text").toString(), QStringLiteral("-7,25"));
        QCOMPARE(balance->property("negative").toBool(), true);
    }

    // Tapping the quarter marker opens the quarterly report over the screens and pauses the
    // game; its resume button closes it and resumes.
    void invoiceOpensItsPanelAndResumeClosesIt() {
        fab::Game game{fab::GameOptions{}};
        UiBridge bridge(&game.ui());
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        UiBridge::install(engine, bridge);
        engine.load(QUrl(QStringLiteral("qrc:/Fabrykant/qml/Main.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        QObject* root = engine.rootObjects().constFirst();
        QVERIFY(screensMade(root));
        auto* report = root->findChild<QQuickItem*>(QStringLiteral("quarterlyReport"));
        QVERIFY(report);
        game.ui().click("startPanelScript.contB");
        // The invoice rows are drawn by the invoice routine's first step.
        for (int i = 0; i < 70; ++i) {
            game.advance(1.0 / 60);
            bridge.sync();
        }
        UiElement* marker = bridge.element(QStringLiteral("zarzadFakturamiScript.rolkaFaktur[0]"));
        if (!marker->exists()) QSKIP("the invoice list is not assembled into the game yet");
        QVERIFY(!report->isVisible());

        QVERIFY(marker->click());
        QVERIFY(report->isVisible());
        QVERIFY(bridge.element(QStringLiteral("statsScript.odpauzuj"))->visible());

        QQuickItem* resume = itemNamed(report, QStringLiteral("quartellyRepScript.wznowB"));
        QVERIFY(resume);
        QVERIFY(QMetaObject::invokeMethod(resume, "clicked"));
        QVERIFY(!report->isVisible());
        QVERIFY(!bridge.element(QStringLiteral("statsScript.odpauzuj"))->visible());
    }

    // Every tab and the invoice list render over the assembled game. With FABRYKANT_SCREENSHOTS
    // set to a directory, each is saved there as a PNG for review.
    void everyScreenRenders() {
        fab::Game game{fab::GameOptions{}};
        UiBridge bridge(&game.ui());
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        UiBridge::install(engine, bridge);
        engine.load(QUrl(QStringLiteral("qrc:/Fabrykant/qml/Main.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
        QVERIFY(window);
        QVERIFY(screensMade(window));
        game.ui().click("startPanelScript.contB");
        // A good selected and one unit bought, so the market shows a selection and stock.
        game.ui().click("surowceMarketScript.tabela[0]");
        game.ui().click("surowceMarketScript.buyB");
        // Mine 0 built and the automatic buyer at work, so the market shows their rings.
        game.ui().click("surowceMarketScript.buildMineB");
        game.ui().click("upgradePanelScript.upgrButt[0]");
        game.ui().click("upgradePanelScript.upgrOptB[0]");
        game.ui().toggle("upgradeOptionsScript.rawBuyActiveToggle", true);
        game.ui().toggle("upgradeOptionsScript.listaOptRawToggle[0]", true);
        game.ui().click("upgradeOptionsScript.okButt");
        // Mine 1 built and switched off, and processing switched on with nothing to do, so the
        // rings show "OFF" and "IDLE" too.
        game.ui().click("surowceMarketScript.tabela[1]");
        game.ui().click("surowceMarketScript.buildMineB");
        game.ui().click("surowceMarketScript.mineToggleB");
        game.ui().click("surowceMarketScript.tabela[0]");
        game.ui().click("upgradePanelScript.upgrButt[1]");
        game.ui().click("upgradePanelScript.upgrOptB[1]");
        game.ui().toggle("upgradeOptionsScript.rawBuyActiveToggle", true);
        game.ui().click("upgradeOptionsScript.okButt");
        for (int i = 0; i < 120; ++i) {
            game.advance(1.0 / 60);
            bridge.sync();
        }
        const QString dir = qEnvironmentVariable("FABRYKANT_SCREENSHOTS");
        const auto shoot = [&](const QString& name) {
            const QImage image = window->grabWindow();
            QVERIFY(!image.isNull());
            QCOMPARE(image.size(), window->size() * window->devicePixelRatio());
            if (!dir.isEmpty()) QVERIFY(image.save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
        };
        for (const char* tab : {"raw", "market", "Tier[0]", "upg", "comp"}) {
            QVERIFY(bridge.element(QStringLiteral("ekranyScript.") + QString::fromLatin1(tab))->click());
            shoot(QString::fromLatin1(tab));
        }
        QVERIFY(bridge.element(QStringLiteral("ekranyScript.market"))->click());
        auto* market = window->findChild<QObject*>(QStringLiteral("marketPage"));
        QVERIFY(market);
        market->setProperty("contentY", market->property("contentHeight").toReal() - market->property("height").toReal());
        shoot(QStringLiteral("market-lower"));
        market->setProperty("contentY", 0);
        QVERIFY(bridge.element(QStringLiteral("zarzadFakturamiScript.fakturyB"))->click());
        shoot(QStringLiteral("invoices"));
        QVERIFY(bridge.element(QStringLiteral("zarzadFakturamiScript.zamknijB"))->click());

        // The market and the automation options at phone sizes.
        for (const QSize size : {QSize(720, 1280), QSize(1080, 2340)}) {
            window->resize(size);
            QCoreApplication::processEvents();
            const QString suffix = QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());
            QVERIFY(game.ui().click("ekranyScript.market"));
            bridge.sync();
            shoot(QStringLiteral("market") + suffix);
            market->setProperty("contentY",
                                market->property("contentHeight").toReal() - market->property("height").toReal());
            shoot(QStringLiteral("market-lower") + suffix);
            market->setProperty("contentY", 0);
            // Each of the four option sets: buying, processing and the two building tiers.
            for (int set = 0; set < 4; ++set) {
                QVERIFY(game.ui().click("upgradePanelScript.upgrOptB[" + std::to_string(set) + "]"));
                bridge.sync();
                shoot(QStringLiteral("options") + (set > 0 ? QString::number(set) : QString()) + suffix);
                QVERIFY(game.ui().click("upgradeOptionsScript.zamknijB"));
                bridge.sync();
            }
        }
        window->resize(360, 640);
        QCoreApplication::processEvents();

        // The panels the core opens, each shown on its own as the core would show it.
        for (const char* panel : {"quartellyRepScript", "quartellySalesrepScript", "wyswFaktScript.WYSMARK",
                                  "ekranyScript.startPan"}) {
            fab::Element* e = game.ui().find(panel);
            if (!e) continue;
            const bool was = e->visible();
            e->setVisible(true);
            bridge.sync();
            shoot(QString::fromLatin1(panel));
            e->setVisible(was);
            bridge.sync();
        }
    }
};

QTEST_MAIN(UiBridgeTest)
#include "UiBridge_test.moc"
