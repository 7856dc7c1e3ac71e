// Fuzzes the journal's decoder: any bytes go through decodeLog as they are and again sealed as
// the body of one record (a header with the right length and checksum, which random bytes would
// almost never have). Whatever decodes must apply within its bounds, and encode to a record
// that decodes to the same contents.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Journal.h"

namespace {

using namespace fab;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "journal_log: %s\n", what);
    std::abort();
}

Bytes sealed(const std::uint8_t* data, std::size_t size, char version) {
    Bytes out = {'F', 'B', 'J', static_cast<std::uint8_t>(version)};
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
    const std::uint64_t sum = journal::checksum(data, size);
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(sum >> (8 * i)));
    out.insert(out.end(), data, data + size);
    return out;
}

void check(const Bytes& bytes) {
    const journal::Log log = journal::decodeLog(bytes);
    if (log.length > bytes.size()) fail("the log is longer than its bytes");
    for (const journal::Record& r : log.records) {
        std::vector<Bytes> contents(r.files.size());
        std::vector<journal::Change> changes;
        for (std::size_t i = 0; i < r.files.size(); ++i) {
            const journal::FileChange& f = r.files[i];
            if (f.after.size > journal::kMaxFileBytes) fail("a file larger than the cap");
            // The ranges stay within the file and come in order; applying them never writes
            // outside it (the checksum may well not match).
            journal::Change c{f.name, f.before, f.after, &contents[i], {}};
            journal::Ranges ranges(log, f);
            std::uint64_t offset, end = 0;
            const std::uint8_t* data;
            std::size_t length;
            while (ranges.next(offset, data, length)) {
                if (offset < end || offset + length > f.after.size) fail("a range out of order or past the file's end");
                end = offset + length;
                c.spans.push_back({offset, length});
            }
            if (ranges.failed()) fail("a decoded record's ranges do not decode again");
            if (!journal::apply(log, f, contents[i])) fail("a decoded change does not apply");
            if (!f.checked) continue;
            changes.push_back(std::move(c));
        }
        if (changes.size() != r.files.size()) continue;
        // Encoded again (in the current format), the record comes back with the same contents.
        Bytes again;
        journal::encode(r.sequence, changes, again);
        const journal::Log back = journal::decodeLog(again);
        if (back.records.size() != 1 || back.length != again.size() || back.records[0].sequence != r.sequence ||
            back.records[0].files.size() != r.files.size())
            fail("a record does not decode as it was encoded");
        for (std::size_t i = 0; i < r.files.size(); ++i) {
            const journal::FileChange& a = back.records[0].files[i];
            const journal::FileChange& b = r.files[i];
            Bytes applied;
            if (a.name != b.name || a.before != b.before || a.after != b.after || !journal::apply(back, a, applied) ||
                applied != contents[i])
                fail("a file's change does not come back");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    check(Bytes(data, data + size));
    // Past the first 16 bytes the input is a record's body, sealed with its own header, in the
    // current format and the one before it.
    if (size > 16) {
        check(sealed(data + 16, size - 16, '4'));
        check(sealed(data + 16, size - 16, '3'));
    }
    return 0;
}
