// UTF-8 helpers for the stream's strings and chars.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fab::nrbf {

void appendUtf8(std::string& out, char32_t codePoint);

// The bytes as a string, with every invalid sequence replaced by U+FFFD as .NET's decoder does.
std::string decodeUtf8(const std::uint8_t* bytes, std::size_t size);

// Decodes the code point at text[pos], advancing pos; an invalid sequence yields U+FFFD and
// advances by one byte. Requires pos < size.
char32_t nextCodePoint(const std::uint8_t* text, std::size_t size, std::size_t& pos);

// One 16-bit char as UTF-8 (a lone surrogate becomes U+FFFD).
std::string charToUtf8(char16_t unit);

}  // namespace fab::nrbf
