/*
 * Fills a decal's tile and puts a light plate behind dark colours.
 */
#include "garage/decals/lists/DecalTile.h"

#include "economy/checkout/ZanShopManager.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(DecalTile);

void DecalTile::Show(const DecalData& record, int layer) {
    _uID = record.uID;
    ZanShopManager::ins->GetSpriteByID(record.spriteID).ShowIn(*image);
    image->Object().SetActive(image->GetTexture() != nullptr);
    _layer->SetText(std::to_string(layer + 1));
    ShowColor(record.color);
}

void DecalTile::ShowColor(Color color) {
    image->SetColor(color.WithAlpha(1));
    // Weighted brightness: pure red gives 0.3 and gets the plate, pure green gives 0.6 and does
    // not.
    _lightPlate->SetActive(0.3f * color.r + 0.6f * color.g + 0.1f * color.b < 0.33f);
}

} // namespace rz
