/*
 * Runs fabrykant-sim as a child process on small scripts and judges it from outside, by exit code,
 * printed readings and error text. In a script, inputs such as tap and call act on the game, wait
 * moves game time on, and get and read print what the later searches look for. Runs share state
 * just through a data directory, so a test reuses one to play a restart and takes separate ones,
 * or memory storage, to keep runs apart.
 */
#include <gtest/gtest.h>

#include <fstream>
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
    // One directory each: in a shared one the second run would find the first one's save and no
    // longer start from the same state.
    TempDir a, b;
    auto first = runProcess(sim("--seed 7 --data-dir " + shellQuote(a.path().string())), script);
    auto second = runProcess(sim("--seed 7 --data-dir " + shellQuote(b.path().string())), script);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    // get gives the value itself and read the text on the screen, so the clock is checked both in
    // the game and as shown.
    EXPECT_NE(first.out.find(R"({"t": 100, "name": "statsScript.gameTime", "value": 100})"), std::string::npos)
        << first.out;
    EXPECT_NE(first.out.find(R"("text": "czas gry: 100")"), std::string::npos) << first.out;
}

// Every operation, field and element of the mines, the automation, its options and the held
// buttons is reached under its own name.
TEST(FabrykantSim, ReachesTheMinesAndTheAutomationByName) {
    // The order matters: the table row is chosen before its mine is built, and wcisnij is read
    // between press and release, while the button is still held. The waits add up to 22 game
    // seconds, after which the stock of good 0 must be exactly 1.
    std::string script =
        "tap startPanelScript.newGameB\n"
        "tap surowceMarketScript.tabela[0]\n"
        "tap surowceMarketScript.buildMineB\n"
        "tap upgradePanelScript.upgrButt[0]\n"
        "call upgradePanelScript.upgrOptions 0\n"
        "toggle upgradeOptionsScript.rawBuyActiveToggle on\n"
        "toggle upgradeOptionsScript.listaOptRawToggle[1] on\n"
        "press upgradeOptionsScript.ButtonPlus\n"
        "wait 1\n"
        "get plusminusScript.ButtonPlus.wcisnij\n"
        "release upgradeOptionsScript.ButtonPlus\n"
        "tap upgradeOptionsScript.okButt\n"
        "wait 21\n"
        "get daneScript.towDrugIle[0]\n";
    // Numbers after a name are its arguments. The results are not looked at: an unknown name ends
    // the run with exit code 2, so exit code 0 is the proof that the names were found. The calls
    // follow the stock reading because they may change the game it depends on.
    const char* calls[] = {
        "mineScript.autoBuild0", "mineScript.autoBuild1", "mineScript.wskRBtween0 0.5", "mineScript.wskRBtween1 0.5",
        "mineScript.wkladAutoBuild 0", "mineScript.go 1", "mineScript.stop 1", "mineScript.pause",
        "mineScript.unPause", "mineScript.save", "mineScript.load",
        "automatyzacjaScript.go 1", "automatyzacjaScript.stop 2", "automatyzacjaScript.idle 3",
        "automatyzacjaScript.automatyzacja 0 0", "automatyzacjaScript.konczZadanie 0",
        "automatyzacjaScript.kolkoTween0 0.5", "automatyzacjaScript.kolkoTween1 0.5",
        "automatyzacjaScript.kolkoTween2 0.5", "automatyzacjaScript.kolkoTween3 0.5", "automatyzacjaScript.corWar0",
        "automatyzacjaScript.corWar 1", "automatyzacjaScript.upgrOptAny", "automatyzacjaScript.wybierzRaw",
        "automatyzacjaScript.wybierzPrzerob", "automatyzacjaScript.wybierzDoPrzetworzenia",
        "automatyzacjaScript.wybierzBuild 1", "automatyzacjaScript.czasCyklu 0", "automatyzacjaScript.pause",
        "automatyzacjaScript.unPause",
        "upgradeOptionsScript.pokazPanel", "upgradeOptionsScript.opcjeRawPrep",
        "upgradeOptionsScript.opcjeRawProcessPrep", "upgradeOptionsScript.opcjeBuildPrep 1",
        "upgradeOptionsScript.plusMinusOpt 1", "upgradeOptionsScript.activateToggleClick",
        "upgradeOptionsScript.activateToggleProdClick 0", "upgradeOptionsScript.okButtClick",
        "upgradeOptionsScript.zamknijBezZapisu", "upgradeOptionsScript.save", "upgradeOptionsScript.load",
        "plusminusScript.ButtonMinus.nacisnij", "plusminusScript.ButtonMinus.pusc",
        "surowceMarketScript.MineToggleClick", "surowceMarketScript.MineToggleClick",
        "surowceMarketScript.autoBuildToggleClick", "surowceMarketScript.przetworz 0", "mineScript.zeruj",
        "upgradeOptionsScript.zeruj"};
    for (const char* c : calls) script += std::string("call ") + c + "\n";
    const char* gets[] = {
        "mineScript.wskIm", "mineScript.wskT", "mineScript.co0", "mineScript.co1", "mineScript.coprog",
        "mineScript.dane", "mineScript.mineLevel", "mineScript.mineAct", "automatyzacjaScript.co",
        "automatyzacjaScript.coprog", "automatyzacjaScript.wskRB", "automatyzacjaScript.wskRP",
        "automatyzacjaScript.wskT1B", "automatyzacjaScript.wskT6B", "automatyzacjaScript.wskOffRB",
        "automatyzacjaScript.wskOffRP", "automatyzacjaScript.wskOffT1B", "automatyzacjaScript.wskOffT6B",
        "upgradeOptionsScript.kery", "upgradeOptionsScript.RawBuyActive", "upgradeOptionsScript.RawBuyProdActive",
        "upgradeOptionsScript.RawOdIlu", "upgradeOptionsScript.RawProcessActive",
        "upgradeOptionsScript.RawProcessProdActive", "upgradeOptionsScript.RawProcessOdIlu",
        "upgradeOptionsScript.BuildActive", "upgradeOptionsScript.BuildProdActive", "upgradeOptionsScript.plusminus",
        "upgradeOptionsScript.dane", "upgradeOptionsScript.rawBuyActiveToggle", "upgradeOptionsScript.odIluT",
        "upgradeOptionsScript.listaRawBuy", "upgradeOptionsScript.listaRawProcess", "upgradeOptionsScript.listaBuild",
        "upgradeOptionsScript.listaOptRawToggle", "upgradeOptionsScript.listaOptRawProcessToggle",
        "upgradeOptionsScript.listaBuildToggle", "plusminusScript.ButtonPlus.corut",
        "plusminusScript.ButtonPlus.plusminus", "surowceMarketScript.buttMineStatText",
        "surowceMarketScript.autoBuildToggle", "surowceMarketScript.mineToggleB", "surowceMarketScript.buildMineB"};
    for (const char* f : gets) script += std::string("get ") + f + "\n";
    // Unlike the fields above, these elements are not searched for in the output; the exit code
    // alone vouches for them.
    const char* reads[] = {"mineScript.wskIm[0]", "mineScript.wskT[1]", "automatyzacjaScript.wskRB",
                           "automatyzacjaScript.wskOffT2B", "upgradeOptionsScript.ButtonPlus",
                           "upgradeOptionsScript.ButtonMinus", "upgradeOptionsScript.listaBuildToggle[37]",
                           "upgradeOptionsScript.listaBuild[1]", "upgradeOptionsScript.zamknijB",
                           "surowceMarketScript.mineToggleB", "upgradePanelScript.upgOptions"};
    for (const char* e : reads) script += std::string("read ") + e + "\n";
    auto r = runProcess(sim("--seed 3 --storage memory"), script);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The closing quote in the pattern matters: without it automatyzacjaScript.coprog would also
    // satisfy the search for automatyzacjaScript.co.
    for (const char* f : gets) EXPECT_NE(r.out.find(std::string("\"name\": \"") + f + "\""), std::string::npos) << f;
    EXPECT_NE(r.out.find(R"("name": "plusminusScript.ButtonPlus.wcisnij", "value": true)"), std::string::npos) << r.out;
    // The mine delivered its first unit at its cost.
    EXPECT_NE(r.out.find(R"("name": "daneScript.towDrugIle[0]", "value": 1})"), std::string::npos) << r.out;
}

