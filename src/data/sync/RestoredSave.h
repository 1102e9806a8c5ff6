#pragma once

#include <optional>

#include "platform/core/Event.h"
#include "platform/json/Json.h"

namespace rz {

class SyncDataSet;

// A save that the game restored, from a backup or the cloud, is settled with the server before the game acts on it:
// the server takes out the gold that it holds for offers that the save has not paid, names the sold cars that the
// save brings back, and hands back what it had handed over since (Repayment). Until then the restore's trade marks
// stand in for the wallet's, and trading, spending gold and selling a car wait. A cloud save comes with the held gold
// and the sold cars taken out already.
namespace RestoredSave {

// Applies a backup's set and marks it unsettled, in one transaction. Throws an Error and writes nothing for a set that
// cannot be applied.
void Apply(const SyncDataSet& set);
// Marks the set just applied unsettled, in its transaction.
void Unsettle(const SyncDataSet& set);

bool IsSettled();
// Asks the server once the offers whose answer was lost are answered, if online; `then` runs when it is settled, and
// only then. Repeats are harmless: the answer is applied once.
void Settle(Action then = {});
// For a tap that has to wait: true if settled; otherwise tells the player, asks again, and says no.
bool Allows();

// The marks that a set collected now must carry: those of the restore while it is unsettled.
std::optional<Json::Object> Marks();

} // namespace RestoredSave
} // namespace rz
