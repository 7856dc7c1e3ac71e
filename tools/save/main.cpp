// SPDX-License-Identifier: GPL-3.0-or-later
// fabrykant-save: prints save files as JSON, checks a data directory, writes a file from JSON,
// exports a whole game to one file and imports it.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "competition/CompanyHistory.h"
#include "game/GameArchive.h"
#include "nrbf/Dump.h"
#include "nrbf/Reader.h"
#include "nrbf/RecordChecks.h"
#include "nrbf/RecordCodec.h"
#include "platform/Storage.h"

namespace {

// The exit statuses of every command. kUsage covers a wrong command line and also a DIR that is
// not a directory in check and export; kFailed covers a file that cannot be read, decoded or
// written.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

const char* kUsageText =
    "usage: fabrykant-save dump FILE...        print each save file as one JSON object per line\n"
    "       fabrykant-save check DIR           report each save file of a data directory\n"
    "       fabrykant-save write IN.json OUT.dat   encode a dumped record as a save file\n"
    "       fabrykant-save export DIR OUT      write the whole game of a data directory to one file\n"
    "       fabrykant-save import FILE DIR     replace the game in DIR by an exported one\n"
    "       fabrykant-save history FILE [quarters|balance|goods]\n"
    "                                          print a table of the company's history (hist.dat) as CSV\n"
    "Close the game before export or import on its data directory.\n";

// Returns the status instead of exiting, so a command can refuse its arguments with a single
// return statement. The text goes to standard error, which keeps standard output for data alone.
int usage(const std::string& problem) {
    std::cerr << "fabrykant-save: " << problem << "\n" << kUsageText;
    return kUsage;
}

// On failure, error gets only the reason; the caller puts the path in front. An empty file is a
// success with an empty vector, and judging its contents is left to the decoder.
bool readFile(const std::string& path, std::vector<std::uint8_t>& out, std::string& error) {
    std::error_code ec;
    // With the error_code overload a failed query gives false instead of throwing, so a path that
    // cannot be examined is also reported as "no such file".
    if (!std::filesystem::exists(path, ec)) {
        error = "no such file";
        return false;
    }
    // A directory can be opened as a stream on some platforms and then yields no bytes, so it is
    // refused by kind here. Symbolic links are followed, so a link to a regular file passes, while
    // a pipe does not.
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "not a regular file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot be read";
        return false;
    }
    return true;
}

// Each file is judged on its own: a bad one sets the status and the loop goes on. With good,
// damaged and good files, two JSON lines are printed and the exit status is 1.
int dump(const std::vector<std::string>& files) {
    if (files.empty()) return usage("dump needs at least one FILE");
    int status = kOk;
    for (const auto& file : files) {
        std::vector<std::uint8_t> bytes;
        std::string error;
        if (!readFile(file, bytes, error)) {
            std::cerr << file << ": " << error << "\n";
            status = kFailed;
            continue;
        }
        // Two stages can fail: readGraph parses the bytes into a graph, and dumpGraph turns that
        // graph into a printable value. Both failures are reported as damage to the file.
        auto graph = fab::nrbf::readGraph(bytes);
        if (!graph) {
            std::cerr << file << ": damaged: " << graph.error().describe() << "\n";
            status = kFailed;
            continue;
        }
        auto value = fab::nrbf::dumpGraph(*graph);
        if (!value) {
            std::cerr << file << ": damaged: " << value.error().describe() << "\n";
            status = kFailed;
            continue;
        }
        std::cout << value->json() << "\n";
    }
    return status;
}

