#include "platform/Journal.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace fab::journal {

namespace {

// A journal file is a log: records back to back, each numbered one more than the one before.
// A record is a 16-byte header (magic, body length, checksum of the body), then the body: the
// record's number (64 bits), then the number of files and for each its name, the state it
// must hold before the record (a flag byte, 1 when the file exists, its size and checksum),
// the state after it (size and checksum), and the ranges written: the gap from the end of the
// previous range, the length, the bytes. Counts, sizes and gaps are unsigned LEB128 numbers,
// checksums 64-bit little-endian. Records of the older formats ("FBJ1", "FBJ2") held whole
// files, one record per journal.
constexpr std::uint8_t kMagic[4] = {'F', 'B', 'J', '3'};
constexpr std::uint8_t kMagicV1[4] = {'F', 'B', 'J', '1'};
constexpr std::uint8_t kMagicV2[4] = {'F', 'B', 'J', '2'};
constexpr std::size_t kHeader = 16;

std::uint64_t getLE(const std::uint8_t* p, int n) {
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    return v;
}

void putLE(Bytes& out, std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void putVar(Bytes& out, std::uint64_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(v | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(v));
}

// Reads the body of one record, refusing anything that runs past its end.
class Reader {
public:
    Reader(const std::uint8_t* p, std::size_t n) : p_(p), end_(p + n) {}
    bool ok() const { return ok_; }
    bool atEnd() const { return p_ == end_; }
    std::size_t left() const { return static_cast<std::size_t>(end_ - p_); }
    const std::uint8_t* take(std::uint64_t n) {
        if (!ok_ || n > left()) return ok_ = false, nullptr;
        const std::uint8_t* at = p_;
        p_ += n;
        return at;
    }
    std::uint64_t fixed(int n) {
        const std::uint8_t* at = take(static_cast<std::uint64_t>(n));
        return at ? getLE(at, n) : 0;
    }
    std::uint64_t var() {
        std::uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint8_t* b = take(1);
            if (!b) return 0;
            v |= static_cast<std::uint64_t>(*b & 0x7F) << shift;
            if (!(*b & 0x80)) return v;
        }
        ok_ = false;
        return 0;
    }

private:
    const std::uint8_t* p_;
    const std::uint8_t* end_;
    bool ok_ = true;
};

// A record of the current format, or nullopt when its body does not hold together.
std::optional<Record> decodeBody(const std::uint8_t* p, std::size_t n) {
    Reader in(p, n);
    Record r;
    r.sequence = in.fixed(8);
    const std::uint64_t count = in.var();
    // Each file takes at least a dozen bytes, which bounds the count of a damaged record.
    if (!in.ok() || count > in.left() / 12) return std::nullopt;
    r.files.resize(static_cast<std::size_t>(count));
    for (FileChange& f : r.files) {
        const std::uint64_t nameLength = in.var();
        const std::uint8_t* name = in.take(nameLength);
        if (!name) return std::nullopt;
        f.name.assign(reinterpret_cast<const char*>(name), static_cast<std::size_t>(nameLength));
        const std::uint8_t* flags = in.take(1);
        if (!flags || *flags > 1) return std::nullopt;
        f.before.exists = *flags == 1;
        f.before.size = in.var();
        f.before.sum = in.fixed(8);
        f.after.exists = true;
        f.after.size = in.var();
        f.after.sum = in.fixed(8);
        const std::uint64_t ranges = in.var();
        if (!in.ok() || f.after.size > kMaxFileBytes || ranges > in.left() / 2) return std::nullopt;
        std::uint64_t end = 0;
        for (std::uint64_t i = 0; i < ranges; ++i) {
            const std::uint64_t gap = in.var();
            const std::uint64_t length = in.var();
            const std::uint8_t* bytes = in.take(length);
            if (!bytes || gap > f.after.size - end || length > f.after.size - end - gap) return std::nullopt;
            f.ranges.emplace_back(end + gap, Bytes(bytes, bytes + length));
            end += gap + length;
        }
    }
    if (!in.atEnd()) return std::nullopt;
    return r;
}

// A whole-file record of the older formats, as unchecked changes.
std::optional<Record> decodeOldBody(const std::uint8_t* p, std::size_t n, bool numbered) {
    Reader in(p, n);
    Record r;
    if (numbered) r.sequence = in.fixed(8);
    const std::uint64_t count = in.fixed(4);
    if (!in.ok() || count > in.left() / 8) return std::nullopt;
    r.files.resize(static_cast<std::size_t>(count));
    for (FileChange& f : r.files) {
        const std::uint64_t nameLength = in.fixed(4);
        const std::uint8_t* name = in.take(nameLength);
        if (!name) return std::nullopt;
        f.name.assign(reinterpret_cast<const char*>(name), static_cast<std::size_t>(nameLength));
        const std::uint64_t size = in.fixed(4);
        const std::uint8_t* bytes = in.take(size);
        if (!bytes) return std::nullopt;
        f.checked = false;
        f.ranges.emplace_back(0, Bytes(bytes, bytes + size));
        f.after = stateOf(f.ranges.back().second);
    }
    return r;
}

}  // namespace

