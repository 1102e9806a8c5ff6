/*
 * Finds rivals and their cars in two lists and has CarManager spawn them. A rival names its car
 * only by CarGarageID, so InstantiateBot looks up the rival first and the car second. The lookups
 * return references into the lists, which hold only until those lists change.
 */
#include "modes/bots/BotsManager.h"

#include <algorithm>

#include "car/CarManager.h"
#include "car/hydraulics/BaseCarController.h"
#include "platform/assets/Resources.h"
#include "platform/core/Random.h"
#include "platform/gl/Texture.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(BotsManager);

void BotsManager::OnCreate() {
    // Only the instance that wins the claim outlives its scene.
    if (ClaimSingleton(ins)) Object().KeepAcrossScenes();
}

const BotCustomParams& BotsManager::GetBotInfo(std::string_view botID) const {
    // With duplicate ids the first in the list wins.
    const auto bot = std::ranges::find(bots, botID, &BotCustomParams::id);
    if (bot == bots.end()) throw Error("There is no bot {}", botID);
    return *bot;
}

const BotCustomParams& BotsManager::GetRandomBotInfo() const {
    // With an empty roster at() throws, whatever index is drawn.
    return bots.at(Random::Range(0, static_cast<int>(bots.size())));
}

const CarData& BotsManager::GetCarByGarageID(std::string_view GarageID) const {
    const auto car = std::ranges::find_if(botsCars, [&](const CarData& each) { return each.GarageID == GarageID; });
    if (car == botsCars.end()) throw Error("No bot has the car {}", GarageID);
    return *car;
}

std::shared_ptr<Texture> BotsManager::GetBotAvatar(std::string_view botID) {
    const std::string address = fmt::format("BotsAvatars/{}.png", botID);
    return Resources::Exists(address) ? Texture::Load(address) : nullptr;
}

void BotsManager::InstantiateBot(std::string_view id, Vector3 spawnPos, Quaternion spawnRotation, CarCallback onSucces,
                                 Action onFailed) {
    // A copy, so it stays valid if the roster changes. An unknown id throws before the old one is
    // replaced.
    currentActiveBotParams = GetBotInfo(id);
    CarManager::ins->SpawnBot(GetCarByGarageID(currentActiveBotParams.CarGarageID), spawnPos, spawnRotation,
                              std::move(onSucces), std::move(onFailed));
}

// Takes the car as given: neither the roster nor currentActiveBotParams is involved.
void BotsManager::InstantiateOnlineOpponent(const CarData& car, Vector3 spawnPos, Quaternion spawnRotation,
                                            CarCallback onSucces, Action onFailed) {
    CarManager::ins->SpawnOpponent(car, spawnPos, spawnRotation, std::move(onSucces), std::move(onFailed));
}

} // namespace rz
