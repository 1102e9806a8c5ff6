#pragma once

#include "platform/json/Json.h"
#include "server/core/Site.h"

namespace rz::server {

// A cloud save, as the player's game may restore it. The gold of an offer leaves the wallet at the tap and is held
// here, so a save that still counts it in "GOLD" loses it when it is handed back: otherwise a restore and a cancel
// would pay it twice. A save counts as paid the offers up to "TRADE_OFFERS_PAID", the highest id that its game had
// been told of, and those whose request keys "TRADE_OFFERS_WAITING" lists, which had no answer yet. A save from
// before those keys counts the offers made before it was uploaded. The set's JSON is read only for a player who has
// made offers.
std::string Restorable(Database& db, UserId player, std::string set);
// Whether the player's save is restorable as it is stored, so that it can be sent from the database as it lies.
bool RestorableAsStored(Database& db, UserId player);

} // namespace rz::server
