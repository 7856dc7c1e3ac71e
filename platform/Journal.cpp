#include "platform/Journal.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace fab::journal {

namespace {

// A journal file is a log: records back to back, each numbered one more than the one before.
// A record is a 16-byte header (magic, body length, checksum of the body), then the body: the
// record's number (64 bits), then the number of files and for each its name, the state it
// must hold before the record (a flag byte, 1 when the file exists, its size and checksum),
// the state after it (size and checksum), the number of ranges written and the ranges. Counts,
// sizes and gaps are unsigned LEB128 numbers, checksums 64-bit little-endian.
//
// Ranges ("FBJ4") are tokens, each followed by the bytes of the ranges it stands for. A token
// byte's high nibble h and low nibble l: for h below 15, one range that starts skip bytes after
// the byte that follows the previous range (for the first, skip bytes into the file), where
// skip is h, or 14 plus a number that follows when h is 14, and whose length is l, or 16 plus
// a number that follows (after the skip's) when l is 0. h 15 repeats the skips and lengths of
// the last l ranges (1 to 15) as many times as the number that follows says: at ten thousand
// invoices each due time changes by a byte every 28 bytes, which a few tokens cover. In
// "FBJ3" records each range was its gap from the end of the previous one, its length and
// bytes; records of "FBJ1" and "FBJ2" held whole files, one record per journal.
constexpr std::uint8_t kMagic[4] = {'F', 'B', 'J', '4'};
constexpr std::uint8_t kMagicV3[4] = {'F', 'B', 'J', '3'};
constexpr std::uint8_t kMagicV1[4] = {'F', 'B', 'J', '1'};
constexpr std::uint8_t kMagicV2[4] = {'F', 'B', 'J', '2'};
constexpr std::size_t kHeader = 16;
constexpr unsigned kSkipEscape = 14, kRepeat = 15, kMaxPeriod = 15;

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

std::size_t varSize(std::uint64_t v) {
    std::size_t n = 1;
    for (; v >= 0x80; v >>= 7) ++n;
    return n;
}

// Reads the body of one record, refusing anything that runs past its end.
class Reader {
public:
    Reader(const std::uint8_t* p, std::size_t n) : p_(p), end_(p + n) {}
    bool ok() const { return ok_; }
    bool atEnd() const { return p_ == end_; }
    std::size_t left() const { return static_cast<std::size_t>(end_ - p_); }
    const std::uint8_t* at() const { return p_; }
    void skipTo(const std::uint8_t* p) { p_ = p; }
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

// A record of the ranged formats, or nullopt when its body does not hold together. Each file's
// ranges are walked once here, so that a damaged one ends the log rather than a replay.
std::optional<Record> decodeBody(const Log& log, std::size_t at, std::size_t n, FileChange::Form form) {
    const std::uint8_t* base = log.bytes.data();
    Reader in(base + at, n);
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
        f.count = in.var();
        f.form = form;
        f.at = static_cast<std::size_t>(in.at() - base);
        // Every range takes at least a byte of framing.
        if (!in.ok() || f.after.size > kMaxFileBytes || f.count > in.left()) return std::nullopt;
        Ranges ranges(log, f, at + n);
        std::uint64_t offset;
        const std::uint8_t* data;
        std::size_t length;
        while (ranges.next(offset, data, length)) {
        }
        if (ranges.failed()) return std::nullopt;
        in.skipTo(base + ranges.end());
    }
    if (!in.atEnd()) return std::nullopt;
    return r;
}

// A whole-file record of the older formats, as unchecked changes.
std::optional<Record> decodeOldBody(const Log& log, std::size_t at, std::size_t n, bool numbered) {
    const std::uint8_t* base = log.bytes.data();
    Reader in(base + at, n);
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
        f.form = FileChange::Form::Whole;
        f.at = static_cast<std::size_t>(bytes - base);
        f.count = 1;
        f.after = {true, size, checksum(bytes, static_cast<std::size_t>(size))};
    }
    return r;
}

