/*
 * Maps game objects to keys in the store and supplies the read-modify-write steps that a plain
 * setting lacks. An object's key is a family prefix plus its id, except for cars, whose garage id
 * is the whole key and so is checked against the other keys. Writes that take an id check it and
 * throw, while reads with a bad id do not. Nothing is cached here: each call goes to the store.
 */
#include "data/settings/SettingsAssistant.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>

#include "app/locators/AssistantLocator.h"
#include "app/locators/ManagerLocator.h"
#include "audio/AudioManager.h"
#include "car/records/CarData.h"
#include "data/settings/ISettingsManager.h"
#include "data/settings/UserAchievement.h"
#include "modes/controls/UIButtonSizeAndPos.h"
#include "platform/core/Text.h"

namespace rz {
namespace {

constexpr std::string_view carBuildKeys = "CAR_TUNING_BUILD_";
constexpr std::string_view openedLocationKeys = "IS_OPENED_LOCATION_";
constexpr std::string_view openedCarKeys = "IS_OPENED_CAR_";
constexpr std::string_view achievementKeys = "ACHIEVEMENT_";
constexpr std::string_view buttonKeys = "UI_BUTTON_POS_";
constexpr std::string_view rimPartKeys = "RIMS_PARTS_LIST_";

// The families end in an underscore, so carBuildKeys and "a1" give CAR_TUNING_BUILD_a1.
std::string Key(std::string_view family, const std::string& id) {
    return std::string(family) + id;
}

// For writes. Reads use Key unchecked, since an id that could not be written this way needs no
// error when it is looked up.
std::string CheckedKey(std::string_view family, const std::string& id) {
    if (!Text::IsPlainName(id)) throw Error("An id under {} is not a plain name", family);
    return Key(family, id);
}

// The key holds the enumerator's name, so renaming one loses its stored position, while reordering
// them does not. A value without a described name falls back to its number: 99 gives
// UI_BUTTON_POS_99. `digits` is a variable because enum_to_string may return that very pointer.
std::string ButtonKey(ZantrelGameUIButtons button) {
    const std::string digits = std::to_string(static_cast<int>(button));
    return Key(buttonKeys, boost::describe::enum_to_string(button, digits.c_str()));
}

} // namespace

ISettingsAssistant& Settings() {
    return AssistantLocator::Get<ISettingsAssistant>();
}

// The callback of Gold and Money, which runs after each Set of them, whether the amount rises or
// falls.
void ISettingsAssistant::PlayCoinSound() {
    AudioManager::Play(&AudioManager::sfxMoney);
}

// The base declares _store ahead of its settings, so the reference is bound before their
// initializers pass it on.
SettingsAssistant::SettingsAssistant() : ISettingsAssistant(ManagerLocator::Get<ISettingsManager>()) {}

bool SettingsAssistant::IsGarageID(const std::string& GarageID) const {
    // Compared as prefixes, so "version2" is refused along with "version". A new key family, or a
    // key with lower-case letters or digits, must be added here, or a car could overwrite it.
    constexpr std::string_view otherKeys[] = {carBuildKeys,     openedLocationKeys, openedCarKeys,
                                              achievementKeys,  buttonKeys,         rimPartKeys,
                                              "EventIsOpened_", "IsFirstRun",       "version"};
    // Every other key is in capitals.
    const bool inCapitals = GarageID.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_") == std::string::npos;
    // "MONEY" fails as all capitals. "IS_OPENED_CAR_x1" passes that test through its x and 1 but
    // fails on its prefix. The gift key has digits and so is named separately. An empty id counts
    // as capitals, because nothing is found outside the set.
    return Text::IsPlainName(GarageID) && !inCapitals && GarageID != HasGift25LvlCar.Key() &&
           std::ranges::none_of(otherKeys, [&](std::string_view key) { return GarageID.starts_with(key); });
}

std::optional<CarData> SettingsAssistant::GetCarData(const std::string& GarageID) const {
    // A refused id reads as no car, so another setting's value is never parsed as one.
    return IsGarageID(GarageID) ? _store.Find<CarData>(GarageID) : std::nullopt;
}

void SettingsAssistant::SetCarData(const std::string& GarageID, const CarData& data) {
    if (!IsGarageID(GarageID)) throw Error("A car cannot be stored under that garage id");
    _store.Set(GarageID, data);
}

std::optional<CarTuningData> SettingsAssistant::LoadCarBuild(const std::string& carGarageID) const {
    return _store.Find<CarTuningData>(Key(carBuildKeys, carGarageID));
}

void SettingsAssistant::SaveCarBuild(const std::string& carGarageID, const CarTuningData& tuning) {
    _store.Set(CheckedKey(carBuildKeys, carGarageID), tuning);
}

bool SettingsAssistant::IsOpenedLocation(const std::string& locationID) const {
    // A location that was never opened has no key and reads as false.
    return _store.Get<bool>(Key(openedLocationKeys, locationID));
}

void SettingsAssistant::SetOpenedLocation(const std::string& locationID) {
    _store.Set(CheckedKey(openedLocationKeys, locationID), true);
}

bool SettingsAssistant::IsOpenedCar(const std::string& carID) const {
    return _store.Get<bool>(Key(openedCarKeys, carID));
}

void SettingsAssistant::SetOpenedCar(const std::string& carID) {
    _store.Set(CheckedKey(openedCarKeys, carID), true);
}

UserAchievement SettingsAssistant::GetAchievement(const std::string& achievementID) const {
    // An unknown achievement reads as a new UserAchievement, which lets the methods below update
    // one that was never stored.
    return _store.Get<UserAchievement>(Key(achievementKeys, achievementID));
}

void SettingsAssistant::SetAchievement(const std::string& achievementID, const UserAchievement& achievement) {
    _store.Set(CheckedKey(achievementKeys, achievementID), achievement);
}

void SettingsAssistant::ClaimAchievement(const std::string& achievementID) {
    // Progress and claim share one record, so the progress is read back first; writing the claim
    // alone would reset it.
    SetAchievement(achievementID, {.progress = GetProgressAchievement(achievementID), .claimed = true});
}

float SettingsAssistant::GetProgressAchievement(const std::string& achievementID) const {
    return GetAchievement(achievementID).progress;
}

void SettingsAssistant::SetProgressAchievement(const std::string& achievementID, float progress) {
    // The reverse case: new progress must not undo a claim.
    SetAchievement(achievementID, {.progress = progress, .claimed = GetAchievement(achievementID).claimed});
}

std::optional<UIButtonSizeAndPos> SettingsAssistant::GetUIButtonPos(ZantrelGameUIButtons buttonID) const {
    return _store.Find<UIButtonSizeAndPos>(ButtonKey(buttonID));
}

void SettingsAssistant::SetUIButtonPos(ZantrelGameUIButtons buttonID, const UIButtonSizeAndPos& pos) {
    _store.Set(ButtonKey(buttonID), pos);
}

void SettingsAssistant::AddRecentlyPlayedWithUser(const std::string& playerID) {
    if (playerID.empty()) return;
    std::vector<std::string> players = RecentlyPlayedWith.Get();
    // A player already in the list keeps the old place; new ones go at the end.
    if (std::ranges::count(players, playerID) == 0) players.push_back(playerID);
    RecentlyPlayedWith.Set(players);
}

void SettingsAssistant::Transact(const Action& writes) {
    _store.Transact(writes);
}

void SettingsAssistant::RemoveRimByUID(const std::string& rimID) {
    std::vector<RimData> rims = AllRims.Get();
    // Removes every rim with this id. If none matches, the same list is stored again.
    std::erase_if(rims, [&](const RimData& rim) { return rim.uID == rimID; });
    AllRims.Set(rims);
}

std::vector<RimsPartData> SettingsAssistant::GetRimsPartsList(const std::string& rimID) const {
    // Empty when nothing is stored for the rim.
    return _store.Get<std::vector<RimsPartData>>(Key(rimPartKeys, rimID));
}

float SettingsAssistant::MidleDanceTime() const {
    const int dances = DanceCount.Get();
    // A total of 90 over 4 dances gives 22.5. Without dances the answer is 0, which avoids
    // dividing by zero.
    return dances > 0 ? FullDanceTime.Get() / static_cast<float>(dances) : 0;
}

} // namespace rz
