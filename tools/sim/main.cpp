// fabrykant-sim: the assembled game without a window, driven by a script of inputs at virtual
// time, printing what it reads as JSON lines.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "game/Game.h"
#include "game/Script.h"
#include "platform/Journal.h"

namespace {

const char* kUsage =
    "usage: fabrykant-sim [--data-dir DIR] [--seed N] [--culture invariant|en|pl] [--fps N]\n"
    "                     [--storage disk|durable|memory] [--script FILE] [--log] [--save-stats]\n"
    "                     [--unbuffered]\n"
    "Runs the game without a window. The script (default: standard input) has one command a line:\n"
    "  call COMPONENT.OPERATION [ARG...]   invoke an operation (ints, floats, \"strings\")\n"
    "  press NAME | release NAME | tap NAME  pointer down / up / both on a control\n"
    "  toggle NAME on|off | slide NAME VALUE\n"
    "  wait SECONDS | frames N             advance game time in frames of 1/fps s\n"
    "  read NAME                           print a UI element\n"
    "  get COMPONENT.FIELD[I]              print a field, or one element of an array field\n"
    "  dump                                print the whole UI model\n"
    "  touch NAME | hold NAME SECONDS | scrollto NAME  a finger on the drawn control: only in the\n"
    "                                      game's window (fabrykant --script), an error here\n"
    "'#' starts a comment. Output: one JSON object per line {\"t\", \"name\", \"value\"}.\n"
    "With --storage memory, --data-dir DIR gives the files to start from; DIR is never written.\n"
    "--storage durable waits for the device at each commit, as the game does (disk does not).\n"
    "--log prints the game's developer log (why a save file was set aside, new market trends, ...)\n"
    "to standard error as it is written.\n"
    "--save-stats prints, on standard error at the end, how often the save files were committed\n"
    "and each file replaced, and the bytes written and changed and the flushes on disk, per game\n"
    "second. --unbuffered writes every output line at once.\n";

// Being noreturn lets callers use it where a value would otherwise be due. std::exit does not
// destroy main's local objects, so main calls it only before the temporary directory exists; later
// failures return instead.
[[noreturn]] void usage(const std::string& problem) {
    std::cerr << "fabrykant-sim: " << problem << "\n" << kUsage;
    std::exit(2);
}

// Accepts a string only if the whole of it is a number that fits T. from_chars skips no spaces and
// takes no leading plus sign, and for an unsigned T it refuses a minus sign.
template <class T>
T parseNumber(const std::string& s, const char* option) {
    T v{};
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // "60x" parses as 60 but stops at the x, so the pointer test refuses it. An empty or
    // overflowing string is caught by the error code.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) usage(std::string(option) + " needs a number, not '" + s + "'");
    return v;
}

// Deletes the directory and its contents on destruction. path is set only for a directory that
// main itself created, so one named with --data-dir is never removed.
struct TempDir {
    std::filesystem::path path;
    ~TempDir() {
        // The error_code overload reports failure without throwing a filesystem_error out of the
        // destructor.
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

// disk is borrowed from the storage handed to the game and is null for memory storage, in which
// case only the commit and replacement rates are printed.
void printSaveStats(fab::Game& game, const fab::DiskStorage* disk) {
    // Commits first, so that changes still pending at the end of the script are counted in the
    // figures.
    game.commit();
    const double seconds = game.scheduler().now();
    const auto& step = game.storage();
    // Rates are per second of virtual time, not of running time: 300 commits over 600 game seconds
    // print as 0.500. A script that lets no time pass gives 0 instead of dividing by zero.
    auto rate = [&](std::uint64_t n) { return seconds > 0 ? static_cast<double>(n) / seconds : 0.0; };
    std::fprintf(stderr, "saves over %.0f game s: %.3f commits per game s\n", seconds, rate(step.commits()));
    for (const auto& [name, n] : step.replacements())
        std::fprintf(stderr, "  %-16s %.3f per game s\n", name.c_str(), rate(n));
    if (!disk) return;
    // The first three figures are rates, while those in brackets are totals. The casts match %llu
    // whatever type std::uint64_t is on the platform.
    std::fprintf(stderr,
                 "on disk: %.0f bytes written, %.0f bytes changed, %.3f fdatasync per game s"
                 " (%llu checkpoints, %llu flushes of the files, %llu catch-ups)\n",
                 rate(disk->bytesWritten()), rate(disk->bytesChanged()), rate(disk->syncs()),
                 static_cast<unsigned long long>(disk->checkpoints()), static_cast<unsigned long long>(disk->flushes()),
                 static_cast<unsigned long long>(disk->catchUps()));
}

}  // namespace

// Options and script are checked completely before any storage is opened, so a typing mistake
// creates no directory. Status 2 means bad input or a script error, and 1 that no temporary
// directory could be made.
int main(int argc, char** argv) {
    std::string dataDir, cultureName = "invariant", storageKind = "disk", scriptFile;
    std::uint64_t seed = 1;
    int fps = 60;
    bool showLog = false;
    bool saveStats = false, unbuffered = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves i past it, so the loop does not see it as an option:
        // in "--seed 7" the 7 is consumed here. The next argument is taken whatever it looks like.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) usage(a + " needs a value");
            return argv[++i];
        };
        // Later options overwrite earlier ones, so with "--fps 30 --fps 60" the game runs at 60.
        if (a == "--data-dir") dataDir = value();
        else if (a == "--seed") seed = parseNumber<std::uint64_t>(value(), "--seed");
        else if (a == "--culture") cultureName = value();
        else if (a == "--fps") fps = parseNumber<int>(value(), "--fps");
        else if (a == "--storage") storageKind = value();
        else if (a == "--script") scriptFile = value();
        else if (a == "--log") showLog = true;
        else if (a == "--save-stats") saveStats = true;
        else if (a == "--unbuffered") unbuffered = true;
        else if (a == "-h" || a == "--help") {
            std::cout << kUsage;
            return 0;
        } else usage("unknown argument '" + a + "'");
    }
    // A frame lasts 1/fps seconds, so zero and negative values have no meaning. Both 1 and 10000
    // are accepted.
    if (fps <= 0 || fps > 10000) usage("--fps must be between 1 and 10000");
    auto culture = fab::Culture::byName(cultureName);
    if (!culture) usage("unknown culture '" + cultureName + "' (invariant, en or pl)");
    if (storageKind != "disk" && storageKind != "durable" && storageKind != "memory")
        usage("--storage is disk, durable or memory");

