#include "GameHost.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSettings>
#include <QTimer>
#include <QScreen>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

#include "AppLog.h"
#include "AppSettings.h"
#include "GameClockAnimations.h"
#include "Language.h"
#include "QtCulture.h"
#include "Touch.h"
#include "UiBridge.h"
#include "game/Game.h"
#include "game/GameArchive.h"
#include "game/Script.h"
#include "platform/Tween.h"

namespace {

constexpr qint64 kFrameNs = 16'000'000;
// A tween the game started itself (the balance after an automatic purchase, the bars of
// automatic processing) is drawn at most this often; one that follows the player's input at the
// display's rate.
constexpr qint64 kCalmFrameNs = 250'000'000;
// A tween started this long after an input, in game seconds, follows it (the balance starts
// moving 0.15 s after the tap that spent).
constexpr double kFollowsInput = 0.5;
// With nothing animating, the game only needs waking when a routine comes due; this bounds the
// sleep when none is armed.
constexpr int kLongestSleepMs = 1000;
// A timer that fires this early still runs the routine it was set for.
constexpr qint64 kEarlyNs = 2'000'000;
// A frame that comes this much later than planned (a stalled or suspended process) does not
// make up the time: the game does not run while the app is away.
constexpr qint64 kLateNs = 250'000'000;
// Game ticks per real nanosecond are 705 600 000 / 10^9 = 441 / 625.
constexpr qint64 kTickNum = 441, kTickDen = 625;
static_assert(fab::Scheduler::kTicksPerSecond / kTickNum * kTickDen == 1'000'000'000);
constexpr double kFixedStep = 1.0 / 60.0;
// The fixed-step modes wait this long at most for the screens' parts made in the background.
constexpr qint64 kMadeWithinMs = 20'000;

void fail(const QString& message) { qCCritical(lcApp, "%s", qPrintable(message)); }

}  // namespace

GameHost::GameHost(AppOptions options, QObject* parent) : QObject(parent), options_(std::move(options)) {}

GameHost::~GameHost() {
    timer_.stop();
    if (animations_) animations_->uninstall();
    // Every frame and input commits its own saves; this catches anything still pending.
    closeGame();
    language_.reset();
    script_.reset();
}

bool GameHost::start() {
    dataDir_ = options_.dataDir;
    if (dataDir_.isEmpty()) dataDir_ = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dataDir_.isEmpty() || !QDir().mkpath(dataDir_)) {
        fail(QStringLiteral("cannot create the data directory ") + dataDir_);
        return false;
    }
    dataDir_ = QDir(dataDir_).absolutePath();
    // With a data folder of its own the game keeps its settings and exports beside it, so a
    // test or a second game never touches the player's.
    QString exportDir;
    std::unique_ptr<QSettings> store;
    if (options_.dataDir.isEmpty()) {
        store = std::make_unique<QSettings>();
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        exportDir = documents.isEmpty() ? QDir(dataDir_).filePath(QStringLiteral("exports"))
                                        : QDir(documents).filePath(QStringLiteral("Fabrykant"));
    } else {
        store = std::make_unique<QSettings>(QDir(dataDir_).filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        exportDir = QDir(dataDir_).filePath(QStringLiteral("exports"));
    }
    settings_ = std::make_unique<AppSettings>(std::move(store), QDir::toNativeSeparators(dataDir_),
                                              QDir::toNativeSeparators(exportDir));
    // The language choice is kept beside the other settings.
    language_ = std::make_unique<Language>(options_.dataDir.isEmpty() ? QString()
                                                                       : QDir(dataDir_).filePath(QStringLiteral("settings.ini")));
    settings_->setExporter([this](const QString& path) { return exportTo(path); });
    settings_->setImporter([this](const QString& path) { return importFrom(path); });

    if (!options_.script.isEmpty() && !loadScript()) return false;
    if (!openGame()) return false;

    // Every frame and every touch commits its own saves (Game); leaving the app commits too, as
    // a safeguard.
    connect(qGuiApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (game_) game_->commit();
    });

