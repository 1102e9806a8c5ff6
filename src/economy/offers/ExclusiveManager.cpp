/*
 * Steps through a list of car offers and sells the cars. The current index and the end time are
 * kept in Settings, and data is a copy of the list entry they point to. Nothing here runs on a
 * clock of its own: GetDiff notices that the time is up, stores a new end and has ChangeExclusive
 * move to the next entry. Buy holds _buying from its start until the car is delivered or the
 * attempt fails.
 */
#include "economy/offers/ExclusiveManager.h"

#include "app/UIManager.h"
#include "car/CarManager.h"
#include "data/settings/ISettingsAssistant.h"
#include "data/sync/SyncManager.h"
#include "economy/wallet/ICreditsManager.h"
#include "platform/assets/Resources.h"
#include "platform/gl/Texture.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/translation/Translation.h"

namespace rz {
namespace {

constexpr int secondsPerDay = 24 * 60 * 60;

// The hours wrap at a day, so 90000 seconds give 01:00:00; GetDiff puts "1 day(s)" in front of
// that.
std::string ClockText(long long seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

} // namespace

RZ_COMPONENT(ExclusiveManager);

void ExclusiveManager::OnCreate() {
    if (!ClaimSingleton(ins)) return;
    Object().KeepAcrossScenes();
    if (!exclusivesList.empty()) data = exclusivesList[StoredIndex()];
}

// A stored number outside the list, such as 7 with five offers, counts as 0. An empty list gives 0
// as well, so callers test for that before they index.
int ExclusiveManager::StoredIndex() const {
    const int index = Settings().CurrentExclusiveNumber.Get();
    return index >= 0 && index < std::ssize(exclusivesList) ? index : 0;
}

std::string ExclusiveManager::GetDiff() {
    const DateTime now = Calendar::Now();
    const double left = Settings().ExclusiveEndTime.Get().SecondsSince(now);
    if (left <= 0) {
        // The new day counts from now, not from the old end, so a long absence moves the list on
        // by one offer, not by several.
        Settings().ExclusiveEndTime.Set(now.AddSeconds(secondsPerDay));
        ChangeExclusive();
        // A full day would wrap to 00:00:00, so the first text is 23:59:59.
        return ClockText(secondsPerDay - 1);
    }
    const auto seconds = static_cast<long long>(left);
    if (seconds < secondsPerDay) return ClockText(seconds);
    return Translate("{0} day(s) {1}", seconds / secondsPerDay, ClockText(seconds));
}

void ExclusiveManager::ChangeExclusive() {
    if (exclusivesList.empty()) return;
    // With three offers, 2 is followed by 0; a single offer follows itself.
    const int index = (StoredIndex() + 1) % static_cast<int>(exclusivesList.size());
    Settings().CurrentExclusiveNumber.Set(index);
    data = exclusivesList[index];
    NeedUpdateUI = true;
}

void ExclusiveManager::InitTimer() {
    exclusiveEndDate = DateTime::FromFields({data.year, data.month, data.day, data.hour});
}

std::shared_ptr<Texture> ExclusiveManager::Picture(std::string_view size) const {
    const std::string address = fmt::format("ExclusiveSprites/{}_{}.png", data.carID, size);
    return Resources::Exists(address) ? Texture::Load(address) : nullptr;
}

void ExclusiveManager::Buy(const std::string& carID, std::string_view currencyID, int price) {
    // The exchange sets the flag and returns its old value, so the first call goes on and a second
    // one leaves.
    if (std::exchange(_buying, true)) return;
    // The balance is tested again because it may have changed since the question was asked. False
    // means that nothing was taken.
    const auto pay = [=] {
        if (!Wallet().CanAfford(currencyID, price)) return false;
        Wallet().TakeCurrency(currencyID, price);
        return true;
    };
    const auto delivered = [this, carID] {
        _buying = false;
        UIManager::ins->QueueMessage("Purchase Completed", CarManager::GetDefaultCarSprite(carID));
        SyncManager::ins->Autosync(false);
    };
    // Both endings clear _buying; if one left it set, later purchases would be ignored.
    CarManager::ins->GiveCarById(carID, Owned(this, delivered), Owned(this, [this] { _buying = false; }), pay);
}

} // namespace rz