    std::string text;
    // Standard input is read to its end before the first command runs, so a program feeding the
    // script must close its side before it can expect any output.
    if (scriptFile.empty()) {
        text.assign(std::istreambuf_iterator<char>(std::cin), {});
    } else {
        std::error_code ec;
        // Opening a directory as a stream can succeed on some platforms and would then look like
        // an empty script, so it is refused by name.
        if (std::filesystem::is_directory(scriptFile, ec)) {
            std::cerr << "fabrykant-sim: the script " << scriptFile << " is a directory, not a file\n";
            return 2;
        }
        std::ifstream in(scriptFile, std::ios::binary);
        if (!in) {
            std::cerr << "fabrykant-sim: cannot read script " << scriptFile << "\n";
            return 2;
        }
        text.assign(std::istreambuf_iterator<char>(in), {});
        if (in.bad()) {
            std::cerr << "fabrykant-sim: cannot read script " << scriptFile << "\n";
            return 2;
        }
    }

    std::vector<fab::ScriptCommand> commands;
    try {
        commands = fab::parseScript(text);
    } catch (const fab::ScriptError& e) {
        std::cerr << "fabrykant-sim: " << (scriptFile.empty() ? "<stdin>" : scriptFile) << ": " << e.what() << "\n";
        return 2;
    }

