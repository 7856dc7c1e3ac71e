#include "platform/Storage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#endif

#include "platform/Journal.h"

namespace fab {

namespace {

// ---- crash points ------------------------------------------------------------------------
//
// In test builds, FABRYKANT_CRASH_AT="after:N" ends the process at once after the N-th write of
// save data (the journal or a file, counted from the start of the process), and "inside:N" ends
// it halfway through the N-th write, leaving that file torn. Crash tests kill a game at every
// such point and check what the next start makes of the directory.
struct CrashPoint {
    enum class Mode { None, After, Inside } mode = Mode::None;
    long at = 0;
    long seen = 0;
};

CrashPoint& crashPoint() {
    static CrashPoint point = [] {
        CrashPoint c;
#if defined(FABRYKANT_FAULT_INJECTION)
        const char* env = std::getenv("FABRYKANT_CRASH_AT");
        if (!env) return c;
        std::string_view v(env);
        auto colon = v.find(':');
        if (colon == std::string_view::npos) return c;
        long n = std::atol(std::string(v.substr(colon + 1)).c_str());
        if (n <= 0) return c;
        if (v.substr(0, colon) == "after") c.mode = CrashPoint::Mode::After;
        else if (v.substr(0, colon) == "inside") c.mode = CrashPoint::Mode::Inside;
        c.at = n;
#endif
        return c;
    }();
    return point;
}

[[noreturn]] void crashNow() { std::_Exit(kCrashPointExitCode); }

// Counts one write of save data; true when this one is to be torn.
bool startWrite() {
    CrashPoint& c = crashPoint();
    if (c.mode == CrashPoint::Mode::None) return false;
    ++c.seen;
    return c.mode == CrashPoint::Mode::Inside && c.seen == c.at;
}

void finishWrite() {
    const CrashPoint& c = crashPoint();
    if (c.mode == CrashPoint::Mode::After && c.seen == c.at) crashNow();
}

// Damaged copies are numbered; past this many the file is left where it is.
constexpr int kMaxDamagedCopies = 10000;

std::string damagedName(const std::string& name, int n) { return name + ".damaged-" + std::to_string(n); }

#if defined(_WIN32)
bool writeFully(int fd, const std::uint8_t* data, std::size_t size, bool tear) {
    const std::size_t limit = tear ? size / 2 : size;
    std::size_t done = 0;
    while (done < limit) {
        int n = _write(fd, data + done, static_cast<unsigned>(limit - done));
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    if (tear) crashNow();
    return true;
}
bool writeDurably(const std::filesystem::path& path, const Bytes& bytes, bool sync) {
    int fd = _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0) return false;
    bool ok = writeFully(fd, bytes.data(), bytes.size(), startWrite());
    ok = ok && (!sync || _commit(fd) == 0);
    return _close(fd) == 0 && ok;
}
int openInPlace(const std::filesystem::path& path, std::uint64_t& size) {
    int fd = _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd >= 0) size = static_cast<std::uint64_t>(_lseeki64(fd, 0, SEEK_END));
    return fd;
}
bool overwriteAt0(int fd, const std::uint8_t* data, std::size_t size, bool tear) {
    return _lseeki64(fd, 0, SEEK_SET) == 0 && writeFully(fd, data, size, tear);
}
bool truncateTo(int fd, std::uint64_t size) { return _chsize_s(fd, static_cast<long long>(size)) == 0; }
bool syncData(int fd) { return _commit(fd) == 0; }
void closeFile(int fd) { _close(fd); }
// An open file cannot be deleted here.
bool stillLinked(int) { return true; }
void syncDirectory(const std::filesystem::path&) {}
#else
// Writes size bytes at offset; a torn write (crash point) stops halfway and ends the process.
bool writeAt(int fd, const std::uint8_t* data, std::size_t size, off_t offset, bool tear) {
    const std::size_t limit = tear ? size / 2 : size;
    std::size_t done = 0;
    while (done < limit) {
        ssize_t n = ::pwrite(fd, data + done, limit - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    if (tear) crashNow();
    return true;
}

bool writeDurably(const std::filesystem::path& path, const Bytes& bytes, bool sync) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = writeAt(fd, bytes.data(), bytes.size(), 0, startWrite());
    // The data must be on disk before the rename makes it the file's contents.
    ok = ok && (!sync || ::fsync(fd) == 0);
    return ::close(fd) == 0 && ok;
}

// Files overwritten where they stand (no temporary file and no rename, so a crash can tear
// them; only batches covered by the journal are written so). They stay open between batches.
int openInPlace(const std::filesystem::path& path, std::uint64_t& size) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    struct stat st {};
    if (fd >= 0) size = ::fstat(fd, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
    return fd;
}
bool overwriteAt0(int fd, const std::uint8_t* data, std::size_t size, bool tear) { return writeAt(fd, data, size, 0, tear); }
bool truncateTo(int fd, std::uint64_t size) { return ::ftruncate(fd, static_cast<off_t>(size)) == 0; }
bool syncData(int fd) { return ::fdatasync(fd) == 0; }
void closeFile(int fd) { ::close(fd); }
// False once the file was deleted under the open handle (writes to it would be lost).
bool stillLinked(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && st.st_nlink > 0;
}

// Makes the rename itself durable; a failure here leaves a complete old or new file.
void syncDirectory(const std::filesystem::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
#endif

// Makes temp's contents the file's, atomically, and removes temp. Where the system can, the two
// names swap and temp, now holding the old contents, is deleted: a rename over an existing file
// costs several times more on ext4, which pushes the new data out on every one.
bool replaceWith(const std::filesystem::path& temp, const std::filesystem::path& path) {
    std::error_code ec;
#if defined(__linux__) && defined(RENAME_EXCHANGE)
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec)) &&
        ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0) {
        std::filesystem::remove(temp, ec);
        return true;
    }
#endif
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

}  // namespace

