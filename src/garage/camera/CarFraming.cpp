#include "garage/camera/CarFraming.h"

#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "garage/camera/CarFrame.h"
#include "platform/display/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"
#include "platform/vehicle/OrbitCamera.h"

namespace rz {
namespace {

constexpr float nearest = 1;

} // namespace

RZ_COMPONENT(CarFraming);

void CarFraming::OnStart() {
    _ownFieldOfView = GetComponent<Camera>()->fieldOfView;
}

Rect CarFraming::Subject() const {
    const Ref<OrbitCamera> orbit = GetComponent<OrbitCamera>();
    if (!orbit || !orbit->Enabled() || !orbit->target) return {-_subject / 2.0f, _subject};

    const Vector3 ground = orbit->target->Position();
    const Ref<CarSettings> car = CarManager::ins ? CarManager::ins->lastSpawnedCar : nullptr;
    Vector2 least, most;
    const auto include = [&](Vector3 point) {
        const Vector3 seen = Object().DirectionToLocal(point - ground - orbit->targetOffset);
        const Vector2 onPicture = Vector2(seen.x, -seen.y) / std::max(seen.z + restDistance, nearest);
        least = glm::min(least, onPicture);
        most = glm::max(most, onPicture);
    };
    for (const Vector3& corner : _outline) {
        for (const Vector3& mirror : {Vector3(1, 1, 1), Vector3(-1, 1, 1), Vector3(1, 1, -1), Vector3(-1, 1, -1)}) {
            // A raised body leaves its wheels where they were.
            include(ground + corner * mirror);
            if (car) include(car->Object().PointToWorld(corner * mirror));
        }
    }
    const Vector2 size = glm::max(most - least, _subject);
    return {(least + most - size) / 2.0f, size};
}

void CarFraming::OnLateFrame() {
    float fieldOfView = _ownFieldOfView;
    Vector2 shift;
    if (const std::optional<Rect> frame = CarFrame::Current(); frame && frame->size.x > 0 && frame->size.y > 0) {
        const Vector2 screen = Screen::Size();
        const Rect subject = Subject();
        const float zoom = std::min(frame->size.x / subject.size.x, frame->size.y / subject.size.y);
        fieldOfView = 2 * glm::degrees(std::atan(screen.y / 2 / zoom));
        shift = (frame->Center() - subject.Center() * zoom) / screen - 0.5f;
    }
    Camera& camera = *GetComponent<Camera>();
    const float share = 1 - std::exp(-_sharpness * Time::UnscaledDelta());
    camera.fieldOfView = Lerp(camera.fieldOfView, fieldOfView, share);
    camera.shift += (shift - camera.shift) * share;
}

} // namespace rz