    // Declared before the options and the game, and so destroyed after them: the storage is
    // released before its temporary directory is deleted.
    TempDir temp;
    fab::GameOptions options;
    const fab::DiskStorage* disk = nullptr;  // for --save-stats
    options.seed = seed;
    options.culture = *culture;
    if (showLog) options.logSink = [](const std::string& line) { std::cerr << line << '\n'; };
    if (storageKind == "memory") {
        // The directory's files are copied into memory and the game works on the copies, which is
        // how DIR stays unwritten.
        auto memory = std::make_shared<fab::MemoryStorage>();
        if (!dataDir.empty()) {
            std::error_code ec;
            if (!std::filesystem::is_directory(dataDir, ec)) {
                std::cerr << "fabrykant-sim: " << dataDir << " is not a directory\n";
                return 2;
            }
            for (const auto& entry : std::filesystem::directory_iterator(dataDir, ec)) {
                // Only regular files directly in the directory are copied; subdirectories are not
                // entered.
                if (!entry.is_regular_file()) continue;
                std::ifstream in(entry.path(), std::ios::binary);
                if (!in) {
                    std::cerr << "fabrykant-sim: cannot read " << entry.path().string() << "\n";
                    return 2;
                }
                fab::Bytes bytes((std::istreambuf_iterator<char>(in)), {});
                // Names in the storage begin with a slash, so "hist.dat" is stored as "/hist.dat".
                memory->write("/" + entry.path().filename().string(), bytes);
            }
            // The game the directory holds: a batch its journal has not seen through is completed,
            // as opening it on disk would, here in memory only.
            fab::journal::Log logs[2];
            // There are two journal slots. One that is absent leaves its Log as constructed, and
            // liveLog then picks the slot to replay, or gives a negative number when there is
            // none.
            for (int slot = 0; slot < 2; ++slot)
                if (auto j = memory->read(slot == 0 ? fab::DiskStorage::kJournal : fab::DiskStorage::kJournal2))
                    logs[slot] = fab::journal::decodeLog(*j);
            if (const int live = fab::journal::liveLog(logs); live >= 0) {
                // replay reads the present contents through the callback, and its results are
                // written only after it has returned, so it never reads a file that this replay
                // has already replaced.
                auto replayed = fab::journal::replay(logs[live], [&](const std::string& name) { return memory->read(name); });
                for (const auto& [name, bytes] : replayed.files) memory->write(name, bytes);
            }
        }
        options.storage = std::move(memory);
    } else {
        if (dataDir.empty()) {
            // mkdtemp writes the final name over the X characters, so it needs a modifiable
            // string; afterwards tmpl holds the real path.
            std::string tmpl = (std::filesystem::temp_directory_path() / "fabrykant-sim-XXXXXX").string();
            if (!mkdtemp(tmpl.data())) {
                std::cerr << "fabrykant-sim: cannot create a temporary data directory\n";
                return 1;
            }
            temp.path = tmpl;
            dataDir = tmpl;
        }
        std::error_code ec;
        // The result is not looked at because the directory may already exist. The test that
        // follows decides, and also catches a path taken by an ordinary file.
        std::filesystem::create_directories(dataDir, ec);
        if (!std::filesystem::is_directory(dataDir)) {
            std::cerr << "fabrykant-sim: " << dataDir << " is not a directory\n";
            return 2;
        }
        // Every commit still goes through the journal; only the wait for the device goes, unless
        // durable.
        auto storage = std::make_shared<fab::DiskStorage>(dataDir, storageKind == "durable");
        // Taken before the move below, which leaves the local pointer empty. The object itself
        // lives on through the pointer in the options.
        disk = storage.get();
        options.storage = std::move(storage);
    }

    // Lives outside the try block so that lines collected before an exception can still be
    // written. The buffer is emptied once it passes 32768 bytes, and the 65536 reserved leave room
    // for a long last line without growing.
    std::string out;
    out.reserve(1 << 16);
    auto flush = [&] {
        std::fwrite(out.data(), 1, out.size(), stdout);
        out.clear();
    };
    try {
        fab::Game game(std::move(options));
        fab::ScriptRunner runner(std::move(commands), fps, [&](const std::string& line) {
            out += line;
            out += '\n';
            // flush only hands the text to stdio; fflush passes it on to the system, so that with
            // --unbuffered a reader on a pipe sees each line at once.
            if (unbuffered || out.size() > (1 << 15)) {
                flush();
                std::fflush(stdout);
            }
        });
        runner.runAll(game);
        if (saveStats) printSaveStats(game, disk);
    } catch (const fab::ScriptError& e) {
        // Writes the results of the commands that ran before the failing one, ahead of the error
        // message.
        flush();
        std::cerr << "fabrykant-sim: " << (scriptFile.empty() ? "<stdin>" : scriptFile) << ": " << e.what() << "\n";
        return 2;
    }
    // Lines below the threshold are still in the buffer at this point; stdio passes them on when
    // the program ends.
    flush();
    return 0;
}
