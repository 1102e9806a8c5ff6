/*
 * Keeps track of the chosen garage car, shows it, and stores its tuning and icon. Next, previous
 * and choice by index all set currentSelectedCarIndex and lead to SpawnCurrentIndexCar, which
 * photographs the outgoing car and then looks for one that can be shown. The garage list, the car
 * records and the saved index live in Settings(); here only SaveCurrentCarIndex writes the index
 * there.
 */
#include "car/CarManager.h"

#include <algorithm>

#include "app/utilities/Mat.h"
#include "car/CarSettings.h"
#include "car/hydraulics/BaseCarController.h"
#include "data/settings/ISettingsAssistant.h"
#include "economy/checkout/ZanShopManager.h"
#include "garage/icons/RenderTextureToIcon.h"
#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/gl/Texture.h"
#include "platform/json/JsonMapping.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {
namespace {

float Compact(float value) {
    return Mat::Round(value, 3);
}

// Decals and accessories alike.
template <class Item>
void Compact(std::vector<Item>& items) {
    int index = 0;
    for (Item& item : items) {
        // Ids are given anew by position, so "0", "4", "7" become "0", "1", "2". An id noted
        // before a save may name another item afterwards.
        item.uID = std::to_string(index++);
        for (Vector3* vector : {&item.position, &item.rotation, &item.scale}) {
            *vector = {Compact(vector->x), Compact(vector->y), Compact(vector->z)};
        }
    }
}

void PutHandbrakeOn(CarSettings& car) {
    car.carController->Handbrake(true);
}

} // namespace

RZ_COMPONENT(CarManager);

void CarManager::OnCreate() {
    if (ClaimSingleton(ins)) Object().KeepAcrossScenes();
}

std::vector<SimpleCarData> CarManager::SimpleCarDataList() const {
    return Settings().SimpleGarageCarsList.Get();
}

void CarManager::SetSimpleCarDataList(const std::vector<SimpleCarData>& garage) {
    Settings().SimpleGarageCarsList.Set(garage);
}

void CarManager::LoadCurrentCarIndex() {
    currentSelectedCarIndex = Settings().CurrentSlectedCarNumber.Get();
}

void CarManager::SaveCurrentCarIndex() const {
    Settings().CurrentSlectedCarNumber.Set(currentSelectedCarIndex);
}

// An index out of range gives the first car; only an empty garage throws, so callers check the
// count first.
SimpleCarData CarManager::GetSimpleCarDataByIndex(int index) const {
    const std::vector<SimpleCarData> garage = SimpleCarDataList();
    if (garage.empty()) throw Error("The garage is empty");
    return garage[index >= 0 && index < std::ssize(garage) ? index : 0];
}

std::optional<CarData> CarManager::GetCarByGarageId(const std::string& GarageID) const {
    return Settings().GetCarData(GarageID);
}

void CarManager::NextCarGarage() {
    // An empty garage counts as being at the end too (0 >= -1), and SpawnCarGarageByIndex then
    // spawns nothing.
    const bool isLast = currentSelectedCarIndex >= GetGarageCarsCount() - 1;
    SpawnCarGarageByIndex(isLast ? 0 : currentSelectedCarIndex + 1);
}

void CarManager::PreviousCarGarage() {
    const int count = GetGarageCarsCount();
    if (count == 0) return;
    // With three cars, index 1 goes to 0, index 0 wraps to 2, and a stale index of 9 is first cut
    // to 3 and so lands on 2.
    currentSelectedCarIndex = (currentSelectedCarIndex > 0 ? std::min(currentSelectedCarIndex, count) : count) - 1;
    // The step of -1 makes the search go on backwards past cars that cannot be shown.
    SpawnCurrentIndexCar({}, -1);
}

void CarManager::SpawnCarGarageByIndex(int index) {
    const int count = GetGarageCarsCount();
    currentSelectedCarIndex = index >= 0 && index < count ? index : 0;
    if (count > 0) SpawnCurrentIndexCar(PutHandbrakeOn);
}

