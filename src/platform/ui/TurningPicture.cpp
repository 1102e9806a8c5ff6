/*
 * Claims a cell of TurningModels when its widget is drawn in sight, and swaps the Image over to it
 * once the model is ready. The still picture is saved at the swap and put back when the cell is
 * lost or released.
 */
#include "platform/ui/TurningPicture.h"

#include "platform/gl/RenderTexture.h"
#include "platform/scene/Engine.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Image.h"

namespace rz {

RZ_COMPONENT(TurningPicture);

void TurningPicture::Show(std::string_view address) {
    if (address == _address) return;
    Let();
    _address = address;
    _failed = false;
}

void TurningPicture::OnDisable() {
    Let();
}

void TurningPicture::Let() {
    // The ticket is emptied as it is handed back, so it is not released twice.
    Service<TurningModels>().Release(std::exchange(_ticket, {}));
    ShowStill();
}

void TurningPicture::ShowStill() {
    if (!std::exchange(turning, false)) return;
    if (const Ref<Image> image = GetComponent<Image>()) {
        image->SetTexture(_still);
        image->SetRegion(_stillRegion);
    }
}

void TurningPicture::AffectDrawing(UiState& state) {
    if (_address.empty() || _failed) return;
    const Rect seen = Intersection(state.clip, state.ToScreen(GetWidget().Box()));
    if (seen.size.x <= 0 || seen.size.y <= 0) return;
    TurningModels& models = Service<TurningModels>();
    if (!models.Holds(_ticket)) {
        // The lost cell may show another model, so the still picture returns before a new claim.
        ShowStill();
        _ticket = models.Claim(_address);
        _failed = _ticket.unbuildable;
        if (_ticket.cell < 0) return;
    }
    // Reported at every drawing in sight, even while the model is not ready.
    models.Seen(_ticket);
    if (turning || !models.IsReady(_ticket)) return;
    const Ref<Image> image = GetComponent<Image>();
    if (!image) return;
    // Saved before it is overwritten; ShowStill has no other source for it.
    _still = image->GetTexture();
    _stillRegion = image->Region();
    image->SetTexture(models.Picture());
    image->SetRegion(TurningModels::RegionOf(_ticket.cell));
    turning = true;
}

} // namespace rz
