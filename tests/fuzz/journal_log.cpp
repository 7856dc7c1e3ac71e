// Fuzzes the journal's decoder: any bytes go through decodeLog as they are and again sealed as
// the body of one record (a header with the right length and checksum, which random bytes would
// almost never have). Whatever decodes must apply within its bounds, and encode to a record
// that decodes the same.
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

Bytes sealed(const std::uint8_t* data, std::size_t size) {
    Bytes out = {'F', 'B', 'J', '3'};
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
    const std::uint64_t sum = journal::checksum(data, size);
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(sum >> (8 * i)));
    out.insert(out.end(), data, data + size);
    return out;
}

bool sameChange(const journal::FileChange& a, const journal::FileChange& b) {
    return a.name == b.name && a.before == b.before && a.after == b.after && a.ranges == b.ranges;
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
            // Applying never writes outside the file; the checksum may well not match.
            contents[i].resize(static_cast<std::size_t>(f.after.size));
            for (const auto& [offset, data] : f.ranges) {
                if (offset + data.size() > contents[i].size()) fail("a range past the file's end");
                if (!data.empty()) std::memcpy(contents[i].data() + offset, data.data(), data.size());
            }
            Bytes scratch;
            journal::apply(f, scratch);
            if (!f.checked) continue;
            journal::Change c{f.name, f.before, f.after, &contents[i], {}};
            for (const auto& [offset, data] : f.ranges) c.spans.push_back({offset, data.size()});
            changes.push_back(std::move(c));
        }
        if (changes.size() != r.files.size()) continue;
        Bytes again;
        journal::encode(r.sequence, changes, again);
        const journal::Log back = journal::decodeLog(again);
        if (back.records.size() != 1 || back.length != again.size() || back.records[0].sequence != r.sequence ||
            back.records[0].files.size() != r.files.size())
            fail("a record does not decode as it was encoded");
        for (std::size_t i = 0; i < r.files.size(); ++i)
            if (!sameChange(back.records[0].files[i], r.files[i])) fail("a file's change does not come back");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    check(Bytes(data, data + size));
    // Past the first 16 bytes the input is a record's body, sealed with its own header.
    if (size > 16) check(sealed(data + 16, size - 16));
    return 0;
}
