// One run of the app over a data directory, for the play-through tests: the game, the bridge and
// the screens, with taps aimed at what the screens show.
#pragma once

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest/QtTest>

#include <cmath>
#include <memory>
#include <mutex>

#include "Language.h"
#include "QuickItems.h"
#include "Touch.h"
#include "UiBridge.h"
#include "UiElement.h"
#include "game/Components.h"
#include "game/Game.h"
#include "platform/Storage.h"

// A finger step that must succeed (the step returns why a player could not, or nothing); a tap
// on the control of an element, and one after scrolling it into view.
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

namespace playtest {

// One run of the app over a data directory: the game, the bridge and the screens.
class Session {
public:
    // The screens speak Polish unless the test picks another language. A test that looks only at
    // the screens may leave the saves unsynced (syncWrites false), which spares the disk's waits.
    explicit Session(const QString& dir, QSize size = QSize(), const QString& language = QStringLiteral("pl"),
                     bool syncWrites = true) {
        fab::GameOptions o;
        o.storage = std::make_shared<fab::DiskStorage>(dir.toStdString(), syncWrites);
        game_ = std::make_unique<fab::Game>(std::move(o));
        bridge_ = std::make_unique<UiBridge>(&game_->ui());
        // What QML says about the screens' files outside the engine's warnings (the type
        // loader's, such as a cycle between singletons) counts as a warning too.
        outer_ = current();
        current() = this;
        previousHandler_ = qInstallMessageHandler(&Session::handle);
        engine_ = std::make_unique<QQmlApplicationEngine>();
        engine_->addImportPath(QStringLiteral("qrc:/"));
        UiBridge::install(*engine_, *bridge_);
        language_ = std::make_unique<Language>(dir + QStringLiteral("/settings.ini"));
        language_->setCode(language);
        QObject::connect(language_.get(), &Language::changed, bridge_.get(), &UiBridge::retranslate);
        Language::install(*engine_, *language_);
        QObject::connect(engine_.get(), &QQmlEngine::warnings, [this](const QList<QQmlError>& list) {
            for (const auto& w : list) warnings_ << w.toString();
        });
        engine_->load(QUrl(QStringLiteral("qrc:/Fabrykant/qml/Main.qml")));
        if (!engine_->rootObjects().isEmpty())
            window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().constFirst());
        if (window_ && size.isValid()) {
            window_->resize(size);
            QCoreApplication::processEvents();
        }
    }
    ~Session() {
        // The screens go first: they hold elements that read the game's UI model.
        finger_.reset();
        engine_.reset();
        language_.reset();
        bridge_.reset();
        qInstallMessageHandler(previousHandler_);
        current() = outer_;
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    QQuickWindow* window() const { return window_; }
    // The player's finger on the drawn controls, by their elements' names (app/src/Touch.h).
    Touch& finger() {
        if (!finger_) finger_ = std::make_unique<Touch>(window_, *bridge_);
        return *finger_;
    }
    // Every QML warning so far, one a line: the screens are expected to give none.
    QString warnings() const { return warnings_.join(QLatin1Char('\n')); }
    QQuickItem* root() const { return window_ ? window_->contentItem() : nullptr; }
    fab::Game& game() { return *game_; }
    Language& language() { return *language_; }
    UiElement* el(const char* name) { return bridge_->element(QString::fromLatin1(name)); }
    QString text(const char* name) { return el(name)->text(); }

    // Game time in frames of 1/60 s, the screens following each frame.
    // The screens brought up to the game's state, without time passing.
    void sync() { bridge_->sync(); }
    void run(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60); i < n; ++i) {
            game_->advance(1.0 / 60);
            bridge_->sync();
        }
    }
    // The core decides which screen is shown: a tab is chosen by tapping its core element.
    void showTab(const char* tab) {
        const QString key = QString::fromLatin1(tab);
        const QString core = key == QStringLiteral("tiers") ? QStringLiteral("ekranyScript.Tier[0]")
                                                             : QStringLiteral("ekranyScript.") + key;
        bridge_->element(core)->click();
        bridge_->sync();
    }
    // A tap on the control showing the caption inside the given item (the whole window if none).
    bool tap(const QString& caption, QQuickItem* inside = nullptr) {
        QQuickItem* control = itemWithText(inside ? inside : root(), caption);
        if (!control || !control->isVisible() || !control->isEnabled()) return false;
        QMetaObject::invokeMethod(control, "clicked");
        bridge_->sync();
        return true;
    }
    // An item not there yet may be in a part of the screens still being made in the background.
    QQuickItem* item(const char* objectName) {
        QQuickItem* found = itemNamed(root(), QString::fromLatin1(objectName));
        if (!found && finger().waitForScreens()) found = itemNamed(root(), QString::fromLatin1(objectName));
        return found;
    }
    // A finger's tap at the middle of the item, as the window receives it: whatever lies on top
    // there takes it. False when the item cannot be seen whole.
    bool touch(QQuickItem* item) {
        // The finger aims at what the last frame shows: one is drawn first, so the layouts have
        // placed whatever the previous tap showed or hid.
        if (window_->grabWindow().isNull() || !onScreen(item)) return false;
        const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window_, Qt::LeftButton, Qt::NoModifier, c.toPoint());
        bridge_->sync();
        return true;
    }
    bool touch(const QString& caption, QQuickItem* inside = nullptr) {
        return touch(itemWithText(inside ? inside : root(), caption));
    }
    // Every screen's text keeps the legible floor of 12 dp.
    QString tooSmall() { return smallTexts(root(), 12).join(QStringLiteral(", ")); }
    // Whether a text is shown whole somewhere inside the item (the whole window if none).
    bool shows(const QString& text, QQuickItem* inside = nullptr) {
        for (QQuickItem* i : itemTree(inside ? inside : root()))
            if (i->property("text").toString() == text && i->metaObject()->indexOfSignal("clicked()") < 0 && onScreen(i))
                return true;
        return false;
    }
    void shoot(const QString& name) {
        const QString dir = qEnvironmentVariable("FABRYKANT_SCREENSHOTS");
        const QImage image = window_->grabWindow();
        QVERIFY(!image.isNull());
        if (!dir.isEmpty()) QVERIFY(image.save(dir + QStringLiteral("/play-") + name + QStringLiteral(".png")));
    }
    // The first invoice row whose bar has the picture (and, if given, whose number is nr).
    UiElement* invoiceRow(const QString& picture, const QString& nr = QString()) {
        UiElement* list = el("zarzadFakturamiScript.rolkaFaktur");
        for (int i = 0; i < list->count(); ++i) {
            UiElement* row = list->childAt(i);
            if (row->child(QStringLiteral("pasek"))->picture() != picture) continue;
            if (!nr.isEmpty() && row->child(QStringLiteral("nrT"))->text() != nr) continue;
            return row;
        }
        return nullptr;
    }

