// Straight-line encoding of save records in the canonical layout, and the matching fast read.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "nrbf/RecordCodec.h"

namespace fab::nrbf::detail {

// The same bytes as writeGraph(toGraph(record)), without building the graph.
template <SaveRecord R>
void writeCanonical(const R& record, std::vector<std::uint8_t>& out);

// Brings bytes, the canonical encoding of an earlier state of the record, to the record's own by
// writing its values (numbers, flags, the elements of primitive arrays) over their places, as
// long as everything else (counts, lengths, strings, chars, nulls) is unchanged: the bytes are
// then exactly those writeCanonical gives. False when anything else differs, leaving bytes
// unspecified (the caller encodes in full).
template <SaveRecord R>
bool patchCanonical(const R& record, std::vector<std::uint8_t>& bytes);

// Reads a file laid out exactly as writeCanonical lays it out (bytes after the end record are
// ignored). Returns false for anything else, leaving out in an unspecified state; the caller
// then takes the general reader, which accepts every layout and explains errors.
template <SaveRecord R>
bool readCanonical(std::span<const std::uint8_t> bytes, R& out);

}  // namespace fab::nrbf::detail
