/*
 * Starts programs with posix_spawn, waits for them and returns exit status and output. Output goes
 * through numbered files in the scratch directory, which are read back and removed once the child
 * has ended; with no pipes to drain, the parent can simply wait. runAll shares a list of commands
 * among a few threads, each of which calls run, so run keeps no shared state but an atomic
 * counter.
 */
#include "ChildProcess.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

// POSIX leaves the declaration of environ to the program; the child gets the parent's environment
// through it.
extern char** environ;

namespace fab::test {

namespace {

// A file that cannot be opened reads as an empty string.
std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::string ChildResult::describe() const {
    std::ostringstream s;
    s << "exit " << exitCode << ": " << (err.size() > 4000 ? err.substr(0, 4000) + "..." : err);
    return s.str();
}

ChildResult ChildProcess::run(const std::vector<std::string>& argv, const std::filesystem::path& scratch) {
    // Threads may be in run at the same time, and the counter gives each call its own pair of file
    // names within this process.
    static std::atomic<unsigned> counter{0};
    const unsigned n = counter++;
    const std::string outPath = (scratch / ("child-" + std::to_string(n) + ".out")).string();
    const std::string errPath = (scratch / ("child-" + std::to_string(n) + ".err")).string();

    ChildResult result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A child that reads its input gets end of file at once and does not wait for a terminal.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    // The pointers refer to the strings in argv, which must stay unchanged until the spawn. The
    // list has to end with a null pointer, and argv must hold at least the program's path.
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    pid_t pid = 0;
    // posix_spawn returns the error number itself, so the message below uses rc and not errno.
    const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        result.err = "cannot start " + argv[0] + ": " + std::strerror(rc);
        return result;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // A signal handled by the parent can interrupt the wait; only other errors end it.
        if (errno != EINTR) {
            result.err = std::string("waitpid: ") + std::strerror(errno);
            return result;
        }
    }
    result.out = readAll(outPath);
    result.err = readAll(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        // exitCode keeps its -1 here, and the signal number is added after the child's own error
        // output.
        result.err += "\nkilled by signal " + std::to_string(WTERMSIG(status));
    }
    return result;
}

std::vector<ChildResult> ChildProcess::runAll(const std::vector<std::vector<std::string>>& commands,
                                              const std::filesystem::path& scratch) {
    // Sized in advance, so each thread writes only to its own elements and no lock is needed.
    std::vector<ChildResult> results(commands.size());
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        // next++ hands each index to one thread; a thread stops when its index is past the end.
        for (std::size_t i = next++; i < commands.size(); i = next++) results[i] = run(commands[i], scratch);
    };
    // hardware_concurrency may return 0 when the count is unknown, which gives one thread; 16
    // cores give 8.
    const unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < n; ++t) threads.emplace_back(worker);
    for (auto& t : threads) t.join();
    return results;
}

}  // namespace fab::test
