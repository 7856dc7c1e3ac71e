#include "GameHost.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QScreen>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

#include "AppLog.h"
#include "GameClockAnimations.h"
#include "QtCulture.h"
#include "Touch.h"
#include "UiBridge.h"
#include "game/Game.h"
#include "game/Script.h"
#include "platform/Tween.h"

namespace {

constexpr int kFrameMs = 16;
// Tweens running keep the display's rate while what they move is shown: a frame with a shown
// change, or a tween started, keeps it going this long (a delayed or slow tween may let a few
// frames pass between changes a player sees).
constexpr qint64 kShownGraceNs = 300'000'000;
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

void fail(const QString& message) { qCCritical(lcApp, "%s", qPrintable(message)); }

}  // namespace

GameHost::GameHost(AppOptions options, QObject* parent) : QObject(parent), options_(std::move(options)) {}

GameHost::~GameHost() {
    timer_.stop();
    if (animations_) animations_->uninstall();
    // Every frame and input commits its own saves; this catches anything still pending.
    if (game_) game_->commit();
    // The finger and the screens go first: they hold elements that read the game's UI model.
    scriptTouch_.reset();
    touch_.reset();
    engine_.reset();
    bridge_.reset();
    script_.reset();
    game_.reset();
}

bool GameHost::start() {
    QString dir = options_.dataDir;
    if (dir.isEmpty()) dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty() || !QDir().mkpath(dir)) {
        fail(QStringLiteral("cannot create the data directory ") + dir);
        return false;
    }

    fab::GameOptions go;
    go.seed = options_.seed ? *options_.seed : QRandomGenerator::system()->generate64();
    go.culture = cultureFromLocale(QLocale::system());
    go.storage = std::make_shared<fab::DiskStorage>(QDir(dir).absolutePath().toStdString());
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
    } catch (const std::exception& e) {
        fail(QStringLiteral("cannot start the game: ") + QString::fromUtf8(e.what()));
        return false;
    }
    // The window scales its design to any size, so a requested full-screen resolution only
    // needs noting.
    if (const auto& r = game_->screen().requested())
        qCDebug(lcDev, "the game asks for %dx%d", r->width, r->height);

    if (!options_.script.isEmpty() && !loadScript()) return false;

    bridge_ = std::make_unique<UiBridge>(&game_->ui());
    engine_ = std::make_unique<QQmlApplicationEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/"));
    UiBridge::install(*engine_, *bridge_);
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

    // Every frame and every touch commits its own saves (Game); leaving the app commits too, as
    // a safeguard.
    connect(qGuiApp, &QCoreApplication::aboutToQuit, this, [this] { game_->commit(); });

    if (!options_.screenshot.isEmpty() || script_) {
        stepsLeft_ = script_ ? 0 : std::llround(options_.after / kFixedStep);
        animations_ = std::make_unique<GameClockAnimations>();
        animations_->install();
        connect(&timer_, &QTimer::timeout, this, &GameHost::fixedStep);
        timer_.start(0);
    } else {
        connect(&timer_, &QTimer::timeout, this, &GameHost::frame);
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        // A tap acts at the real time it happens, and may start routines or animations.
        connect(bridge_.get(), &UiBridge::inputArriving, this, [this] {
            if (timer_.isActive()) catchUpOrStop();
        });
        connect(bridge_.get(), &UiBridge::input, this, [this] {
            if (!timer_.isActive()) return;
            if (bridge_->lastSyncShowed()) shownNs_ = clock_.nsecsElapsed();
            scheduleFrame();
        });
        // Something held comes into view (a page shown, a card scrolled in): a frame now brings
        // it up to date and lets its animations run again.
        connect(bridge_.get(), &UiBridge::shown, this, [this] {
            shownNs_ = clock_.nsecsElapsed();
            if (!timer_.isActive()) return;  // within a frame, which schedules the next itself
            plannedNs_ = 0;
            timer_.start(0);
        });
        // A phone app in the background gets no frames; its game time waits for it.
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
            if (s == Qt::ApplicationSuspended || s == Qt::ApplicationHidden) {
                timer_.stop();
                game_->commit();
            } else if (s == Qt::ApplicationActive && !timer_.isActive()) {
                gameNs_ = clock_.nsecsElapsed();
                scheduleFrame();
            }
        });
        clock_.start();
        scheduleFrame();
    }
    return true;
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
    const fab::Tweens& tweens = game_->tweens();
    if (tweens.lastStarted() != tweenSeen_) {
        tweenSeen_ = tweens.lastStarted();
        shownNs_ = now;
    }
    if (tweens.count() > 0 && now - shownNs_ <= kShownGraceNs) {
        waitNs = qint64(kFrameMs) * 1'000'000;
    } else if (auto due = game_->scheduler().untilNextDue(
                   [this](std::string_view prefix) { return bridge_->unseen(QString::fromUtf8(prefix.data(), qsizetype(prefix.size()))); })) {
        // Routines that only change what is not shown wait for the next one that matters.
        const qint64 dueNs = gameNs_ + (*due * kTickDen + kTickNum - 1) / kTickNum;
        waitNs = std::clamp<qint64>(dueNs - now, 0, waitNs);
    }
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
    if (bridge_->lastSyncShowed()) shownNs_ = clock_.nsecsElapsed();
    scheduleFrame();
}

// Screenshot and script modes: frames of exactly 1/60 s, one per timer turn, as fast as the
// event loop (and the renderer, when something changed) allows.
void GameHost::fixedStep() {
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
