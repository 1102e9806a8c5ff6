#pragma once

#include "platform/json/JsonMapping.h"
#include "platform/net/StoredMarks.h"
#include "server/core/Call.h"

// What the server owes a player (a sale's pay, a gift, a code's prize, a bought car) is owed to the player, not to
// a device's request key, until the player's game is known to have stored it. Each item has a number, and the game
// sends the marks of what it has stored; whatever they do not show is handed to any device of the player that asks.
namespace rz::server::Owed {

// The marks that a logged-in caller's game sent. None from a guest, whose device is its identity, or from an older
// game: both take what they are handed for good. Throws a Refusal for marks that cannot be read.
std::optional<StoredMarks> Sent(const Call& call);
// The marks of a save's key; none when the save has none, as one of an older game.
std::optional<StoredMarks> InSave(const Json& set, std::string_view key);

// What is owed, with the number that the game marks as stored.
template <class Value>
Json Numbered(const Value& value, std::int64_t number) {
    Json json = ToJson(value);
    (*json.Members())["number"] = number;
    return json;
}

// A refusal that keeps what the request wrote, as what its marks showed stored: a Refusal would undo that.
Reply Refused(int status, std::string_view reason);

} // namespace rz::server::Owed
