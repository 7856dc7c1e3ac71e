// The read position of both save readers (the general one and the fast canonical one) in one
// stream of bytes: little-endian numbers, counts, length-prefixed UTF-8 strings and chars. A read
// past the end, or a value the format cannot hold, throws ReadFault with the offset it began at.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "nrbf/Utf8.h"

namespace fab::nrbf {

// A refused read: what was wrong and where in the stream.
struct ReadFault {
    std::string message;
    std::size_t offset;
};

class ByteCursor {
public:
    explicit ByteCursor(std::span<const std::uint8_t> in) : in_(in) {}

protected:
    [[noreturn]] static void fail(std::string message, std::size_t offset) {
        throw ReadFault{std::move(message), offset};
    }

    std::size_t left() const { return in_.size() - pos_; }
    void need(std::size_t n) const {
        if (left() < n)
            fail("unexpected end of data: " + std::to_string(n) + " more bytes needed, " +
                     std::to_string(left()) + " left",
                 pos_);
    }
    std::uint8_t u8() {
        need(1);
        return in_[pos_++];
    }
    template <class T>
    T raw() {
        need(sizeof(T));
        T v;
        std::memcpy(&v, in_.data() + pos_, sizeof(T));
        if constexpr (std::endian::native == std::endian::big && sizeof(T) > 1) v = byteswap(v);
        pos_ += sizeof(T);
        return v;
    }
    template <class T>
    static T byteswap(T v) {
        std::uint8_t b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        for (std::size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(b[i], b[sizeof(T) - 1 - i]);
        std::memcpy(&v, b, sizeof(T));
        return v;
    }
    std::int32_t i32() { return raw<std::int32_t>(); }
    // A count that must not be negative.
    std::int32_t count(const char* what) {
        std::size_t at = pos_;
        std::int32_t n = i32();
        if (n < 0) fail(std::string("negative ") + what + " " + std::to_string(n), at);
        return n;
    }
    // A string after its 7-bit encoded length.
    std::string lps() {
        std::size_t at = pos_;
        std::uint32_t len = 0;
        for (int shift = 0;; shift += 7) {
            std::uint8_t b = u8();
            if (shift == 28 && b > 0x07) fail("string length does not fit 31 bits", at);
            len |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        if (len > left())
            fail("string of " + std::to_string(len) + " bytes runs past the end of the data", at);
        std::string s = decodeUtf8(in_.data() + pos_, len);
        pos_ += len;
        return s;
    }
    // One char, stored as the UTF-8 of a code point within 16 bits.
    char16_t readChar() {
        std::size_t at = pos_;
        need(1);
        char32_t cp = nextCodePoint(in_.data(), in_.size(), pos_);
        if (cp > 0xFFFF) fail("a char holds a code point outside 16 bits", at);
        return static_cast<char16_t>(cp);
    }
    // n numbers in a row; at is where their array's record began.
    template <class T>
    std::vector<T> fixed(std::size_t n, std::size_t at) {
        if (n > left() / sizeof(T))
            fail("array of " + std::to_string(n) + " values runs past the end of the data", at);
        std::vector<T> v(n);
        if (n) std::memcpy(v.data(), in_.data() + pos_, n * sizeof(T));
        if constexpr (std::endian::native == std::endian::big && sizeof(T) > 1)
            for (auto& x : v) x = byteswap(x);
        pos_ += n * sizeof(T);
        return v;
    }

    std::span<const std::uint8_t> in_;
    std::size_t pos_ = 0;
};

}  // namespace fab::nrbf
