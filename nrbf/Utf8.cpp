/*
 * Converts code points and 16-bit units to UTF-8 and repairs UTF-8 byte text. Encoding picks one
 * to four bytes by magnitude; decoding accepts a sequence after checking it in full, so a faulty
 * one costs a single byte and the scan resumes at the next. decodeUtf8 relies on that step size to
 * tell damage from a genuine U+FFFD.
 */
#include "nrbf/Utf8.h"

namespace fab::nrbf {

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // U+00E9 splits into 3 and 0x29, giving C3 A9.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char32_t nextCodePoint(const std::uint8_t* t, std::size_t size, std::size_t& pos) {
    constexpr char32_t bad = 0xFFFD;
    std::uint8_t b = t[pos];
    if (b < 0x80) {
        ++pos;
        return b;
    }
    std::size_t len = 0;
    char32_t cp = 0, min = 0;
    if ((b & 0xE0) == 0xC0) {
        len = 2, cp = b & 0x1F, min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        len = 3, cp = b & 0x0F, min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        len = 4, cp = b & 0x07, min = 0x10000;
    } else {
        ++pos;
        return bad;
    }
    // pos < size keeps the subtraction from wrapping. A sequence cut off by the end fails here,
    // before t[pos + i] is read.
    if (size - pos < len) {
        ++pos;
        return bad;
    }
    for (std::size_t i = 1; i < len; ++i) {
        std::uint8_t c = t[pos + i];
        if ((c & 0xC0) != 0x80) {
            ++pos;
            return bad;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // min rejects overlong forms: C0 80 decodes to 0, below 0x80. ED A0 80 decodes to 0xD800, a
    // surrogate.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) {
        ++pos;
        return bad;
    }
    pos += len;
    return cp;
}

std::string decodeUtf8(const std::uint8_t* bytes, std::size_t size) {
    std::size_t i = 0;
    while (i < size && bytes[i] < 0x80) ++i;
    std::string out(reinterpret_cast<const char*>(bytes), i);
    if (i == size) return out;
    // Valid multi-byte text is copied as is; only faulty sequences are rewritten.
    while (i < size) {
        std::size_t start = i;
        char32_t cp = nextCodePoint(bytes, size, i);
        // A failed decode advances one byte, so a U+FFFD taken from three bytes was in the text
        // itself and is copied.
        if (cp == 0xFFFD && !(i - start == 3 && bytes[start] == 0xEF))
            appendUtf8(out, cp);
        else
            out.append(reinterpret_cast<const char*>(bytes + start), i - start);
    }
    return out;
}

std::string charToUtf8(char16_t unit) {
    std::string out;
    appendUtf8(out, unit >= 0xD800 && unit < 0xE000 ? char32_t{0xFFFD} : char32_t{unit});
    return out;
}

}  // namespace fab::nrbf
