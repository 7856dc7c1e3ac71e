// What a save record read from a file may hold: only values the game itself can write.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "nrbf/SaveRecords.h"

namespace fab::nrbf {

// The highest count (stock, queued units, statistics, seconds, invoice numbers) a record may
// hold. No game reaches it, and from it every counter still has a thousand million steps before
// it could overflow.
inline constexpr std::int32_t kMaxCount = 1'000'000'000;

// One more of a saved count, which stops at kMaxCount so that the file still loads.
constexpr std::int32_t countUp(std::int32_t v) { return v < kMaxCount ? v + 1 : v; }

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
std::optional<std::string> checkRecord(const daneHistory& r);
std::optional<std::string> checkRecord(const companyData& r);

// What repairRecord did to a record: each mended element as the check names it, with what it
// became ("s_prodDemand[16] is 99, outside 0 to 10; set to 10"), and the first value it could
// not mend (a balance, a price, a plant status: their file is set aside whole).
struct Repair {
    std::vector<std::string> mended;
    std::optional<std::string> problem;
};

// Mends, one element at a time, what the game's own rules allow: a count or level brought back
// into its range, a running average or statistic that is not a number set to 0, an invoice that
// cannot be paid (not a number, unknown type, past due) or a price-history entry that is not a
// number dropped. Every record type has one (the same list as checkRecord).
#define FAB_DECLARE_REPAIR(R, file) Repair repairRecord(R& r);
FAB_FOR_EACH_SAVE_RECORD(FAB_DECLARE_REPAIR)
#undef FAB_DECLARE_REPAIR

}  // namespace fab::nrbf
