#pragma once

#include "server/core/Site.h"

namespace rz::server {

// Whether the dealer's list that the game is served, the operator's or its own, has this model, and the bundles
// have it too, so that the game can build it.
bool DealerHas(Work& work, std::string_view carID);
// The dealer's list as it is stored and served. Throws an Error, naming what is wrong, for one that the game could not
// use, such as one with a model that the bundles lack.
std::string CheckedShop(const Site& site, std::string_view text);

} // namespace rz::server
