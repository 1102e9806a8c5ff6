#pragma once

#include "platform/storage/Database.h"

// Named values that the operator changes while the server runs.
namespace rz::server::Switches {

std::optional<std::string> Get(Database& db, std::string_view name);
void Set(Database& db, std::string_view name, std::string_view value);
void Clear(Database& db, std::string_view name);

} // namespace rz::server::Switches
