// Builds MS-NRBF byte streams by hand for reader tests: records written field by field.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace fab::test {

class StreamBuilder {
public:
    std::vector<std::uint8_t> bytes;

    StreamBuilder& u8(std::uint8_t b) {
        bytes.push_back(b);
        return *this;
    }
    StreamBuilder& u8s(std::initializer_list<std::uint8_t> bs) {
        bytes.insert(bytes.end(), bs);
        return *this;
    }
    StreamBuilder& i32(std::int32_t v) {
        auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
        return *this;
    }
    StreamBuilder& f32(float f) {
        std::uint32_t u;
        std::memcpy(&u, &f, 4);
        return i32(static_cast<std::int32_t>(u));
    }
    StreamBuilder& str(std::string_view s) {
        auto n = static_cast<std::uint32_t>(s.size());
        while (n >= 0x80) {
            bytes.push_back(static_cast<std::uint8_t>(n | 0x80));
            n >>= 7;
        }
        bytes.push_back(static_cast<std::uint8_t>(n));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // Header with the given root id, and library 2 named "L".
    StreamBuilder& start(std::int32_t root = 1) {
        u8(0x00).i32(root).i32(-1).i32(1).i32(0);
        return u8(0x0C).i32(2).str("L");
    }
    // ClassWithMembersAndTypes: class C in library 2 with int members named a, b, ...
    StreamBuilder& intClass(std::int32_t id, int members) {
        u8(0x05).i32(id).str("C").i32(members);
        for (int i = 0; i < members; ++i) str(std::string(1, static_cast<char>('a' + i)));
        for (int i = 0; i < members; ++i) u8(0x00);
        for (int i = 0; i < members; ++i) u8(0x08);
        return i32(2);
    }
    // ClassWithMembersAndTypes: class O with `members` object-typed members.
    StreamBuilder& objectClass(std::int32_t id, int members) {
        u8(0x05).i32(id).str("O").i32(members);
        for (int i = 0; i < members; ++i) str(std::string(1, static_cast<char>('a' + i)));
        for (int i = 0; i < members; ++i) u8(0x02);
        return i32(2);
    }
    StreamBuilder& end() { return u8(0x0B); }
    std::size_t size() const { return bytes.size(); }
};

}  // namespace fab::test
