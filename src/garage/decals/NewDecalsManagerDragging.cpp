#include "garage/decals/NewDecalsManager.h"

#include <algorithm>

#include "garage/accessories/AccessoriesGizmos.h"
#include "garage/decals/projection/Decal.h"
#include "platform/display/Screen.h"
#include "platform/input/Gesture.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/templates/Template.h"

namespace rz {
namespace {

// The root's X scale is the depth of the box. At 1 it reaches from the middle of the car just past its flank.
constexpr float leastDepth = 1;
constexpr float depthForFingers = 1.5f;
constexpr float leastScale = 0.02f;
constexpr float mostScale = 30;
// From nearer to edge-on than this, a drag in the decal's plane would throw it far away.
constexpr float leastSlant = 0.2f;

// How deep in its box the decal is seen.
float SurfaceDepth(const Decal& projector) {
    const std::shared_ptr<Mesh>& mesh = projector.meshRenderer->mesh;
    if (!mesh) return 0;
    const std::vector<Vector3>& points = mesh->Data().positions;
    float sum = 0;
    for (const Vector3& point : points) sum += point.z;
    return sum / static_cast<float>(points.size());
}

// Within its own plane, and so far that what is seen of it keeps up with the finger.
Vector3 SlideOf(const Decal& projector, const Camera& camera, Vector2 drag) {
    const Plane surface{projector.Root().Right(), projector.Object().PointToWorld({0, 0, SurfaceDepth(projector)})};
    const Ray sight = camera.ScreenRay(Vector2(camera.WorldToScreen(surface.point)) + drag);
    const std::optional<float> distance = surface.Intersect(sight);
    if (!distance || std::abs(glm::dot(sight.direction, surface.normal)) < leastSlant) return {};
    return sight.At(*distance) - surface.point;
}

} // namespace

void NewDecalsManager::OnLateFrame() {
    if (!isEditing || !SelectedDecal()) return;
    if (IsEnabledCustomTransformEdit) {
        FollowGizmo(*selectedDecal);
    } else if (!isCameraFree) {
        FollowFingers(*selectedDecal, Gesture::OfThisFrame());
    }
    const auto leftTheCar = [](const Touch& touch) { return touch.ended && !touch.onInterface; };
    if (std::ranges::any_of(Input::Touches(), leftTheCar)) DecalPreview(false);
}

void NewDecalsManager::FollowGizmo(const Decal& projector) {
    if (projector.Root().LocalPoseVersion() == _shownPose) return;
    Edit([](DecalData& decal, SceneObject& root) {
        ReadPose(decal, root);
        decal.scale.x = std::max(decal.scale.x, leastDepth);
    });
    DecalPreview(true);
}

void NewDecalsManager::FollowFingers(const Decal& projector, const Gesture& gesture) {
    const Ref<Camera> camera = Camera::Main();
    const Vector2 drag = gesture.fingerCount == 1 ? gesture.drag : Vector2();
    if (!camera || (drag == Vector2() && gesture.twist == 0 && gesture.pinch == 1)) return;
    Edit([&](DecalData& decal, SceneObject& root) {
        if (drag != Vector2()) root.SetPosition(root.Position() + SlideOf(projector, *camera, drag));
        const float seenFromFront = glm::dot(root.Right(), camera->Object().Forward()) < 0 ? 1 : -1;
        root.SetLocalRotation(root.LocalRotation() * AngleAxis(gesture.twist * seenFromFront, Axis::Right));
        ReadPose(decal, root);
        const float size = std::max(std::abs(decal.scale.y), std::abs(decal.scale.z));
        const float factor = std::clamp(size * gesture.pinch, leastScale, mostScale) / size;
        decal.scale = {depthForFingers, decal.scale.y * factor, decal.scale.z * factor};
    });
    DecalPreview(true);
}

// A frame round the selected decal, which also shows where it is while it hits nothing.
void NewDecalsManager::DecalPreview(bool active) {
    active = active && isEditing && SelectedDecal();
    if (active && !canvasDecalPreview) canvasDecalPreview = canvasDecalPreviewPrefab->Instantiate();
    if (!canvasDecalPreview) return;
    canvasDecalPreview->SetActive(active);
    if (!active) return;
    if (canvasDecalPreview->Parent() != &selectedDecal->Object()) {
        canvasDecalPreview->SetParent(selectedDecal->Object(), SceneObject::Keep::LocalPose);
    }
    canvasDecalPreview->SetLocalPosition({0, 0, SurfaceDepth(*selectedDecal)});
}

void NewDecalsManager::ChangeState(int state) {
    if (!AccessoriesGizmos::ins) return;
    AccessoriesGizmos::ins->ChangeType(state);
    if (SelectedDecal()) AccessoriesGizmos::ins->SetTarget(&selectedDecal->Root());
}

} // namespace rz