// The same inputs at the same game times give the same game at every frame rate.
TEST(FabrykantSim, OutputIsTheSameAtEveryFrameRate) {
    std::string script = "call startPanelScript.newGameClick\n";
    // Four rounds of 900 s end at 3600 s. Reading in each round shows where a drift begins, not
    // just that the ends differ.
    for (int i = 0; i < 4; ++i)
        script +=
            "wait 900\n"
            "get statsScript.gameTime\n"
            "get surowceMarketScript.czasSesji\n"
            "get daneScript.towDrugCena\n"
            "get zarzadFakturamiScript.fak\n"
            "read cashScript.kasaT\n";
    const auto at30 = runProcess(sim("--storage memory --fps 30"), script);
    ASSERT_EQ(at30.exitCode, 0) << at30.err;
    // Pins the 30 fps run to the right time first, since the comparison below would also accept
    // runs that are wrong in the same way.
    EXPECT_NE(at30.out.find(R"({"t": 3600, "name": "statsScript.gameTime", "value": 3600})"), std::string::npos);
    for (const char* fps : {"60", "144"}) {
        const auto other = runProcess(sim(std::string("--storage memory --fps ") + fps), script);
        // The whole text is compared, so one differing digit in any of the 20 readings (4 rounds
        // of 5) is a failure.
        EXPECT_EQ(other.out, at30.out) << fps;
    }
}

