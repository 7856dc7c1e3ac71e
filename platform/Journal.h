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

// One file's change as read back from a record. Its ranges stay encoded in the log's bytes
// (a log of ten thousand one-byte changes a record would take far more memory decoded); Ranges
// walks them.
struct FileChange {
    std::string name;
    FileState before, after;
    // False for records of the older formats, which held whole files and said nothing of what
    // they expected to find.
    bool checked = true;
    // How the ranges are written, and where in the log's bytes.
    enum class Form : std::uint8_t { Whole, Plain, Tokens } form = Form::Tokens;
    std::size_t at = 0;
    std::uint64_t count = 0;  // ranges
};

struct Record {
    std::uint64_t sequence = 0;
    std::vector<FileChange> files;
};

// The records of a journal file in order, how many of its bytes they take, and the bytes.
struct Log {
    std::vector<Record> records;
    std::size_t length = 0;
    Bytes bytes;
};

// The ranges of one file's change in order: offset, and the new bytes (within the log's bytes,
// read no further than limit).
class Ranges {
public:
    Ranges(const Log& log, const FileChange& change, std::size_t limit = static_cast<std::size_t>(-1));
    // The next range, or false at the end or where the encoding does not hold together
    // (failed() then says so).
    bool next(std::uint64_t& offset, const std::uint8_t*& data, std::size_t& length);
    bool failed() const { return failed_; }
    // Where the ranges read so far end in the log's bytes.
    std::size_t end() const { return static_cast<std::size_t>(p_ - base_); }

private:
    bool fail() { return failed_ = true, false; }
    bool var(std::uint64_t& v);
    struct Pair {
        std::uint64_t skip = 0, length = 0;
    };
    const std::uint8_t* base_;
    const std::uint8_t* p_;
    const std::uint8_t* end_;
    FileChange::Form form_;
    std::uint64_t left_, size_;
    std::uint64_t seen_ = 0, last_ = 0;  // ranges read, and where the last one ended
    Pair history_[16];                   // the last ranges' skips and lengths, for repeats
    Pair pattern_[15];
    std::uint64_t period_ = 0, runLeft_ = 0, runAt_ = 0;
    bool failed_ = false;
};

// No record claims a file larger than this; the storage refuses to read larger files.
inline constexpr std::uint64_t kMaxFileBytes = 256ull << 20;

// The checksum records use for files and for their own bodies.
std::uint64_t checksum(const std::uint8_t* p, std::size_t n);
inline std::uint64_t checksum(const Bytes& b) { return checksum(b.data(), b.size()); }
FileState stateOf(const Bytes& bytes);

// The spans where after differs from before, with a gap of fewer than mergeGap equal bytes
// joined into its neighbours (1: none); bytes after its end when after is longer. changed
// receives the number of bytes that differ (growth counted).
std::vector<Span> diff(const Bytes& before, const Bytes& after, std::size_t mergeGap, std::uint64_t& changed);

// Appends the record of changes with its number to out. Each change's spans are sorted and
// apart; empty ones are dropped and touching ones joined.
void encode(std::uint64_t sequence, const std::vector<Change>& changes, Bytes& out);
// The whole records at the start of bytes, numbered one after another; a record marked done,
// torn or not a journal ends the log.
Log decodeLog(Bytes bytes);
// Applies change to contents: its ranges written, its size set. False when a range does not
// decode; the result is not checked against the state the record promises.
bool apply(const Log& log, const FileChange& change, Bytes& contents);

// The index (0 or 1) of the live log of the two journals, the one whose last record has the
// higher number, or -1 when neither holds a record.
int liveLog(const Log (&logs)[2]);

// Replaying a log over the files it names, given what each holds now (current: nullopt when it
// is missing). A log covers every byte a file may have been given since the file was last on
// the device as the log's first change found it, so whatever a crash left of its writes in
// place, writing every range of the log over the file in turn gives the last state the log
// promises, provided the file is the one the log was written for: that state's checksum is the
// check. files: the contents each file is to get; a file the log expects but that is missing
// (deleted since) is left out. When any file holds something else (another game's files
// copied in), matches is false and files is empty: nothing of the log may be written over
// them. notes say which file and why.
struct Replay {
    bool matches = true;
    std::map<std::string, Bytes> files;
    std::vector<std::string> notes;
};
Replay replay(const Log& log, const std::function<std::optional<Bytes>(const std::string& name)>& current);

// One file's part of a replay: the contents it is to get from what it holds now (nullopt when
// missing), or nullopt when it stays as it is; matches is cleared (with a note) when the file
// is not one the log was written for, and a note says when it stays deleted.
std::optional<Bytes> replayFile(const Log& log, const std::vector<const FileChange*>& changes,
                                std::optional<Bytes> current, bool& matches, std::vector<std::string>& notes);

// Written over a log's first bytes, marks it done.
inline constexpr std::uint8_t kDone[4] = {0, 0, 0, 0};

}  // namespace fab::journal
