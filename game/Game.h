// The one public entry to the simulation: creates the platform services and every component,
// runs start-up, advances time and reaches elements and fields by name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Platform.h"

namespace fab {

struct Components;

struct GameOptions {
    std::uint64_t seed = 1;
    Culture culture = Culture::invariant();
    std::shared_ptr<Storage> storage;  // the data directory; a fresh MemoryStorage when empty
    int screenWidth = 1080;
    int screenHeight = 1920;
    // Receives every developer-log line as it is written, from the first line of start-up on.
    Log::Sink logSink;
};

class Game {
public:
    explicit Game(GameOptions options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // One frame of dt seconds of game time; the save files it changed are committed together
    // at its end.
    void advance(double dt);
    // One frame of dt ticks of game time (Scheduler::kTicksPerSecond to the second), committed
    // like advance.
    void advanceTicks(Scheduler::Ticks dt);
    // Commits the save files changed since the last commit as one step (advance, call, every
    // input through the UI model and the destructor do it themselves). False when the
    // directory refused the batch; it is then tried again with the next commit.
    bool commit();

    UiModel& ui() { return ui_; }
    Registry& registry() { return registry_; }
    Scheduler& scheduler() { return scheduler_; }
    Tweens& tweens() { return tweens_; }
    Log& log() { return log_; }
    // The data directory as the current step sees it (pending writes included).
    StepStorage& storage() { return *step_; }
    Screen& screen() { return screen_; }
    const Culture& culture() const { return options_.culture; }
    Platform& platform() { return platform_; }
    Components& components() { return *components_; }

    // "component.operation" with its arguments; overloads are told apart by argument count.
    // The operation is one step: what it saved is committed when it returns (and dropped when
    // it throws). Throws std::out_of_range for an unknown name and ArgumentError for unfitting
    // arguments.
    Value call(std::string_view qualified, const Args& args);
    // "component.field" or "component.field[i]". Throws std::out_of_range for an unknown name
    // or an index outside the array.
    Value get(std::string_view qualified) const;

private:
    // Writes what the storage noted (files set aside, a journal not replayed) to the log.
    void takeStorageNotes();

    GameOptions options_;
    std::shared_ptr<StepStorage> step_;
    bool commitFailing_ = false;  // the last commit failed (logged once until one succeeds)
    Scheduler scheduler_;
    Tweens tweens_;
    UiModel ui_;
    Random random_;
    Log log_;
    Screen screen_;
    Registry registry_;
    Events events_;
    Platform platform_;
    std::unique_ptr<Components> components_;
};

}  // namespace fab
