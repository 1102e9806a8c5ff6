/*
 * Brings a database up to the newest schema in one transaction, running in order of number the
 * migrations that its own table does not list.
 */
#include "server/core/Migration.h"

#include <algorithm>
#include <set>

namespace rz::server {

void Migrate(Database& database, std::vector<Migration> migrations) {
    std::ranges::sort(migrations, {}, &Migration::number);
    if (const auto twice = std::ranges::adjacent_find(migrations, {}, &Migration::number); twice != migrations.end()) {
        throw Error("Two migrations have the number {}", twice->number);
    }

    Transaction transaction(database);
    database.RunScript("CREATE TABLE IF NOT EXISTS migrations (number INTEGER PRIMARY KEY)");
    std::set<int> applied;
    for (const SqlRow& row : database.Query("SELECT number FROM migrations")) applied.insert(row.Int(0));
    for (const Migration& migration : migrations) {
        // What is left in the set afterwards is unknown here: with 150 and 153 stored and 150 to
        // 152 known, 152 is left unkept because 153 remains.
        if (applied.erase(migration.number)) continue;
        database.RunScript(migration.sql);
        database.Execute("INSERT INTO migrations VALUES (?)", migration.number);
    }
    if (!applied.empty()) throw Error("The database is from a newer server (migration {})", *applied.begin());
    transaction.Commit();
}

} // namespace rz::server
