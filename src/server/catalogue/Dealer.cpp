#include "server/catalogue/Dealer.h"

#include <algorithm>

#include "economy/dealer/ShopCarData.h"
#include "platform/core/Text.h"
#include "platform/json/CompleteJson.h"
#include "server/bundles/BundleFolder.h"
#include "server/core/Switches.h"

namespace rz::server {

namespace {

// Without bundles there is nothing to check against, and no game could start on this server either.
bool BundlesHave(const Site& site, std::string_view carID) {
    const auto models = BundleFolder::CarModels(site.bundleFolder);
    return !models || models->contains(std::string(carID));
}

} // namespace

bool DealerHas(Work& work, std::string_view carID) {
    std::optional<std::string> list = Switches::Get(work.Db(), ShopCarData::FileName);
    if (!list) {
        list = Files::Read(work.site.contentFolder / "resources/GameDataResources" /
                           fmt::format("{}.json", ShopCarData::FileName));
    }
    const auto cars = FromCompleteJson<std::vector<ShopCarData>>(Json::Parse(*list));
    return cars && std::ranges::any_of(*cars, [&](const ShopCarData& car) { return car.carID == carID; }) &&
           BundlesHave(work.site, carID);
}

std::string CheckedShop(const Site& site, std::string_view text) {
    const auto cars = FromCompleteJson<std::vector<ShopCarData>>(Json::Parse(text));
    if (!cars || cars->empty()) throw Error("The list is empty");
    for (const ShopCarData& car : *cars) {
        if (!Text::IsPlainName(car.carID)) throw Error("A carID is not a plain name");
        if (car.moneyCost < 0 || car.goldCost < 0 || car.goldForUnlockNow < 0 || car.discount > 100) {
            throw Error("A price of {} is below zero", car.carID);
        }
        // The dealer would show nothing for it, and a code for it could never be paid.
        if (!BundlesHave(site, car.carID)) throw Error("The bundles have no model \"{}\"", car.carID);
    }
    return ToJson(*cars).Write();
}

} // namespace rz::server
