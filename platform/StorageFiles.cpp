#include "platform/StorageFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>

#include "platform/Journal.h"

namespace fab::files {

namespace {

// ---- crash points ------------------------------------------------------------------------
//
// In test builds, FABRYKANT_CRASH_AT="after:N" ends the process at once after the N-th write of
// save data (a journal record, a checkpoint's writes to a file, a journal's done mark, counted
// from the start of the process), "inside:N" ends it halfway through the N-th write, leaving it
// torn, and "cut:N" cuts the power just before the N-th write: every file the process touched
// goes back to what it held when last flushed to the device (a file created since and never
// flushed is empty, or gone when the folder was not flushed either). Crash tests kill a game at every such
// point and check what the next start makes of the folder.
struct CrashPoint {
    enum class Mode { None, After, Inside, Cut } mode = Mode::None;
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
        const std::string_view mode = v.substr(0, colon);
        if (mode == "after") c.mode = CrashPoint::Mode::After;
        else if (mode == "inside") c.mode = CrashPoint::Mode::Inside;
        else if (mode == "cut") c.mode = CrashPoint::Mode::Cut;
        c.at = n;
#endif
        return c;
    }();
    return point;
}

// The power-cut model: what each file the process touched holds on the device.
struct Durable {
    bool linked = false;  // its name is on the device
    Bytes data;
};

std::map<std::string, Durable>& durable() {
    static std::map<std::string, Durable> files;
    return files;
}

bool modelled() { return crashPoint().mode == CrashPoint::Mode::Cut; }

std::optional<Bytes> contentsOf(const std::filesystem::path& path) {
    Kind kind;
    return readRegular(path, kind);
}

void modelOpened(const std::filesystem::path& path, bool created) {
    if (!modelled() || durable().count(path.string())) return;
    Durable d;
    if (!created) d.linked = true, d.data = contentsOf(path).value_or(Bytes{});
    durable()[path.string()] = std::move(d);
}

void modelSynced(const std::filesystem::path& path) {
    if (!modelled()) return;
    modelOpened(path, false);
    durable()[path.string()].data = contentsOf(path).value_or(Bytes{});
}

void modelFolderSynced(const std::filesystem::path& dir) {
    if (!modelled()) return;
    for (auto& [name, d] : durable()) {
        std::error_code ec;
        if (std::filesystem::path(name).parent_path() == dir && std::filesystem::exists(name, ec)) d.linked = true;
    }
}

void modelRenamed(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (!modelled()) return;
    auto it = durable().find(from.string());
    Durable d = it != durable().end() ? it->second : Durable{true, contentsOf(to).value_or(Bytes{})};
    if (it != durable().end()) durable().erase(it);
    durable()[to.string()] = std::move(d);
}

[[noreturn]] void cutPower() {
    for (const auto& [name, d] : durable()) {
        if (!d.linked) {
            ::unlink(name.c_str());
            continue;
        }
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) continue;
        writeAt(fd, d.data.data(), d.data.size(), 0);
        ::close(fd);
    }
    crashNow();
}

const char* kindWord(mode_t mode) {
    if (S_ISLNK(mode)) return "a symlink";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISDIR(mode)) return "a folder";
    return "not a regular file";
}

Kind kindOfMode(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return Kind::Directory;
    if (!S_ISREG(st.st_mode)) return Kind::Other;
    if (static_cast<std::uint64_t>(st.st_size) > journal::kMaxFileBytes) return Kind::TooLarge;
    return Kind::Regular;
}

}  // namespace

Kind kindOf(const std::filesystem::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? Kind::Missing : Kind::Unreadable;
    return kindOfMode(st);
}

std::string describe(const std::filesystem::path& path, Kind kind) {
    if (kind == Kind::TooLarge) return "larger than any save (" + std::to_string(journal::kMaxFileBytes >> 20) + " MiB)";
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return "unreadable";
    return kindWord(st.st_mode);
}

int openRegular(const std::filesystem::path& path, bool create, bool& created, std::uint64_t& size) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused below anyway.
    int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT && create) {
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) created = true;
    }
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || kindOfMode(st) != Kind::Regular) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    size = static_cast<std::uint64_t>(st.st_size);
    modelOpened(path, created);
    return fd;
}

