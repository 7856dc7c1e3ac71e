/*
 * Reads a text script into commands and plays them against a running game. parseScript() checks
 * the whole text first, so a malformed line stops the script before any command has run.
 * ScriptRunner then works through the commands: next() executes them until one needs time to pass
 * and returns the number of frames, and its caller must advance the game by that many before
 * calling again. Results go out as one JSON line each, and the errors raised here carry the number
 * of the script line.
 */
#include "game/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <string_view>
#include <utility>

#include "game/Game.h"

namespace fab {

namespace {

// Splits a line into words; a quoted word keeps its spaces and supports \" and \\.
std::vector<std::string> words(const std::string& line, int lineNo, std::vector<bool>& quoted) {
    // quoted grows in step with out, one flag for each word, so that argument() can tell the text
    // "5" from the number 5. It has to come in empty for the indexes to match.
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        // A comment starts only where a word could start: in a#b the sign is part of the word, and
        // inside quotes it is plain text.
        if (line[i] == '#') break;
        if (line[i] == '"') {
            std::string w;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                // The next character is taken as it stands, so \n gives the letter n and no line
                // break. A backslash at the very end of the line is kept, and the string is then
                // reported as unterminated.
                if (c == '\\' && i < line.size()) {
                    w += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    w += c;
                }
            }
            if (!closed) throw ScriptError(lineNo, "unterminated string");
            // Empty quotes give an empty word, which still counts as an argument. Text right
            // behind the closing quote begins a new word: "a"b is two words.
            out.push_back(std::move(w));
            quoted.push_back(true);
            continue;
        }
        // Quotes have a meaning only at the start of a word, so a"b c" splits into a"b and c".
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
        out.push_back(line.substr(i, j - i));
        quoted.push_back(false);
        i = j;
    }
    return out;
}

Value argument(const std::string& w, bool quoted, int lineNo) {
    // Quoted text is never converted, so "true" and "12" in quotes stay strings.
    if (quoted) return Value(w);
    if (w == "true") return Value(true);
    if (w == "false") return Value(false);
    std::int64_t i = 0;
    auto r = std::from_chars(w.data(), w.data() + w.size(), i);
    // Integers are tried first: 5 becomes an integer and 5.0 a floating-point value. A whole
    // number too large for 64 bits fails here and is taken as floating-point below.
    if (r.ec == std::errc() && r.ptr == w.data() + w.size()) return Value(i);
    double d = 0;
    auto rd = std::from_chars(w.data(), w.data() + w.size(), d);
    // The end pointer must be the end of the word, or 5x would pass as 5. from_chars also reads
    // inf and nan, which isfinite turns away.
    if (rd.ec == std::errc() && rd.ptr == w.data() + w.size() && std::isfinite(d)) return Value(d);
    throw ScriptError(lineNo, "argument '" + w + "' is neither a number nor a quoted string");
}

// what names the command in the message. Zero is accepted, so "wait 0" is valid and takes no
// frame.
double number(const std::string& w, int lineNo, const char* what) {
    double d = 0;
    auto r = std::from_chars(w.data(), w.data() + w.size(), d);
    if (r.ec != std::errc() || r.ptr != w.data() + w.size() || !std::isfinite(d) || d < 0)
        throw ScriptError(lineNo, std::string(what) + " must be a non-negative number, not '" + w + "'");
    return d;
}

}  // namespace

