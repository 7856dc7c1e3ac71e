// The record type bytes of an MS-NRBF stream.
#pragma once

#include <cstdint>
#include <string>

namespace fab::nrbf {

// These values are fixed by the file format, so they can be renamed but not renumbered.
inline constexpr std::uint8_t kHeader = 0x00;
// Carries no member names or types: it refers to an earlier class record that has them, so a
// reader must remember the classes it has met.
inline constexpr std::uint8_t kClassWithId = 0x01;
inline constexpr std::uint8_t kSystemClassWithMembers = 0x02;
inline constexpr std::uint8_t kClassWithMembers = 0x03;
inline constexpr std::uint8_t kSystemClassWithMembersAndTypes = 0x04;
inline constexpr std::uint8_t kClassWithMembersAndTypes = 0x05;
inline constexpr std::uint8_t kObjectString = 0x06;
inline constexpr std::uint8_t kBinaryArray = 0x07;
inline constexpr std::uint8_t kPrimitiveTyped = 0x08;
inline constexpr std::uint8_t kReference = 0x09;
inline constexpr std::uint8_t kNull = 0x0A;
inline constexpr std::uint8_t kMessageEnd = 0x0B;
inline constexpr std::uint8_t kLibrary = 0x0C;
// One such record, like the long form below, stands for several null elements. A reader filling an
// array must therefore count elements, not records.
inline constexpr std::uint8_t kNullMultiple256 = 0x0D;
inline constexpr std::uint8_t kNullMultiple = 0x0E;
inline constexpr std::uint8_t kArraySinglePrimitive = 0x0F;
inline constexpr std::uint8_t kArraySingleObject = 0x10;
inline constexpr std::uint8_t kArraySingleString = 0x11;

// Records that define an object (a class instance or an array).
inline bool isObjectRecord(std::uint8_t kind) {
    // Strings are left out although they carry an object id too; so are references, nulls and
    // libraries.
    return kind == kClassWithId || kind == kSystemClassWithMembers || kind == kClassWithMembers ||
           kind == kSystemClassWithMembersAndTypes || kind == kClassWithMembersAndTypes ||
           kind == kBinaryArray || kind == kArraySinglePrimitive || kind == kArraySingleObject ||
           kind == kArraySingleString;
}

// The names include their article, so that a message can insert them as they are.
inline std::string recordName(std::uint8_t kind) {
    switch (kind) {
        case kHeader: return "a header";
        case kClassWithId: return "a class-with-id";
        case kSystemClassWithMembers: return "a system-class-with-members";
        case kClassWithMembers: return "a class-with-members";
        case kSystemClassWithMembersAndTypes: return "a system-class";
        case kClassWithMembersAndTypes: return "a class";
        case kObjectString: return "a string";
        case kBinaryArray: return "a binary-array";
        case kPrimitiveTyped: return "a typed-primitive";
        case kReference: return "a member-reference";
        case kNull: return "a null";
        case kMessageEnd: return "an end-of-message";
        case kLibrary: return "a library";
        case kNullMultiple256: return "a null-run";
        case kNullMultiple: return "a long null-run";
        case kArraySinglePrimitive: return "a primitive-array";
        case kArraySingleObject: return "an object-array";
        case kArraySingleString: return "a string-array";
        // Prints both hex digits, high one first: 0x1f gives index 1 and index 15, hence "0x1f".
        // An eight-bit kind keeps both indexes within the 16 digits.
        default: return "an unknown (0x" + std::string(1, "0123456789abcdef"[kind >> 4]) +
                        std::string(1, "0123456789abcdef"[kind & 15]) + ")";
    }
}

}  // namespace fab::nrbf
