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
        if (auto bytes = files::readRegular(pathOf(journalName(slot)), kind)) logs[slot] = journal::decodeLog(*bytes);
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
    // Every file of the log is flushed before the log is marked done; those that do not hold
    // their contents yet get them in a record of their own, so a stop during recovery is
    // recovered from too.
    std::map<std::string, const Bytes*> changed;
    bool anyCreated = false;
    for (auto& [name, bytes] : *targets) {
        bool created = false, opened = false;
        OpenFile* f = openFile(name, created, opened);
        if (!f) return;
        anyCreated = anyCreated || created;
        auto now = files::readAll(f->fd);
        if (!now) return;
        covered_.insert(name);
        if (*now != bytes) changed[name] = &bytes;
        else known_[name] = {bytes, journal::checksum(bytes)};
    }
    // The record below expects the files made here to exist.
    if (anyCreated && sync_) files::syncDirectory(dir_);
    if (!changed.empty()) {
        if (!commitFiles(changed, true)) return;
        rolledForward_ = 1;
    }
    if (flushCovered()) markDone();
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
