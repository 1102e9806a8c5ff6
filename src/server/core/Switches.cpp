/*
 * Keeps named text values in the `switches` table, one row a name; nothing is cached here, so each
 * Get asks the database again.
 */
#include "server/core/Switches.h"

#include "server/core/Migration.h"

namespace rz::server::Switches {
namespace {

const Register<Migration> schema{{1, "CREATE TABLE switches (name TEXT PRIMARY KEY, value TEXT NOT NULL)"}};

} // namespace

std::optional<std::string> Get(Database& db, std::string_view name) {
    const auto row = db.QueryOne("SELECT value FROM switches WHERE name = ?", name);
    return row ? std::optional(row->Text(0)) : std::nullopt;
}

void Set(Database& db, std::string_view name, std::string_view value) {
    // The name is the primary key, so this overwrites an earlier value.
    db.Execute("INSERT OR REPLACE INTO switches VALUES (?, ?)", name, value);
}

void Clear(Database& db, std::string_view name) {
    db.Execute("DELETE FROM switches WHERE name = ?", name);
}

} // namespace rz::server::Switches
