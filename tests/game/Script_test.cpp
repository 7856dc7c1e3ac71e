/*
 * Runs short scripts against a real game to which a few probe operations, a field and a button
 * have been added, so the expected output and errors can be written out exactly. The text is
 * parsed as a whole, then a runner carries out the commands in game time and hands each printed
 * line to a callback that collects it. The probes count their calls, which shows what really ran.
 * Failures of parsing and of running both arrive as a ScriptError that begins with the line
 * number. Finger steps also need a screen object, set before the run starts.
 */
#include "game/Script.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/Game.h"
#include "support/GameFixture.h"

namespace fab {
namespace {

struct Driven : ::testing::Test {
    Game game{test::testOptions()};
    std::vector<std::string> out;
    int calls = 0;
    float last = 0;

    void SetUp() override {
        // Two operations share the name add, and the number of arguments selects one. This one
        // counts and returns an empty Value, which prints no line; the one with two arguments
        // returns a sum and leaves calls alone.
        game.registry().operation("probeScript", "add", 1, [this](const Args& a) {
            last = static_cast<float>(a[0].asDouble());
            ++calls;
            return Value();
        });
        game.registry().operation("probeScript", "add", 2, [this](const Args& a) {
            return Value(a[0].asInt() + a[1].asInt());
        });
        game.registry().field("probeScript", "values", [] { return Value(Array{1, 2, 3}); });
        // Throws an ordinary standard exception, to show that the runner turns it into a
        // ScriptError with the line and the operation's name.
        game.registry().operation("probeScript", "pick", 1, [](const Args& a) -> Value {
            throw std::out_of_range("index " + std::to_string(a[0].asInt()) + " outside the table");
        });
        Element& b = game.ui().add("probeScript.goB", ElementKind::Button);
        b.onClick = [this] { ++calls; };
    }

    // The runner makes 60 frames a second, so "frames 30" is half a second. Parsing ends before
    // the runner exists, so a script with a syntax error never touches the game.
    void run(const std::string& text) {
        ScriptRunner r(parseScript(text), 60, [this](const std::string& l) { out.push_back(l); });
        r.runAll(game);
    }
};

TEST_F(Driven, CommandsRunAtVirtualTimeAndPrintJsonLines) {
    run("call probeScript.add 2.5  # a comment\n"
        "wait 1.5\n"
        "call probeScript.add 2 3\n"
        "frames 30\n"
        "get probeScript.values[1]\n"
        "press probeScript.goB\nrelease probeScript.goB\n"
        "read probeScript.goB\n");
    EXPECT_EQ(last, 2.5f);
    EXPECT_EQ(calls, 2);  // the add and the tap
    // Of the commands only the second add, get and read print. Their times follow the script: 1.5
    // after the wait, then 1.5 + 30/60 = 2.
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0], R"({"t": 1.5, "name": "probeScript.add", "value": 5})");
    EXPECT_EQ(out[1], R"({"t": 2, "name": "probeScript.values[1]", "value": 2})");
    EXPECT_EQ(out[2], R"({"t": 2, "name": "probeScript.goB", "value": {"kind": "button", "visible": true, "enabled": true}})");
    // Compared with a tolerance because the clock is a sum of frame lengths, and 1/60 has no exact
    // binary form.
    EXPECT_NEAR(game.scheduler().now(), 2.0, 1e-9);
}