std::vector<ScriptCommand> parseScript(const std::string& text) {
    std::vector<ScriptCommand> out;
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    std::istringstream in(text.starts_with(kBom) ? text.substr(kBom.size()) : text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        // Counts blank and comment lines as well, so errors name the line an editor shows.
        // Counting from 1 also leaves 0 free as "no hold" in the runner.
        ++lineNo;
        std::vector<bool> quoted;
        auto w = words(line, lineNo, quoted);
        if (w.empty()) continue;
        const std::string& verb = w[0];
        ScriptCommand c{};
        c.line = lineNo;
        // n includes the command word itself: need(2) means the command and one argument.
        auto need = [&](std::size_t n, const char* usage) {
            if (w.size() != n) throw ScriptError(lineNo, std::string("usage: ") + usage);
        };
        if (verb == "call") {
            // The only command with a variable number of words, so it checks a minimum where the
            // others use need().
            if (w.size() < 2) throw ScriptError(lineNo, "usage: call COMPONENT.OPERATION [ARG...]");
            c.op = ScriptCommand::Op::Call;
            c.name = w[1];
            for (std::size_t i = 2; i < w.size(); ++i) c.args.push_back(argument(w[i], quoted[i], lineNo));
        } else if (verb == "press" || verb == "release" || verb == "tap" || verb == "read") {
            need(2, (verb + " NAME").c_str());
            c.op = verb == "press" ? ScriptCommand::Op::Press
                   : verb == "release" ? ScriptCommand::Op::Release
                   : verb == "tap" ? ScriptCommand::Op::Tap
                                   : ScriptCommand::Op::Read;
            c.name = w[1];
        } else if (verb == "toggle") {
            need(3, "toggle NAME on|off");
            if (w[2] != "on" && w[2] != "off") throw ScriptError(lineNo, "toggle takes on or off");
            c.op = ScriptCommand::Op::Toggle;
            c.name = w[1];
            c.args.emplace_back(w[2] == "on");
        } else if (verb == "slide") {
            need(3, "slide NAME VALUE");
            c.op = ScriptCommand::Op::Slide;
            c.name = w[1];
            // Passed as unquoted whatever the script wrote, so a number in quotes is accepted
            // here, unlike in call.
            c.args.emplace_back(argument(w[2], false, lineNo));
            // The limit is that of float, because execute() narrows the value to one and a
            // conversion out of range is undefined.
            if (!c.args[0].isNumber() || std::fabs(c.args[0].asDouble()) > std::numeric_limits<float>::max())
                throw ScriptError(lineNo, "slide takes a number within +-3.4e38, not '" + w[2] + "'");
        } else if (verb == "wait") {
            need(2, "wait SECONDS");
            c.op = ScriptCommand::Op::Wait;
            c.seconds = number(w[1], lineNo, "wait");
            if (c.seconds > kMaxWaitSeconds)
                throw ScriptError(lineNo, "wait is at most " + std::to_string(static_cast<long long>(kMaxWaitSeconds)) +
                                              " seconds (split a longer run into several waits)");
        } else if (verb == "frames") {
            need(2, "frames N");
            c.op = ScriptCommand::Op::Frames;
            // Read as floating-point, so 1e3 and 20.0 are accepted while 2.5 is refused. The limit
            // is checked before the conversion to an integer.
            double n = number(w[1], lineNo, "frames");
            if (n != std::floor(n)) throw ScriptError(lineNo, "frames must be a whole number");
            if (n > static_cast<double>(kMaxFrames))
                throw ScriptError(lineNo, "frames is at most " + std::to_string(kMaxFrames) +
                                              " (split a longer run into several commands)");
            c.frames = static_cast<std::int64_t>(n);
        } else if (verb == "get") {
            need(2, "get COMPONENT.FIELD or COMPONENT.FIELD[I]");
            c.op = ScriptCommand::Op::Get;
            c.name = w[1];
        } else if (verb == "touch" || verb == "scrollto") {
            need(2, (verb + " NAME").c_str());
            c.op = verb == "touch" ? ScriptCommand::Op::Touch : ScriptCommand::Op::ScrollTo;
            c.name = w[1];
        } else if (verb == "hold") {
            need(3, "hold NAME SECONDS");
            c.op = ScriptCommand::Op::Hold;
            c.name = w[1];
            c.seconds = number(w[2], lineNo, "hold");
            if (c.seconds > kMaxWaitSeconds)
                throw ScriptError(lineNo, "hold is at most " + std::to_string(static_cast<long long>(kMaxWaitSeconds)) + " seconds");
        } else if (verb == "dump") {
            need(1, "dump");
            c.op = ScriptCommand::Op::Dump;
        } else {
            static const std::vector<std::string> verbs{"call", "press", "release", "tap", "toggle", "slide",
                                                        "wait", "frames", "read", "get", "dump", "touch", "hold",
                                                        "scrollto"};
            throw ScriptError(lineNo, "unknown command '" + verb + "' (did you mean '" + nearestName(verb, verbs) + "'?)");
        }
        out.push_back(std::move(c));
    }
    return out;
}

