// The data directory on disk: commits of changed byte ranges through a journal, recovery, the
// folder's lock and the screening of what is found in it.
#include <algorithm>
#include <cstdlib>

#include "platform/Journal.h"
#include "platform/Storage.h"
#include "platform/StorageFiles.h"

namespace fab {

namespace {

// The writes that put spans in place: at most kMaxWritesPerFile, the ranges with the smallest
// gaps between them joined (the bytes between are the file's own), so ten thousand scattered
// changes cost a few dozen system calls rather than ten thousand.
std::vector<journal::Span> inPlaceWrites(const std::vector<journal::Span>& spans) {
    constexpr std::size_t kMax = DiskStorage::kMaxWritesPerFile;
    if (spans.size() <= kMax) return spans;
    auto gapAfter = [&](std::size_t i) { return spans[i + 1].offset - (spans[i].offset + spans[i].length); };
    std::vector<std::uint64_t> gaps(spans.size() - 1);
    for (std::size_t i = 0; i + 1 < spans.size(); ++i) gaps[i] = gapAfter(i);
    // The kMax - 1 widest gaps stay; of those as wide as the narrowest kept, only as many as fit.
    auto sorted = gaps;
    const std::size_t keep = kMax - 1;
    std::nth_element(sorted.begin(), sorted.end() - static_cast<std::ptrdiff_t>(keep), sorted.end());
    const std::uint64_t threshold = *(sorted.end() - static_cast<std::ptrdiff_t>(keep));
    std::size_t wider = 0;
    for (std::uint64_t g : gaps) wider += g > threshold;
    std::size_t equalKept = keep - wider;
    std::vector<journal::Span> writes{spans.front()};
    for (std::size_t i = 1; i < spans.size(); ++i) {
        const std::uint64_t g = gaps[i - 1];
        const bool separate = g > threshold || (g == threshold && equalKept > 0 && equalKept--);
        if (separate) writes.push_back(spans[i]);
        else writes.back().length = spans[i].offset + spans[i].length - writes.back().offset;
    }
    return writes;
}

// Adds the spans to the sorted, apart ranges (offset, end), joining those that touch.
void addRanges(std::vector<std::pair<std::uint64_t, std::uint64_t>>& ranges, const std::vector<journal::Span>& spans) {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> out;
    out.reserve(ranges.size() + spans.size());
    auto put = [&](std::uint64_t from, std::uint64_t to) {
        if (!out.empty() && from <= out.back().second) out.back().second = std::max(out.back().second, to);
        else out.emplace_back(from, to);
    };
    std::size_t i = 0, j = 0;
    while (i < ranges.size() || j < spans.size()) {
        if (j == spans.size() || (i < ranges.size() && ranges[i].first <= spans[j].offset)) {
            put(ranges[i].first, ranges[i].second);
            ++i;
        } else {
            put(spans[j].offset, spans[j].offset + spans[j].length);
            ++j;
        }
    }
    ranges = std::move(out);
}

}  // namespace

DiskStorage::DiskStorage(std::filesystem::path dir, bool syncWrites) : dir_(std::move(dir)), sync_(syncWrites) {
#if defined(FABRYKANT_FAULT_INJECTION)
    // The crash tests switch logs often.
    if (const char* env = std::getenv("FABRYKANT_LOG_BYTES"); env && std::atol(env) > 0)
        logBytes_ = static_cast<std::size_t>(std::atol(env));
    if (const char* env = std::getenv("FABRYKANT_QUIET_FOLDER_MS")) quietFolderNs_ = std::atoll(env) * 1'000'000;
#endif
    recover();
}

DiskStorage::~DiskStorage() {
    // A clean close leaves nothing to replay (a save file deleted afterwards stays deleted).
    closeLog();
    closeAll();
    if (lock_ >= 0) files::closeFile(lock_);
}

std::vector<std::string> DiskStorage::takeNotes() { return std::exchange(notes_, {}); }

void DiskStorage::closeAll() {
    for (auto& [name, f] : open_) files::closeFile(f.fd);
    open_.clear();
}

void DiskStorage::forget(const std::string& name) {
    auto it = open_.find(name);
    if (it == open_.end()) return;
    files::closeFile(it->second.fd);
    open_.erase(it);
}

std::filesystem::path DiskStorage::pathOf(const std::string& name) const {
    std::string plain = plainFileName(name);
    if (plain.empty()) return {};
    return dir_ / plain;
}

// ---- what the folder holds -----------------------------------------------------------------

std::optional<std::string> DiskStorage::renameAside(const std::string& name) const {
    auto* self = const_cast<DiskStorage*>(this);
    self->forget(name);
    self->known_.erase(name);
    self->covered_.erase(name);
    self->unwritten_.erase(name);
    for (int n = 1; n <= kMaxDamagedCopies; ++n) {
        std::string candidate = damagedName(name, n);
        if (files::kindOf(pathOf(candidate)) != files::Kind::Missing) continue;
        if (!files::renameEntry(pathOf(name), pathOf(candidate))) return std::nullopt;
        files::syncDirectory(dir_);
        return candidate;
    }
    return std::nullopt;
}

void DiskStorage::setAside(const std::string& name, const std::string& why) const {
    if (auto aside = renameAside(name)) {
        note(plainFileName(name) + " is " + why + "; set aside as " + plainFileName(*aside));
        keptAside_.push_back(*aside);
    } else note(plainFileName(name) + " is " + why + " and cannot be set aside; it is not used");
}

bool DiskStorage::screen(const std::string& name) const {
    const auto path = pathOf(name);
    const files::Kind kind = files::kindOf(path);
    if (files::unfit(kind) && !heldElsewhere_) setAside(name, files::describe(path, kind));
    return kind == files::Kind::Regular || kind == files::Kind::Directory;
}

bool DiskStorage::exists(const std::string& name) const { return !pathOf(name).empty() && screen(name); }

std::optional<Bytes> DiskStorage::read(const std::string& name) const {
    const auto path = pathOf(name);
    if (path.empty()) return std::nullopt;
    if (heldElsewhere_) return readShared(name);
    // A reader gets the file as committed: what waits for a checkpoint is written first.
    if (unwritten_.count(name) && !const_cast<DiskStorage*>(this)->writeInPlace(name)) return known_.at(name).bytes;
    files::Kind kind;
    auto bytes = files::readRegular(path, kind);
    if (bytes) {
        if (!reserved(name)) known_[name] = {*bytes, journal::checksum(*bytes)};
        return bytes;
    }
    if (files::unfit(kind) && !heldElsewhere_) setAside(name, files::describe(path, kind));
    return std::nullopt;
}

void DiskStorage::checkLinks(std::int64_t changed, std::int64_t age) {
    linksTrusted_ = allLinkedAt_ == changed;
    if (linksTrusted_ || age < (changed % 1'000'000'000 == 0 ? kQuietCoarseFolderNs : quietFolderNs_)) return;
    // A name deleted or replaced since changes the folder's time again.
    for (auto it = open_.begin(); it != open_.end();) {
        if (files::stillLinked(it->second.fd)) {
            ++it;
            continue;
        }
        // What was written to the file deleted needs no catching up.
        covered_.erase(it->first);
        files::closeFile(it->second.fd);
        it = open_.erase(it);
    }
    allLinkedAt_ = changed;
    linksTrusted_ = true;
}

bool DiskStorage::remakeDirectory() {
    linksTrusted_ = false;
    std::int64_t changed = 0, age = 0;
    const auto id = files::folderIdentity(dir_, &changed, &age);
    if (id && id == identity_) {
        checkLinks(changed, age);
        return false;
    }
    if (id && !identity_) {
        identity_ = id;
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    identity_ = files::folderIdentity(dir_);
    if (!identity_) return false;
    // Nothing of the old folder is left to flush, replay or hold open.
    closeAll();
    allLinkedAt_.reset();
    covered_.clear();
    unwritten_.clear();
    slot_ = -1;
    olderLive_ = false;
    logSize_ = 0;
    if (lock_ >= 0) files::closeFile(lock_);
    bool busy = false;
    lock_ = files::lockFile(pathOf(kLock), busy);
    note("the data folder " + dir_.string() + " was removed; it is made again and the whole game saved into it");
    return true;
}

DiskStorage::OpenFile* DiskStorage::openFile(const std::string& name, bool& created, bool& opened, bool verify) {
    opened = false;
    auto it = open_.find(name);
    if (it != open_.end() && verify && !files::stillLinked(it->second.fd)) {
        // A new file takes the name; what was written to the old one needs no catching up.
        covered_.erase(name);
        forget(name);
        it = open_.end();
    }
    if (it != open_.end()) return &it->second;
    const auto path = pathOf(name);
    OpenFile f;
    f.fd = files::openRegular(path, true, created, f.size);
    if (f.fd < 0) {
        // A symlink, a FIFO or a huge file in its place is set aside and the file made afresh.
        if (const files::Kind kind = files::kindOf(path); files::unfit(kind)) {
            setAside(name, files::describe(path, kind));
            f.fd = files::openRegular(path, true, created, f.size);
        }
        if (f.fd < 0) return nullptr;
    }
    opened = true;
    return &open_.emplace(name, f).first->second;
}

// ---- commits ---------------------------------------------------------------------------------

bool DiskStorage::writeAll(const std::vector<FileWrite>& batch) {
    if (batch.empty()) return true;
    if (heldElsewhere_) return false;
    for (const auto& w : batch)
        if (pathOf(w.name).empty() || reserved(w.name)) return false;
    std::map<std::string, const Bytes*> targets;
    // A folder made again gets every file of the game, not only the batch's.
    if (remakeDirectory())
        for (const auto& [name, k] : known_) targets[name] = &k.bytes;
    for (const auto& w : batch) targets[w.name] = &w.bytes;
    if (!commitFiles(targets)) return false;
    writes_ += batch.size();
    return true;
}

bool DiskStorage::commitFiles(const std::map<std::string, const Bytes*>& targets) {
    std::vector<journal::Change> changes;
    // What each changed file was found to hold, when it was read from the file.
    std::vector<std::optional<Bytes>> found;
    std::uint64_t changed = 0;
    bool anyCreated = false;
    for (const auto& [name, bytes] : targets) {
        bool created = false, opened = false;
        OpenFile* f = openFile(name, created, opened, !linksTrusted_);
        if (!f) return false;
        anyCreated = anyCreated || created;
        // What the file holds as committed: as last written while it stayed open, else as it is now.
        auto k = known_.find(name);
        const bool trusted = !opened && k != known_.end();
        std::optional<Bytes> now;
        if (!trusted) {
            now = files::readAll(f->fd);
            if (!now) return false;
        }
        const Bytes& before = trusted ? k->second.bytes : *now;
        journal::FileState was{true, before.size(), trusted ? k->second.sum : journal::checksum(before)};
        if (created) was = {};
        std::uint64_t n = 0;
        auto spans = journal::diff(before, *bytes, kMergeGap, n);
        if (spans.empty() && before.size() == bytes->size() && !created) {
            if (!trusted) {
                known_[name] = {std::move(*now), was.sum};
                f->held.clear();
                f->heldKnown = false;
                unwritten_.erase(name);
            }
            continue;
        }
        changed += n;
        changes.push_back({name, was, journal::stateOf(*bytes), bytes, std::move(spans)});
        found.push_back(std::move(now));
    }
    if (changes.empty()) return true;
    // The live journal, deleted or closed after a failure, cannot be appended to.
    bool fresh = slot_ < 0 || logSize_ >= logBytes_;
    if (slot_ >= 0) {
        auto it = open_.find(journalName(slot_));
        if (it == open_.end() || (!linksTrusted_ && !files::stillLinked(it->second.fd))) fresh = true;
    }
    // A log is left only once the files it covers hold all of it, written, and either on the
    // device or caught up with by the new log's first record.
    std::vector<journal::Change> catchUpChanges;
    bool caughtUp = false;
    if (fresh) {
        if (!settle()) return false;
        caughtUp = slot_ >= 0 && sync_ && catchUp(catchUpChanges);
        if (!caughtUp && !flushCovered()) return false;
    }
    record_.clear();
    std::uint64_t next = sequence_ + 1;
    if (caughtUp && !catchUpChanges.empty()) journal::encode(next++, catchUpChanges, record_);
    journal::encode(next, changes, record_);
    const int slot = !fresh ? slot_ : slot_ < 0 ? 0 : 1 - slot_;
    if (!writeRecord(slot, fresh ? 0 : logSize_, fresh)) return false;
    if (fresh) {
        olderLive_ = slot_ >= 0;
        slot_ = slot;
        logSize_ = 0;
    }
    logSize_ += record_.size();
    sequence_ = next;
    catchUps_ += caughtUp;
    bytesChanged_ += changed;

    // The files wait for a checkpoint: the log holds their changes until they are written.
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const journal::Change& c = changes[i];
        OpenFile& f = open_.at(c.name);
        // What the file holds until the checkpoint: as just read, or as last committed when
        // that was written; a file already waiting keeps what it held.
        if (found[i]) {
            f.held = std::move(*found[i]);
            f.heldKnown = true;
        } else if (!unwritten_.count(c.name)) {
            Known& k = known_[c.name];
            if (&k.bytes == c.bytes) f.held = k.bytes;
            else f.held = std::move(k.bytes);
            f.heldKnown = true;
        }
        known_[c.name] = {*c.bytes, c.after.sum};
        unwritten_.insert(c.name);
    }
    if (anyCreated && sync_) files::syncDirectory(dir_);
    // The commit is on the device already; a file that cannot be written now is written again
    // at the next checkpoint.
    if (++sinceCheckpoint_ >= kCheckpointCommits) settle();
    return true;
}

bool DiskStorage::settle() {
    sinceCheckpoint_ = 0;
    if (unwritten_.empty()) return true;
    ++checkpoints_;
    bool ok = true;
    const std::set<std::string> waiting = unwritten_;
    for (const std::string& name : waiting) ok = writeInPlace(name) && ok;
    return ok;
}

bool DiskStorage::writeInPlace(const std::string& name) {
    if (!unwritten_.count(name)) return true;
    auto it = open_.find(name);
    auto k = known_.find(name);
    if (it == open_.end() || k == known_.end() || !files::stillLinked(it->second.fd)) {
        // Deleted under the handle: it stays deleted.
        forget(name);
        known_.erase(name);
        unwritten_.erase(name);
        return true;
    }
    OpenFile& f = it->second;
    if (!f.heldKnown) {
        auto now = files::readAll(f.fd);
        if (!now) return false;
        f.held = std::move(*now);
        f.heldKnown = true;
    }
    const Bytes& bytes = k->second.bytes;
    std::uint64_t n = 0;
    const std::vector<journal::Span> writes = inPlaceWrites(journal::diff(f.held, bytes, 1, n));
    std::uint64_t total = 0;
    for (const auto& s : writes) total += s.length;
    const bool torn = files::beginWrite();
    const std::uint64_t limit = torn ? total / 2 : total;
    std::uint64_t done = 0;
    bool written = true;
    for (const auto& s : writes) {
        const std::uint64_t len = std::min(s.length, limit - done);
        if (len == 0) break;
        written = written && files::writeAt(f.fd, bytes.data() + s.offset, static_cast<std::size_t>(len), s.offset);
        done += len;
    }
    if (torn) files::crashNow();
    bytesWritten_ += done;
    if (written && bytes.size() < f.size) written = files::truncateTo(f.fd, bytes.size());
    if (auto [c, first] = covered_.try_emplace(name); first) {
        c->second.flushedKnown = true;
        c->second.flushedSize = f.held.size();
        c->second.flushedSum = journal::checksum(f.held);
        addRanges(c->second.written, writes);
    } else addRanges(c->second.written, writes);
    if (!written) {
        // What the file holds is read again before the next try; the log keeps its changes.
        f.heldKnown = false;
        f.held.clear();
        if (!writeFailedNoted_) note(plainFileName(name) + " could not be written in place; the journal keeps its changes");
        writeFailedNoted_ = true;
        files::endWrite();
        return false;
    }
    f.size = bytes.size();
    f.held.clear();
    f.heldKnown = false;
    unwritten_.erase(name);
    files::endWrite();
    return true;
}

bool DiskStorage::writeRecord(int slot, std::uint64_t at, bool fresh) {
    bool created = false, opened = false;
    const std::string name = journalName(slot);
    // The live journal was checked by the commit; a fresh log's may be anything.
    OpenFile* f = openFile(name, created, opened, fresh);
    if (!f) return false;
    const bool torn = files::beginWrite();
    bool ok = files::writeAt(f->fd, record_.data(), torn ? record_.size() / 2 : record_.size(), at);
    if (torn) files::crashNow();
    bytesWritten_ += record_.size();
    // A fresh log leaves nothing of the one before behind it.
    if (ok && fresh && f->size > record_.size()) ok = files::truncateTo(f->fd, record_.size());
    if (ok) f->size = fresh ? record_.size() : std::max<std::uint64_t>(f->size, at + record_.size());
    if (ok && sync_) {
        ok = files::syncData(f->fd, pathOf(name));
        ++syncs_;
    }
    if (ok && created && sync_) files::syncDirectory(dir_);
    if (!ok) forget(name);
    else files::endWrite();
    return ok;
}

bool DiskStorage::flushCovered() {
    if (!settle()) return false;
    if (covered_.empty()) return true;
    if (sync_) {
        for (const auto& [name, c] : covered_) {
            auto it = open_.find(name);
            if (it == open_.end() || !files::stillLinked(it->second.fd)) {
                // Deleted under the handle: it stays deleted.
                forget(name);
                known_.erase(name);
                continue;
            }
            ++syncs_;
            if (!files::syncData(it->second.fd, pathOf(name))) return false;
        }
        ++flushes_;
    }
    covered_.clear();
    return true;
}

bool DiskStorage::catchUp(std::vector<journal::Change>& changes) {
    changes.clear();
    std::uint64_t carried = 0;
    for (auto it = covered_.begin(); it != covered_.end();) {
        const auto& [name, c] = *it;
        auto f = open_.find(name);
        auto k = known_.find(name);
        if (f == open_.end() || k == known_.end() || !files::stillLinked(f->second.fd)) {
            // Deleted under the handle: it stays deleted.
            forget(name);
            known_.erase(name);
            it = covered_.erase(it);
            continue;
        }
        if (!c.flushedKnown) return false;
        const Bytes& bytes = k->second.bytes;
        journal::Change change{name, {true, c.flushedSize, c.flushedSum}, {true, bytes.size(), k->second.sum}, &bytes, {}};
        for (const auto& [from, to] : c.written) {
            if (from >= bytes.size()) break;
            const std::uint64_t end = std::min<std::uint64_t>(to, bytes.size());
            change.spans.push_back({from, end - from});
            carried += end - from;
        }
        if (carried > kMaxCatchUpBytes) return false;
        changes.push_back(std::move(change));
        ++it;
    }
    return true;
}

void DiskStorage::closeLog() {
    if (slot_ >= 0 && flushCovered()) markDone();
}

bool DiskStorage::blank(int slot) {
    const std::string name = journalName(slot);
    if (files::kindOf(pathOf(name)) == files::Kind::Missing) return true;
    bool created = false, opened = false;
    OpenFile* f = openFile(name, created, opened);
    if (!f) return false;
    const bool torn = files::beginWrite();
    bool ok = files::writeAt(f->fd, journal::kDone, torn ? 2 : sizeof journal::kDone, 0);
    if (torn) files::crashNow();
    bytesWritten_ += sizeof journal::kDone;
    ok = ok && files::truncateTo(f->fd, sizeof journal::kDone);
    if (ok) f->size = sizeof journal::kDone;
    if (ok && sync_) {
        ok = files::syncData(f->fd, pathOf(name));
        ++syncs_;
    }
    if (!ok) forget(name);
    else files::endWrite();
    return ok;
}

void DiskStorage::markDone() {
    if (slot_ < 0) return;
    // The older log first: were the live one blanked first, a stop between the two would leave
    // the older one to be replayed over newer files.
    if (olderLive_ && !blank(1 - slot_)) return;
    olderLive_ = false;
    if (!blank(slot_)) return;
    slot_ = -1;
    logSize_ = 0;
}

// ---- single writes and moves -------------------------------------------------------------------

bool DiskStorage::write(const std::string& name, const Bytes& bytes) {
    const auto path = pathOf(name);
    if (path.empty() || reserved(name) || heldElsewhere_) return false;
    remakeDirectory();
    // Replaying the live log would undo this write.
    closeLog();
    if (slot_ >= 0) return false;
    // The rename gives the name a new file; one held open would be the old one.
    forget(name);
    auto temp = path;
    temp += ".tmp";
    if (!files::replaceFile(temp, path, bytes, sync_)) return false;
    known_[name] = {bytes, journal::checksum(bytes)};
    ++writes_;
    return true;
}

std::optional<std::string> DiskStorage::moveAside(const std::string& name) {
    const auto path = pathOf(name);
    if (path.empty() || heldElsewhere_ || files::kindOf(path) == files::Kind::Missing) return std::nullopt;
    // Replaying the live log would bring the file back.
    closeLog();
    return renameAside(name);
}

}  // namespace fab
