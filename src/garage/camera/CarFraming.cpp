/*
 * Works out in each frame how large the car appears from the camera and sets the lens so that it
 * fits the current CarFrame. Subject gives the car's extent as metres across per metre of depth,
 * and OnLateFrame turns that into a field of view and a picture shift. Both are eased towards,
 * except at a cut of a camera that frames from where it stands.
 */
#include "garage/camera/CarFraming.h"

#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "garage/camera/CarFrame.h"
#include "platform/display/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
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

Rect CarFraming::Subject() {
    if (_fromHere) return SubjectFromHere();
    const Ref<OrbitCamera> orbit = GetComponent<OrbitCamera>();
    if (!orbit || !orbit->Enabled() || !orbit->target) return {-_subject / 2.0f, _subject};

    const Vector3 ground = orbit->target->Position();
    const Ref<CarSettings> car = CarManager::ins ? CarManager::ins->lastSpawnedCar : nullptr;
    Vector2 least, most;
    const auto include = [&](Vector3 point) {
        const Vector3 seen = Object().DirectionToLocal(point - ground - orbit->targetOffset);
        // The depth uses restDistance, not the real distance, so that the lens does not cancel the
        // player's zoom. The lower bound keeps zero and negative depths out of the division.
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
    // Grows about its own middle: -0.2 to 0.4 is 0.6 wide, and with a least width of 0.8 it
    // becomes -0.3 to 0.5.
    const Vector2 size = glm::max(most - least, _subject);
    return {(least + most - size) / 2.0f, size};
}

Rect CarFraming::SubjectFromHere() {
    const Ref<CarSettings> car = CarManager::ins ? CarManager::ins->lastSpawnedCar : nullptr;
    if (!car) return {-_subject / 2.0f, _subject};
    SceneObject& body = car->Object();
    // The box is measured anew only when the car changes; being in the car's own space, it holds
    // wherever the car goes.
    if (_measured != car) {
        _measured = car;
        _carBox = {};
        const Matrix4 toCar = glm::inverse(body.WorldMatrix());
        for (const Ref<MeshRenderer>& mesh : body.GetComponentsInChildren<MeshRenderer>()) {
            if (mesh->HasSomethingToDraw()) _carBox.Add(mesh->WorldBounds().Transformed(toCar));
        }
        _restHeight = body.Position().y;
    }
    // If the car was first measured in mid-hop, the height sinks to its rest as it comes down.
    _restHeight = std::min(_restHeight, body.Position().y);

    // Upright and at rest where the car now stands, so that neither its hops nor its tilt shake the picture.
    const Vector3 rest(body.Position().x, _restHeight, body.Position().z);
    const Quaternion heading = Euler(0, body.WorldEuler().y, 0);
    Vector2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the number choose the sides: 5 is 101 in binary, so max x, min y and max z.
        const Vector3 local((corner & 1) ? _carBox.max.x : _carBox.min.x, (corner & 2) ? _carBox.max.y : _carBox.min.y,
                            (corner & 4) ? _carBox.max.z : _carBox.min.z);
        for (const float lift : {0.0f, _hopHeight}) {
            const Vector3 seen = Object().PointToLocal(rest + heading * local + Axis::Up * lift);
            const Vector2 onPicture = Vector2(seen.x, -seen.y) / std::max(seen.z, nearest);
            least = glm::min(least, onPicture);
            most = glm::max(most, onPicture);
        }
    }
    return {least, most - least};
}

void CarFraming::OnLateFrame() {
    float fieldOfView = _ownFieldOfView;
    Vector2 shift;
    if (const std::optional<Rect> frame = CarFrame::Current(); frame && frame->size.x > 0 && frame->size.y > 0) {
        const Vector2 screen = Screen::Size();
        const Rect subject = Subject();
        // Pixels for one unit of the subject; the tighter side decides. A frame of 960 by 1080 and
        // a subject of 0.8 by 0.34 give min(1200, 3176) = 1200. On a screen 1080 high with no
        // widening, the field of view is then 2 * atan(0.45), about 48 degrees.
        const float zoom = std::min(frame->size.x / subject.size.x, frame->size.y / subject.size.y);
        // A narrow screen widens the picture by itself.
        const float widening = std::max(1.0f, GetComponent<Camera>()->minAspect / (screen.x / screen.y));
        fieldOfView = 2 * glm::degrees(std::atan(screen.y / 2 / zoom / widening));
        shift = (frame->Center() - subject.Center() * zoom) / screen - 0.5f;
    }
    Camera& camera = *GetComponent<Camera>();
    const bool cut = glm::distance(Object().Position(), _lastPosition) > _cut;
    _lastPosition = Object().Position();
    // The exponential makes the easing independent of the frame rate: at sharpness 8 and 60 frames
    // a second, about an eighth of the gap closes in each.
    const float share = _fromHere && cut ? 1 : 1 - std::exp(-_sharpness * Time::UnscaledDelta());
    camera.fieldOfView = Lerp(camera.fieldOfView, fieldOfView, share);
    camera.shift += (shift - camera.shift) * share;
}

} // namespace rz
