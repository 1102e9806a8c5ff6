#pragma once

#include <vector>

#include "economy/gifts/Gift.h"
#include "platform/json/Json.h"

// What the server's settlement of a restored save hands back: what it had handed over after the save was made (a
// cancelled offer's refund, a sale's pay, a gift, a code's prize, a bought car), paid here where this game's marks do
// not show it yet, together with the marks, so that an answer applied twice pays once.
namespace rz::Repayment {

struct Paid {
    int gold = 0;
    // The models of the bought cars given back.
    std::vector<std::string> cars;
    // A car is built after the transaction, each marked as it arrives.
    std::vector<std::pair<PromoCode, std::int64_t>> carPrizes;
};

// In the transaction that settles the restore. Throws an Error for a settlement that cannot be read.
Paid Pay(const Json& settlement);
// After it: the messages, and the cars of codes.
void Announce(const Paid& paid);

} // namespace rz::Repayment