// Goes through the fixed list kSaveFiles rather than the directory's contents, so other files
// lying there are not mentioned. The report goes to standard output, damage included.
int check(const std::vector<std::string>& args) {
    if (args.size() != 1) return usage("check needs exactly one DIR");
    std::error_code ec;
    if (!std::filesystem::is_directory(args[0], ec)) {
        std::cerr << "fabrykant-save: " << args[0] << " is not a directory\n";
        return kUsage;
    }
    // Opening the directory completes a save that was cut short, as the game's start does.
    fab::DiskStorage storage(args[0]);
    if (storage.rolledForward()) std::cout << "an interrupted save was completed first\n";
    int status = kOk;
    for (const auto& entry : fab::kSaveFiles) {
        std::string name(entry.file);
        // An empty result can mean a missing file or one that could not be read; exists() tells
        // them apart. Only the second sets kFailed, so a directory with no save files lists each
        // as missing and still exits with 0.
        auto bytes = storage.read(name);
        if (!bytes) {
            if (storage.exists(name)) {
                std::cout << name << ": damaged: it cannot be read\n";
                status = kFailed;
            } else {
                std::cout << name << ": missing\n";
            }
            continue;
        }
        // The class to decode comes from the list entry for this file name. Decoding covers the
        // structure; the values are examined afterwards by checkRecord.
        auto record = fab::nrbf::decodeAs(entry.recordClass, *bytes);
        if (record) {
            // The game sets aside a record holding values it never writes, as it does an unreadable one.
            auto why = std::visit([](const auto& r) { return fab::nrbf::checkRecord(r); }, *record);
            // why holds the complaint when there is one; an empty why means the record passed.
            std::cout << name << (why ? ": damaged: " + *why : std::string(": ok")) << "\n";
            if (why) status = kFailed;
        } else {
            std::cout << name << ": damaged: " << record.error().describe() << "\n";
            status = kFailed;
        }
    }
    return status;
}

// Goes from text to JSON to record to bytes in memory, and opens OUT only when all of these have
// succeeded. Input that is refused therefore leaves an existing OUT as it was.
int write(const std::vector<std::string>& args) {
    if (args.size() != 2) return usage("write needs IN.json and OUT.dat");
    std::vector<std::uint8_t> text;
    std::string error;
    if (!readFile(args[0], text, error)) {
        std::cerr << args[0] << ": " << error << "\n";
        return kFailed;
    }
    // The view refers to the bytes held in text without copying them, so text has to stay alive
    // and unchanged during the parse.
    auto json = fab::parseJson(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), &error);
    if (!json) {
        std::cerr << args[0] << ": not JSON: " << error << "\n";
        return kFailed;
    }
    auto record = fab::nrbf::anyFromValue(*json);
    if (!record) {
        std::cerr << args[0] << ": not a save record: " << record.error().message << "\n";
        return kFailed;
    }
    std::vector<std::uint8_t> bytes;
    // encodeAny reports a value it cannot encode by throwing std::invalid_argument; here that
    // becomes the same kind of message and status as the other failures.
    try {
        fab::nrbf::encodeAny(*record, bytes);
    } catch (const std::invalid_argument& e) {
        std::cerr << args[0] << ": " << e.what() << "\n";
        return kFailed;
    }
    std::ofstream out(args[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing pushes out the buffered bytes, so a full disk may show only now. Testing the stream
    // after the close catches a failed open, write or close in one place.
    out.close();
    if (!out) {
        std::cerr << args[1] << ": cannot be written\n";
        return kFailed;
    }
    return kOk;
}

int exportGame(const std::vector<std::string>& args) {
    if (args.size() != 2) return usage("export needs DIR and OUT");
    std::error_code ec;
    if (!std::filesystem::is_directory(args[0], ec)) {
        std::cerr << "fabrykant-save: " << args[0] << " is not a directory\n";
        return kUsage;
    }
    // Declared outside the block because it must outlive the storage, whose destructor runs at the
    // closing brace, before any output file is created.
    fab::Bytes archive;
    {
        // Opening the directory completes a save that was cut short, so the export has it.
        fab::DiskStorage storage(args[0]);
        archive = fab::exportGame(storage);
    }
    // Written beside the target and renamed over it, so a failed export leaves no half file.
    const std::string temp = args[1] + ".part";
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(archive.data()), static_cast<std::streamsize>(archive.size()));
    out.close();
    if (!out) {
        std::filesystem::remove(temp, ec);
        std::cerr << args[1] << ": cannot be written\n";
        return kFailed;
    }
    // The temporary name is OUT plus a suffix, so "game.bin" is first written as "game.bin.part"
    // in the same directory, and the rename never has to cross file systems.
    std::filesystem::rename(temp, args[1], ec);
    if (ec) {
        // ec is overwritten by the removal, which is harmless since the failure has already been
        // decided. A failed removal is not reported.
        std::filesystem::remove(temp, ec);
        std::cerr << args[1] << ": cannot be written\n";
        return kFailed;
    }
    return kOk;
}

