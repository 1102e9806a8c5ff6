#pragma once

#include "server/accounts/Accounts.h"
#include "server/core/Call.h"

// What the actions on players and on clubs have in common.
namespace rz::server::Names {

// The name under this key of the body. Refuses one that breaks the rule with 400, and a rude one with 422.
std::string Proposed(Call& call, std::string_view key);
// The player whose id is under this key of the body; refuses with 404 if there is none.
Profile NamedPlayer(Call& call, std::string_view key);
Json PlayerIDs(const std::vector<UserId>& ids);

// The texts go into SQL, so they are literals.
struct Listing {
    const char* columns;
    const char* table;
    // An indexed column that knows no case.
    const char* name;
    std::int64_t skippedRow = 0;
};

// One page: the names that begin with the text, then those that hold it elsewhere, each lot in order.
std::vector<SqlRow> Search(Database& db, const Listing& listing, std::string_view text, std::int64_t from);

} // namespace rz::server::Names
