// The system calls the disk storage is made of: files opened only when they are regular files
// and never through a symlink, writes at an offset, flushes, the folder's lock, and the crash
// points that test builds stop at.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Storage.h"

namespace fab::files {

// What a name in the data folder is, looked at without following a symlink.
enum class Kind { Missing, Regular, Directory, Other, TooLarge, Unreadable };
Kind kindOf(const std::filesystem::path& path);
// A symlink, a FIFO, a device or a file larger than any save: set aside rather than used.
inline bool unfit(Kind kind) { return kind == Kind::Other || kind == Kind::TooLarge; }
// A word for what makes a kind unfit to be a save file ("a symlink", "a FIFO", ...).
std::string describe(const std::filesystem::path& path, Kind kind);

// Opens a regular file for reading and writing, creating it when missing (then created is
// set); -1 when the name is a symlink, not a regular file, too large or cannot be opened.
int openRegular(const std::filesystem::path& path, bool create, bool& created, std::uint64_t& size);
// A regular file's bytes, read without following a symlink and without opening anything else;
// kind says why there are none.
std::optional<Bytes> readRegular(const std::filesystem::path& path, Kind& kind);
// The bytes of an open file, up to the size cap.
std::optional<Bytes> readAll(int fd);

bool writeAt(int fd, const std::uint8_t* data, std::size_t size, std::uint64_t offset);
bool truncateTo(int fd, std::uint64_t size);
bool syncData(int fd, const std::filesystem::path& path);
void syncDirectory(const std::filesystem::path& dir);
void closeFile(int fd);
// False once the file was deleted under the open handle (writes to it would be lost).
bool stillLinked(int fd);
// Writes bytes to a new file at temp (replacing nothing: an old temp is removed first) and
// makes it the contents of path with a rename.
bool replaceFile(const std::filesystem::path& temp, const std::filesystem::path& path, const Bytes& bytes, bool sync);
// Renames a name in the folder without following it; false when to exists or it fails.
bool renameEntry(const std::filesystem::path& from, const std::filesystem::path& to);

// An exclusive advisory lock on the file at path, created when missing: its descriptor, or -1
// (busy is set when another process holds it).
int lockFile(const std::filesystem::path& path, bool& busy);
// The folder's identity, to tell it from a folder made again under the same name; changed, when
// given, gets the last time a name in it was made, removed or renamed (nanoseconds), and how old
// that was then.
std::optional<std::uint64_t> folderIdentity(const std::filesystem::path& dir, std::int64_t* changed = nullptr,
                                            std::int64_t* age = nullptr);

// ---- crash points (test builds) ----------------------------------------------------------
// Every write of save data is a point: beginWrite counts it and returns true when this write
// is to be torn (the caller then writes part and calls crashNow); endWrite ends the process
// when the point was "after" this write. A "cut" point models a power cut there: every file
// goes back to what was last flushed to the device, then the process ends.
bool beginWrite();
void endWrite();
[[noreturn]] void crashNow();

}  // namespace fab::files
