// The input script language shared by the headless driver and the app: call operations, press
// and release controls, wait in frames, and read elements and fields as JSON lines.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Registry.h"
#include "platform/Scheduler.h"
#include "platform/Value.h"

namespace fab {

class Game;

// A script fault: the line, and what is wrong with it.
struct ScriptError : std::runtime_error {
    ScriptError(int lineNo, const std::string& what)
        : std::runtime_error("line " + std::to_string(lineNo) + ": " + what), line(lineNo) {}
    int line;
};

// The steps a player's finger takes on the drawn screens (touch, hold, scrollto), given by a
// front end that draws them. Each returns an empty string when done, or why a player could not
// do it (the control is hidden, disabled, covered, off screen or too small).
class ScreenTouch {
public:
    virtual ~ScreenTouch() = default;
    // A tap at the middle of the drawn control of the element.
    virtual std::string touch(const std::string& name) = 0;
    // A finger put down on the control and kept there until lift().
    virtual std::string pressDown(const std::string& name) = 0;
    virtual std::string lift() = 0;
    // A finger drag of the lists around the control until it is in view.
    virtual std::string scrollTo(const std::string& name) = 0;
};

struct ScriptCommand {
    enum class Op { Call, Press, Release, Tap, Toggle, Slide, Wait, Frames, Read, Get, Dump, Touch, Hold, ScrollTo };
    Op op;
    int line = 0;
    std::string name;
    Args args;           // call arguments; toggle/slide value
    double seconds = 0;  // wait, hold
    std::int64_t frames = 0;
};

// The longest single wait and frames command: a year of game time, and a billion frames.
inline constexpr double kMaxWaitSeconds = 366.0 * 24 * 3600;
inline constexpr std::int64_t kMaxFrames = 1'000'000'000;

// Parses the whole text up front, so a malformed line stops the script before anything runs. A
// leading UTF-8 byte-order mark is skipped.
std::vector<ScriptCommand> parseScript(const std::string& text);

// Runs commands against a game. Frames are 1/fps s each; output lines are
// {"t": SECONDS, "name": NAME, "value": VALUE}.
class ScriptRunner {
public:
    using Output = std::function<void(const std::string& line)>;

    ScriptRunner(std::vector<ScriptCommand> commands, int fps, Output out);

    // Runs commands until one asks for frames to pass; returns how many (0 when the script has
    // ended). The caller advances the game by that many frames of frameSeconds() each, calling
    // frameDone() after each, then calls next() again.
    std::int64_t next(Game& game);
    void frameDone() { ++frame_; }
    bool done() const { return pc_ >= commands_.size(); }
    double frameSeconds() const { return 1.0 / fps_; }
    // The length of the next frame in ticks: frame n ends at n / fps s exactly, at any rate.
    Scheduler::Ticks frameTicks() const {
        return (frame_ + 1) * Scheduler::kTicksPerSecond / fps_ - frame_ * Scheduler::kTicksPerSecond / fps_;
    }
    double time() const { return static_cast<double>(frame_) / fps_; }

    // Runs the whole script as fast as possible.
    void runAll(Game& game);

    // The drawn screens the touch steps work on; without them (the headless driver) those steps
    // stop the script with an error, since no model input could stand in for a finger honestly.
    void setTouch(ScreenTouch* touch) { touch_ = touch; }

private:
    void execute(Game& game, const ScriptCommand& c);
    void emit(const std::string& name, const Value& v);

    std::vector<ScriptCommand> commands_;
    std::size_t pc_ = 0;
    int fps_;
    std::int64_t frame_ = 0;
    Output out_;
    std::vector<std::string> pressed_;
    ScreenTouch* touch_ = nullptr;
    int holding_ = 0;  // the line of a hold whose finger is still down, 0 when none
};

}  // namespace fab
