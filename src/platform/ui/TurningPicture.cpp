#include "platform/ui/TurningPicture.h"

#include "platform/gl/RenderTexture.h"
#include "platform/render/TurningModels.h"
#include "platform/scene/Engine.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Image.h"

namespace rz {

RZ_COMPONENT(TurningPicture);

void TurningPicture::Show(std::string_view address) {
    if (address == _address) return;
    Let();
    _address = address;
    if (IsActiveAndEnabled() && !_address.empty()) _cell = Service<TurningModels>().Claim(_address);
}

void TurningPicture::OnEnable() {
    if (_cell < 0 && !_address.empty()) _cell = Service<TurningModels>().Claim(_address);
}

void TurningPicture::OnDisable() {
    Let();
}

// Gives the cell back, and the Image its still picture.
void TurningPicture::Let() {
    if (_cell >= 0) Service<TurningModels>().Release(std::exchange(_cell, -1));
    if (!turning) return;
    turning = false;
    if (const Ref<Image> image = GetComponent<Image>()) {
        image->SetTexture(_still);
        image->SetRegion(_stillRegion);
    }
}

void TurningPicture::AffectDrawing(UiState&) {
    if (_cell < 0) return;
    TurningModels& models = Service<TurningModels>();
    models.Seen(_cell);
    if (turning || !models.IsReady(_cell)) return;
    const Ref<Image> image = GetComponent<Image>();
    if (!image) return;
    _still = image->GetTexture();
    _stillRegion = image->Region();
    image->SetTexture(models.Picture());
    image->SetRegion(TurningModels::RegionOf(_cell));
    turning = true;
}

} // namespace rz
