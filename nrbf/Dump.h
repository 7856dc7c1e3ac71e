// Turns any object graph into the JSON-like dump form that tools and tests print and compare.
#pragma once

#include "nrbf/Error.h"
#include "nrbf/Graph.h"
#include "platform/Value.h"

namespace fab::nrbf {

// A class object is {"class": NAME, "members": {...}} with members in declaration order, a
// generic list is the array of its first _size elements, an array is an array (a
// multi-dimensional one an array of rows), a char a one-character string, null is null. Fails
// on a reference cycle, a list whose _size does not fit its array, or a graph whose shared
// objects would expand far beyond its own size.
Result<Value> dumpGraph(const Graph& graph);

}  // namespace fab::nrbf
