// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game in one file, to take it to another device: every save file of a data directory,
// exported and imported as one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Storage.h"

namespace fab {

// The layout of an export file (little-endian numbers):
//   the 8 bytes "FBGAME\r\n", the format version (32 bits), the number of files (32 bits),
//   for each file its name's length (32 bits), the name ("/cas.dat"), its length (32 bits) and
//   its bytes, then a 64-bit checksum (FNV-1a) of everything before it.
// The line ending in the magic catches a transfer that rewrote line ends.
inline constexpr std::uint32_t kArchiveVersion = 1;
// An export names the save files the game knows; a larger file is not one of ours.
inline constexpr std::size_t kArchiveMaxBytes = 64u << 20;

// What is wrong with an export, for a caller that words it itself.
enum class ArchiveFault { None, NotAnExport, Newer, Damaged, NotWritten };

// The export file of files, in their order.
Bytes encodeArchive(const std::vector<FileWrite>& files);

// The files of an export, each checked as the game checks a save file it loads (the record
// decodes, and holds only values the game writes). On any fault returns nullopt and sets why to
// a sentence for the player: damaged, from a newer version, or not an export at all.
std::optional<std::vector<FileWrite>> readArchive(const Bytes& archive, std::string& why,
                                                  ArchiveFault* fault = nullptr);

// Every save file the directory holds, as one export file.
Bytes exportGame(const Storage& dir);

// Replaces the game in dir by the one in archive. The archive is checked first (readArchive);
// nothing is written when it fails. The files it lacks get the state a game loading it would
// give them (a missing file is a new start of that record; the rival companies' file, which no
// game reads, is left as it is), and the whole set is written as one
// batch (Storage::writeAll): a DiskStorage journals it, so a crash leaves the old game or the
// new one. Open the directory just for the import (with no game running on it): opening it
// completes, and marks done, any batch an old journal holds, so no record written for the old
// files can replay over the imported ones. False, with why, when refused or not written.
bool importGame(Storage& dir, const Bytes& archive, std::string& why, ArchiveFault* fault = nullptr);

}  // namespace fab
