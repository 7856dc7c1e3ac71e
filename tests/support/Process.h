// Runs a program of the build tree and collects what it prints, for tests of the tools.
#pragma once

#include <string>

namespace fab::test {

struct ProcessResult {
    int exitCode = -1;
    std::string out;  // standard output
    std::string err;  // standard error
};

// Runs command through the shell with input on its standard input.
ProcessResult runProcess(const std::string& command, const std::string& input = "");
// The path of a tool in the build tree ("fabrykant-sim").
std::string toolPath(const std::string& name);
// Quotes a word for the shell.
std::string shellQuote(const std::string& s);

}  // namespace fab::test
