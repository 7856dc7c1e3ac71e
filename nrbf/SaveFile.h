// Loading and saving one component's record in its file of the data directory.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "nrbf/CanonicalCodec.h"
#include "nrbf/RecordCodec.h"
#include "nrbf/SaveRecords.h"
#include "platform/Log.h"
#include "platform/Storage.h"

namespace fab::nrbf {

enum class LoadStatus {
    Loaded,   // out holds the file's record
    Missing,  // no such file; out is untouched, the caller runs its reset
    Damaged,  // the file held no readable record, or one holding values the game never writes
              // (checkRecord); it was moved aside (see the log), out is untouched, and the
              // caller runs its reset as for a missing file
};

const char* toString(LoadStatus status);

// Reads the file name ("/cas.dat") into out. A damaged file is kept under a new name
// ("/cas.dat.damaged-1") and the event is written to log. A file whose only faults are elements
// the game's rules can mend (repairRecord) loads mended: the original is kept aside all the same,
// the mended record is written in its place and the log says what was mended.
template <SaveRecord R>
LoadStatus loadRecord(Storage& storage, Log& log, const std::string& name, R& out);

// Encodes record canonically into buffer and writes it to the file name. Returns false (and
// logs why) when the write failed; the file then keeps its previous contents.
template <SaveRecord R>
bool saveRecord(Storage& storage, Log& log, const std::string& name, const R& record,
                std::vector<std::uint8_t>& buffer);

// What a file keeps of its last save: the bytes, whether they encode the record saved last, and
// where that record's values lie in them.
struct LastSave {
    std::vector<std::uint8_t> bytes;
    bool encoded = false;
    std::vector<detail::ValuePlace> places;
};
// The same, over the bytes saved last: they are patched where that suffices
// (detail::patchCanonical), or, with valuesOnly (the record differs from the one saved last in
// its values alone), have the values written at their places (detail::patchValues); encoded in
// full otherwise. last then holds this record's bytes, or encoded is false.
template <SaveRecord R>
bool saveRecord(Storage& storage, Log& log, const std::string& name, const R& record, LastSave& last,
                bool valuesOnly);

// One component's save file, the file of its record's line (recordFile<R>), and the buffer reused
// by every write.
template <SaveRecord R>
class SaveFile {
public:
    static_assert(!recordFile<R>.empty(), "a record kept inside another has no file of its own");
    SaveFile(Storage& storage, Log& log) : storage_(storage), log_(log), name_(recordFile<R>) {}

    LoadStatus load(R& out) { return loadRecord(storage_, log_, name_, out); }
    // The record's bytes, written over the bytes saved last where only its values changed
    // (the counters, due times and prices of a second), in full otherwise.
    bool save(const R& record) { return saveRecord(storage_, log_, name_, record, last_, false); }
    // For a record whose owner changed only its values since it saved it last (a second's due
    // times or prices): they are written at their places in the last bytes, which are not read
    // back, so the cost follows the values alone. Runs of values that no longer fit their places
    // in number or size (a list of numbers grown or shortened) are noticed and encoded in full;
    // a changed string, char or null is not read and would be lost: save() is for those.
    bool saveValues(const R& record) { return saveRecord(storage_, log_, name_, record, last_, true); }
    const std::string& name() const { return name_; }
    bool exists() const { return storage_.exists(name_); }

private:
    Storage& storage_;
    Log& log_;
    std::string name_;
    LastSave last_;
};

}  // namespace fab::nrbf
