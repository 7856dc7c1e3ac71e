/*
 * Moves records between memory and a Storage, reporting trouble to the Log instead of throwing
 * encoding errors at the caller. Loading runs read, decode, repair and only then hands the record
 * over; a failure on the way moves the file aside and yields Damaged. Saving encodes into a buffer
 * the caller owns, then writes that whole buffer. The LastSave form also carries bytes and value
 * places from one save to the next, so the same LastSave must stay with the same file.
 */
#include "nrbf/SaveFile.h"

#include <stdexcept>

#include "nrbf/CanonicalCodec.h"
#include "nrbf/RecordChecks.h"

namespace fab::nrbf {

const char* toString(LoadStatus status) {
    switch (status) {
        case LoadStatus::Loaded: return "ok";
        case LoadStatus::Missing: return "missing";
        case LoadStatus::Damaged: return "damaged";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

namespace {

LoadStatus setAside(Storage& storage, Log& log, const std::string& name, const std::string& why) {
    auto kept = storage.moveAside(name);
    log.write("save file " + name + " is damaged (" + why + "); " +
              (kept ? "kept as " + *kept : std::string("it could not be moved aside")) +
              "; starting it afresh");
    return LoadStatus::Damaged;
}

// The file held elements the game never writes, and they were mended: the original is kept
// beside it as a damaged file and the mended record takes its place, so the rest of it goes on.
template <SaveRecord R>
void keepMended(Storage& storage, Log& log, const std::string& name, const R& record,
                const std::vector<std::string>& mended) {
    std::string what;
    // Joins the notes for the log: "a" and "b" become "a; b".
    for (const std::string& m : mended) what += (what.empty() ? "" : "; ") + m;
    // Must come before the write below, which goes to the same name and would otherwise replace
    // the original.
    auto kept = storage.moveAside(name);
    std::vector<std::uint8_t> bytes;
    encode(record, bytes);
    const bool written = storage.write(name, bytes);
    log.write("save file " + name + " is damaged in part (" + what + "); " +
              (kept ? "the original is kept as " + *kept : std::string("the original could not be kept")) +
              (written ? "; the rest of it goes on" : "; the mended file could not be written"));
}

}  // namespace

template <SaveRecord R>
LoadStatus loadRecord(Storage& storage, Log& log, const std::string& name, R& out) {
    auto bytes = storage.read(name);
    if (!bytes) {
        // A failed read counts as Missing only when no file is there; one that exists but cannot
        // be read is set aside as damaged.
        if (!storage.exists(name)) return LoadStatus::Missing;
        return setAside(storage, log, name, "it cannot be read");
    }
    auto record = decode<R>(*bytes);
    if (!record) return setAside(storage, log, name, record.error().describe());
    Repair repair = repairRecord(*record);
    if (repair.problem) return setAside(storage, log, name, *repair.problem);
    if (!repair.mended.empty()) keepMended(storage, log, name, *record, repair.mended);
    // Last step, so every earlier return leaves out as the caller passed it.
    out = std::move(record).value();
    return LoadStatus::Loaded;
}

namespace {

bool store(Storage& storage, Log& log, const std::string& name, const std::vector<std::uint8_t>& bytes) {
    if (!storage.write(name, bytes)) {
        log.write("save file " + name + " could not be written; it keeps its previous contents");
        return false;
    }
    return true;
}

void notWritten(Log& log, const std::string& name, const std::invalid_argument& e) {
    log.write("save file " + name + " not written: " + e.what());
}

}  // namespace

template <SaveRecord R>
bool saveRecord(Storage& storage, Log& log, const std::string& name, const R& record, LastSave& last,
                bool valuesOnly) {
    try {
        // Patching needs bytes from an earlier successful encoding, so the first save, or one
        // after a failed encoding, goes straight to the full encoding.
        const bool patched = last.encoded && (valuesOnly ? detail::patchValues(record, last.bytes, last.places)
                                                         : detail::patchCanonical(record, last.bytes, &last.places));
        if (!patched) detail::writeCanonical(record, last.bytes, &last.places);
        // Speaks of the bytes in memory, not of the file: it stays true if the write below fails,
        // and the next save still writes the buffer whole.
        last.encoded = true;
    } catch (const std::invalid_argument& e) {
        // The exception may have left bytes and places half changed, so the next save must not
        // patch them.
        last.encoded = false;
        notWritten(log, name, e);
        return false;
    }
    return store(storage, log, name, last.bytes);
}

template <SaveRecord R>
bool saveRecord(Storage& storage, Log& log, const std::string& name, const R& record,
                std::vector<std::uint8_t>& buffer) {
    try {
        encode(record, buffer);
    } catch (const std::invalid_argument& e) {
        notWritten(log, name, e);
        return false;
    }
    return store(storage, log, name, buffer);
}

#define FAB_INSTANTIATE(R, file)                                               \
    template LoadStatus loadRecord<R>(Storage&, Log&, const std::string&, R&); \
    template bool saveRecord<R>(Storage&, Log&, const std::string&, const R&, std::vector<std::uint8_t>&); \
    template bool saveRecord<R>(Storage&, Log&, const std::string&, const R&, LastSave&, bool);

// The templates are defined in this file, so each record type needs its instantiations here for
// other files to link.
FAB_FOR_EACH_SAVE_RECORD(FAB_INSTANTIATE)

#undef FAB_INSTANTIATE

}  // namespace fab::nrbf
