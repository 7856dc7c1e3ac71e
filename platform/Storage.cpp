// Storage shared by every kind of directory: plain names, files in memory, and a game step's
// writes held until its commit.
#include "platform/Storage.h"

#include <algorithm>

namespace fab {

// Stops at the first refusal, when the files before it already have their new bytes; a storage
// that promises all or nothing must override this.
bool Storage::writeAll(const std::vector<FileWrite>& batch) {
    for (const auto& w : batch)
        if (!write(w.name, w.bytes)) return false;
    return true;
}

// Gives "cas.dat" for "/cas.dat", and an empty string for "/", "cas.dat", "/.." or "/a/b". Callers
// take empty as a refusal.
std::string plainFileName(const std::string& name) {
    if (name.size() < 2 || name[0] != '/') return {};
    std::string plain = name.substr(1);
    if (plain == "." || plain == "..") return {};
    for (char c : plain) {
        // Unsigned, so that bytes from 0x80 up are not taken for control characters where char is
        // signed.
        auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F) return {};
    }
    return plain;
}

std::string damagedName(const std::string& name, int n) { return name + ".damaged-" + std::to_string(n); }

bool MemoryStorage::exists(const std::string& name) const {
    return !plainFileName(name).empty() && files_.count(name) > 0;
}

std::optional<Bytes> MemoryStorage::read(const std::string& name) const {
    if (plainFileName(name).empty()) return std::nullopt;
    auto it = files_.find(name);
    if (it == files_.end()) return std::nullopt;
    return it->second;
}

bool MemoryStorage::write(const std::string& name, const Bytes& bytes) {
    if (plainFileName(name).empty()) return false;
    files_[name] = bytes;
    ++writes_;
    return true;
}

bool MemoryStorage::writeAll(const std::vector<FileWrite>& batch) {
    // Every name is checked before the first file changes, so a bad name leaves the whole batch
    // unwritten.
    for (const auto& w : batch)
        if (plainFileName(w.name).empty()) return false;
    for (const auto& w : batch) files_[w.name] = w.bytes;
    writes_ += batch.size();
    return true;
}

// ---- StepStorage -------------------------------------------------------------------------

bool StepStorage::exists(const std::string& name) const {
    for (const auto& w : pending_)
        if (w.name == name) return true;
    // Looking a file up can itself make the directory set one aside; a changed count is how that
    // is noticed.
    const std::size_t kept = dir_->keptAside().size();
    const bool found = dir_->exists(name);
    if (dir_->keptAside().size() != kept) notice();
    return found;
}

std::optional<Bytes> StepStorage::read(const std::string& name) const {
    for (const auto& w : pending_)
        if (w.name == name) return w.bytes;
    const std::size_t kept = dir_->keptAside().size();
    auto bytes = dir_->read(name);
    // Remembered so that write() can tell when a file is being given the bytes it already holds.
    if (bytes) held_[name] = *bytes;
    if (dir_->keptAside().size() != kept) notice();
    return bytes;
}

bool StepStorage::write(const std::string& name, const Bytes& bytes) {
    if (plainFileName(name).empty()) return false;
    auto held = held_.find(name);
    const bool unchanged = held != held_.end() && held->second == bytes;
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
        if (it->name != name) continue;
        // The file is back to what the directory holds, so nothing is left to write: with A held,
        // writing B and then A leaves no pending entry.
        if (unchanged) pending_.erase(it);
        else it->bytes = bytes;
        return true;
    }
    if (!unchanged) pending_.push_back({name, bytes});
    return true;
}

std::optional<std::string> StepStorage::moveAside(const std::string& name) {
    std::erase_if(pending_, [&](const FileWrite& w) { return w.name == name; });
    // Forgotten along with the pending write; otherwise writing the same bytes again would count
    // as unchanged and the file would not be made anew.
    held_.erase(name);
    auto kept = dir_->moveAside(name);
    if (kept) {
        setAside_.push_back(*kept);
        notice();
    }
    return kept;
}

std::vector<std::string> StepStorage::setAside() const {
    std::vector<std::string> all = dir_->keptAside();
    all.insert(all.end(), setAside_.begin(), setAside_.end());
    return all;
}

bool StepStorage::commit() {
    // Compared with the state afterwards, so a run of failing commits gives notice at the first
    // failure and again at the recovery, not each time.
    const bool failedBefore = lastFailed_;
    const std::size_t keptBefore = dir_->keptAside().size();
    const bool ok = writePending();
    if (lastFailed_ != failedBefore || dir_->keptAside().size() != keptBefore) notice();
    return ok;
}

bool StepStorage::writePending() {
    if (pending_.empty()) return !(lastFailed_ = false);
    if (dir_->heldElsewhere()) {
        pending_.clear();
        return !(lastFailed_ = false);
    }
    lastFailed_ = !dir_->writeAll(pending_);
    // pending_ and held_ stay as they were, so the next commit tries the same files again along
    // with newer writes.
    if (lastFailed_) return false;
    for (auto& w : pending_) {
        ++replacements_[w.name];
        // Takes the bytes out of pending_, so held_ changes only once the directory has accepted
        // the batch.
        held_[w.name] = std::move(w.bytes);
    }
    writes_ += pending_.size();
    pending_.clear();
    ++commits_;
    if (settleAfterCommit_) {
        settleAfterCommit_ = false;
        dir_->settle();
    }
    return true;
}

bool StepStorage::settle() {
    // True here means only that the request is noted; writePending() settles the directory after
    // the next batch it writes.
    if (!pending_.empty()) return settleAfterCommit_ = true;
    return dir_->settle();
}

std::optional<std::string> MemoryStorage::moveAside(const std::string& name) {
    auto it = files_.find(name);
    if (plainFileName(name).empty() || it == files_.end()) return std::nullopt;
    // Takes the first free number: with "/cas.dat.damaged-1" present, "/cas.dat" becomes
    // "/cas.dat.damaged-2". When every number is taken the file stays where it is.
    for (int n = 1; n <= kMaxDamagedCopies; ++n) {
        std::string candidate = damagedName(name, n);
        if (files_.count(candidate)) continue;
        files_[candidate] = std::move(it->second);
        files_.erase(name);
        return candidate;
    }
    return std::nullopt;
}

}  // namespace fab
