// Runs the game in a window: builds the platform services from Qt, loads the screens, and feeds
// the game's clock from a frame timer (or from fixed steps in the screenshot and script modes).
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <memory>

#include "AppOptions.h"

class AppSettings;
class GameClockAnimations;
class Language;
class ScriptTouch;
class Touch;
class QQmlApplicationEngine;
class QQuickWindow;
class UiBridge;

namespace fab {
class Game;
class ScriptRunner;
}  // namespace fab

class GameHost : public QObject {
    Q_OBJECT

public:
    explicit GameHost(AppOptions options, QObject* parent = nullptr);
    ~GameHost() override;

    // Builds the game and shows the screens; false, with a message on stderr, when it cannot.
    bool start();

private:
    // The game over the data folder, its bridge and its screens; closeGame ends them (saving
    // what is pending and closing the folder).
    bool openGame();
    void closeGame();
    // The settings sheet's export: the whole game, as saved now, in one file.
    QString exportTo(const QString& path);
    // The settings sheet's import: checked now; the game is replaced once the screens are idle.
    QString importFrom(const QString& path);
    void replaceGame(const QByteArray& archive);
    // Real-time frames from now on, as a player's game runs.
    void play();
    // Input arrives at real times: game time is brought up to it, and frames follow.
    void followInput();
    void frame();
    // Brings game time up to the real time; a routine due within a few milliseconds is run now
    // rather than after another wakeup.
    void catchUp();
    // catchUp(), or on a fault in the game: report it, stop the frames and leave the event loop.
    bool catchUpOrStop();
    // Sleeps until the next routine is due that changes something shown or saves, or until a
    // tween next moves something shown by a step that shows (no sooner than a frame).
    void scheduleFrame();
    void fixedStep();
    void finishFixedRun();
    bool loadScript();

    AppOptions options_;
    QString dataDir_;
    std::unique_ptr<AppSettings> settings_;
    std::unique_ptr<fab::Game> game_;
    std::unique_ptr<UiBridge> bridge_;
    std::unique_ptr<Language> language_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    std::unique_ptr<fab::ScriptRunner> script_;
    // Script mode: the finger of the touch, hold and scrollto steps.
    std::unique_ptr<Touch> touch_;
    std::unique_ptr<ScriptTouch> scriptTouch_;
    // Script and screenshot modes: the animations follow the game's clock.
    std::unique_ptr<GameClockAnimations> animations_;
    QQuickWindow* window_ = nullptr;
    bool playing_ = false;  // real-time frames (not fixed steps)
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 gameNs_ = 0;     // the real time, on clock_, that game time has been brought up to
    qint64 plannedNs_ = 0;  // the wait the timer was last set for
    double inputAt_ = -1e9;  // the game time of the last input
    std::int64_t stepsLeft_ = 0;  // fixed-step modes: frames still to run before the next command
    bool screensMade_ = false;    // fixed-step modes: every part of the screens is made
    QElapsedTimer madeClock_;     // fixed-step modes: since when the steps wait for the screens
};
