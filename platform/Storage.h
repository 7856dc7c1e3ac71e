// The game's private data directory: whole-file reads, and batches of files replaced together.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace fab {

namespace journal {
struct Log;
struct Change;
}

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
    // True when another process holds the directory: nothing written here would be kept.
    virtual bool heldElsewhere() const { return false; }
    // Lines for the developer log about what the storage found and did (files set aside, a
    // journal that did not match), oldest first; each is handed out once.
    virtual std::vector<std::string> takeNotes() { return {}; }
    // The files the storage itself set aside since it opened (not through moveAside: a symlink,
    // a FIFO or a file larger than any save where a save or journal belongs), each as the name
    // it is kept under, oldest first.
    virtual std::vector<std::string> keptAside() const { return {}; }
    // Brings the files themselves up to date with every change committed, for a reader outside
    // the game, a pause or the app going to the background (the disk storage defers its writes
    // in place); false when a file could not be written (its changes stay in the journal).
    virtual bool settle() { return true; }

protected:
    std::uint64_t writes_ = 0;
};

// Files in a directory on disk. A batch (writeAll) is one commit: a record of the byte ranges
// it changes in each file, with what each file must hold before and after them, is appended to
// a journal (saves.journal or saves.journal2, the log in use) and, with syncWrites, flushed to
// the device. The files themselves are written later, at a checkpoint (every
// kCheckpointCommits commits, settle(), a read through this storage, the log's end and the
// close), with every range changed since the last one, and are not flushed: the log holds
// every change since they last were, so opening the directory after a crash or a power cut
// replays it over the files it was written for (roll forward). A log grown past kLogBytes
// starts afresh in the other journal with a catch-up record: each file written in place since
// it was last flushed, from what it held then, over every range written since (the files are
// flushed instead when that would not fit kMaxCatchUpBytes); a closed
// directory writes and flushes them and marks both journals done, the older first. A record
// that does not match the files found (files copied in from another game) is not replayed: the
// journal is kept aside and nothing is written. Names are opened only when they are regular
// files, never through a symlink; anything else, or a file larger than any save, is set aside
// with a note. A lock file (saves.lock) keeps the directory to one process at a time: another
// opening it gets a storage that reads but writes nothing (heldElsewhere()), and reads each
// file as the live log leaves it. Without syncWrites nothing is flushed, which still survives
// the process being killed, all a tool running games at many times real speed needs. A single
// write (tools) replaces the file through a temporary file and a rename.
class DiskStorage final : public Storage {
public:
    // Opening the directory takes its lock and rolls forward a batch a crash interrupted.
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
    bool heldElsewhere() const override { return heldElsewhere_; }
    std::vector<std::string> takeNotes() override;
    std::vector<std::string> keptAside() const override { return keptAside_; }
    bool settle() override;
    // The path of a save file, or empty when the name is not a plain file name.
    std::filesystem::path pathOf(const std::string& name) const;
    // How many interrupted batches opening the directory completed (0 or 1).
    int rolledForward() const { return rolledForward_; }
    // Times the files written in place were flushed to the device together, and logs begun
    // with a catch-up record instead.
    std::uint64_t flushes() const { return flushes_; }
    std::uint64_t catchUps() const { return catchUps_; }
    // Checkpoints that wrote files in place, since the directory was opened.
    std::uint64_t checkpoints() const { return checkpoints_; }
    // Bytes handed to the system (journal and files), bytes of the files that differed from
    // what they held, and fdatasync calls, since the directory was opened.
    std::uint64_t bytesWritten() const { return bytesWritten_; }
    std::uint64_t bytesChanged() const { return bytesChanged_; }
    std::uint64_t syncs() const { return syncs_; }

