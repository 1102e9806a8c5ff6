#pragma once

#include <memory>

#include "economy/wallet/CurrencyItemID.h"
#include "platform/core/Event.h"

namespace rz {

class Texture;

// What promo codes, gifts and achievements hand out, each with its message.
namespace Prizes {

// Gold, money, experience or the car of the model `extra`; another kind gives nothing. `settle` is stored together
// with the prize, which it may refuse. `given` follows: for a car only once that is in the garage. `unbuildable`, for
// a car, as CarManager::GiveCarById has it.
void Give(CurrencyItemID kind, const std::string& extra, int amount, Action given = {}, Action failed = {},
          std::function<bool()> settle = {}, Action unbuildable = {});

// Null for a kind that has none.
std::shared_ptr<Texture> PictureOf(CurrencyItemID kind, const std::string& extra = {});

} // namespace Prizes
} // namespace rz
