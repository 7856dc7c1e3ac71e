// The game's private data directory: whole-file reads and atomic replacement of save files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fab {

using Bytes = std::vector<std::uint8_t>;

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
    // Moves a damaged file aside under a new name that says so, and returns that name.
    virtual std::optional<std::string> moveAside(const std::string& name) = 0;
    // Number of completed writes, for tools and benchmarks.
    std::uint64_t writes() const { return writes_; }

protected:
    std::uint64_t writes_ = 0;
};

// Files in a directory on disk: a write goes to a temporary file in the same directory, is
// flushed, then renamed over the old file. With syncWrites the data also reaches the device
// before the rename (the game's own saves); without it a crash of the process still leaves a
// whole file, which is all a tool running games at many times real speed needs.
class DiskStorage final : public Storage {
public:
    explicit DiskStorage(std::filesystem::path dir, bool syncWrites = true);
    const std::filesystem::path& dir() const { return dir_; }
    bool exists(const std::string& name) const override;
    std::optional<Bytes> read(const std::string& name) const override;
    bool write(const std::string& name, const Bytes& bytes) override;
    std::optional<std::string> moveAside(const std::string& name) override;
    // The path of a save file, or empty when the name is not a plain file name.
    std::filesystem::path pathOf(const std::string& name) const;

private:
    std::filesystem::path dir_;
    bool sync_;
};

// Files kept in memory, for tests and fast headless runs.
class MemoryStorage final : public Storage {
public:
    bool exists(const std::string& name) const override;
    std::optional<Bytes> read(const std::string& name) const override;
    bool write(const std::string& name, const Bytes& bytes) override;
    std::optional<std::string> moveAside(const std::string& name) override;
    const std::map<std::string, Bytes>& files() const { return files_; }

private:
    std::map<std::string, Bytes> files_;
};

// A save-file name reduced to a plain file name ("/cas.dat" -> "cas.dat"), or empty when it
// would leave the data directory or is not a plain name.
std::string plainFileName(const std::string& name);

}  // namespace fab