// A frame rate of zero or less falls back to 60, which keeps later waits from rounding to no
// frames or a negative number of them.
ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, int fps, Output out)
    : commands_(std::move(commands)), fps_(fps > 0 ? fps : 60), out_(std::move(out)) {}

void ScriptRunner::emit(const std::string& name, const Value& v) {
    std::string line = "{\"t\": ";
    // Whole frames over the frame rate, printed without binary noise.
    const double t = std::round(time() * 1e6) / 1e6;
    // Whole times are printed without a fraction, such as 2 for two seconds. The bound of 1e15
    // keeps the conversion within the range of a 64-bit integer.
    line += (t == std::floor(t) && std::fabs(t) < 1e15) ? std::to_string(static_cast<std::int64_t>(t)) : shortestDouble(t);
    line += ", \"name\": ";
    appendJsonString(line, name);
    line += ", \"value\": ";
    v.appendJson(line);
    line += "}";
    out_(line);
}

// Returns 0 only when the script has ended; waits that come to no frame are passed over inside the
// loop. A pending hold is finished first, so the call after a script's last command is still
// needed.
std::int64_t ScriptRunner::next(Game& game) {
    if (holding_) {
        // The held time has passed: the finger comes up.
        const int line = std::exchange(holding_, 0);
        if (std::string why = touch_->lift(); !why.empty()) throw ScriptError(line, why);
    }
    while (pc_ < commands_.size()) {
        // pc_ moves on before the command runs, so a caller that catches an error and calls again
        // continues with the following command.
        const ScriptCommand& c = commands_[pc_++];
        if (c.op == ScriptCommand::Op::Hold) {
            // Puts the finger down; the lift follows either below or at the start of the next
            // call.
            execute(game, c);
            // At 60 frames a second, 0.5 seconds gives 30 frames and 0.005 gives 0.3, rounded to
            // none.
            auto n = static_cast<std::int64_t>(std::llround(c.seconds * fps_));
            if (n > 0) {
                holding_ = c.line;  // lifted when next() is called after the frames
                return n;
            }
            // With no frame to wait for there will be no return in between, so the finger comes up
            // at once and the loop goes on.
            if (std::string why = touch_->lift(); !why.empty()) throw ScriptError(c.line, why);
            continue;
        }
        if (c.op == ScriptCommand::Op::Wait) {
            auto n = static_cast<std::int64_t>(std::llround(c.seconds * fps_));
            if (n > 0) return n;
            continue;
        }
        if (c.op == ScriptCommand::Op::Frames) {
            if (c.frames > 0) return c.frames;
            continue;
        }
        execute(game, c);
    }
    return 0;
}

void ScriptRunner::runAll(Game& game) {
    // next() is called once more after the last frames, which is what lifts a hold that ends the
    // script.
    for (std::int64_t n = next(game); n > 0; n = next(game)) {
        for (std::int64_t i = 0; i < n; ++i) {
            // Every frame is a step of its own, so the save files are committed after each one and
            // not once for the whole wait.
            game.advanceTicks(frameTicks());
            frameDone();
        }
    }
}

