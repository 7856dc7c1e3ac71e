// The game's index spaces and code values, named once for the components and the checks of their
// save records. The values are the game's own: saves, invoices and texts carry exactly these
// numbers, strings and characters.
#pragma once

#include <string_view>

namespace fab {

// Index spaces.
namespace sizes {
inline constexpr int catalogue = 105;     // catalogue entries 0-104
inline constexpr int firstProduct = 16;   // 0-10 secondary materials, 11-15 reserved, 16-104 products
inline constexpr int materials = 16;      // arrays indexed like the catalogue's first entries
inline constexpr int marketGoods = 11;    // market goods 0-10
inline constexpr int rawMaterials = 5;    // raw materials of basic production 0-4
inline constexpr int rawStock = 6;        // their stock slots: 0-4 used, 5 only cleared
inline constexpr int plants = 6;          // plant slots 0-5
inline constexpr int upgrades = 24;       // upgrade indexes 0-23
inline constexpr int companies = 10;      // rival companies, the player's own at 0
inline constexpr int tiers = 6;           // product tiers 1-6
inline constexpr int priceSettings = 21;  // price setting 0-20
inline constexpr int demandLevels = 11;   // demand level 0-10
}  // namespace sizes

// Categories of cash account payments and receipts; any other string moves money uncounted.
namespace cash {
inline constexpr const char* rawBuy = "rb";
inline constexpr const char* rawProcessing = "rp";
inline constexpr const char* unlock = "un";
inline constexpr const char* mine = "rm";
inline constexpr const char* upgrade = "up";
inline constexpr const char* rawSale = "rs";
inline constexpr const char* productSale = "ps";
inline constexpr const char* energy = "en";
inline constexpr const char* toBeCounted = "tbc";
}  // namespace cash

// Invoice types.
namespace invoice {
inline constexpr char16_t energy = u'e';
inline constexpr char16_t market = u'm';
inline constexpr char16_t productSale = u'p';
inline constexpr char16_t bankruptcy = u'b';
inline constexpr char16_t quarter = u'k';
inline constexpr char16_t offer = u'o';
inline constexpr char16_t loanOrSale = u's';
}  // namespace invoice

// Plant status texts.
namespace plant {
inline constexpr const char* none = "n/a";
inline constexpr const char* idle = "idle";
inline constexpr const char* working = "working";
}  // namespace plant

// Events the challenges are told of.
namespace event {
inline constexpr char bought = 'B';
inline constexpr char processed = 'P';
inline constexpr char sold = 'S';
inline constexpr char unlocked = 'U';
inline constexpr char built = 'W';
}  // namespace event

}  // namespace fab
