// Fuzzes the save-file reader: any bytes go through readGraph, the dump, the decoding of every
// record class and the check of what it holds. Whatever decodes must encode, decode again and
// encode to the same bytes, and what loading mends in it must then pass the check.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "nrbf/Dump.h"
#include "nrbf/Reader.h"
#include "nrbf/RecordChecks.h"
#include "nrbf/RecordCodec.h"

namespace {

using namespace fab::nrbf;

[[noreturn]] void fail(const char* what, const char* record) {
    std::fprintf(stderr, "nrbf_reader: %s (%s)\n", what, record);
    std::abort();
}

template <class R>
void roundTrip(const Graph& graph) {
    Result<R> record = fromGraph<R>(graph);
    if (!record) return;
    const char* name = className<R>().data();
    (void)toValue(*record);
    (void)checkRecord(*record);
    std::vector<std::uint8_t> first;
    encode(*record, first);
    Result<R> again = decode<R>(first);
    if (!again) fail("a decoded record's encoding does not decode", name);
    std::vector<std::uint8_t> second;
    encode(*again, second);
    if (first != second) fail("a decoded record does not survive encode and decode", name);
    // What loading mends passes the check, unless a value it cannot mend remains.
    R mended = std::move(again).value();
    const Repair repair = repairRecord(mended);
    if (!repair.problem && checkRecord(mended)) fail("a mended record still fails its check", name);
    if (repair.mended.empty() && !repair.problem != !checkRecord(mended))
        fail("the check and the mending disagree", name);
}

template <std::size_t... I>
void everyRecord(const Graph& graph, std::index_sequence<I...>) {
    (roundTrip<std::variant_alternative_t<I, AnyRecord>>(graph), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Result<Graph> graph = readGraph(std::span<const std::uint8_t>(data, size));
    if (!graph) return 0;
    (void)dumpGraph(*graph);
    everyRecord(*graph, std::make_index_sequence<std::variant_size_v<AnyRecord>>{});
    return 0;
}
