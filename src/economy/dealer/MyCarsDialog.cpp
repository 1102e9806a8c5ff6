/*
 * Lists the garage's cars as cards with name and picture, and spawns the one that is picked.
 * OnOpen clones a card for each entry and hands it the entry, the picture and the dialog; a
 * pressed card passes its entry back to the dialog's SelectCar. Pictures come from the car's own
 * icon file if it can be read, else from its model.
 */
#include "economy/dealer/MyCarsDialog.h"

#include <algorithm>

#include "car/CarManager.h"
#include "garage/icons/RenderTextureToIcon.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/gl/Texture.h"
#include "platform/scene/Clone.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rz {
namespace {

constexpr int mostTilt = 10;

} // namespace

RZ_COMPONENT(MyCarListItemView);
RZ_COMPONENT(MyCarsDialog);

void MyCarListItemView::Init(const SimpleCarData& entry, std::shared_ptr<Texture> carSprite, MyCarsDialog& list) {
    if (carSprite) carImage->SetTexture(std::move(carSprite));
    carNameText->SetText(CarManager::ins->ModelName(entry.id));
    carData = entry;
    dialog = list;
}

void MyCarListItemView::OnStart() {
    // A draw of 0 tilts by 10, one of 15 by 10 - 15 = -5.
    if (photocard) photocard->SetLocalEuler({0, 0, mostTilt - Random::Range(0, 2 * mostTilt)});
}

void MyCarListItemView::SelectCar() {
    dialog->SelectCar(carData);
}

void MyCarsDialog::OnOpen(const Params&) {
    Guard([] { CarManager::ins->CreateCarIcon(); });
    for (const SimpleCarData& entry : CarManager::ins->SimpleCarDataList()) {
        Clone(carListItemPrefab, content).Init(entry, PictureOf(entry), *this);
    }
}

void MyCarsDialog::SelectCar(const SimpleCarData& carData) {
    const std::vector<SimpleCarData> garage = CarManager::ins->SimpleCarDataList();
    const auto entry = std::ranges::find(garage, carData.GarageID, &SimpleCarData::GarageID);
    CarManager::ins->SpawnCarGarageByIndex(static_cast<int>(entry - garage.begin()));
    Close();
}

std::shared_ptr<Texture> MyCarsDialog::GetDefaultCarSprite(const std::string& garageID) {
    // The id goes into a file path, so one that is not a plain name is refused first.
    if (!Text::IsPlainName(garageID)) return nullptr;
    const Path file = RenderTextureToIcon::SaveIconPath(garageID);
    if (!std::filesystem::exists(file)) return nullptr;
    try {
        return std::make_shared<Texture>(Bitmap::Decode(Files::Read(file), file.filename().string()));
    } catch (const Error& error) {
        // An unreadable icon is only logged, and the null lets PictureOf fall back to the model's
        // picture.
        Log::Warning("{}", error.what());
        return nullptr;
    }
}

std::shared_ptr<Texture> MyCarsDialog::PictureOf(const SimpleCarData& carData) {
    const std::shared_ptr<Texture> icon = GetDefaultCarSprite(carData.GarageID);
    return icon ? icon : CarManager::GetDefaultCarSprite(carData.id);
}

} // namespace rz
