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
};

// In the transaction that settles the restore. Throws an Error for a settlement that cannot be read. A code's car
// is only noted in it (`CarPrizesToBuild`), as building it takes a download.
Paid Pay(const Json& settlement);
// After it: the messages, and the cars of codes.
void Announce(const Paid& paid);
// The noted cars of codes, each marked stored in the transaction that puts it in the garage; one whose download
// fails, or that a kill cuts, stays noted and is built at the next call. The main menu calls it as it opens.
void BuildCarPrizes();

} // namespace rz::Repayment