// A fast 64-bit checksum: two running sums of the 64-bit words (the second weighs each word by
// its place), mixed at the end. It tells a whole record from a torn one and one game's file
// from another's, not a file from a forgery.
std::uint64_t checksum(const std::uint8_t* p, std::size_t n) {
    std::uint64_t a = 0x9E3779B97F4A7C15ull ^ n, b = 0xC2B2AE3D27D4EB4Full;
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        a += w;
        b += a;
    }
    for (; n > 0; ++p, --n) {
        a += *p;
        b += a;
    }
    std::uint64_t r = a ^ (b * 0xFF51AFD7ED558CCDull);
    r ^= r >> 33;
    r *= 0xC4CEB9FE1A85EC53ull;
    return r ^ (r >> 29);
}

FileState stateOf(const Bytes& bytes) { return {true, bytes.size(), checksum(bytes)}; }

std::vector<Span> diff(const Bytes& before, const Bytes& after, std::size_t mergeGap, std::uint64_t& changed) {
    std::vector<Span> spans;
    changed = 0;
    const std::size_t common = std::min(before.size(), after.size());
    const std::uint8_t* a = before.data();
    const std::uint8_t* b = after.data();
    std::size_t i = 0;
    while (i < common) {
        // Equal words are skipped eight bytes at a time.
        if (i + 8 <= common && std::memcmp(a + i, b + i, 8) == 0) {
            i += 8;
            continue;
        }
        if (a[i] == b[i]) {
            ++i;
            continue;
        }
        std::size_t start = i;
        while (i < common && a[i] != b[i]) ++i;
        changed += i - start;
        if (!spans.empty() && start - (spans.back().offset + spans.back().length) < mergeGap)
            spans.back().length = i - spans.back().offset;
        else spans.push_back({start, i - start});
    }
    if (after.size() > common) {
        changed += after.size() - common;
        if (!spans.empty() && common - (spans.back().offset + spans.back().length) < mergeGap)
            spans.back().length = after.size() - spans.back().offset;
        else spans.push_back({common, after.size() - common});
    }
    return spans;
}

