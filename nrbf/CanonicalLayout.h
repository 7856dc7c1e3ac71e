// The fixed pieces of the canonical save-file layout, shared by its writer and its fast reader.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "nrbf/RecordInfo.h"
#include "nrbf/RecordKind.h"

namespace fab::nrbf::detail {

static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big);

// The library is the first thing after the header, so it always takes id 2 and the root id 1.
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kFirstObjectId = 3;

using Bytes = std::vector<std::uint8_t>;

inline void put(Bytes& out, std::uint8_t b) { out.push_back(b); }
inline void put32(Bytes& out, std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    std::uint8_t b[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                         static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
    out.insert(out.end(), b, b + 4);
}
inline void putString(Bytes& out, std::string_view s) {
    auto n = static_cast<std::uint32_t>(s.size());
    while (n >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(n | 0x80));
        n >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(n));
    out.insert(out.end(), s.begin(), s.end());
}

// A class record after its object id: name, members, their types, and the library id.
inline Bytes classTail(const ClassInfo& info) {
    Bytes out;
    putString(out, info.name);
    put32(out, static_cast<std::int32_t>(info.members.size()));
    for (const auto& m : info.members) putString(out, m.name);
    for (const auto& m : info.members) put(out, static_cast<std::uint8_t>(m.type.binary));
    for (const auto& m : info.members) {
        const TypeInfo& t = m.type;
        if (t.binary == BinaryType::Primitive || t.binary == BinaryType::PrimitiveArray) {
            put(out, static_cast<std::uint8_t>(t.primitive));
        } else if (t.binary == BinaryType::SystemClass) {
            putString(out, t.className);
        } else if (t.binary == BinaryType::Class) {
            putString(out, t.className);
            put32(out, kLibraryId);
        }
    }
    if (!info.system) put32(out, kLibraryId);
    return out;
}

template <class R>
const Bytes& tailOf() {
    static const Bytes tail = classTail(*infoOf<R>());
    return tail;
}
inline const Bytes& floatListTail() {
    static const Bytes tail = classTail(*listOfFloatInfo());
    return tail;
}
inline const Bytes& stringListTail() {
    static const Bytes tail = classTail(*listOfStringInfo());
    return tail;
}
inline const Bytes& fakturaListTail() {
    static const Bytes tail = classTail(*listOfFakturaInfo());
    return tail;
}

// Header (root 1, header id -1, version 1.0) and the library record.
inline const Bytes& prefix() {
    static const Bytes bytes = [] {
        Bytes out{kHeader};
        put32(out, 1);
        put32(out, -1);
        put32(out, 1);
        put32(out, 0);
        put(out, kLibrary);
        put32(out, kLibraryId);
        putString(out, kSaveLibrary);
        return out;
    }();
    return bytes;
}

// A one-dimensional binary array: shape Single, rank 1, then the length.
inline const Bytes& singleArrayHead() {
    static const Bytes bytes{0x00, 0x01, 0x00, 0x00, 0x00};
    return bytes;
}
// After the length: element type Class "faktura" of the library.
inline const Bytes& fakturaElementType() {
    static const Bytes bytes = [] {
        Bytes out{static_cast<std::uint8_t>(BinaryType::Class)};
        putString(out, "faktura");
        put32(out, kLibraryId);
        return out;
    }();
    return bytes;
}
// After the length: element type SystemClass List<float>.
inline const Bytes& floatListElementType() {
    static const Bytes bytes = [] {
        Bytes out{static_cast<std::uint8_t>(BinaryType::SystemClass)};
        putString(out, types::listOfFloat());
        return out;
    }();
    return bytes;
}
// A rectangular int array: shape Rectangular, rank 2 (the two lengths follow).
inline const Bytes& gridHead() {
    static const Bytes bytes{0x02, 0x02, 0x00, 0x00, 0x00};
    return bytes;
}
inline const Bytes& gridElementType() {
    static const Bytes bytes{static_cast<std::uint8_t>(BinaryType::Primitive), static_cast<std::uint8_t>(PrimitiveType::Int32)};
    return bytes;
}

// The objects that wait in the queue, by what they are.
enum class Job : std::uint8_t {
    Ints,
    Floats,
    Bools,
    Strings,
    FloatList,
    StringList,
    FakturaList,
    FakturaArray,
    Fakturas,  // every element of a faktura array, one after another
    FloatListArray,
    Grid,
};

template <class T>
constexpr Job arrayJob() {
    if constexpr (std::is_same_v<T, std::int32_t>) return Job::Ints;
    else if constexpr (std::is_same_v<T, float>) return Job::Floats;
    else return Job::Bools;
}

}  // namespace fab::nrbf::detail
