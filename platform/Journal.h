// The journal record the disk storage writes before it overwrites files in place: a batch of
// whole files, numbered and checksummed, so a torn record is told from a whole one.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Storage.h"

namespace fab::journal {

struct Record {
    std::uint64_t sequence = 0;
    std::vector<FileWrite> files;
};

// The record of files with its number, replacing out's contents (its capacity is kept).
void encode(std::uint64_t sequence, const std::map<std::string, Bytes>& files, Bytes& out);
// The record bytes hold, or nullopt when it is marked done, torn or not a journal.
std::optional<Record> decode(const Bytes& bytes);
// Written over a record's first bytes, marks it done.
inline constexpr std::uint8_t kDone[4] = {0, 0, 0, 0};

}  // namespace fab::journal
