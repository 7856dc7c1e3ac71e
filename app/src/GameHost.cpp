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

#include "QtCulture.h"
#include "UiBridge.h"
#include "game/Game.h"
#include "game/Script.h"

namespace {

constexpr int kFrameMs = 16;
// After this many frames without a change in the UI model the timer slows down: the renderer
// is already idle, and the game's shortest routine (0.25 s) still runs on time to within a
// tenth of a second. A change or a touch brings back full rate; an animation keeps it.
constexpr int kIdleAfterFrames = 8;
constexpr int kIdleFrameMs = 100;
// A suspended app gets one long frame on resume; the game does not run while it is away.
constexpr double kMaxFrameSeconds = 0.25;
constexpr double kFixedStep = 1.0 / 60.0;

void fail(const QString& message) { std::fprintf(stderr, "fabrykant: %s\n", qPrintable(message)); }

}  // namespace

GameHost::GameHost(AppOptions options, QObject* parent) : QObject(parent), options_(std::move(options)) {}

GameHost::~GameHost() {
    timer_.stop();
    // The screens go first: they hold elements that read the game's UI model.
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
    try {
        game_ = std::make_unique<fab::Game>(std::move(go));
    } catch (const std::exception& e) {
        fail(QStringLiteral("cannot start the game: ") + QString::fromUtf8(e.what()));
        return false;
    }
    game_->log().setSink([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    // The window scales its design to any size, so a requested full-screen resolution only
    // needs noting.
    if (const auto& r = game_->screen().requested())
        std::fprintf(stderr, "fabrykant: the game asks for %dx%d\n", r->width, r->height);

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

    if (!options_.screenshot.isEmpty() || script_) {
        stepsLeft_ = script_ ? 0 : std::llround(options_.after / kFixedStep);
        connect(&timer_, &QTimer::timeout, this, &GameHost::fixedStep);
        timer_.start(0);
    } else {
        connect(&timer_, &QTimer::timeout, this, &GameHost::frame);
        connect(bridge_.get(), &UiBridge::input, this, [this] {
            idleFrames_ = 0;
            if (timer_.interval() != kFrameMs) timer_.start(kFrameMs);
        });
        timer_.setTimerType(Qt::PreciseTimer);
        // A phone app in the background gets no frames; its game time waits for it.
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
            if (s == Qt::ApplicationSuspended || s == Qt::ApplicationHidden) {
                timer_.stop();
            } else if (s == Qt::ApplicationActive && !timer_.isActive()) {
                lastNs_ = clock_.nsecsElapsed();
                timer_.start(kFrameMs);
            }
        });
        clock_.start();
        timer_.start(kFrameMs);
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

void GameHost::frame() {
    const qint64 ns = clock_.nsecsElapsed();
    const double dt = std::min(static_cast<double>(ns - lastNs_) / 1e9, kMaxFrameSeconds);
    lastNs_ = ns;
    try {
        game_->advance(dt);
    } catch (const std::exception& e) {
        // The saves are written after every change, so stopping here loses nothing.
        fail(QStringLiteral("the game stopped: ") + QString::fromUtf8(e.what()));
        timer_.stop();
        QCoreApplication::exit(1);
        return;
    }
    bridge_->sync();
    if (bridge_->lastSyncChanged()) {
        idleFrames_ = 0;
        if (timer_.interval() != kFrameMs) timer_.setInterval(kFrameMs);
    } else if (++idleFrames_ == kIdleAfterFrames) {
        timer_.setInterval(kIdleFrameMs);
    }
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
        } else {
            if (stepsLeft_ == 0) return finishFixedRun();
            game_->advance(kFixedStep);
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