void encode(std::uint64_t sequence, const std::vector<Change>& changes, Bytes& out) {
    const std::size_t at = out.size();
    out.insert(out.end(), kMagic, kMagic + 4);
    out.resize(out.size() + 12);  // the body's length and checksum, below
    putLE(out, sequence, 8);
    putVar(out, changes.size());
    for (const Change& c : changes) {
        putVar(out, c.name.size());
        out.insert(out.end(), c.name.begin(), c.name.end());
        out.push_back(c.before.exists ? 1 : 0);
        putVar(out, c.before.size);
        putLE(out, c.before.sum, 8);
        putVar(out, c.after.size);
        putLE(out, c.after.sum, 8);
        putVar(out, c.spans.size());
        std::uint64_t end = 0;
        for (const Span& s : c.spans) {
            putVar(out, s.offset - end);
            putVar(out, s.length);
            const std::uint8_t* from = c.bytes->data() + s.offset;
            out.insert(out.end(), from, from + s.length);
            end = s.offset + s.length;
        }
    }
    const std::size_t body = out.size() - at - kHeader;
    const std::uint64_t sum = checksum(out.data() + at + kHeader, body);
    for (int i = 0; i < 4; ++i) out[at + 4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(body >> (8 * i));
    for (int i = 0; i < 8; ++i) out[at + 8 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(sum >> (8 * i));
}

Log decodeLog(const Bytes& j) {
    Log log;
    std::size_t at = 0;
    while (j.size() - at >= kHeader + 4) {
        const std::uint8_t* h = j.data() + at;
        const bool current = std::memcmp(h, kMagic, 4) == 0;
        const bool v1 = std::memcmp(h, kMagicV1, 4) == 0, v2 = std::memcmp(h, kMagicV2, 4) == 0;
        // The older formats held one record per journal.
        if (!current && (!(v1 || v2) || at > 0)) break;
        const std::uint64_t body = getLE(h + 4, 4);
        if (body > j.size() - at - kHeader) break;
        if (getLE(h + 8, 8) != checksum(h + kHeader, static_cast<std::size_t>(body))) break;
        auto r = current ? decodeBody(h + kHeader, static_cast<std::size_t>(body))
                         : decodeOldBody(h + kHeader, static_cast<std::size_t>(body), v2);
        if (!r || (!log.records.empty() && r->sequence != log.records.back().sequence + 1)) break;
        log.records.push_back(std::move(*r));
        at += kHeader + static_cast<std::size_t>(body);
        log.length = at;
        if (!current) break;
    }
    return log;
}

bool apply(const FileChange& change, Bytes& contents) {
    if (change.after.size > kMaxFileBytes) return false;
    contents.resize(static_cast<std::size_t>(change.after.size));
    for (const auto& [offset, bytes] : change.ranges) {
        if (offset > contents.size() || bytes.size() > contents.size() - offset) return false;
        std::copy(bytes.begin(), bytes.end(), contents.begin() + static_cast<std::ptrdiff_t>(offset));
    }
    return stateOf(contents) == change.after;
}

int liveLog(const Log (&logs)[2]) {
    int live = -1;
    for (int slot = 0; slot < 2; ++slot)
        if (!logs[slot].records.empty() &&
            (live < 0 || logs[slot].records.back().sequence > logs[live].records.back().sequence))
            live = slot;
    return live;
}

Replay replay(const Log& log, const std::function<std::optional<Bytes>(const std::string& name)>& current) {
    std::map<std::string, std::vector<const FileChange*>> byFile;
    for (const auto& r : log.records)
        for (const auto& f : r.files)
            if (!plainFileName(f.name).empty()) byFile[f.name].push_back(&f);
    Replay out;
    auto mismatch = [&](const std::string& file) {
        out.notes.push_back(file + " does not hold what the journal was written for");
        out.matches = false;
        out.files.clear();
        return out;
    };
    for (const auto& [name, changes] : byFile) {
        const std::string file = plainFileName(name);
        auto found = current(name);
        Bytes state = found.value_or(Bytes{});
        const bool absent = !found || (state.empty() && !changes.front()->before.exists);
        constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
        std::size_t from = kNone;
        if (!changes.front()->checked) {
            from = 0;
        } else {
            const FileState now = absent ? FileState{} : stateOf(state);
            for (std::size_t j = changes.size(); j-- > 0 && from == kNone;)
                if (changes[j]->after == now) from = j + 1;
            if (from == kNone && changes.front()->before == now) from = 0;
            if (from == kNone && absent) {
                out.notes.push_back(file + " was deleted after the journal was written; it stays deleted");
                continue;
            }
            if (from == kNone) {
                Bytes torn = state;
                if (!apply(*changes.back(), torn)) return mismatch(file);
                out.files[name] = std::move(torn);
                continue;
            }
        }
        if (absent) state.clear();
        for (std::size_t j = from; j < changes.size(); ++j)
            if (!apply(*changes[j], state)) return mismatch(file);
        out.files[name] = std::move(state);
    }
    return out;
}

}  // namespace fab::journal