private:
    std::unique_ptr<fab::Game> game_;
    std::unique_ptr<UiBridge> bridge_;
    std::unique_ptr<Language> language_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* window_ = nullptr;
    std::unique_ptr<Touch> finger_;
    QStringList warnings_;
    Session* outer_ = nullptr;
    QtMessageHandler previousHandler_ = nullptr;

    static Session*& current() {
        static Session* session = nullptr;
        return session;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        Session* s = current();
        if (s && type != QtDebugMsg && type != QtInfoMsg && message.contains(QStringLiteral("qrc:/Fabrykant/"))) {
            // The loader may speak from a thread of its own.
            static std::mutex mutex;
            const std::lock_guard<std::mutex> lock(mutex);
            s->warnings_ << message;
        }
        if (s && s->previousHandler_) s->previousHandler_(type, context, message);
    }
};

namespace detail {
struct OwnDir {
    QTemporaryDir dir;
};
}  // namespace detail

// A session over a fresh data directory of its own, removed with it.
class FreshSession : private detail::OwnDir, public Session {
public:
    explicit FreshSession(QSize size = QSize()) : Session(dir.path(), size) {}
    // Starts a new game: false when the directory or the window did not come up or the start
    // button did not take the tap.
    bool newGame() { return dir.isValid() && window() && el("startPanelScript.newGameB")->click(); }
};

}  // namespace playtest
