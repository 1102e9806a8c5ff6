#pragma once

#include "server/core/Site.h"

namespace rz::server {

// Whether the dealer's list that the game is served, the operator's or its own, has this model.
bool DealerHas(Work& work, std::string_view carID);

} // namespace rz::server
