#pragma once

#include <span>

#include "economy/gifts/Gift.h"
#include "platform/net/StoredMarks.h"
#include "platform/storage/Database.h"
#include "server/core/Site.h"

// Gifts for devices, and promo codes. Taking one uses it up.
namespace rz::server::Gifts {

// A gift, or a code's prize, that is owed to a player: `number` is what her game marks as stored.
template <class Value>
struct Owed {
    Value value;
    std::int64_t number = 0;
};

void Send(Database& db, const Gift& gift);
// In the order of sending, for good.
std::vector<Gift> Take(Database& db, std::string_view deviceID);
// The device's gifts become the player's, owed to her until her game's marks show them stored; then all that she is
// owed above the marks, in order.
std::vector<Owed<Gift>> TakeOwed(Database& db, std::string_view deviceID, UserId player, const StoredMarks& marks);
// Those up to `highest` are stored for good.
void GiftsStored(Database& db, UserId player, std::int64_t highest);
// Those above `highest`, stored or not: what a restore of a save with those marks lost.
std::vector<Owed<Gift>> GiftsSince(Database& db, UserId player, std::int64_t highest);

// Replaces a code of the same name, and keeps who has used it.
void AddCode(Database& db, const PromoCode& code);
// Forgets who used it too.
bool RemoveCode(Database& db, std::string_view code);
// Whether any of them has.
bool HasUsed(Database& db, std::string_view code, std::span<const std::string> users);
// None for a code that is unknown or spent, or that one of them has used. Each user names a player or a device,
// which may use each code once; one use counts for all of them. With `owedTo`, the prize is owed to that player until
// her game's marks show it stored; its number is then set.
std::optional<PromoCode> UseCode(Database& db, std::string_view code, std::span<const std::string> users,
                                 UserId owedTo = 0, std::int64_t* number = nullptr);
// The prize of the player's use of the code, while it is owed to her.
std::optional<Owed<PromoCode>> OwedPrize(Database& db, std::string_view code, UserId player);
// The prizes whose numbers the marks show are stored for good.
void PrizesStored(Database& db, UserId player, const StoredMarks& marks);
// The prizes owed to her since codes had numbered prizes that the marks do not show, stored or not.
std::vector<Owed<PromoCode>> PrizesSince(Database& db, UserId player, const StoredMarks& marks);
// Undoes the use that any of them made, for a code that could not be paid; none when none of them used it.
std::optional<PromoCode> GiveBack(Database& db, std::string_view code, std::span<const std::string> users);

// Wrong codes, counted by whoever sent them: a device or an address.
void Miss(Database& db, std::string_view sender, std::int64_t now);
int MissesSince(Database& db, std::string_view sender, std::int64_t since);
std::vector<PromoCode> Codes(Database& db);

} // namespace rz::server::Gifts
