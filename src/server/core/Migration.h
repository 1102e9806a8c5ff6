#pragma once

#include "platform/storage/Database.h"
#include "server/core/Registry.h"

namespace rz::server {

// A step of the schema. Each number is applied once, the lower ones first; gaps are fine. One that has been
// released is never edited: add another.
struct Migration {
    int number;
    const char* sql;
};

// Applies all that are missing, or none. Throws an Error for a number used twice, and for a database that a newer
// server has changed.
void Migrate(Database& database, std::vector<Migration> migrations = Registered<Migration>());

} // namespace rz::server
