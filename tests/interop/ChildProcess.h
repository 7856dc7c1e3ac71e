// Runs a helper program to completion and collects its exit status and output.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace fab::test {

struct ChildResult {
    int exitCode = -1;  // -1 when the program could not be started or was killed
    std::string out;
    std::string err;

    // "exit 1: <stderr>", for failure messages.
    std::string describe() const;
};

class ChildProcess {
public:
    // Runs argv[0] (a path) with the arguments, no shell involved; stdout and stderr go through
    // files in scratch, which must exist.
    static ChildResult run(const std::vector<std::string>& argv, const std::filesystem::path& scratch);

    // Runs every command, a few at a time (one per core), and returns the results in order.
    static std::vector<ChildResult> runAll(const std::vector<std::vector<std::string>>& commands,
                                           const std::filesystem::path& scratch);
};

}  // namespace fab::test
