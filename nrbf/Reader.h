// Reads one MS-NRBF object graph from bytes, tolerating everything BinaryFormatter writes.
#pragma once

#include <cstdint>
#include <span>

#include "nrbf/Error.h"
#include "nrbf/Graph.h"

namespace fab::nrbf {

// Reads the graph that starts at the first byte and ends with the end-of-message record; bytes
// behind that record are ignored. Never throws on bad input: the error names the fault and the
// offset where it was found.
Result<Graph> readGraph(std::span<const std::uint8_t> bytes);

}  // namespace fab::nrbf