    if (!options_.screenshot.isEmpty() || script_) {
        stepsLeft_ = script_ ? 0 : std::llround(options_.after / kFixedStep);
        animations_ = std::make_unique<GameClockAnimations>();
        animations_->install();
        connect(&timer_, &QTimer::timeout, this, &GameHost::fixedStep);
        timer_.start(0);
    } else {
        play();
    }
    return true;
}

void GameHost::play() {
    playing_ = true;
    timer_.disconnect(this);
    connect(&timer_, &QTimer::timeout, this, &GameHost::frame);
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    // A phone app in the background gets no frames; its game time waits for it.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (!game_) return;
        if (s == Qt::ApplicationSuspended || s == Qt::ApplicationHidden) {
            timer_.stop();
            game_->commit();
            // The files themselves, not only the journal, hold the game while it waits.
            game_->storage().settle();
        } else if (s == Qt::ApplicationActive && !timer_.isActive()) {
            gameNs_ = clock_.nsecsElapsed();
            scheduleFrame();
        }
    });
    followInput();
    clock_.start();
    gameNs_ = 0;
    scheduleFrame();
}

bool GameHost::openGame() {
    fab::GameOptions go;
    go.seed = options_.seed ? *options_.seed : QRandomGenerator::system()->generate64();
    go.culture = cultureFromLocale(QLocale::system());
    go.storage = std::make_shared<fab::DiskStorage>(dataDir_.toStdString());
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QSize px = s->size() * s->devicePixelRatio();
        go.screenWidth = px.width();
        go.screenHeight = px.height();
    }
    // The developer log goes to its category, off unless asked for; a line is only formatted
    // when the category is on.
    if (lcDev().isDebugEnabled()) go.logSink = [](const std::string& line) { qCDebug(lcDev, "%s", line.c_str()); };
    try {
        game_ = std::make_unique<fab::Game>(std::move(go));
        inputAt_ = -1e9;
    } catch (const std::exception& e) {
        fail(QStringLiteral("cannot start the game: ") + QString::fromUtf8(e.what()));
        return false;
    }
    // The window scales its design to any size, so a requested full-screen resolution only
    // needs noting.
    if (const auto& r = game_->screen().requested()) qCDebug(lcDev, "the game asks for %dx%d", r->width, r->height);

    bridge_ = std::make_unique<UiBridge>(&game_->ui());
    connect(language_.get(), &Language::changed, bridge_.get(), &UiBridge::retranslate);
    engine_ = std::make_unique<QQmlApplicationEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/"));
    UiBridge::install(*engine_, *bridge_);
    AppSettings::install(*engine_, *settings_);
    Language::install(*engine_, *language_);
    engine_->load(QUrl(QStringLiteral("qrc:/Fabrykant/qml/Main.qml")));
    if (engine_->rootObjects().isEmpty()) {
        fail(QStringLiteral("cannot load the screens"));
        return false;
    }
    window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().constFirst());
    if (!window_) {
        fail(QStringLiteral("the main screen is not a window"));
        return false;
    }
    window_->resize(options_.windowSize);
    if (script_) {
        touch_ = std::make_unique<Touch>(window_, *bridge_);
        scriptTouch_ = std::make_unique<ScriptTouch>(*touch_);
        script_->setTouch(scriptTouch_.get());
    }
    if (playing_) followInput();
    return true;
}

void GameHost::followInput() {
    // A tap acts at the real time it happens, and may start routines or animations.
    connect(bridge_.get(), &UiBridge::inputArriving, this, [this] {
        if (timer_.isActive()) catchUpOrStop();
        if (game_) inputAt_ = game_->scheduler().now();
    });
    connect(bridge_.get(), &UiBridge::input, this, [this] {
        if (timer_.isActive()) scheduleFrame();
    });
    // Something held comes into view (a page shown, a card scrolled in): a frame now brings
    // it up to date and lets its animations run again.
    connect(bridge_.get(), &UiBridge::shown, this, [this] {
        if (!timer_.isActive()) return;  // within a frame, which schedules the next itself
        plannedNs_ = 0;
        timer_.start(0);
    });
}

void GameHost::closeGame() {
    if (game_) game_->commit();
    // The finger and the screens go first: they hold elements that read the game's UI model.
    if (script_) script_->setTouch(nullptr);
    scriptTouch_.reset();
    touch_.reset();
    window_ = nullptr;
    engine_.reset();
    bridge_.reset();
    // The game's end closes the data folder: its journals are marked done.
    game_.reset();
}

