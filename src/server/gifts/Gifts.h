#pragma once

#include <span>

#include "economy/gifts/Gift.h"
#include "platform/storage/Database.h"

// Gifts for devices, and promo codes. Taking one uses it up.
namespace rz::server::Gifts {

void Send(Database& db, const Gift& gift);
// In the order of sending.
std::vector<Gift> Take(Database& db, std::string_view deviceID);

// Replaces a code of the same name, and keeps who has used it.
void AddCode(Database& db, const PromoCode& code);
// Forgets who used it too.
bool RemoveCode(Database& db, std::string_view code);
// Whether any of them has.
bool HasUsed(Database& db, std::string_view code, std::span<const std::string> users);
// None for a code that is unknown or spent, or that one of them has used. Each user names a player or a device,
// which may use each code once; one use counts for all of them.
std::optional<PromoCode> UseCode(Database& db, std::string_view code, std::span<const std::string> users);
// Undoes the use that any of them made, for a code that could not be paid; none when none of them used it.
std::optional<PromoCode> GiveBack(Database& db, std::string_view code, std::span<const std::string> users);

// Wrong codes, counted by whoever sent them: a device or an address.
void Miss(Database& db, std::string_view sender, std::int64_t now);
int MissesSince(Database& db, std::string_view sender, std::int64_t since);
std::vector<PromoCode> Codes(Database& db);

} // namespace rz::server::Gifts
