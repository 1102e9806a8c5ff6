#include "garage/camera/CarFraming.h"

#include "garage/camera/CarFrame.h"
#include "platform/display/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"

namespace rz {

RZ_COMPONENT(CarFraming);

void CarFraming::OnStart() {
    _ownFieldOfView = GetComponent<Camera>()->fieldOfView;
}

void CarFraming::OnLateFrame() {
    float fieldOfView = _ownFieldOfView;
    Vector2 shift;
    if (const std::optional<Rect> frame = CarFrame::Current(); frame && frame->size.x > 0 && frame->size.y > 0) {
        const Vector2 screen = Screen::Size();
        const Vector2 zoom = frame->size / _subject;
        fieldOfView = 2 * glm::degrees(std::atan(screen.y / 2 / std::min(zoom.x, zoom.y)));
        shift = frame->Center() / screen - 0.5f;
    }
    Camera& camera = *GetComponent<Camera>();
    const float share = 1 - std::exp(-_sharpness * Time::UnscaledDelta());
    camera.fieldOfView = Lerp(camera.fieldOfView, fieldOfView, share);
    camera.shift += (shift - camera.shift) * share;
}

} // namespace rz