bool Storage::writeAll(const std::vector<FileWrite>& batch) {
    for (const auto& w : batch)
        if (!write(w.name, w.bytes)) return false;
    return true;
}

std::string plainFileName(const std::string& name) {
    if (name.size() < 2 || name[0] != '/') return {};
    std::string plain = name.substr(1);
    if (plain == "." || plain == "..") return {};
    for (char c : plain) {
        auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F) return {};
    }
    return plain;
}

DiskStorage::DiskStorage(std::filesystem::path dir, bool syncWrites) : dir_(std::move(dir)), sync_(syncWrites) {
    recover();
}

DiskStorage::~DiskStorage() {
    // A clean close leaves nothing to apply again (a save file deleted afterwards stays deleted).
    if (journalLive_ && !journalPending_ && flushCovered()) markJournalDone();
    closeAll();
}

void DiskStorage::closeAll() {
    for (auto& [name, f] : open_) closeFile(f.fd);
    open_.clear();
}

void DiskStorage::forget(const std::string& name) {
    auto it = open_.find(name);
    if (it == open_.end()) return;
    closeFile(it->second.fd);
    open_.erase(it);
}

void DiskStorage::recover() {
    // The live record is the one with the higher number; the other is older or torn.
    std::optional<journal::Record> live;
    for (int slot = 0; slot < 2; ++slot) {
        auto bytes = read(slot == 0 ? kJournal : kJournal2);
        auto record = bytes ? journal::decode(*bytes) : std::nullopt;
        if (!record) continue;
        sequence_ = std::max(sequence_, record->sequence);
        if (!live || record->sequence > live->sequence) live = std::move(record), slot_ = slot;
    }
    if (!live) return;
    for (auto& w : live->files)
        if (!pathOf(w.name).empty() && !isJournal(w.name)) covered_[w.name] = std::move(w.bytes);
    journalPending_ = journalLive_ = true;
    if (applyCovered()) rolledForward_ = 1;
}