void ScriptRunner::execute(Game& game, const ScriptCommand& c) {
    UiModel& ui = game.ui();
    // Turns an unknown name into an error with the script's line and the nearest known name, if
    // there is one. The reference it returns is never null.
    auto element = [&](const std::string& name) -> Element& {
        Element* e = ui.find(name);
        if (!e) {
            std::string hint = nearestName(name, ui.names());
            throw ScriptError(c.line, "no UI element '" + name + "'" + (hint.empty() ? "" : " (did you mean '" + hint + "'?)"));
        }
        return *e;
    };
    switch (c.op) {
        case ScriptCommand::Op::Call: {
            try {
                Value v = game.call(c.name, c.args);
                // An operation that returns nothing prints nothing.
                if (!v.isNull()) emit(c.name, v);
            } catch (const ArgumentError& e) {
                throw ScriptError(c.line, c.name + ": " + e.what());
            } catch (const std::out_of_range& e) {
                // The operation itself refused an index outside its table.
                if (game.registry().hasOperation(c.name)) throw ScriptError(c.line, c.name + ": " + e.what());
                std::string hint = nearestName(c.name, game.registry().operationNames());
                throw ScriptError(c.line, "no operation '" + c.name + "'" + (hint.empty() ? "" : " (did you mean '" + hint + "'?)"));
            }
            break;
        }
        case ScriptCommand::Op::Press: {
            Element& e = element(c.name);
            // A control without a press handler is still remembered as pressed, since the release
            // may have to turn the pair into a click.
            if (e.onPress) ui.press(c.name);
            pressed_.push_back(c.name);
            break;
        }
        case ScriptCommand::Op::Release: {
            Element& e = element(c.name);
            auto it = std::find(pressed_.begin(), pressed_.end(), c.name);
            const bool wasPressed = it != pressed_.end();
            // Removes one entry only, so a control pressed twice takes two releases. It goes
            // before the handler runs, so a handler that throws does not leave it pressed.
            if (wasPressed) pressed_.erase(it);
            // The release handler has priority and runs even without an earlier press. Without
            // that handler, a release counts only after a press and does nothing otherwise.
            if (e.onRelease) ui.release(c.name);
            // Down and up on the same control is a tap.
            else if (wasPressed) ui.click(c.name);
            break;
        }
        case ScriptCommand::Op::Tap: {
            Element& e = element(c.name);
            // Does in one command what press and release do in two, without touching pressed_, so
            // a press still open on the same control stays open.
            if (e.onPress) ui.press(c.name);
            if (e.onRelease) ui.release(c.name);
            else ui.click(c.name);
            break;
        }
        case ScriptCommand::Op::Toggle:
            // Called only for its check: a wrong name ends here with a hint before the UI model is
            // asked.
            element(c.name);
            ui.toggle(c.name, c.args[0].asBool());
            break;
        case ScriptCommand::Op::Slide:
            element(c.name);
            ui.slide(c.name, static_cast<float>(c.args[0].asDouble()));
            break;
        case ScriptCommand::Op::Read: emit(c.name, element(c.name).describe()); break;
        case ScriptCommand::Op::Get: {
            try {
                emit(c.name, game.get(c.name));
            } catch (const std::out_of_range& e) {
                // For "a.b[2]" the base is "a.b"; without a bracket find gives npos and the whole
                // name is kept. If that field exists, the index was at fault and the message of
                // get() is passed on.
                auto base = c.name.substr(0, c.name.find('['));
                if (game.registry().findField(base)) throw ScriptError(c.line, e.what());
                std::string hint = nearestName(base, game.registry().fieldNames());
                throw ScriptError(c.line, "no field '" + base + "'" + (hint.empty() ? "" : " (did you mean '" + hint + "'?)"));
            }
            break;
        }
        case ScriptCommand::Op::Dump: emit("dump", ui.describe()); break;
        case ScriptCommand::Op::Touch:
        case ScriptCommand::Op::Hold:
        case ScriptCommand::Op::ScrollTo: {
            // touch_ may be null, when no drawn screens are attached. Since a hold fails here
            // before next() counts its frames, the lifts there can use touch_ without a test.
            if (!touch_)
                throw ScriptError(c.line, "'" + c.name + "': touch, hold and scrollto need the drawn screens; run the script "
                                          "in the game (fabrykant --script FILE), or use tap, press and release here");
            // Each of the three returns an empty text on success and a reason otherwise. For a
            // hold this is just the press; next() does the waiting and the lift.
            const std::string why = c.op == ScriptCommand::Op::Touch  ? touch_->touch(c.name)
                                    : c.op == ScriptCommand::Op::Hold ? touch_->pressDown(c.name)
                                                                      : touch_->scrollTo(c.name);
            if (!why.empty()) throw ScriptError(c.line, why);
            break;
        }
        // next() handles both before it would call execute(), so they have nothing to do here.
        case ScriptCommand::Op::Wait:
        case ScriptCommand::Op::Frames: break;
    }
}

}  // namespace fab