TEST_F(Driven, ErrorsNameTheLineAndSuggestTheNearestName) {
    // Some numbers sit just past a limit of their kind. 1e400 is too large for a double and so
    // counts as no number, while 1e300 is a number but above the longest wait, 366 days of 86400
    // seconds. 9223372036854775808 is one more than a signed 64-bit integer holds, yet it gets the
    // same message as 1e10.
    struct Case {
        const char* script;
        const char* expected;
    } cases[] = {
        {"wiat 3\n", "line 1: unknown command 'wiat' (did you mean 'wait'?)"},
        {"wait 1\ncall probeScript.ad 1\n", "line 2: no operation 'probeScript.ad' (did you mean 'probeScript.add'?)"},
        {"call probeScript.add 1 2 3\n", "line 1: probeScript.add: probeScript.add takes 1 or 2 argument(s), not 3"},
        {"get probeScript.valuez\n", "line 1: no field 'probeScript.valuez' (did you mean 'probeScript.values'?)"},
        {"get probeScript.values[7]\n", "line 1: index 7 outside probeScript.values (size 3)"},
        {"read probeScript.goC\n", "line 1: no UI element 'probeScript.goC' (did you mean 'probeScript.goB'?)"},
        {"call probeScript.add \"open\n", "line 1: unterminated string"},
        {"call probeScript.add abc\n", "line 1: argument 'abc' is neither a number nor a quoted string"},
        {"wait -1\n", "line 1: wait must be a non-negative number, not '-1'"},
        {"call probeScript.pick 7\n", "line 1: probeScript.pick: index 7 outside the table"},
        {"wait 1e400\n", "line 1: wait must be a non-negative number, not '1e400'"},
        {"wait 1e300\n", "line 1: wait is at most 31622400 seconds (split a longer run into several waits)"},
        {"slide probeScript.goB 1e300\n", "line 1: slide takes a number within +-3.4e38, not '1e300'"},
        {"frames 1e10\n", "line 1: frames is at most 1000000000 (split a longer run into several commands)"},
        {"frames 9223372036854775808\n", "line 1: frames is at most 1000000000 (split a longer run into several commands)"},
        {"hold probeScript.goB\n", "line 1: usage: hold NAME SECONDS"},
        {"touch\n", "line 1: usage: touch NAME"},
        // Without drawn screens no model input stands in for a finger.
        {"wait 1\ntouch probeScript.goB\n",
         "line 2: 'probeScript.goB': touch, hold and scrollto need the drawn screens; run the script in the game "
         "(fabrykant --script FILE), or use tap, press and release here"},
    };
    for (const auto& c : cases) {
        // ADD_FAILURE records the failure without throwing, so a script that wrongly succeeds does
        // not stop the remaining cases.
        try {
            run(c.script);
            ADD_FAILURE() << "no error for " << c.script;
        } catch (const ScriptError& e) {
            EXPECT_EQ(std::string(e.what()), c.expected);
        }
    }
}

TEST_F(Driven, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows, and the "ca" of "call" would be read as part of it.
    run("\xEF\xBB\xBF" "call probeScript.add 1\n");
    EXPECT_EQ(calls, 1);
    // The same bytes at the start of a later line are an error.
    EXPECT_THROW(run("call probeScript.add 1\n\xEF\xBB\xBF" "call probeScript.add 1\n"), ScriptError);
}

// The finger steps go to the front end's screens: a hold keeps the finger down for its time of
// frames, and a step the screens refuse stops the script with their reason.
TEST_F(Driven, TouchStepsGoToTheScreensAndAHoldLiftsAfterItsTime) {
    // Stands in for the drawn screens and logs each step. An empty string means the step was
    // accepted; any other text is the reason for refusing it.
    struct Screens : ScreenTouch {
        Game* game = nullptr;
        std::vector<std::string> log;
        std::string touch(const std::string& n) override {
            log.push_back("touch " + n);
            return n == "probeScript.hidden" ? "probeScript.hidden is hidden" : "";
        }
        std::string pressDown(const std::string& n) override {
            log.push_back("down " + n + " " + std::to_string(game->scheduler().now()));
            return "";
        }
        std::string lift() override {
            log.push_back("up " + std::to_string(game->scheduler().now()));
            return "";
        }
        std::string scrollTo(const std::string& n) override {
            log.push_back("scroll " + n);
            return "";
        }
    } screens;
    // A local struct cannot reach the fixture's members, so it gets the game by pointer, before
    // the run, to read the clock.
    screens.game = &game;
    ScriptRunner r(parseScript("scrollto probeScript.goB\ntouch probeScript.goB\nwait 1\nhold probeScript.goB 0.5\n"
                               "hold probeScript.goB 0\ntouch probeScript.hidden\n"),
                   60, [this](const std::string& l) { out.push_back(l); });
    r.setTouch(&screens);
    try {
        r.runAll(game);
        ADD_FAILURE() << "the refused touch did not stop the script";
    } catch (const ScriptError& e) {
        EXPECT_EQ(std::string(e.what()), "line 6: probeScript.hidden is hidden");
    }
    // The first hold goes down at 1.0 after the wait and up at 1.5; the hold of 0 seconds goes
    // down and up at the same moment. The refused touch is in the log because the screen was asked
    // before it said no.
    const std::vector<std::string> expected{"scroll probeScript.goB", "touch probeScript.goB",
                                            "down probeScript.goB " + std::to_string(1.0), "up " + std::to_string(1.5),
                                            "down probeScript.goB " + std::to_string(1.5), "up " + std::to_string(1.5),
                                            "touch probeScript.hidden"};
    EXPECT_EQ(screens.log, expected);
}

TEST_F(Driven, ParseFailsBeforeAnythingRuns) {
    // The mistake is on the second line, yet the valid first line must not run either: calls stays
    // 0.
    EXPECT_THROW(run("call probeScript.add 1\nbogus\n"), ScriptError);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace fab
