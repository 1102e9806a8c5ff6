#include "server/catalogue/Dealer.h"

#include <algorithm>

#include "economy/dealer/ShopCarData.h"
#include "platform/json/CompleteJson.h"
#include "server/core/Switches.h"

namespace rz::server {

bool DealerHas(Work& work, std::string_view carID) {
    std::optional<std::string> list = Switches::Get(work.Db(), ShopCarData::FileName);
    if (!list) {
        list = Files::Read(work.site.contentFolder / "resources/GameDataResources" /
                           fmt::format("{}.json", ShopCarData::FileName));
    }
    const auto cars = FromCompleteJson<std::vector<ShopCarData>>(Json::Parse(*list));
    return cars && std::ranges::any_of(*cars, [&](const ShopCarData& car) { return car.carID == carID; });
}

} // namespace rz::server
