// Opening the data directory: its lock, and the replay of the live log over the files it was
// written for.
#include <algorithm>

#include "platform/Journal.h"
#include "platform/Storage.h"
#include "platform/StorageFiles.h"

namespace fab {

void DiskStorage::recover() {
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    bool busy = false;
    lock_ = files::lockFile(pathOf(kLock), busy);
    if (busy) {
        heldElsewhere_ = true;
        note("the data folder " + dir_.string() + " is in use by another copy of the game; this one saves nothing");
        return;
    }
    identity_ = files::folderIdentity(dir_);
    journal::Log logs[2];
    for (int slot = 0; slot < 2; ++slot) {
        if (!screen(journalName(slot))) continue;
        files::Kind kind;
        if (auto bytes = files::readRegular(pathOf(journalName(slot)), kind)) logs[slot] = journal::decodeLog(std::move(*bytes));
    }
    // The live log is the one whose last record has the higher number; the other is older.
    const int live = journal::liveLog(logs);
    for (const auto& log : logs)
        if (!log.records.empty()) sequence_ = std::max(sequence_, log.records.back().sequence);
    if (live < 0) return;
    slot_ = live;
    olderLive_ = !logs[1 - live].records.empty();
    logSize_ = logs[live].length;

    auto targets = replay(logs[live]);
    if (!targets) {
        // Files copied in from another game: nothing of this log is written over them.
        const auto kept = renameAside(journalName(live));
        note("the journal " + plainFileName(journalName(live)) +
             " was written for other files than the folder holds; nothing of it is replayed" +
             (kept ? ", it is kept as " + plainFileName(*kept) : ""));
        if (olderLive_) blank(1 - live);
        olderLive_ = false;
        slot_ = -1;
        logSize_ = 0;
        return;
    }
    // Every file of the log gets its contents in place and is flushed before the log is marked
    // done; a stop on the way replays the same log again, over whatever it left.
    bool anyCreated = false;
    for (auto& [name, bytes] : *targets) {
        bool created = false, opened = false;
        OpenFile* f = openFile(name, created, opened);
        if (!f) return;
        anyCreated = anyCreated || created;
        auto now = files::readAll(f->fd);
        if (!now) return;
        covered_.try_emplace(name);
        const std::uint64_t sum = journal::checksum(bytes);
        if (*now != bytes) {
            f->held = std::move(*now);
            f->heldKnown = true;
            unwritten_.insert(name);
            rolledForward_ = 1;
        }
        known_[name] = {std::move(bytes), sum};
    }
    if (anyCreated && sync_) files::syncDirectory(dir_);
    if (flushCovered()) markDone();
}

journal::Log DiskStorage::readLiveLog() const {
    journal::Log logs[2];
    for (int slot = 0; slot < 2; ++slot) {
        files::Kind kind;
        if (auto bytes = files::readRegular(pathOf(journalName(slot)), kind)) logs[slot] = journal::decodeLog(std::move(*bytes));
    }
    const int live = journal::liveLog(logs);
    return live < 0 ? journal::Log{} : std::move(logs[live]);
}

std::optional<Bytes> DiskStorage::readShared(const std::string& name) const {
    files::Kind kind;
    auto bytes = files::readRegular(pathOf(name), kind);
    if (reserved(name)) return bytes;
    if (!shared_) shared_ = std::make_unique<journal::Log>(readLiveLog());
    // The other process may have moved on between reading its journal and the file (a
    // checkpoint, a new log): both are read again once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::vector<const journal::FileChange*> changes;
        for (const auto& r : shared_->records)
            for (const auto& f : r.files)
                if (f.name == name) changes.push_back(&f);
        if (changes.empty()) return bytes;
        bool matches = true;
        std::vector<std::string> notes;
        auto state = journal::replayFile(*shared_, changes, bytes, matches, notes);
        if (matches) return state ? state : bytes;
        *shared_ = readLiveLog();
        bytes = files::readRegular(pathOf(name), kind);
    }
    return bytes;
}

std::optional<std::map<std::string, Bytes>> DiskStorage::replay(const journal::Log& log) {
    auto r = journal::replay(log, [this](const std::string& name) -> std::optional<Bytes> {
        if (pathOf(name).empty() || reserved(name)) return std::nullopt;
        files::Kind kind;
        auto found = files::readRegular(pathOf(name), kind);
        if (!found && files::unfit(kind)) setAside(name, files::describe(pathOf(name), kind));
        return found;
    });
    for (std::string& line : r.notes) note(std::move(line));
    if (!r.matches) return std::nullopt;
    std::erase_if(r.files, [this](const auto& f) { return pathOf(f.first).empty() || reserved(f.first); });
    return std::move(r.files);
}

}  // namespace fab
