// The game events published on the channel of the platform (platform/Events.h): what happened
// in the economy, told once by the component it happened in, followed by the challenges, the
// statistics, the rivals and the screens, each in its listen() hook.
#pragma once

#include <string>
#include <vector>

namespace fab::events {

// A unit of product `entry` was completed on the tier screen (its last build step).
struct ProductBuilt {
    int entry;
};
// An order of the production queue made a unit of material `entry`.
struct QueueOrderDone {
    int entry;
};
// A mine added a unit of market good `good` to the stock.
struct MineDelivered {
    int good;
};
// A plant finished a unit of material `entry`.
struct UnitProcessed {
    int entry;
};
// The market bought or sold one unit of good `good` at `price`, or sent one to a plant.
struct GoodBought {
    int good;
    float price;
};
struct GoodSold {
    int good;
    float price;
};
struct GoodSentToPlant {
    int good;
};
// The player unlocked product `entry` of tier `tier` (1 to 6).
struct ProductUnlocked {
    int entry;
    int tier;
};
// Product `entry` was revealed: every one of its components has been made once.
struct ProductRevealed {
    int entry;
};
// Money moved on the cash account: a receipt (amount > 0) or a payment (amount < 0), with its
// category (nrbf/Codes.h, cash::...).
struct CashMoved {
    float amount;
    std::string category;
};
// The units of the sale list went on a product-sale invoice, worth `value` in all.
struct ProductsInvoiced {
    std::vector<int> entries;
    float value;
};
// The invoice of a product sale was paid: one line per unit ("entry;...", as on the invoice).
struct ProductsPaid {
    std::vector<std::string> lines;
};
// The player's result (receipts less payments) as it stands now.
struct ResultChanged {
    float result;
};
// A product's count of units built, as the statistics now hold it.
struct BuiltCounted {
    int entry;
    int count;
};
// The statistics' count of raw purchases: in all, and of the good bought.
struct PurchaseCounted {
    int total;
    int ofGood;
    int good;
};
// The player opened an invoice of the list.
struct InvoiceOpened {
    int number;
    char16_t type;  // the invoice type character
};
// The current challenge or its progress changed.
struct ChallengeChanged {};
// The cash balance as it stands now, after every change of it.
struct BalanceChanged {
    float balance;
};

// "Redraw yourself" notices: a figure a screen shows changed outside that screen.
// The market stock or the plants changed (a mine, a plant, an upgrade, the options).
struct MarketStockChanged {};
// The ready stock of a material grew through the queue, while the screens may be open.
struct ReadyStockChanged {};
// The products' figures changed outside the tier screen (a quarter's demand).
struct ProductFiguresChanged {};
// Basic production's stock changed outside its panel.
struct BasicStockChanged {
    bool upper;  // the raw materials
    bool lower;  // the materials and the queue
};

}  // namespace fab::events
