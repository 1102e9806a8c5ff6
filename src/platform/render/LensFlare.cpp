#include "platform/render/LensFlare.h"

#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/Primitives.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {
namespace {

// At a brightness of 1, as a share of the distance.
constexpr float Radius = 0.06f;
// It is drawn this much nearer, so that the lamp's own housing does not cut it while a wall still hides it.
constexpr float Clearance = 0.45f;

} // namespace

RZ_COMPONENT(LensFlare);

void LensFlare::Submit(DrawList& list) {
    if (!flare || !(brightness > 0)) return;
    const View& view = list.GetView();
    const Vector3 toEye = Normalized(view.position - Object().Position());
    const float distance = glm::distance(view.position, Object().Position());
    const float facing = directed ? glm::smoothstep(0.0f, 0.7f, glm::dot(Object().Forward(), toEye)) : 1;
    const float drawnAt = std::max(distance - Clearance, distance / 2);
    const Vector3 center = view.position - toEye * drawnAt;
    const float radius = Radius * std::min(brightness, 8.0f) * drawnAt;
    if (facing <= 0 || !list.Wants({center - radius, center + radius})) return;
    Primitives::AddQuad(list.Triangles(*flare), center, view.rotation * Axis::Right * radius,
                        view.rotation * Axis::Up * radius, color.WithAlpha(color.a * facing));
}

} // namespace rz