QString GameHost::exportTo(const QString& path) {
    if (!game_) return tr("gra nie działa");
    game_->commit();
    const fab::Bytes archive = fab::exportGame(game_->storage().directory());
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(reinterpret_cast<const char*>(archive.data()), qint64(archive.size())) != qint64(archive.size()) ||
        !out.commit())
        return tr("nie można zapisać pliku %1").arg(path);
    return QString();
}

QString GameHost::importFrom(const QString& path) {
    QFile in(path);
    if (in.size() > qint64(fab::kArchiveMaxBytes)) return tr("to nie jest eksport gry Fabrykant");
    if (!in.open(QIODevice::ReadOnly)) return tr("nie można odczytać pliku");
    const QByteArray bytes = in.readAll();
    std::string why;
    fab::ArchiveFault fault = fab::ArchiveFault::None;
    if (!fab::readArchive(fab::Bytes(bytes.begin(), bytes.end()), why, &fault)) {
        qCWarning(lcApp, "import of %s refused: %s", qPrintable(path), why.c_str());
        switch (fault) {
            case fab::ArchiveFault::NotAnExport: return tr("to nie jest eksport gry Fabrykant");
            case fab::ArchiveFault::Newer: return tr("plik pochodzi z nowszej wersji gry; najpierw ją zaktualizuj");
            default: return tr("plik jest uszkodzony");
        }
    }
    // The sheet that asked is still on the call stack: the screens are replaced after it returns.
    QTimer::singleShot(0, this, [this, bytes] { replaceGame(bytes); });
    return QString();
}

// The running game ends first (its saves committed, the folder closed and its journals marked
// done); the folder is then opened afresh, which completes any batch a journal still holds, and
// the imported files are written as one journaled batch. No record of the old game can replay
// over them afterwards: none is live, and the import's own record is the newest.
void GameHost::replaceGame(const QByteArray& archive) {
    const bool running = timer_.isActive();
    const QSize size = window_ ? window_->size() : options_.windowSize;
    timer_.stop();
    closeGame();
    screensMade_ = false;
    madeClock_.invalidate();
    std::string why;
    {
        fab::DiskStorage folder(dataDir_.toStdString());
        if (!fab::importGame(folder, fab::Bytes(archive.begin(), archive.end()), why))
            qCWarning(lcApp, "the import was not written: %s", why.c_str());
    }
    if (!openGame()) {
        QCoreApplication::exit(1);
        return;
    }
    window_->resize(size);
    if (!running) return;
    if (!playing_) {
        timer_.start(0);
    } else {
        gameNs_ = clock_.nsecsElapsed();
        scheduleFrame();
    }
}