// A memory run starts from a directory's saves and leaves them as they were.
TEST(FabrykantSim, MemoryRunStartsFromADirectoryWithoutWritingIt) {
    TempDir dir;
    const std::string at = " --data-dir " + shellQuote(dir.path().string());
    // The one run that writes to disk; it leaves a save at 30 s for the memory runs to start from.
    ASSERT_EQ(runProcess(sim("--storage disk" + at), "call startPanelScript.newGameClick\nwait 30\n").exitCode, 0);
    const auto before = runProcess(sim("--storage memory" + at), "get statsScript.gameTime\n");
    // Goes on from the saved 30 s to 40. Had it written its progress back, the last run would read
    // 40 instead of 30.
    const auto later = runProcess(sim("--storage memory" + at), "wait 10\nget statsScript.gameTime\n");
    EXPECT_NE(before.out.find(R"("value": 30})"), std::string::npos) << before.out;
    EXPECT_NE(later.out.find(R"("value": 40})"), std::string::npos) << later.out;
    const auto again = runProcess(sim("--storage memory" + at), "get statsScript.gameTime\n");
    EXPECT_EQ(again.out, before.out);
}

TEST(FabrykantSim, ScriptAndUsageErrorsExitWithTwo) {
    auto bad = runProcess(sim("--storage memory"), "wait 1\ncall statsScript.pauzujj\n");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("line 2"), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("did you mean 'statsScript.pauzuj'"), std::string::npos) << bad.err;
    // An empty script has nothing in it to fail, so the exit code comes from the options alone.
    EXPECT_EQ(runProcess(sim("--culture klingon"), "").exitCode, 2);
    EXPECT_EQ(runProcess(sim("--fps 0"), "").exitCode, 2);
    EXPECT_EQ(runProcess(sim("--script /nonexistent/script"), "").exitCode, 2);
    TempDir dir;
    // A directory exists and on some platforms even opens as a stream, so it needs a message of
    // its own rather than passing as an empty script.
    auto directory = runProcess(sim("--script " + shellQuote(dir.path().string())), "");
    EXPECT_EQ(directory.exitCode, 2);
    EXPECT_NE(directory.err.find("is a directory"), std::string::npos) << directory.err;
}

TEST(FabrykantSim, LogShowsWhyASaveFileWasSetAside) {
    TempDir dir;
    {
        std::ofstream bad(dir.path() / "cas.dat", std::ios::binary);
        bad << "not a save";
    }
    const std::string args = "--data-dir " + shellQuote(dir.path().string());
    auto quiet = runProcess(sim(args), "wait 1\n");
    // A damaged save does not stop the game: the run ends with 0 and, without --log, does not
    // mention the file.
    ASSERT_EQ(quiet.exitCode, 0) << quiet.err;
    EXPECT_EQ(quiet.err.find("cas.dat"), std::string::npos) << quiet.err;
    {
        // Has to be written again, as the first run set its copy aside; otherwise the second run
        // would find nothing damaged.
        std::ofstream bad(dir.path() / "cas.dat", std::ios::binary);
        bad << "not a save";
    }
    auto shown = runProcess(sim("--log " + args), "wait 1\n");
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_NE(shown.err.find("save file /cas.dat is damaged"), std::string::npos) << shown.err;
    // The suffix -2 shows that the quiet run kept its file too and that the second copy did not
    // overwrite it.
    EXPECT_NE(shown.err.find("kept as /cas.dat.damaged-2"), std::string::npos) << shown.err;
}

}  // namespace
}  // namespace fab::test
