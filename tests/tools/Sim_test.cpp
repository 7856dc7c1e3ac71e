#include <gtest/gtest.h>

#include <string>

#include "support/Process.h"
#include "support/TempDir.h"

namespace fab::test {
namespace {

std::string sim(const std::string& args) { return shellQuote(toolPath("fabrykant-sim")) + " " + args; }

TEST(FabrykantSim, NewGameClockIsDeterministicForASeed) {
    const std::string script =
        "call startPanelScript.newGameClick\n"
        "wait 100\n"
        "get statsScript.gameTime\n"
        "read ekranyScript.gameTime\n";
    TempDir a, b;
    auto first = runProcess(sim("--seed 7 --data-dir " + shellQuote(a.path().string())), script);
    auto second = runProcess(sim("--seed 7 --data-dir " + shellQuote(b.path().string())), script);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    EXPECT_NE(first.out.find(R"({"t": 100, "name": "statsScript.gameTime", "value": 100})"), std::string::npos)
        << first.out;
    EXPECT_NE(first.out.find(R"("text": "czas gry: 100")"), std::string::npos) << first.out;
}

TEST(FabrykantSim, ScriptAndUsageErrorsExitWithTwo) {
    auto bad = runProcess(sim("--storage memory"), "wait 1\ncall statsScript.pauzujj\n");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("line 2"), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("did you mean 'statsScript.pauzuj'"), std::string::npos) << bad.err;
    EXPECT_EQ(runProcess(sim("--culture klingon"), "").exitCode, 2);
    EXPECT_EQ(runProcess(sim("--fps 0"), "").exitCode, 2);
    EXPECT_EQ(runProcess(sim("--script /nonexistent/script"), "").exitCode, 2);
}

}  // namespace
}  // namespace fab::test
