/*
 * Runs a shell command with its standard streams redirected to files in a temporary directory and
 * reads the results back once the command has ended; the command text itself is passed on
 * unquoted.
 */
#include "support/Process.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/TempDir.h"

namespace fab::test {

std::string shellQuote(const std::string& s) {
    std::string q = "'";
    // A single quote cannot be escaped inside single quotes, so the word is closed, a quoted quote
    // added and the word reopened: it's becomes 'it'\''s'.
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

ProcessResult runProcess(const std::string& command, const std::string& input) {
    TempDir tmp;
    const auto in = tmp.path() / "in", out = tmp.path() / "out", err = tmp.path() / "err";
    // The unnamed stream closes at the end of this statement, so the input is on disk before the
    // command starts.
    std::ofstream(in, std::ios::binary) << input;
    const std::string full = command + " <" + shellQuote(in.string()) + " >" + shellQuote(out.string()) + " 2>" +
                             shellQuote(err.string());
    ProcessResult r;
    const int status = std::system(full.c_str());
    // A command that did not exit normally, for example one ended by a signal, gives -1.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    auto slurp = [](const std::filesystem::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    r.out = slurp(out);
    r.err = slurp(err);
    return r;
}

std::string toolPath(const std::string& name) {
    const char* build = std::getenv("FABRYKANT_BUILD_DIR");
    return (std::filesystem::path(build ? build : ".") / "tools" / name).string();
}

}  // namespace fab::test
