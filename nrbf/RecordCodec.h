// Converts the save records to and from object graphs, canonical save-file bytes and the dump
// form (fab::Value).
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "nrbf/Error.h"
#include "nrbf/Graph.h"
#include "nrbf/SaveRecords.h"
#include "platform/Value.h"

namespace fab::nrbf {

#define FAB_IS_RECORD(record, file) || std::same_as<R, record>
// One of the records of FAB_FOR_EACH_SAVE_RECORD.
template <class R>
concept SaveRecord = false FAB_FOR_EACH_SAVE_RECORD(FAB_IS_RECORD);
#undef FAB_IS_RECORD

// The record's class name as written in the files ("daneCash").
template <SaveRecord R>
std::string_view className();

// The graph of a record, with the game's library name. Throws std::invalid_argument when an
// IntGrid's cells do not match its rows and columns.
template <SaveRecord R>
Graph toGraph(const R& record);

// Reads a record back from a graph: the root must be of the record's class (any library), with
// every member present (looked up by name) and of the member's type. A list yields its first
// _size elements.
template <SaveRecord R>
Result<R> fromGraph(const Graph& graph);

// The canonical save-file bytes of a record, replacing the contents of out (its capacity is
// kept, so a reused buffer does not allocate again).
template <SaveRecord R>
void encode(const R& record, std::vector<std::uint8_t>& out);
template <SaveRecord R>
std::vector<std::uint8_t> encode(const R& record);

// readGraph followed by fromGraph.
template <SaveRecord R>
Result<R> decode(std::span<const std::uint8_t> bytes);

// The dump form: {"class": NAME, "members": {...}}, as dumpGraph prints the record's graph.
template <SaveRecord R>
Value toValue(const R& record);
// The record's members as one object in declaration order, as components show their save
// records by name.
template <SaveRecord R>
Value membersValue(const R& record) {
    const Value v = toValue(record);
    const Value* m = v.find("members");
    return m ? *m : v;
}
// Back from the dump form. Floats accept numbers and the strings "NaN", "Infinity",
// "-Infinity"; a char is a one-character string; every member must be present.
template <SaveRecord R>
Result<R> fromValue(const Value& dump);

// Any one record, for tools that handle files whose class they learn from the data.
namespace detail {
#define FAB_RECORD_TYPE(record, file) , record
template <class Ignored, class... R>
using VariantOfRest = std::variant<R...>;
}  // namespace detail
using AnyRecord = detail::VariantOfRest<void FAB_FOR_EACH_SAVE_RECORD(FAB_RECORD_TYPE)>;
#undef FAB_RECORD_TYPE

// The record named by the dump's "class".
Result<AnyRecord> anyFromValue(const Value& dump);
// Decodes bytes as the record class named recordClass ("daneCash").
Result<AnyRecord> decodeAs(std::string_view recordClass, std::span<const std::uint8_t> bytes);
void encodeAny(const AnyRecord& record, std::vector<std::uint8_t>& out);
Value toValueAny(const AnyRecord& record);

}  // namespace fab::nrbf