bool DiskStorage::overwrite(const std::string& name, const std::uint8_t* data, std::size_t size, bool& created,
                            bool saveData, bool flush) {
    auto it = open_.find(name);
    if (it != open_.end() && !stillLinked(it->second.fd)) {
        forget(name);
        it = open_.end();
    }
    if (it == open_.end()) {
        auto path = pathOf(name);
        std::error_code ec;
        const bool existed = std::filesystem::exists(path, ec);
        OpenFile f;
        f.fd = openInPlace(path, f.size);
        if (f.fd < 0) return false;
        if (!existed) created = true;
        it = open_.emplace(name, f).first;
    }
    OpenFile& f = it->second;
    bool ok = overwriteAt0(f.fd, data, size, saveData && startWrite());
    // A shorter record must not leave the old one's tail behind it, except in a journal, whose
    // header gives its length.
    const bool journal = isJournal(name);
    if (ok && size < f.size && !journal) ok = truncateTo(f.fd, size);
    if (ok) f.size = journal ? std::max<std::uint64_t>(f.size, size) : size;
    ok = ok && (!flush || syncData(f.fd));
    // A file in an unknown state is opened afresh next time.
    if (!ok) forget(name);
    return ok;
}

bool DiskStorage::applyCovered() {
    std::vector<FileWrite> files;
    files.reserve(covered_.size());
    for (const auto& [name, bytes] : covered_) files.push_back({name, bytes});
    // Each file is flushed before the journals that cover it are marked done.
    if (!applyInPlace(files, sync_)) return false;
    covered_.clear();
    coveredBytes_ = 0;
    markJournalDone();
    journalPending_ = journalLive_ = false;
    return true;
}

bool DiskStorage::flushCovered() {
    if (sync_ && !covered_.empty()) {
        for (const auto& [name, bytes] : covered_) {
            auto it = open_.find(name);
            // A file closed after a failure or deleted under its handle is written again from
            // the record first.
            if (it == open_.end() || !stillLinked(it->second.fd) || !syncData(it->second.fd)) {
                journalPending_ = true;
                return false;
            }
        }
        ++flushes_;
    }
    covered_.clear();
    coveredBytes_ = 0;
    return true;
}

void DiskStorage::markJournalDone() {
    for (const char* name : {kJournal, kJournal2}) {
        std::error_code ec;
        if (!open_.count(name) && !std::filesystem::exists(pathOf(name), ec)) continue;
        bool created = false;
        overwrite(name, journal::kDone, sizeof journal::kDone, created, false, sync_);
    }
}

bool DiskStorage::applyInPlace(const std::vector<FileWrite>& batch, bool syncEach) {
    bool created = false;
    bool ok = true;
    for (const auto& w : batch) {
        if (pathOf(w.name).empty()) continue;
        // A file that fails stays covered by the journal; the others are still written.
        if (!overwrite(w.name, w.bytes.data(), w.bytes.size(), created, true, syncEach)) ok = false;
        finishWrite();
    }
    if (created && sync_) syncDirectory(dir_);
    return ok;
}

bool DiskStorage::writeAll(const std::vector<FileWrite>& batch) {
    if (batch.empty()) return true;
    for (const auto& w : batch)
        if (pathOf(w.name).empty() || isJournal(w.name)) return false;
    if (open_.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(dir_, ec)) std::filesystem::create_directories(dir_, ec);
    }
    // A batch left half applied by an earlier failure is completed before a journal is reused.
    if (journalPending_ && !applyCovered()) return false;
    // Without flushing there is nothing to cover beyond the batch; with it, the record is kept
    // small by flushing the files now and then.
    if ((!sync_ || coveredBytes_ > kCoveredBytes) && !flushCovered()) return false;
    // The new record: every covered file, with this batch's bytes where it has them.
    auto covered = covered_;
    std::size_t coveredBytes = coveredBytes_;
    for (const auto& w : batch) {
        auto [it, added] = covered.try_emplace(w.name);
        if (!added) coveredBytes -= it->second.size();
        it->second = w.bytes;
        coveredBytes += w.bytes.size();
    }
    const int slot = 1 - slot_;
    journal::encode(sequence_ + 1, covered, journal_);
    bool created = false;
    if (!overwrite(slot == 0 ? kJournal : kJournal2, journal_.data(), journal_.size(), created, true, sync_))
        return false;
    if (created && sync_) syncDirectory(dir_);
    finishWrite();
    slot_ = slot;
    ++sequence_;
    covered_ = std::move(covered);
    coveredBytes_ = coveredBytes;
    journalPending_ = journalLive_ = true;
    // The files themselves are not flushed: the record on the device holds them until they are.
    if (!applyInPlace(batch, false)) return false;
    journalPending_ = false;
    writes_ += batch.size();
    return true;
}

