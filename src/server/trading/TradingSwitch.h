#pragma once

#include "platform/storage/Database.h"

namespace rz::server {

// On until the operator switches it off.
bool IsTradingOn(Database& db);

} // namespace rz::server
