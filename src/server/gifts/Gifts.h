#pragma once

#include "economy/gifts/Gift.h"
#include "platform/storage/Database.h"

// Gifts for devices, and promo codes. Taking one uses it up.
namespace rz::server::Gifts {

void Send(Database& db, const Gift& gift);
// In the order of sending.
std::vector<Gift> Take(Database& db, std::string_view deviceID);

// Replaces a code of the same name.
void AddCode(Database& db, const PromoCode& code);
bool RemoveCode(Database& db, std::string_view code);
// None for a code that is unknown or spent.
std::optional<PromoCode> UseCode(Database& db, std::string_view code);
std::vector<PromoCode> Codes(Database& db);

} // namespace rz::server::Gifts