std::filesystem::path DiskStorage::pathOf(const std::string& name) const {
    std::string plain = plainFileName(name);
    if (plain.empty()) return {};
    return dir_ / plain;
}

bool DiskStorage::exists(const std::string& name) const {
    auto path = pathOf(name);
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(path, ec);
}

std::optional<Bytes> DiskStorage::read(const std::string& name) const {
    auto path = pathOf(name);
    if (path.empty()) return std::nullopt;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    auto size = in.tellg();
    if (size < 0) return std::nullopt;
    in.seekg(0, std::ios::beg);
    Bytes bytes(static_cast<std::size_t>(size));
    if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

bool DiskStorage::write(const std::string& name, const Bytes& bytes) {
    auto path = pathOf(name);
    if (path.empty() || isJournal(name)) return false;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir_, ec)) std::filesystem::create_directories(dir_, ec);
    // The journal's record would otherwise be redone over this write at the next start.
    if (journalPending_ && !applyCovered()) return false;
    // Applying the journal again would undo this write.
    if (journalLive_) {
        if (!flushCovered() && !applyCovered()) return false;
        if (journalLive_) markJournalDone(), journalLive_ = false;
    }
    // The rename gives the name a new file; one held open would be the old one.
    forget(name);
    auto temp = path;
    temp += ".tmp";
    if (!writeDurably(temp, bytes, sync_)) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    if (!replaceWith(temp, path)) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    if (sync_) syncDirectory(dir_);
    ++writes_;
    finishWrite();
    return true;
}

std::optional<std::string> DiskStorage::moveAside(const std::string& name) {
    auto path = pathOf(name);
    if (path.empty() || !exists(name)) return std::nullopt;
    if (journalLive_ && !journalPending_ && flushCovered()) markJournalDone(), journalLive_ = false;
    forget(name);
    for (int n = 1; n <= kMaxDamagedCopies; ++n) {
        std::string candidate = damagedName(name, n);
        if (exists(candidate)) continue;
        std::error_code ec;
        std::filesystem::rename(path, pathOf(candidate), ec);
        if (ec) return std::nullopt;
        syncDirectory(dir_);
        return candidate;
    }
    return std::nullopt;
}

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
    return dir_->exists(name);
}

std::optional<Bytes> StepStorage::read(const std::string& name) const {
    for (const auto& w : pending_)
        if (w.name == name) return w.bytes;
    auto bytes = dir_->read(name);
    if (bytes) held_[name] = *bytes;
    return bytes;
}

bool StepStorage::write(const std::string& name, const Bytes& bytes) {
    if (plainFileName(name).empty()) return false;
    auto held = held_.find(name);
    const bool unchanged = held != held_.end() && held->second == bytes;
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
        if (it->name != name) continue;
        if (unchanged) pending_.erase(it);
        else it->bytes = bytes;
        return true;
    }
    if (!unchanged) pending_.push_back({name, bytes});
    return true;
}

std::optional<std::string> StepStorage::moveAside(const std::string& name) {
    std::erase_if(pending_, [&](const FileWrite& w) { return w.name == name; });
    held_.erase(name);
    return dir_->moveAside(name);
}

bool StepStorage::commit() {
    if (pending_.empty()) return true;
    if (!dir_->writeAll(pending_)) return false;
    for (auto& w : pending_) {
        ++replacements_[w.name];
        held_[w.name] = std::move(w.bytes);
    }
    writes_ += pending_.size();
    pending_.clear();
    ++commits_;
    return true;
}

std::optional<std::string> MemoryStorage::moveAside(const std::string& name) {
    auto it = files_.find(name);
    if (plainFileName(name).empty() || it == files_.end()) return std::nullopt;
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
