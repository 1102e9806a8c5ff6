#pragma once

#include "platform/storage/Database.h"

namespace rz::server::OperatorKey {

// Nothing matches until the operator has made a key.
bool Matches(Database& db, std::string_view key);

} // namespace rz::server::OperatorKey