// A change's spans as skips and lengths, empty spans dropped and touching ones joined.
std::vector<std::pair<std::uint64_t, std::uint64_t>> pairsOf(const std::vector<Span>& spans,
                                                             std::vector<Span>& joined) {
    joined.clear();
    for (const Span& s : spans) {
        if (s.length == 0) continue;
        if (!joined.empty() && joined.back().offset + joined.back().length == s.offset) joined.back().length += s.length;
        else joined.push_back(s);
    }
    std::vector<std::pair<std::uint64_t, std::uint64_t>> pairs;
    pairs.reserve(joined.size());
    std::uint64_t next = 0;
    for (const Span& s : joined) {
        pairs.emplace_back(s.offset - next, s.length);
        next = s.offset + s.length + 1;
    }
    return pairs;
}

std::size_t tokenSize(std::uint64_t skip, std::uint64_t length) {
    return 1 + (skip >= kSkipEscape ? varSize(skip - kSkipEscape) : 0) + (length >= 16 ? varSize(length - 16) : 0);
}

void putToken(Bytes& out, std::uint64_t skip, std::uint64_t length) {
    const unsigned h = skip >= kSkipEscape ? kSkipEscape : static_cast<unsigned>(skip);
    const unsigned l = length >= 16 ? 0 : static_cast<unsigned>(length);
    out.push_back(static_cast<std::uint8_t>(h << 4 | l));
    if (h == kSkipEscape) putVar(out, skip - kSkipEscape);
    if (l == 0) putVar(out, length - 16);
}

}  // namespace

Ranges::Ranges(const Log& log, const FileChange& change, std::size_t limit)
    : base_(log.bytes.data()),
      p_(base_ + std::min(change.at, log.bytes.size())),
      end_(base_ + std::min(limit, log.bytes.size())),
      form_(change.form),
      left_(change.count),
      size_(change.after.size) {
    if (p_ > end_) p_ = end_, failed_ = left_ > 0;
}

bool Ranges::var(std::uint64_t& v) {
    v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        if (p_ == end_) return fail();
        const std::uint8_t b = *p_++;
        v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
        if (!(b & 0x80)) return true;
    }
    return fail();
}

