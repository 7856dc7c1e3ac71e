// Straight-line encoding of save records in the canonical layout, and the matching fast read.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "nrbf/RecordCodec.h"

namespace fab::nrbf::detail {

// Where one run of values (a number, a flag, the elements of a primitive array) lies in an
// encoding, in the order the writer writes them.
struct ValuePlace {
    std::uint32_t at = 0;
    std::uint32_t size = 0;
};

// The same bytes as writeGraph(toGraph(record)), without building the graph. With places, also
// where its values went.
template <SaveRecord R>
void writeCanonical(const R& record, std::vector<std::uint8_t>& out, std::vector<ValuePlace>* places = nullptr);

// Brings bytes, the canonical encoding of an earlier state of the record, to the record's own by
// writing its values (numbers, flags, the elements of primitive arrays) over their places, as
// long as everything else (counts, lengths, strings, chars, nulls) is unchanged: the bytes are
// then exactly those writeCanonical gives. False when anything else differs, leaving bytes
// unspecified (the caller encodes in full). With places, also where the values went.
template <SaveRecord R>
bool patchCanonical(const R& record, std::vector<std::uint8_t>& bytes, std::vector<ValuePlace>* places = nullptr);

// The same for a record known to differ from the one bytes encode in its values alone (its
// owner changed nothing else since): each value is written at its place from the last
// writeCanonical or patchCanonical, without reading anything else back. False, leaving bytes
// unspecified, when the record's runs of values differ from places in number or size.
template <SaveRecord R>
bool patchValues(const R& record, std::vector<std::uint8_t>& bytes, const std::vector<ValuePlace>& places);

// Reads a file laid out exactly as writeCanonical lays it out (bytes after the end record are
// ignored). Returns false for anything else, leaving out in an unspecified state; the caller
// then takes the general reader, which accepts every layout and explains errors.
template <SaveRecord R>
bool readCanonical(std::span<const std::uint8_t> bytes, R& out);

}  // namespace fab::nrbf::detail