std::optional<Bytes> readAll(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || kindOfMode(st) != Kind::Regular) return std::nullopt;
    // The size is read before any byte: a huge or sparse file is refused without reading it.
    Bytes bytes(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

std::optional<Bytes> readRegular(const std::filesystem::path& path, Kind& kind) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        kind = errno == ENOENT ? Kind::Missing : errno == ELOOP ? Kind::Other : kindOf(path);
        if (kind == Kind::Regular) kind = Kind::Unreadable;
        return std::nullopt;
    }
    struct stat st {};
    kind = ::fstat(fd, &st) == 0 ? kindOfMode(st) : Kind::Unreadable;
    std::optional<Bytes> bytes;
    if (kind == Kind::Regular) bytes = readAll(fd);
    if (kind == Kind::Regular && !bytes) kind = Kind::Unreadable;
    ::close(fd);
    return bytes;
}

bool writeAt(int fd, const std::uint8_t* data, std::size_t size, std::uint64_t offset) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::pwrite(fd, data + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool truncateTo(int fd, std::uint64_t size) { return ::ftruncate(fd, static_cast<off_t>(size)) == 0; }

// With crash points set, the power-cut model stands for the device: the wait for the real one
// would only slow the crash tests down.
bool syncData(int fd, const std::filesystem::path& path) {
    if (crashPoint().mode == CrashPoint::Mode::None && ::fdatasync(fd) != 0) return false;
    modelSynced(path);
    return true;
}

void syncDirectory(const std::filesystem::path& dir) {
    if (crashPoint().mode != CrashPoint::Mode::None) return modelFolderSynced(dir);
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    if (::fsync(fd) == 0) modelFolderSynced(dir);
    ::close(fd);
}

void closeFile(int fd) { ::close(fd); }

bool stillLinked(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && st.st_nlink > 0;
}

bool replaceFile(const std::filesystem::path& temp, const std::filesystem::path& path, const Bytes& bytes, bool sync) {
    ::unlink(temp.c_str());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    modelOpened(temp, true);
    const bool torn = beginWrite();
    bool ok = writeAt(fd, bytes.data(), torn ? bytes.size() / 2 : bytes.size(), 0);
    if (torn) crashNow();
    // The data must be on the device before the rename makes it the file's contents.
    ok = ok && (!sync || syncData(fd, temp));
    ok = ::close(fd) == 0 && ok;
    // The rename replaces a symlink itself, never the file it points to.
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    modelRenamed(temp, path);
    if (sync) syncDirectory(path.parent_path());
    endWrite();
    return true;
}

bool renameEntry(const std::filesystem::path& from, const std::filesystem::path& to) {
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) return false;
    if (::rename(from.c_str(), to.c_str()) != 0) return false;
    modelRenamed(from, to);
    return true;
}

int lockFile(const std::filesystem::path& path, bool& busy) {
    busy = false;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        busy = errno == EWOULDBLOCK;
        ::close(fd);
        return -1;
    }
    return fd;
}

std::optional<std::uint64_t> folderIdentity(const std::filesystem::path& dir, std::int64_t* changed, std::int64_t* age) {
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
    auto ns = [](const timespec& t) { return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec; };
    if (changed) *changed = std::max(ns(st.st_mtim), ns(st.st_ctim));
    if (age) {
        timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        *age = ns(now) - std::max(ns(st.st_mtim), ns(st.st_ctim));
    }
    return static_cast<std::uint64_t>(st.st_ino) ^ (static_cast<std::uint64_t>(st.st_dev) << 40);
}

[[noreturn]] void crashNow() { std::_Exit(kCrashPointExitCode); }

bool beginWrite() {
    CrashPoint& c = crashPoint();
    if (c.mode == CrashPoint::Mode::None) return false;
    ++c.seen;
    if (c.mode == CrashPoint::Mode::Cut && c.seen == c.at) cutPower();
    return c.mode == CrashPoint::Mode::Inside && c.seen == c.at;
}

void endWrite() {
    const CrashPoint& c = crashPoint();
    if (c.mode == CrashPoint::Mode::After && c.seen == c.at) crashNow();
}

}  // namespace fab::files
