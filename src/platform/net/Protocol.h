#pragma once

#include <algorithm>
#include <string_view>

// What the game and its server agree on.
namespace rz::Protocol {

// Under the server's address. An action is "{ProjectPath}{name}.php".
inline constexpr std::string_view ProjectPath = "ruziruza_test/";
inline constexpr std::string_view SocialPath = "social/";
inline constexpr std::string_view BundlesPath = "bundles/";

inline constexpr std::string_view UserIdHeader = "X-FB-ID";
inline constexpr std::string_view TokenHeader = "X-USER-TOKEN-KEY";
inline constexpr std::string_view VersionHeader = "X-GAME-VERSION-KEY";
inline constexpr std::string_view StatusHeader = "X-KORVATH-STATUS";
inline constexpr std::string_view OperatorHeader = "X-OPERATOR-KEY";
// Names one act of the player, so that the server does it once however often it is asked.
inline constexpr std::string_view RequestKeyHeader = "X-REQUEST-KEY";
inline constexpr size_t MaxRequestKeyLength = 64;
// How long the server keeps the reply to a key. A game that has waited as long for its answer gives up: a repeat
// after that could be done again.
inline constexpr int KeptReplyDays = 90;
// The device's own identifier, where a player may be a guest.
inline constexpr std::string_view DeviceHeader = "X-DEVICE-ID";
// With a request that hands out what the server owes a player, the marks of that kind that the game has stored
// (StoredMarks). The server hands out whatever they do not show, to any device of the player, until a request or an
// uploaded save shows it stored. A game that sends none takes what it is handed for good.
inline constexpr std::string_view StoredHeader = "X-STORED";
// The same marks in a save, so that a game that takes the save knows what it holds: the highest number of a sale's pay
// and of a gift, which are stored in order, and the numbers of codes' prizes and the ids of bought cars' offers; and
// the ids of the cancelled offers whose gold came back, which a restore from before the refund is refunded.
inline constexpr std::string_view SalesStoredKey = "SALES_STORED";
inline constexpr std::string_view GiftsStoredKey = "GIFTS_STORED";
inline constexpr std::string_view PrizesStoredKey = "PRIZES_STORED";
inline constexpr std::string_view BoughtCarsStoredKey = "BOUGHT_CARS_STORED";
inline constexpr std::string_view RefundsStoredKey = "REFUNDS_STORED";

inline constexpr size_t MinPasswordLength = 6;
inline constexpr size_t MaxPasswordLength = 256;
// The rows of a search's reply.
inline constexpr int SearchPage = 50;
// The status that refuses a name for a bad word in it.
inline constexpr int RudeName = 422;

// The rule for the names of accounts, players and clubs: 3 to 24 Latin letters, digits, dots and underscores.
inline bool IsValidName(std::string_view name) {
    return name.size() >= 3 && name.size() <= 24 && std::ranges::all_of(name, [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                      c == '_';
           });
}

} // namespace rz::Protocol
