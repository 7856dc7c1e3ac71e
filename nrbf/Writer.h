// Writes an object graph as MS-NRBF in the canonical layout of the game's save files.
#pragma once

#include <cstdint>
#include <vector>

#include "nrbf/Graph.h"

namespace fab::nrbf {

// Replaces out with the stream for graph: header (root id 1), libraries as their first class
// needs them, objects breadth-first from the root with ids in order of first appearance, class
// metadata written once per class and reused by id, strings inline, null runs in arrays, end
// record. Objects reachable twice are written once and referenced. Throws std::invalid_argument
// when the graph is inconsistent (a value that does not fit its declared type, a bad index).
void writeGraph(const Graph& graph, std::vector<std::uint8_t>& out);
std::vector<std::uint8_t> writeGraph(const Graph& graph);

}  // namespace fab::nrbf
