/*
 * Keeps the enabled frames in the order they came on and gives the screen rectangle of the newest
 * that still counts. OnEnable only adds; Current drops what is gone before it looks.
 */
#include "garage/camera/CarFrame.h"

#include "app/dialogs/BaseDialog.h"
#include "platform/scene/Engine.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {
namespace {

struct Frames {
    std::vector<Ref<CarFrame>> enabled;
};

bool IsGone(Ref<CarFrame> frame) {
    if (!frame || !frame->IsActiveAndEnabled()) return true;
    const Ref<BaseDialog> window = frame->Object().GetComponentInParent<BaseDialog>();
    // A closed window's frame is gone even while it is still active.
    return window && window->IsClosed();
}

} // namespace

RZ_COMPONENT(CarFrame);

std::optional<Rect> CarFrame::Current() {
    auto& frames = Service<Frames>().enabled;
    std::erase_if(frames, IsGone);
    if (frames.empty()) return {};
    return frames.back()->GetWidget().ScreenRect();
}

void CarFrame::OnEnable() {
    Service<Frames>().enabled.emplace_back(this);
}

} // namespace rz