bool GameHost::loadScript() {
    QFile f(options_.script);
    if (!f.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot read the script ") + options_.script);
        return false;
    }
    try {
        auto commands = fab::parseScript(f.readAll().toStdString());
        script_ = std::make_unique<fab::ScriptRunner>(std::move(commands), 60, [](const std::string& line) {
            std::fprintf(stdout, "%s\n", line.c_str());
            std::fflush(stdout);
        });
    } catch (const std::exception& e) {
        fail(options_.script + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

void GameHost::catchUp() {
    qint64 ns = clock_.nsecsElapsed();
    if (ns - gameNs_ > plannedNs_ + kLateNs) gameNs_ = ns - plannedNs_ - kLateNs;
    if (ns <= gameNs_) return;
    auto ticksAt = [](qint64 t) { return t * kTickNum / kTickDen; };
    fab::Scheduler& s = game_->scheduler();
    if (auto due = s.untilNextDue()) {
        // Run a routine that is due within kEarlyNs in this frame, at its own time.
        const qint64 dueNs = gameNs_ + (*due * kTickDen + kTickNum - 1) / kTickNum;
        if (dueNs > ns && dueNs - ns <= kEarlyNs) ns = dueNs;
    }
    const fab::Scheduler::Ticks dt = ticksAt(ns) - ticksAt(gameNs_);
    gameNs_ = ns;
    game_->advanceTicks(dt);
}

void GameHost::scheduleFrame() {
    const qint64 now = clock_.nsecsElapsed();
    qint64 waitNs = qint64(kLongestSleepMs) * 1'000'000;
    const auto unseen = [this](std::string_view prefix) {
        return bridge_->unseen(QString::fromUtf8(prefix.data(), qsizetype(prefix.size())));
    };
    std::optional<qint64> routineNs;
    if (auto due = game_->scheduler().untilNextDue(unseen)) {
        // Routines that only change what is not shown wait for the next one that matters.
        const qint64 dueNs = gameNs_ + (*due * kTickDen + kTickNum - 1) / kTickNum;
        routineNs = std::max<qint64>(dueNs - now, 0);
        waitNs = std::min(waitNs, *routineNs);
    }
    // Tweens wake the loop only when what they move is shown and has moved by a step that
    // shows; as often as the display allows while they follow the player's input (unless the
    // player asked for reduced motion), calmly otherwise: no sooner than kCalmFrameNs, and not
    // at all when a routine wakes the loop soon after that anyway (its frame draws them too).
    const auto outlook = game_->tweens().outlook(unseen, inputAt_, inputAt_ + kFollowsInput);
    const auto sooner = [&](std::optional<double> seconds, bool calm) {
        if (!seconds) return;
        const qint64 ns = std::max(calm ? kCalmFrameNs : kFrameNs, qint64(std::ceil(*seconds * 1e9)));
        if (calm && routineNs && *routineNs <= ns + kCalmFrameNs / 2) return;
        waitNs = std::min(waitNs, ns);
    };
    sooner(outlook.following, settings_->reducedMotion());
    sooner(outlook.others, true);
    plannedNs_ = waitNs;
    timer_.start(static_cast<int>((waitNs + 999'999) / 1'000'000));
}

bool GameHost::catchUpOrStop() {
    try {
        catchUp();
        return true;
    } catch (const std::exception& e) {
        // The saves are written after every change, so stopping here loses nothing.
        fail(QStringLiteral("the game stopped: ") + QString::fromUtf8(e.what()));
        timer_.stop();
        QCoreApplication::exit(1);
        return false;
    }
}

void GameHost::frame() {
    if (!catchUpOrStop()) return;
    bridge_->sync();
    scheduleFrame();
}

// Screenshot and script modes: frames of exactly 1/60 s, one per timer turn, as fast as the
// event loop (and the renderer, when something changed) allows.
void GameHost::fixedStep() {
    // The screens make their hidden parts in the background after the first frame; the steps
    // begin once all are made, so that what a run draws and presses does not depend on how fast
    // that went.
    if (!screensMade_) {
        if (!madeClock_.isValid()) madeClock_.start();
        if (!window_->property("made").toBool()) {
            if (madeClock_.elapsed() < kMadeWithinMs) return;
            fail(QStringLiteral("the screens were not made"));
            timer_.stop();
            QCoreApplication::exit(1);
            return;
        }
        screensMade_ = true;
    }
    try {
        if (script_) {
            if (stepsLeft_ == 0) {
                stepsLeft_ = script_->next(*game_);
                bridge_->sync();
                if (stepsLeft_ == 0) return finishFixedRun();
            }
            game_->advanceTicks(script_->frameTicks());
            script_->frameDone();
            animations_->step(script_->frameSeconds());
        } else {
            if (stepsLeft_ == 0) return finishFixedRun();
            game_->advance(kFixedStep);
            animations_->step(kFixedStep);
        }
    } catch (const std::exception& e) {
        fail(QString::fromUtf8(e.what()));
        timer_.stop();
        QCoreApplication::exit(1);
        return;
    }
    --stepsLeft_;
    bridge_->sync();
}

void GameHost::finishFixedRun() {
    timer_.stop();
    if (options_.play) {
        // The screens' animations go back to the wall clock, the game to real time.
        animations_->handBack();
        animations_.reset();
        return play();
    }
    if (!options_.screenshot.isEmpty()) {
        const QImage image = window_->grabWindow();
        if (image.isNull() || !image.save(options_.screenshot, "PNG")) {
            fail(QStringLiteral("cannot write the screenshot ") + options_.screenshot);
            QCoreApplication::exit(1);
            return;
        }
    }
    QCoreApplication::exit(0);
}
