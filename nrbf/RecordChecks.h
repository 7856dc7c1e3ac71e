// What a save record read from a file may hold: only values the game itself can write.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "nrbf/SaveRecords.h"

namespace fab::nrbf {

// The highest count (stock, queued units, statistics, seconds, invoice numbers) a record may
// hold. No game reaches it, and from it every counter still has a thousand million steps before
// it could overflow.
inline constexpr std::int32_t kMaxCount = 1'000'000'000;

// Each returns nothing when the record holds only values the game can produce, and otherwise
// what is wrong, naming the member and the value ("s_prodDemand[16] is 99, outside 0 to 10").
// Arrays shorter than the game's own are allowed: the owners complete them.
std::optional<std::string> checkRecord(const daneGry& r);
std::optional<std::string> checkRecord(const danePodstProd& r);
std::optional<std::string> checkRecord(const danePiece& r);
std::optional<std::string> checkRecord(const daneProdQue& r);
std::optional<std::string> checkRecord(const daneChall& r);
std::optional<std::string> checkRecord(const daneCash& r);
std::optional<std::string> checkRecord(const daneUpg& r);
std::optional<std::string> checkRecord(const daneUpgOpt& r);
std::optional<std::string> checkRecord(const faktura& r);
std::optional<std::string> checkRecord(const daneFak& r);
std::optional<std::string> checkRecord(const daneKursy& r);
std::optional<std::string> checkRecord(const energyData& r);
std::optional<std::string> checkRecord(const statsData& r);
std::optional<std::string> checkRecord(const daneMine& r);
std::optional<std::string> checkRecord(const companyData& r);

}  // namespace fab::nrbf
