#include "platform/Storage.h"

#include <fstream>
#include <system_error>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#endif

namespace fab {

namespace {

// Damaged copies are numbered; past this many the file is left where it is.
constexpr int kMaxDamagedCopies = 10000;

std::string damagedName(const std::string& name, int n) { return name + ".damaged-" + std::to_string(n); }

#if defined(_WIN32)
bool writeDurably(const std::filesystem::path& path, const Bytes& bytes, bool sync) {
    int fd = _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0) return false;
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        int n = _write(fd, bytes.data() + done, static_cast<unsigned>(bytes.size() - done));
        if (n <= 0) ok = false;
        else done += static_cast<std::size_t>(n);
    }
    ok = ok && (!sync || _commit(fd) == 0);
    return _close(fd) == 0 && ok;
}
void syncDirectory(const std::filesystem::path&) {}
#else
bool writeDurably(const std::filesystem::path& path, const Bytes& bytes, bool sync) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += static_cast<std::size_t>(n);
    }
    // The data must be on disk before the rename makes it the file's contents.
    ok = ok && (!sync || ::fsync(fd) == 0);
    return ::close(fd) == 0 && ok;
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

DiskStorage::DiskStorage(std::filesystem::path dir, bool syncWrites) : dir_(std::move(dir)), sync_(syncWrites) {}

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
    if (path.empty()) return false;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir_, ec)) std::filesystem::create_directories(dir_, ec);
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
    return true;
}

std::optional<std::string> DiskStorage::moveAside(const std::string& name) {
    auto path = pathOf(name);
    if (path.empty() || !exists(name)) return std::nullopt;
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