// The icon comes first, while lastSpawnedCar and currentCarData still describe the outgoing car.
// `way` is the step, 1 or -1, taken past an entry that cannot be shown.
void CarManager::SpawnCurrentIndexCar(CarCallback onShown, int way) {
    // An icon that cannot be written must not keep the next car away.
    Guard([this] { CreateCarIcon(); });
    const int count = GetGarageCarsCount();
    // One try per car at most, so a garage without a showable car ends the loop instead of
    // circling.
    for (int tried = 0; tried < count; ++tried) {
        const std::string id = GetSimpleCarDataByIndex(currentSelectedCarIndex).GarageID;
        const auto data = GetCarByGarageId(id);
        if (data && CarFabric::HasModel(data->carID)) return SpawnCar({}, data->carID, data, false, std::move(onShown));
        Log::Info("Skipping the garage car \"{}\": {}", id, data ? "its model is unknown" : "it has no record");
        // Adding the count keeps the remainder from going negative: index 0, step -1 and three
        // cars give 2.
        currentSelectedCarIndex = (currentSelectedCarIndex + way + count) % count;
    }
    // Reached when the garage is empty or none of its cars can be shown.
    DestroyCars();
}

void CarManager::SaveGarageCarTuning(CarData& carData) {
    // The caller's own record is compacted as well, since OptimizeCarMinimizeData works in place
    // and returns the same object.
    Settings().SetCarData(carData.GarageID, OptimizeCarMinimizeData(carData));
}

CarData& CarManager::OptimizeCarMinimizeData(CarData& carData) {
    Log::Info(" <color=red>CAR BEFORE OPTIMIZE : </color>{}", ToJson(carData).Write().size());
    Compact(carData.Tuning().decals);
    for (DecalData& decal : carData.Tuning().decals) {
        // Alpha is set to 1, so any transparency in a decal's colour is dropped on saving.
        decal.color = {Compact(decal.color.r), Compact(decal.color.g), Compact(decal.color.b), 1};
    }
    Compact(carData.Tuning().acesor);
    Log::Info(" <color=cyan>CAR AFTER OPTIMIZE : </color>{}", ToJson(carData).Write().size());
    return carData;
}

CarData CarManager::CloneCarData(const CarData& data) {
    // The copy passes through the TuningCopy setting, so each call replaces what that setting
    // held.
    Settings().TuningCopy.Set(data);
    return Settings().TuningCopy.Get();
}

void CarManager::CreateCarIcon() {
    if (!lastSpawnedCar || lastSpawnedCar->Object().IsDoomed()) return;
    const SimpleCarData shown{currentCarData.carID, currentCarData.GarageID};
    // Another player's record may claim any id.
    if (shown.GarageID == socialProfileCarData.GarageID && GetCarByGarageId(shown.GarageID) != currentCarData) return;
    // The id becomes part of a file name, so it must be a plain one, and a car that is no longer
    // in the garage list gets no icon.
    if (!Text::IsPlainName(shown.GarageID) || std::ranges::count(SimpleCarDataList(), shown) == 0) return;
    // The photograph takes far longer than loading the next car does.
    CarData& photographed = _photographed[shown.GarageID];
    // Both must hold to skip the work: changed tuning or a missing icon file each lead to a new
    // photograph.
    if (photographed == TunedCar() && std::filesystem::exists(RenderTextureToIcon::SaveIconPath(shown.GarageID)))
        return;
    lastSpawnedCar->CreateCarIcon(shown.GarageID);
    // Noted only after CreateCarIcon has returned; if it throws, the old note stays and the next
    // call tries again.
    photographed = TunedCar();
}

std::shared_ptr<Texture> CarManager::GetDefaultCarSprite(const std::string& carID) {
    const std::string address = fmt::format("AllCarsPreviews/{}.png", carID);
    // The name is tested before it is used to look up the preview; an odd id or a missing preview
    // gives null.
    return Text::IsPlainName(carID) && Resources::Exists(address) ? Texture::Load(address) : nullptr;
}

} // namespace rz
