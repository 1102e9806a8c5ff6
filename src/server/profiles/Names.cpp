/*
 * Reads names and ids out of a call's body, refusing bad ones by throwing, and searches a table's
 * names a page at a time; the caller describes the table in a Listing.
 */
#include "server/profiles/Names.h"

#include "platform/core/BadWords.h"
#include "platform/core/Text.h"
#include "platform/net/Protocol.h"

namespace rz::server::Names {

std::string Proposed(Call& call, std::string_view key) {
    std::string name = call.Text(key);
    if (!Protocol::IsValidName(name)) throw Refusal(400, "A name is 3 to 24 letters, digits, dots and underscores");
    if (BadWords::Contains(name)) throw Refusal(Protocol::RudeName, "That name is not allowed");
    return name;
}

Profile NamedPlayer(Call& call, std::string_view key) {
    const auto id = Accounts::ParsePlayerID(call.Text(key));
    // Text that is no id ends in the same 404 as an id without a player.
    const auto profile = id ? Accounts::Find(call.Db(), *id) : std::nullopt;
    if (!profile) throw Refusal(404, "No such player");
    return *profile;
}

Json PlayerIDs(const std::vector<UserId>& ids) {
    Json::Array list;
    for (const UserId id : ids) list.push_back(Accounts::PlayerID(id));
    return list;
}

std::vector<SqlRow> Search(Database& db, const Listing& listing, std::string_view text, std::int64_t from) {
    const std::string start(Text::Trim(text));
    // The range takes the plain text and the LIKE takes this pattern. '~' sorts after letters,
    // digits, dots and underscores, so "ra" to "ra~" holds "race"; "extra" comes from the second
    // half, whose NOT BETWEEN keeps "race" from appearing twice.
    const std::string pattern = LikeLiteral(start);

    // Both halves walk the name's index, and stop when the page is full. Without a LIMIT they would lose their order.
    const std::string sql = fmt::format(
        "SELECT * FROM (SELECT {0} FROM {1} WHERE {2} BETWEEN ?1 AND ?2 AND rowid <> ?4 ORDER BY {2} LIMIT -1) UNION "
        "ALL "
        "SELECT * FROM (SELECT {0} FROM {1} WHERE {2} LIKE ?3 ESCAPE '\\' AND {2} NOT BETWEEN ?1 AND ?2 AND rowid <> "
        "?4 "
        "ORDER BY {2} LIMIT -1) LIMIT ?5 OFFSET ?6",
        listing.columns, listing.table, listing.name);
    return db.Query(sql, start, start + '~', '%' + pattern + '%', listing.skippedRow, Protocol::SearchPage, from);
}

} // namespace rz::server::Names