// The checks run before anything is changed: size, readability, archive contents, then the
// directory and whether it is in use. Only the last call replaces the game.
int importGame(const std::vector<std::string>& args) {
    if (args.size() != 2) return usage("import needs FILE and DIR");
    std::vector<std::uint8_t> archive;
    std::string error;
    std::error_code ec;
    // On an error file_size returns the largest possible value, which would look too large. The
    // !ec test, evaluated after the call, lets a missing file through to readFile and its more
    // exact message. A file of exactly kArchiveMaxBytes is accepted.
    if (std::filesystem::file_size(args[0], ec) > fab::kArchiveMaxBytes && !ec) {
        std::cerr << args[0] << ": refused: too large to be a game export\n";
        return kFailed;
    }
    if (!readFile(args[0], archive, error)) {
        std::cerr << args[0] << ": " << error << "\n";
        return kFailed;
    }
    // Checked before the directory is touched: a refused export changes nothing.
    if (!fab::readArchive(archive, error)) {
        std::cerr << args[0] << ": refused: " << error << "\n";
        return kFailed;
    }
    // create_directories also returns false when the directory already exists, so existence is
    // asked first and a false result then means that creation failed.
    if (!std::filesystem::is_directory(args[1], ec) && !std::filesystem::create_directories(args[1], ec)) {
        std::cerr << "fabrykant-save: " << args[1] << " cannot be created\n";
        return kFailed;
    }
    fab::DiskStorage storage(args[1]);
    // This can be asked only once the storage is open, and must be asked before importGame starts
    // to replace files.
    if (storage.heldElsewhere()) {
        std::cerr << "fabrykant-save: a game is running on " << args[1] << ": close it first\n";
        return kFailed;
    }
    if (!fab::importGame(storage, archive, error)) {
        std::cerr << args[0] << ": " << error << "\n";
        return kFailed;
    }
    return kOk;
}

int history(const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2) return usage("history needs FILE and at most one table");
    const std::string table = args.size() == 2 ? args[1] : "quarters";
    // Left unset here: each branch below either assigns it or returns.
    fab::HistoryTable which;
    if (table == "quarters") which = fab::HistoryTable::Quarters;
    else if (table == "balance") which = fab::HistoryTable::Balance;
    else if (table == "goods") which = fab::HistoryTable::Goods;
    else return usage("unknown history table '" + table + "' (quarters, balance or goods)");
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!readFile(args[0], bytes, error)) {
        std::cerr << args[0] << ": " << error << "\n";
        return kFailed;
    }
    auto record = fab::nrbf::decodeAs("daneHistory", bytes);
    if (!record) {
        std::cerr << args[0] << ": not a history file: " << record.error().describe() << "\n";
        return kFailed;
    }
    // std::get throws if the variant holds another type, so this line relies on the class name
    // passed to decodeAs above.
    const auto& r = std::get<fab::daneHistory>(*record);
    fab::CompanyHistory h;
    // historyFromRecord runs only if checkRecord had no complaint, and it fills h. Inside the
    // branch an empty why therefore means that the conversion was what failed.
    if (auto why = fab::nrbf::checkRecord(r); why || !fab::historyFromRecord(r, h)) {
        std::cerr << args[0] << ": damaged: " << (why ? *why : std::string("its tables do not fit together")) << "\n";
        return kFailed;
    }
    std::cout << fab::historyCsv(h, which);
    return kOk;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage("no command given");
    std::string command = argv[1];
    // With argc of 2 both pointers are equal and args is empty; each command checks its own
    // argument count.
    std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "dump") return dump(args);
    if (command == "check") return check(args);
    if (command == "write") return write(args);
    if (command == "export") return exportGame(args);
    if (command == "import") return importGame(args);
    if (command == "history") return history(args);
    // Help that was asked for goes to standard output with status 0, unlike the same text after a
    // mistake, which goes to standard error with status 2.
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << kUsageText;
        return kOk;
    }
    return usage("unknown command '" + command + "'");
}
