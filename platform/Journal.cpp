#include "platform/Journal.h"

#include <cstring>

namespace fab::journal {

namespace {

// One record: a 16-byte header (magic, body length, checksum of the body), then the body: the
// record's number (64 bits), the number of files, and for each its name and its bytes, every
// length a little-endian 32-bit number. A record marked done has its magic overwritten with
// zeros; a torn record fails its checksum and is ignored, since no file of its batch was
// touched before it was whole. Records of the first format ("FBJ1") have no number.
constexpr std::uint8_t kJournalMagic[4] = {'F', 'B', 'J', '2'};
constexpr std::uint8_t kJournalMagicV1[4] = {'F', 'B', 'J', '1'};
constexpr std::size_t kJournalHeader = 16;

std::uint64_t getLE(const std::uint8_t* p, int n) {
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    return v;
}

// A fast 64-bit checksum: two running sums of the body's 64-bit words (the second weighs each
// word by its place), mixed at the end. It only has to tell a whole journal from a torn one.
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

}  // namespace

void encode(std::uint64_t sequence, const std::map<std::string, Bytes>& files, Bytes& out) {
    std::size_t size = kJournalHeader + 8 + 4;
    for (const auto& [name, bytes] : files) size += 8 + name.size() + bytes.size();
    out.resize(size);
    std::uint8_t* p = out.data();
    auto put = [&](const void* data, std::size_t n) {
        if (n > 0) std::memcpy(p, data, n);
        p += n;
    };
    auto putLE = [&](std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) *p++ = static_cast<std::uint8_t>(v >> (8 * i));
    };
    put(kJournalMagic, sizeof kJournalMagic);
    putLE(size - kJournalHeader, 4);
    p += 8;  // the checksum, below
    putLE(sequence, 8);
    putLE(files.size(), 4);
    for (const auto& [name, bytes] : files) {
        putLE(name.size(), 4);
        put(name.data(), name.size());
        putLE(bytes.size(), 4);
        put(bytes.data(), bytes.size());
    }
    const std::uint64_t sum = checksum(out.data() + kJournalHeader, size - kJournalHeader);
    for (int i = 0; i < 8; ++i) out[8 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(sum >> (8 * i));
}

std::optional<Record> decode(const Bytes& j) {
    if (j.size() < kJournalHeader + 4) return std::nullopt;
    const bool v1 = std::memcmp(j.data(), kJournalMagicV1, 4) == 0;
    if (!v1 && std::memcmp(j.data(), kJournalMagic, 4) != 0) return std::nullopt;
    const std::uint64_t body = getLE(j.data() + 4, 4);
    if (body > j.size() - kJournalHeader) return std::nullopt;
    if (getLE(j.data() + 8, 8) != checksum(j.data() + kJournalHeader, static_cast<std::size_t>(body))) return std::nullopt;
    const std::uint8_t* p = j.data() + kJournalHeader;
    const std::uint8_t* end = p + body;
    auto take = [&](std::uint64_t n) -> const std::uint8_t* {
        if (static_cast<std::uint64_t>(end - p) < n) return nullptr;
        const std::uint8_t* at = p;
        p += n;
        return at;
    };
    Record r;
    if (!v1) {
        const std::uint8_t* seq = take(8);
        if (!seq) return std::nullopt;
        r.sequence = getLE(seq, 8);
    }
    const std::uint8_t* count = take(4);
    // Each file takes at least its two lengths, which bounds the count of a damaged journal.
    if (!count || getLE(count, 4) > body / 8) return std::nullopt;
    r.files.resize(static_cast<std::size_t>(getLE(count, 4)));
    for (auto& w : r.files) {
        const std::uint8_t* len = take(4);
        const std::uint8_t* name = len ? take(getLE(len, 4)) : nullptr;
        if (!name) return std::nullopt;
        w.name.assign(reinterpret_cast<const char*>(name), static_cast<std::size_t>(getLE(len, 4)));
        len = take(4);
        const std::uint8_t* bytes = len ? take(getLE(len, 4)) : nullptr;
        if (!bytes) return std::nullopt;
        w.bytes.assign(bytes, bytes + getLE(len, 4));
    }
    return r;
}


}  // namespace fab::journal
