// The game's private data directory: whole-file reads and atomic replacement of save files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace fab {

using Bytes = std::vector<std::uint8_t>;

// One file's new contents in a set of replacements made together.
struct FileWrite {
    std::string name;
    Bytes bytes;
};

// File names are the game's own, with a leading slash ("/cas.dat"); they name files directly in
// the data directory and never a path outside it.
class Storage {
public:
    virtual ~Storage() = default;
    virtual bool exists(const std::string& name) const = 0;
    // The whole file, or nullopt when it does not exist or cannot be read.
    virtual std::optional<Bytes> read(const std::string& name) const = 0;
    // Replaces the file with bytes so that it always holds either the old or the new contents.
    // Returns false when the write failed (the old contents are kept).
    virtual bool write(const std::string& name, const Bytes& bytes) = 0;
    // Replaces every file of batch as one change: where the storage can promise it, a crash
    // leaves either all of them new or all of them old. This default writes them in turn.
    virtual bool writeAll(const std::vector<FileWrite>& batch);
    // Moves a damaged file aside under a new name that says so, and returns that name.
    virtual std::optional<std::string> moveAside(const std::string& name) = 0;
    // Number of completed writes, for tools and benchmarks.
    std::uint64_t writes() const { return writes_; }

protected:
    std::uint64_t writes_ = 0;
};

// Files in a directory on disk. A single write goes to a temporary file in the same directory,
// is flushed, then renamed over the old file. A batch (writeAll) is first written whole to a
// journal, then each file is overwritten in place. There are two journal files, used in turn, so
// writing one never tears the record the other holds; the record with the higher number is the
// live one. With syncWrites only the journal is flushed to the device at each batch: its record
// holds the latest bytes of every file written in place since the files were last flushed, so
// opening the directory after a crash or a power cut writes them all again (roll forward) and
// every file of every batch is old or new as one. The files are flushed, and the covered set
// emptied, once the record would grow past kCoveredBytes, and when the directory is closed,
// where the journals are marked done. A torn record fails its checksum and is ignored: no file
// of its batch had been touched. Without syncWrites nothing is flushed and a record holds only
// its batch: a crash of the process is still safe, which is all a tool running games at many
// times real speed needs.
class DiskStorage final : public Storage {
public:
    // Opening the directory rolls forward a batch a crash interrupted.
    explicit DiskStorage(std::filesystem::path dir, bool syncWrites = true);
    ~DiskStorage() override;
    DiskStorage(const DiskStorage&) = delete;
    DiskStorage& operator=(const DiskStorage&) = delete;
    const std::filesystem::path& dir() const { return dir_; }
    bool exists(const std::string& name) const override;
    std::optional<Bytes> read(const std::string& name) const override;
    bool write(const std::string& name, const Bytes& bytes) override;
    bool writeAll(const std::vector<FileWrite>& batch) override;
    std::optional<std::string> moveAside(const std::string& name) override;
    // The path of a save file, or empty when the name is not a plain file name.
    std::filesystem::path pathOf(const std::string& name) const;
    // How many interrupted batches opening the directory completed (0 or 1).
    int rolledForward() const { return rolledForward_; }
    // Times the files written in place were flushed to the device together.
    std::uint64_t flushes() const { return flushes_; }

    // The journals' names in the directory; they are not save files.
    static constexpr const char* kJournal = "/saves.journal";
    static constexpr const char* kJournal2 = "/saves.journal2";
    // Past this many bytes of covered files the files are flushed and the record starts afresh.
    static constexpr std::size_t kCoveredBytes = 64 * 1024;

private:
    struct OpenFile {
        int fd = -1;
        std::uint64_t size = 0;
    };
    static bool isJournal(const std::string& name) { return name == kJournal || name == kJournal2; }
    // Writes the covered files in place again (after a failure or a crash) and marks the
    // journals done.
    bool applyCovered();
    bool applyInPlace(const std::vector<FileWrite>& batch, bool syncEach);
    // Flushes the covered files to the device; true when they all are, and the set is emptied.
    bool flushCovered();
    void markJournalDone();
    // Overwrites the file where it stands, creating it when missing (created is then set).
    bool overwrite(const std::string& name, const std::uint8_t* data, std::size_t size, bool& created,
                   bool saveData, bool syncData);
    void forget(const std::string& name);
    void closeAll();
    void recover();

    std::filesystem::path dir_;
    bool sync_;
    std::map<std::string, OpenFile> open_;  // files written in place, kept open between batches
    Bytes journal_;                          // the journal's buffer, reused by every batch
    // The files the live record holds, with their bytes: written in place but maybe not yet on
    // the device.
    std::map<std::string, Bytes> covered_;
    std::size_t coveredBytes_ = 0;
    std::uint64_t sequence_ = 0;  // the live record's number
    int slot_ = 1;                // the journal file holding it (0: kJournal, 1: kJournal2)
    bool journalPending_ = false;  // the live record is not wholly applied
    bool journalLive_ = false;     // a journal holds a record not marked done
    int rolledForward_ = 0;
    std::uint64_t flushes_ = 0;
};

// Files kept in memory, for tests and fast headless runs.
class MemoryStorage final : public Storage {
public:
    bool exists(const std::string& name) const override;
    std::optional<Bytes> read(const std::string& name) const override;
    bool write(const std::string& name, const Bytes& bytes) override;
    bool writeAll(const std::vector<FileWrite>& batch) override;
    std::optional<std::string> moveAside(const std::string& name) override;
    const std::map<std::string, Bytes>& files() const { return files_; }

private:
    std::map<std::string, Bytes> files_;
};

// The data directory as one game step sees it. Writes wait in the step, and commit() hands the
// files whose bytes changed to the directory as one batch (writeAll); reads see the step's own
// writes first. A write of the bytes the file already holds is dropped, and a file written
// several times in a step is replaced once, with its last bytes. A batch the directory refused
// stays pending and goes with the next commit.
class StepStorage final : public Storage {
public:
    explicit StepStorage(std::shared_ptr<Storage> dir) : dir_(std::move(dir)) {}
    bool exists(const std::string& name) const override;
    std::optional<Bytes> read(const std::string& name) const override;
    bool write(const std::string& name, const Bytes& bytes) override;
    std::optional<std::string> moveAside(const std::string& name) override;

    // Writes the step's changes; true when there were none or they are all written.
    bool commit();
    bool pending() const { return !pending_.empty(); }
    // Drops the step's writes: the files keep what the last commit gave them.
    void discard() { pending_.clear(); }
    Storage& directory() { return *dir_; }
    // Batches written, and files replaced by name, since the start.
    std::uint64_t commits() const { return commits_; }
    const std::map<std::string, std::uint64_t>& replacements() const { return replacements_; }

private:
    std::shared_ptr<Storage> dir_;
    std::vector<FileWrite> pending_;                  // in the order first written in the step
    mutable std::unordered_map<std::string, Bytes> held_;  // what each known file holds
    std::uint64_t commits_ = 0;
    std::map<std::string, std::uint64_t> replacements_;
};

// The exit status of a process ended by a crash point (see Storage.cpp; test builds only).
inline constexpr int kCrashPointExitCode = 86;

// A save-file name reduced to a plain file name ("/cas.dat" -> "cas.dat"), or empty when it
// would leave the data directory or is not a plain name.
std::string plainFileName(const std::string& name);

}  // namespace fab