bool Ranges::next(std::uint64_t& offset, const std::uint8_t*& data, std::size_t& length) {
    if (failed_ || left_ == 0) return false;
    std::uint64_t skip = 0, n = 0;
    switch (form_) {
        case FileChange::Form::Whole:
            skip = 0, n = size_;
            offset = 0;
            break;
        case FileChange::Form::Plain:
            if (!var(skip) || !var(n)) return false;
            if (skip > size_ - last_) return fail();
            offset = last_ + skip;
            break;
        case FileChange::Form::Tokens: {
            if (runLeft_ == 0) {
                if (p_ == end_) return fail();
                const unsigned t = *p_++, h = t >> 4, l = t & 15;
                if (h == kRepeat) {
                    std::uint64_t times = 0;
                    if (l == 0 || l > seen_ || !var(times) || times == 0 || times > left_ / l) return fail();
                    period_ = l;
                    for (std::uint64_t i = 0; i < l; ++i) pattern_[i] = history_[(seen_ - l + i) & 15];
                    runLeft_ = times * l;
                    runAt_ = 0;
                } else {
                    skip = h;
                    if (h == kSkipEscape) {
                        if (!var(skip) || skip > size_) return fail();
                        skip += kSkipEscape;
                    }
                    n = l;
                    if (l == 0) {
                        if (!var(n) || n > size_) return fail();
                        n += 16;
                    }
                }
            }
            if (runLeft_ > 0) {
                skip = pattern_[runAt_].skip, n = pattern_[runAt_].length;
                runAt_ = runAt_ + 1 == period_ ? 0 : runAt_ + 1;
                --runLeft_;
            }
            history_[seen_ & 15] = {skip, n};
            // The first range starts skip bytes in, every later one skip bytes after the byte
            // that follows the range before it.
            const std::uint64_t from = seen_ == 0 ? 0 : last_ + 1;
            if (from > size_ || skip > size_ - from) return fail();
            offset = from + skip;
            break;
        }
    }
    if (n > size_ - offset || n > static_cast<std::uint64_t>(end_ - p_)) return fail();
    data = p_;
    length = static_cast<std::size_t>(n);
    p_ += n;
    last_ = offset + n;
    ++seen_;
    --left_;
    if (left_ == 0 && runLeft_ > 0) return fail();
    return true;
}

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
        // Equal words are skipped eight bytes at a time, up to the first byte that differs.
        for (; i + 8 <= common; i += 8) {
            std::uint64_t x, y;
            std::memcpy(&x, a + i, 8);
            std::memcpy(&y, b + i, 8);
            if (x != y) {
                if constexpr (std::endian::native == std::endian::little)
                    i += static_cast<std::size_t>(std::countr_zero(x ^ y)) / 8;
                break;
            }
        }
        while (i < common && a[i] == b[i]) ++i;
        if (i == common) break;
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
    std::vector<Span> joined;
    for (const Change& c : changes) {
        putVar(out, c.name.size());
        out.insert(out.end(), c.name.begin(), c.name.end());
        out.push_back(c.before.exists ? 1 : 0);
        putVar(out, c.before.size);
        putLE(out, c.before.sum, 8);
        putVar(out, c.after.size);
        putLE(out, c.after.sum, 8);
        const auto pairs = pairsOf(c.spans, joined);
        putVar(out, pairs.size());
        const std::uint8_t* bytes = c.bytes->data();
        auto putData = [&](std::size_t from, std::size_t to) {
            for (std::size_t k = from; k < to; ++k)
                out.insert(out.end(), bytes + joined[k].offset, bytes + joined[k].offset + joined[k].length);
        };
        // Where the ranges that repeat the ones a period before them, from the current one on,
        // end: kept from one range to the next, so each is compared once per period. The
        // periods tried are 1 and the distance to the last range with the same skip and length.
        std::size_t repeatsEnd[kMaxPeriod + 1] = {};
        constexpr std::size_t kNone = static_cast<std::size_t>(-1);
        std::size_t lastSeen[64];
        std::fill(std::begin(lastSeen), std::end(lastSeen), kNone);
        auto slot = [&](std::size_t k) -> std::size_t& {
            return lastSeen[(pairs[k].first * 31 + pairs[k].second) & 63];
        };
        for (std::size_t i = 0; i < pairs.size();) {
            // The longest repeat of the last ranges' skips and lengths, when it saves bytes.
            std::size_t bestPeriod = 0, bestCount = 0;
            const std::size_t seen = slot(i);
            const std::size_t periods[2] = {1, seen != kNone && pairs[seen] == pairs[i] ? i - seen : 0};
            for (std::size_t period : periods) {
                if (period == 0 || period > kMaxPeriod || period > i) continue;
                std::size_t& j = repeatsEnd[period];
                if (j < i) j = i;
                if (j == i)
                    while (j < pairs.size() && pairs[j] == pairs[j - period]) ++j;
                if (j - i < std::max<std::size_t>(period, 2)) continue;
                const std::size_t count = (j - i) / period * period;
                if (count > bestCount) bestPeriod = period, bestCount = count;
            }
            if (bestCount > 0) {
                std::size_t single = 0;
                for (std::size_t k = i; k < i + bestCount; ++k) single += tokenSize(pairs[k].first, pairs[k].second);
                const std::uint64_t times = bestCount / bestPeriod;
                if (1 + varSize(times) < single) {
                    out.push_back(static_cast<std::uint8_t>(kRepeat << 4 | bestPeriod));
                    putVar(out, times);
                    putData(i, i + bestCount);
                    for (const std::size_t end = i + bestCount; i < end; ++i) slot(i) = i;
                    continue;
                }
            }
            putToken(out, pairs[i].first, pairs[i].second);
            putData(i, i + 1);
            slot(i) = i;
            ++i;
        }
    }
    const std::size_t body = out.size() - at - kHeader;
    const std::uint64_t sum = checksum(out.data() + at + kHeader, body);
    for (int i = 0; i < 4; ++i) out[at + 4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(body >> (8 * i));
    for (int i = 0; i < 8; ++i) out[at + 8 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(sum >> (8 * i));
}

Log decodeLog(Bytes bytes) {
    Log log;
    log.bytes = std::move(bytes);
    const Bytes& j = log.bytes;
    std::size_t at = 0;
    while (j.size() - at >= kHeader + 4) {
        const std::uint8_t* h = j.data() + at;
        const bool current = std::memcmp(h, kMagic, 4) == 0, v3 = std::memcmp(h, kMagicV3, 4) == 0;
        const bool v1 = std::memcmp(h, kMagicV1, 4) == 0, v2 = std::memcmp(h, kMagicV2, 4) == 0;
        const bool ranged = current || v3;
        // The older formats held one record per journal.
        if (!ranged && (!(v1 || v2) || at > 0)) break;
        const std::uint64_t body = getLE(h + 4, 4);
        if (body > j.size() - at - kHeader) break;
        if (getLE(h + 8, 8) != checksum(h + kHeader, static_cast<std::size_t>(body))) break;
        const std::size_t from = at + kHeader, n = static_cast<std::size_t>(body);
        auto r = ranged ? decodeBody(log, from, n, current ? FileChange::Form::Tokens : FileChange::Form::Plain)
                        : decodeOldBody(log, from, n, v2);
        if (!r || (!log.records.empty() && r->sequence != log.records.back().sequence + 1)) break;
        log.records.push_back(std::move(*r));
        at += kHeader + n;
        log.length = at;
        if (!ranged) break;
    }
    return log;
}

bool apply(const Log& log, const FileChange& change, Bytes& contents) {
    if (change.after.size > kMaxFileBytes) return false;
    contents.resize(static_cast<std::size_t>(change.after.size));
    Ranges ranges(log, change);
    std::uint64_t offset;
    const std::uint8_t* data;
    std::size_t length;
    while (ranges.next(offset, data, length))
        if (length > 0) std::memcpy(contents.data() + offset, data, length);
    return !ranges.failed();
}

int liveLog(const Log (&logs)[2]) {
    int live = -1;
    for (int slot = 0; slot < 2; ++slot)
        if (!logs[slot].records.empty() &&
            (live < 0 || logs[slot].records.back().sequence > logs[live].records.back().sequence))
            live = slot;
    return live;
}

std::optional<Bytes> replayFile(const Log& log, const std::vector<const FileChange*>& changes,
                                std::optional<Bytes> current, bool& matches, std::vector<std::string>& notes) {
    if (changes.empty()) return std::nullopt;
    const FileChange& first = *changes.front();
    const std::string file = plainFileName(first.name);
    const bool absent = !current || (current->empty() && !first.before.exists);
    if (first.checked && absent && first.before.exists) {
        notes.push_back(file + " was deleted after the journal was written; it stays deleted");
        return std::nullopt;
    }
    auto mismatch = [&] {
        notes.push_back(file + " does not hold what the journal was written for");
        matches = false;
        return std::nullopt;
    };
    Bytes state = absent ? Bytes{} : std::move(*current);
    std::size_t from = 0;
    bool exact = absent || !first.checked;
    if (!exact) {
        // Most often the file holds one of the log's states, and the changes after it follow.
        const FileState now = stateOf(state);
        for (std::size_t j = changes.size(); j-- > 0 && !exact;)
            if (changes[j]->after == now) from = j + 1, exact = true;
        if (!exact && first.before == now) exact = true;
    }
    if (!exact && !first.before.exists) {
        // Torn while the log made it: every byte is one a state of the log gave it, or one
        // not written yet.
        Bytes explained(state.size(), 0);
        for (std::size_t i = 0; i < state.size(); ++i) explained[i] = state[i] == 0;
        for (const FileChange* c : changes) {
            Ranges ranges(log, *c);
            std::uint64_t offset;
            const std::uint8_t* data;
            std::size_t length;
            while (ranges.next(offset, data, length))
                for (std::size_t i = 0; i < length && offset + i < state.size(); ++i)
                    explained[offset + i] |= state[offset + i] == data[i];
        }
        if (std::find(explained.begin(), explained.end(), 0) != explained.end()) return mismatch();
    }
    // Otherwise every range in turn: a file torn by writes in place still holds, outside the
    // ranges of the log, what it held when the log began.
    for (std::size_t j = from; j < changes.size(); ++j)
        if (!apply(log, *changes[j], state)) return mismatch();
    if (changes.back()->checked && stateOf(state) != changes.back()->after) return mismatch();
    return state;
}

Replay replay(const Log& log, const std::function<std::optional<Bytes>(const std::string& name)>& current) {
    std::map<std::string, std::vector<const FileChange*>> byFile;
    for (const auto& r : log.records)
        for (const auto& f : r.files)
            if (!plainFileName(f.name).empty()) byFile[f.name].push_back(&f);
    Replay out;
    for (const auto& [name, changes] : byFile) {
        auto state = replayFile(log, changes, current(name), out.matches, out.notes);
        if (!out.matches) {
            out.files.clear();
            return out;
        }
        if (state) out.files[name] = std::move(*state);
    }
    return out;
}

}  // namespace fab::journal
