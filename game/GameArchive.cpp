// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameArchive.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <variant>

#include "game/Game.h"
#include "nrbf/RecordChecks.h"
#include "nrbf/RecordCodec.h"
#include "nrbf/SaveRecords.h"

namespace fab {

namespace {

// Spelled as single characters so that sizeof gives exactly 8, without the terminator a string
// literal would add.
constexpr char kMagic[8] = {'F', 'B', 'G', 'A', 'M', 'E', '\r', '\n'};

// The multiplication wraps modulo 2^64 by design. Each byte is mixed into the running value, so
// the order of the bytes counts as well as their values.
std::uint64_t fnv1a(const std::uint8_t* p, std::size_t n) {
    std::uint64_t h = 14695981039346656037ull;
    for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// Lowest byte first, whatever the machine's own order: 258 in 4 bytes becomes 2, 1, 0, 0. Bits
// above the given width are dropped without notice.
void put(Bytes& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

const SaveFileEntry* saveFile(const std::string& name) {
    for (const auto& e : kSaveFiles)
        if (e.file == name) return &e;
    return nullptr;
}

// Reads the archive's numbers and strings, refusing to go past its end.
struct Cursor {
    // Held by reference, so the archive must outlive the cursor. at never passes end, which keeps
    // the subtraction end - at from wrapping below zero.
    const Bytes& b;
    std::size_t at = 0;
    std::size_t end;
    bool get(std::uint64_t& v, int bytes) {
        // Compares what is left instead of adding to at, so a large length cannot overflow the
        // check. On failure neither v nor at changes.
        if (end - at < static_cast<std::size_t>(bytes)) return false;
        v = 0;
        for (int i = 0; i < bytes; ++i) v |= std::uint64_t(b[at + i]) << (8 * i);
        at += bytes;
        return true;
    }
    bool take(std::size_t n, Bytes& out) {
        // Tested before the copy, so a false length in the archive cannot cause a huge allocation.
        if (end - at < n) return false;
        out.assign(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
        return true;
    }
};

}  // namespace

Bytes encodeArchive(const std::vector<FileWrite>& files) {
    Bytes out(kMagic, kMagic + sizeof kMagic);
    put(out, kArchiveVersion, 4);
    put(out, files.size(), 4);
    for (const auto& f : files) {
        put(out, f.name.size(), 4);
        out.insert(out.end(), f.name.begin(), f.name.end());
        put(out, f.bytes.size(), 4);
        out.insert(out.end(), f.bytes.begin(), f.bytes.end());
    }
    // The sum is computed before its own bytes are appended and covers the magic and the version
    // too. An export of no files is 24 bytes: 8 + 4 + 4 + 8.
    put(out, fnv1a(out.data(), out.size()), 8);
    return out;
}

std::optional<std::vector<FileWrite>> readArchive(const Bytes& archive, std::string& why, ArchiveFault* fault) {
    ArchiveFault ignored;
    ArchiveFault& problem = fault ? *fault : ignored;
    // Set ahead of each group of checks, so that every early return leaves the fitting fault
    // behind; the reference to ignored spares the tests for a null pointer.
    problem = ArchiveFault::NotAnExport;
    // The length test also keeps the later size - 8 from wrapping and memcmp from reading past the
    // end.
    if (archive.size() < sizeof kMagic + 8 || std::memcmp(archive.data(), kMagic, sizeof kMagic) != 0) {
        why = "this is not a Fabrykant game export";
        return std::nullopt;
    }
    // Ends before the checksum, so no file can reach into those 8 bytes.
    Cursor c{archive, sizeof kMagic, archive.size() - 8};
    std::uint64_t version = 0;
    c.get(version, 4);
    problem = ArchiveFault::Newer;
    // Judged before the checksum, because a later format may lay out the rest differently; the
    // player is then told to update and not that the file is damaged.
    if (version > kArchiveVersion) {
        why = "the export was made by a newer version of the game (format " + std::to_string(version) +
              "; this version reads format " + std::to_string(kArchiveVersion) + " and older): update the game first";
        return std::nullopt;
    }
    std::uint64_t sum = 0;
    Cursor tail{archive, archive.size() - 8, archive.size()};
    tail.get(sum, 8);
    problem = ArchiveFault::Damaged;
    // Version 0 also covers a file of 16 bytes: the cursor is then empty, reading the version
    // fails and it keeps its initial 0.
    if (version == 0 || sum != fnv1a(archive.data(), archive.size() - 8)) {
        why = "the export is damaged (its checksum does not match): it was cut short or changed";
        return std::nullopt;
    }
    std::uint64_t count = 0;
    std::vector<FileWrite> files;
    std::set<std::string> seen;
    // No name may occur twice and each must be known, so more files than kSaveFiles has entries
    // can be refused at once.
    if (!c.get(count, 4) || count > kSaveFiles.size()) {
        why = "the export is damaged (it lists " + std::to_string(count) + " files)";
        return std::nullopt;
    }
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint64_t n = 0;
        Bytes name;
        FileWrite f;
        // n serves twice, first as the length of the name and then as that of the contents; the
        // order of the four reads is the layout of the file.
        if (!c.get(n, 4) || !c.take(n, name) || !c.get(n, 4) || !c.take(n, f.bytes)) {
            why = "the export is damaged (a file in it is cut short)";
            return std::nullopt;
        }
        f.name.assign(name.begin(), name.end());
        const SaveFileEntry* entry = saveFile(f.name);
        if (!entry) {
            // Changed for this return only. The checks below keep the Damaged set above, since the
            // loop goes on only when the name is known.
            problem = ArchiveFault::Newer;
            why = "the export holds a file this version of the game does not know (" + f.name +
                  "): it was made by a newer version, or it is damaged";
            return std::nullopt;
        }
        if (!seen.insert(f.name).second) {
            why = "the export is damaged (it holds " + f.name + " twice)";
            return std::nullopt;
        }
        // The checks of a load: the record decodes and holds only values the game writes.
        auto record = nrbf::decodeAs(entry->recordClass, f.bytes);
        if (!record) {
            why = "the export is damaged: " + f.name + " cannot be read (" + record.error().describe() + ")";
            return std::nullopt;
        }
        if (auto bad = std::visit([](const auto& r) { return nrbf::checkRecord(r); }, *record)) {
            why = "the export is damaged: " + f.name + " holds a value the game never writes (" + *bad + ")";
            return std::nullopt;
        }
        files.push_back(std::move(f));
    }
    // The count and the contents must use up everything before the checksum exactly.
    if (c.at != c.end) {
        why = "the export is damaged (it has bytes after its last file)";
        return std::nullopt;
    }
    problem = ArchiveFault::None;
    return files;
}

Bytes exportGame(const Storage& dir) {
    std::vector<FileWrite> files;
    for (const auto& e : kSaveFiles) {
        std::string name(e.file);
        // A file the directory does not hold is left out, so an export may list fewer files than
        // kSaveFiles.
        if (auto bytes = dir.read(name)) files.push_back({name, std::move(*bytes)});
    }
    return encodeArchive(files);
}

bool importGame(Storage& dir, const Bytes& archive, std::string& why, ArchiveFault* fault) {
    auto files = readArchive(archive, why, fault);
    if (!files) return false;
    // The game loaded over the imported files alone writes what it would for the ones missing.
    auto staged = std::make_shared<MemoryStorage>();
    for (const auto& f : *files) staged->write(f.name, f.bytes);
    {
        GameOptions options;
        options.storage = staged;
        // Building the game runs a full start-up over the staged files, which also fills in
        // missing ones. The block ends its life, with a last commit from the destructor, before
        // the staged files are read back.
        Game game(std::move(options));
        game.commit();
    }
    std::vector<FileWrite> batch;
    // Collected from the staged storage and not from the archive, so the batch holds what that
    // start-up added or rewrote. A name still missing there is not in the batch.
    for (const auto& e : kSaveFiles) {
        std::string name(e.file);
        if (auto bytes = staged->read(name)) batch.push_back({name, std::move(*bytes)});
    }
    // The first and only write to dir; every refusal before this point leaves it as it was.
    if (!dir.writeAll(batch)) {
        if (fault) *fault = ArchiveFault::NotWritten;
        why = "the imported game could not be written to the data folder";
        return false;
    }
    return true;
}

}  // namespace fab