    // The journals' and the lock's names in the directory; they are not save files.
    static constexpr const char* kJournal = "/saves.journal";
    static constexpr const char* kJournal2 = "/saves.journal2";
    static constexpr const char* kLock = "/saves.lock";
    // Past this many bytes a log starts afresh, with a catch-up record in place of a flush of
    // the files it covers (debug builds: FABRYKANT_LOG_BYTES sets a smaller one).
    static constexpr std::size_t kLogBytes = 8u << 20;
    // A catch-up record carrying more bytes than this gives way to a flush of the files.
    static constexpr std::size_t kMaxCatchUpBytes = 4u << 20;
    // Two changed runs with fewer equal bytes than this between them are one range in the
    // journal: a lone equal byte costs what the next range's token would.
    static constexpr std::size_t kMergeGap = 2;
    // Written in place, a file's ranges take at most this many writes (the closest joined).
    static constexpr std::size_t kMaxWritesPerFile = 64;
    // Commits between two checkpoints: the clock's bytes change every second and are written
    // in place once a minute.
    static constexpr std::uint64_t kCheckpointCommits = 60;
    // A folder whose names last changed this long ago (nanoseconds) is trusted by the time of
    // that change: any later one gets a later time, the kernel's clock ticking every few
    // milliseconds; a file system keeping whole seconds only (a time with no nanoseconds) waits
    // longer.
    static constexpr std::int64_t kQuietFolderNs = 100'000'000;
    static constexpr std::int64_t kQuietCoarseFolderNs = 5'000'000'000;

private:
    struct OpenFile {
        int fd = -1;
        std::uint64_t size = 0;
        // What the file holds while it waits for a checkpoint (known once read or written).
        Bytes held;
        bool heldKnown = false;
    };
    // What a file holds, as this storage last read or committed it.
    struct Known {
        Bytes bytes;
        std::uint64_t sum = 0;
    };
    static bool reserved(const std::string& name) { return name == kJournal || name == kJournal2 || name == kLock; }
    static const char* journalName(int slot) { return slot == 0 ? kJournal : kJournal2; }
    bool commitFiles(const std::map<std::string, const Bytes*>& targets);
    // The file open for writing (opened when it was not), created when missing; with verify, a
    // handle whose file was deleted is opened afresh.
    OpenFile* openFile(const std::string& name, bool& created, bool& opened, bool verify = true);
    bool writeRecord(int slot, std::uint64_t at, bool fresh);
    // Writes the file's committed contents over what it holds; true when there was nothing to
    // write or it is written.
    bool writeInPlace(const std::string& name);
    // Writes every file waiting for a checkpoint, then flushes every file written since the
    // last flush.
    bool flushCovered();
    // The changes that bring each file written in place since it was last flushed from what it
    // held then to what is committed: every range written since, with its committed bytes.
    // False when a file's flushed state is not known or they would carry too many bytes.
    bool catchUp(std::vector<journal::Change>& changes);
    // Ends the live log once the files hold everything it does (a clean close).
    void closeLog();
    // Marks the journals done, the one not holding the live log first.
    void markDone();
    bool blank(int slot);
    void forget(const std::string& name);
    void closeAll();
    void recover();
    // The contents each file of log must get, or nullopt when the log does not match them.
    std::optional<std::map<std::string, Bytes>> replay(const journal::Log& log);
    // The live log of the journals as they are now (empty when none is).
    journal::Log readLiveLog() const;
    // A file of a folder another process holds, as its live log leaves it.
    std::optional<Bytes> readShared(const std::string& name) const;
    // Renames the name aside as its first free damaged copy, which it returns.
    std::optional<std::string> renameAside(const std::string& name) const;
    // Sets a name that cannot be a save file aside and notes why.
    void setAside(const std::string& name, const std::string& why) const;
    // Whether the name is a regular file, setting it aside when it is something else.
    bool screen(const std::string& name) const;
    // Makes the directory again when it was removed; true when it did. Otherwise notes whether
    // the open handles can be trusted to be linked without a look at each (linksTrusted_).
    bool remakeDirectory();
    void checkLinks(std::int64_t changed, std::int64_t age);
    void note(std::string line) const { notes_.push_back(std::move(line)); }

