#pragma once

#include "platform/json/Json.h"
#include "platform/net/Http.h"
#include "platform/net/Protocol.h"
#include "platform/net/StoredMarks.h"

// The marks of what this game has stored of the value that the server owes its player, one store key per kind (the
// keys of Protocol). They are written in the transaction that stores the value, travel in the sync data set, and go
// with each request that hands that kind out, so that the server hands out only what they do not show.
namespace rz::OwedMarks {

inline constexpr std::string_view Kinds[] = {Protocol::SalesStoredKey, Protocol::GiftsStoredKey,
                                             Protocol::PrizesStoredKey, Protocol::BoughtCarsStoredKey,
                                             Protocol::RefundsStoredKey};

StoredMarks Of(std::string_view kind);
// In the store transaction that stores what it marks.
void Set(std::string_view kind, const StoredMarks& marks);
// The number of the item at `index` of a reply's list, as `key` names it; 0 for an older server's, which has none.
std::int64_t NumberAt(std::string_view reply, size_t index, std::string_view key);
// Every kind's, in the order of Kinds, split by '/': for the log.
std::string Summary();
// `identity` with the kind's marks, for a logged-in player: a guest's device is its own identity.
HttpHeaders With(HttpHeaders identity, std::string_view kind);

} // namespace rz::OwedMarks
