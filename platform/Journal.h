// The journal the disk storage writes before it changes files in place: a log of numbered,
// checksummed records, each holding the byte ranges a batch changed in each file and what the
// file must hold before and after them, so a torn record is told from a whole one and a record
// is never replayed over a file it was not written for.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Storage.h"

namespace fab::journal {

// A run of bytes of a file, by offset and length.
struct Span {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

// What a file holds: whether it exists, its size and the checksum of its bytes.
struct FileState {
    bool exists = false;
    std::uint64_t size = 0;
    std::uint64_t sum = 0;
    bool operator==(const FileState&) const = default;
};

// One file's change in a record being written: the spans of after that differ from before.
struct Change {
    std::string name;
    FileState before, after;
    const Bytes* bytes = nullptr;  // the file's new contents; spans index it
    std::vector<Span> spans;
};

// One file's change as read back from a record.
struct FileChange {
    std::string name;
    FileState before, after;
    // False for records of the older formats, which held whole files and said nothing of what
    // they expected to find.
    bool checked = true;
    std::vector<std::pair<std::uint64_t, Bytes>> ranges;  // offset and new bytes
};

struct Record {
    std::uint64_t sequence = 0;
    std::vector<FileChange> files;
};

// The records of a journal file in order, and how many of its bytes they take.
struct Log {
    std::vector<Record> records;
    std::size_t length = 0;
};

// No record claims a file larger than this; the storage refuses to read larger files.
inline constexpr std::uint64_t kMaxFileBytes = 256ull << 20;

// The checksum records use for files and for their own bodies.
std::uint64_t checksum(const std::uint8_t* p, std::size_t n);
inline std::uint64_t checksum(const Bytes& b) { return checksum(b.data(), b.size()); }
FileState stateOf(const Bytes& bytes);

// The spans where after differs from before, with a gap of fewer than mergeGap equal bytes
// joined into its neighbours; bytes after its end when after is longer. changed receives the
// number of bytes that differ (growth counted).
std::vector<Span> diff(const Bytes& before, const Bytes& after, std::size_t mergeGap, std::uint64_t& changed);

// Appends the record of changes with its number to out.
void encode(std::uint64_t sequence, const std::vector<Change>& changes, Bytes& out);
// The whole records at the start of bytes, numbered one after another; a record marked done,
// torn or not a journal ends the log.
Log decodeLog(const Bytes& bytes);
// Applies change to contents: its ranges written, its size set. False when the result is not
// the state the record promises (contents was not a state it applies to).
bool apply(const FileChange& change, Bytes& contents);

// The index (0 or 1) of the live log of the two journals, the one whose last record has the
// higher number, or -1 when neither holds a record.
int liveLog(const Log (&logs)[2]);

// Replaying a log over the files it names, given what each holds now (current: nullopt when it
// is missing). A file must hold the state after one of its changes in the log (the later ones
// are then applied), the state before its first change, or, torn by its last write, agree with
// that change's result everywhere outside the ranges it wrote. files: the contents each file is
// to get; a file the log expects but that is missing (deleted since) is left out. When any file
// holds something else (another game's files copied in), matches is false and files is empty:
// nothing of the log may be written over them. notes say which file and why.
struct Replay {
    bool matches = true;
    std::map<std::string, Bytes> files;
    std::vector<std::string> notes;
};
Replay replay(const Log& log, const std::function<std::optional<Bytes>(const std::string& name)>& current);

// Written over a log's first bytes, marks it done.
inline constexpr std::uint8_t kDone[4] = {0, 0, 0, 0};

}  // namespace fab::journal