    std::filesystem::path dir_;
    bool sync_;
    int lock_ = -1;
    bool heldElsewhere_ = false;
    std::optional<std::uint64_t> identity_;       // of the directory, to notice it was removed
    std::map<std::string, OpenFile> open_;        // files and journals, kept open between batches
    mutable std::map<std::string, Known> known_;  // every file read or written
    std::set<std::string> unwritten_;  // committed, and waiting for a checkpoint to be written
    // Written in place since the files were last flushed: what each held then (when known)
    // and the ranges written since.
    struct Covered {
        bool flushedKnown = false;
        std::uint64_t flushedSize = 0, flushedSum = 0;
        std::vector<std::pair<std::uint64_t, std::uint64_t>> written;  // offset, end; sorted, apart
    };
    std::map<std::string, Covered> covered_;
    std::size_t logBytes_ = kLogBytes;
    // Every open handle was last found linked while the folder's names stood as they did at
    // this change (nanoseconds); while they still do, none can have been deleted or replaced.
    std::optional<std::int64_t> allLinkedAt_;
    bool linksTrusted_ = false;  // for the commit under way
    std::int64_t quietFolderNs_ = kQuietFolderNs;
    Bytes record_;                     // the record being written, reused by every batch
    std::uint64_t sequence_ = 0;       // the live log's last record
    int slot_ = -1;                    // the journal holding the live log, -1 when none does
    std::uint64_t logSize_ = 0;
    bool olderLive_ = false;  // the other journal still holds a whole, older log
    std::uint64_t sinceCheckpoint_ = 0;
    bool writeFailedNoted_ = false;
    int rolledForward_ = 0;
    mutable std::unique_ptr<journal::Log> shared_;  // held elsewhere: its live log as last read
    mutable std::vector<std::string> notes_;
    mutable std::vector<std::string> keptAside_;
    std::uint64_t flushes_ = 0, catchUps_ = 0, bytesWritten_ = 0, bytesChanged_ = 0, syncs_ = 0, checkpoints_ = 0;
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
    bool heldElsewhere() const override { return dir_->heldElsewhere(); }
    std::vector<std::string> takeNotes() override { return dir_->takeNotes(); }
    std::vector<std::string> keptAside() const override { return dir_->keptAside(); }
    // Brings the directory's files up to date with what is committed: at once when the step
    // holds no writes, otherwise right after its commit, so a step is never cut in two.
    bool settle() override;

    // Writes the step's changes; true when there were none or they are all written. While
    // another process holds the directory the changes are dropped: this copy keeps nothing.
    bool commit();
    // True when the last commit failed (its changes wait for the next one).
    bool lastCommitFailed() const { return lastFailed_; }
    bool pending() const { return !pending_.empty(); }
    // Drops the step's writes: the files keep what the last commit gave them.
    void discard() { pending_.clear(); }
    Storage& directory() { return *dir_; }
    // Batches written, and files replaced by name, since the start.
    std::uint64_t commits() const { return commits_; }
    const std::map<std::string, std::uint64_t>& replacements() const { return replacements_; }
    // The files set aside, each as the name it is kept under: those the directory set aside
    // itself (keptAside), then those moved aside through this step storage.
    std::vector<std::string> setAside() const;
    // Called when a commit changes lastCommitFailed(), when the directory sets a file aside in
    // a read or a commit, and after each move aside (one listener).
    void onNotice(std::function<void()> listener) { onNotice_ = std::move(listener); }

private:
    bool writePending();
    void notice() const {
        if (onNotice_) onNotice_();
    }

    std::vector<std::string> setAside_;
    std::function<void()> onNotice_;
    std::shared_ptr<Storage> dir_;
    std::vector<FileWrite> pending_;                  // in the order first written in the step
    mutable std::unordered_map<std::string, Bytes> held_;  // what each known file holds
    std::uint64_t commits_ = 0;
    std::map<std::string, std::uint64_t> replacements_;
    bool lastFailed_ = false;
    bool settleAfterCommit_ = false;
};

// The exit status of a process ended by a crash point (see StorageFiles.cpp; test builds only).
inline constexpr int kCrashPointExitCode = 86;

// A save-file name reduced to a plain file name ("/cas.dat" -> "cas.dat"), or empty when it
// would leave the data directory or is not a plain name.
std::string plainFileName(const std::string& name);

// Damaged copies are numbered ("/cas.dat.damaged-1"); past this many a file is left in place.
inline constexpr int kMaxDamagedCopies = 10000;
std::string damagedName(const std::string& name, int n);

}  // namespace fab
