/*
 * Owns the platform services and the components, and treats start-up, each advance, each call and
 * each input as one save step. Writes gather in step_; commit() passes them on when the step ends
 * well, and discard() drops them when an advance, a call or an input handler fails. Exceptions
 * from an advance or a call still reach the caller. The constructor follows a fixed order: wire,
 * check the wiring, bind, expose, start up, commit.
 */
#include "game/Game.h"

#include <charconv>
#include <optional>
#include <stdexcept>

#include "game/Components.h"

namespace fab {

namespace {
// Has to happen before options_ is set, because step_ is built from options_.storage right after
// it.
GameOptions withStorage(GameOptions o) {
    if (!o.storage) o.storage = std::make_shared<MemoryStorage>();
    return o;
}
}  // namespace

Game::Game(GameOptions options)
    : options_(withStorage(std::move(options))),
      step_(std::make_shared<StepStorage>(options_.storage)),
      tweens_(scheduler_),
      random_(options_.seed),
      screen_(options_.screenWidth, options_.screenHeight),
      platform_{scheduler_, tweens_, ui_, options_.culture, random_, log_, *step_, screen_, registry_, events_} {
    // The sink comes first so that the notes the storage made while opening reach it too.
    if (options_.logSink) log_.setSink(options_.logSink);
    scheduler_.setLog(&log_);
    takeStorageNotes();
    // Each input is a step of its own; one whose handler failed is not saved half done.
    ui_.afterInput = [this](bool completed) {
        if (completed) commit();
        else step_->discard();
    };
    components_ = std::make_unique<Components>(platform_);
    components_->wire();
    // Checked before startUp(), so no component runs with an empty reference. When this throws,
    // the destructor of Game does not run and nothing is committed.
    if (auto problems = components_->wiringProblems(); !problems.empty()) {
        std::string all;
        for (const std::string& problem : problems) all += "\n  " + problem;
        throw std::logic_error("the game is wired wrongly:" + all);
    }
    components_->bind(ui_);
    components_->expose(registry_);
    components_->startUp();
    commit();
}

// The components are still alive here. They are declared last and so destroyed first, before the
// services they refer to.
Game::~Game() { commit(); }

void Game::advance(double dt) { advanceTicks(Scheduler::toTicks(dt)); }

void Game::advanceTicks(Scheduler::Ticks dt) {
    try {
        scheduler_.advanceTicks(dt);
    } catch (...) {
        // A step cut short by an error is not saved half done.
        step_->discard();
        // The commit stands after the try block, so it is reached only by an advance that
        // completed.
        throw;
    }
    commit();
}

void Game::takeStorageNotes() {
    for (std::string& line : step_->takeNotes()) log_.write(std::move(line));
}

bool Game::commit() {
    const bool ok = step_->commit();
    takeStorageNotes();
    // Logs only a change of state. The first failure has ok false and commitFailing_ false, which
    // are equal; further failures differ from the flag, now true, and stay silent until a success
    // equals it again.
    if (ok == commitFailing_) {
        log_.write(ok ? "the save files are written again"
                      : "the save files of this step could not be written; trying again with each next step");
        commitFailing_ = !ok;
    }
    return ok;
}

Value Game::call(std::string_view qualified, const Args& args) {
    const auto* op = registry_.findOperation(qualified, args.size());
    if (!op) {
        // The name exists but not with this many arguments, so the message lists the counts that
        // fit, such as "1 or 2".
        if (registry_.hasOperation(qualified)) {
            std::string counts;
            for (auto n : registry_.arities(qualified)) counts += (counts.empty() ? "" : " or ") + std::to_string(n);
            throw ArgumentError(std::string(qualified) + " takes " + counts + " argument(s), not " +
                                std::to_string(args.size()));
        }
        throw std::out_of_range("no operation " + std::string(qualified));
    }
    Value result;
    try {
        result = (*op)(args);
    } catch (...) {
        // Only the pending file writes are dropped; what the operation already changed in memory
        // stays changed.
        step_->discard();
        throw;
    }
    commit();
    return result;
}

Value Game::get(std::string_view qualified) const {
    std::string_view base = qualified;
    std::optional<std::size_t> index;
    // For "a.b[12]" the base is "a.b" and the digits are "12": the length 7 less the position 3
    // less the two brackets.
    if (auto open = qualified.find('['); open != std::string_view::npos && qualified.back() == ']') {
        base = qualified.substr(0, open);
        std::string_view digits = qualified.substr(open + 1, qualified.size() - open - 2);
        std::size_t i = 0;
        auto r = std::from_chars(digits.data(), digits.data() + digits.size(), i);
        // The whole text between the brackets must be digits. Empty brackets, a minus sign and
        // "1x" are refused, as from_chars either fails or stops early.
        if (r.ec != std::errc() || r.ptr != digits.data() + digits.size())
            throw std::out_of_range("bad index in " + std::string(qualified));
        index = i;
    }
    const auto* getter = registry_.findField(base);
    if (!getter) throw std::out_of_range("no field " + std::string(base));
    Value v = (*getter)();
    // Without an index the value is returned whole, arrays included.
    if (!index) return v;
    if (v.kind() != Value::Kind::Array) throw std::out_of_range(std::string(base) + " is not an array");
    if (*index >= v.asArray().size())
        throw std::out_of_range("index " + std::to_string(*index) + " outside " + std::string(base) + " (size " +
                                std::to_string(v.asArray().size()) + ")");
    return v.asArray()[*index];
}

}  // namespace fab
