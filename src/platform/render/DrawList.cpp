/*
 * Gathers what one view draws. Renderers ask Wants about a box, then hand over a mesh through Add,
 * triangles through Triangles or GL code through AddCustom. Culling planes come from the view, but
 * distances and sizes from the eye. Both are held by reference and must outlive the list. Sorted
 * returns pointers into the item list, so call it when all has been added.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

#include "platform/render/Material.h"
#include "platform/render/Quality.h"
#include "platform/scene/Engine.h"

namespace rz {
namespace {

// What would cover fewer pixels than this from corner to corner is left out.
constexpr float SmallestPixels = 2;
// The distant triangles serve where the picture is more than twice this high, in metres.
constexpr float DistantHalfHeight = 14;

} // namespace

DrawList::DrawList(const View& view, const View& eye, Purpose purpose) : _view(view), _eye(eye), _purpose(purpose) {
    // glm stores columns, so the transpose gives the rows. A visible point has each clip
    // coordinate between -w and w, so the last row plus or minus an axis's row is a plane whose
    // value is negative outside.
    const Matrix4 rows = glm::transpose(view.Matrix());
    for (int axis = 0; axis < 3; ++axis) {
        _planes[axis * 2] = rows[3] + rows[axis];
        _planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

float DrawList::DistanceTo(const Bounds& bounds) const {
    return glm::distance(_eye.position, glm::clamp(_eye.position, bounds.min, bounds.max));
}

bool DrawList::Wants(const Bounds& bounds, bool castsShadows, float maxDistance) const {
    if (bounds.Empty() || (IsForShadows() && !castsShadows)) return false;
    const Vector3 center = bounds.Center();
    const Vector3 half = bounds.max - center;
    for (const Vector4& plane : _planes) {
        const Vector3 normal(plane);
        // Tests the box's corner that lies furthest along the normal; if even that is behind the
        // plane, the whole box is. Only the sign counts, so the planes need no normalizing.
        if (glm::dot(normal, center) + glm::dot(glm::abs(normal), half) + plane.w < 0) return false;
    }
    const float distance = DistanceTo(bounds);
    if (maxDistance > 0 && distance > maxDistance) return false;
    // In a picture 1000 pixels high with a half height of 100 m, a half diagonal of 0.2 m gives
    // 200 against 2 * 100 and is just kept. The product avoids dividing by a half height of 0.
    return glm::length(half) * _eye.viewport.size.y >= SmallestPixels * _eye.HalfHeightAt(distance);
}

void DrawList::Add(const MeshBuffers& buffers, const Material& material, const Matrix4& matrix, const Bounds& bounds,
                   int order, const void* owner) {
    Item item{&buffers, &material, matrix, bounds, owner};
    item.stage = material.overlay                  ? Stage::Overlay
                 : material.IsBlended()            ? Stage::Blended
                 : material.blend == Blend::Cutout ? Stage::Cutout
                                                   : Stage::Opaque;
    // Blended surfaces and overlays cast no shadow. The comparison relies on the order of the
    // Stage values.
    if (IsForShadows() && item.stage >= Stage::Blended) return;
    item.distant = _eye.HalfHeightAt(DistanceTo(bounds)) > DistantHalfHeight * Service<Quality>().DetailReach();
    if (item.stage >= Stage::Blended) {
        item.queue = material.queue;
        item.order = order;
        // Negated, so that the ascending sort draws from far to near.
        item.distance = -glm::distance(_eye.position, bounds.Center());
    } else {
        // By the far corner, which puts the ground after all that stands on it.
        const Vector3 reach = glm::max(bounds.max - _eye.position, _eye.position - bounds.min);
        item.distance = glm::length(reach);
    }
    _items.push_back(std::move(item));
}

MeshData& DrawList::Triangles(const Material& material) {
    const auto found = std::ranges::find(_loose, &material, &Loose::material);
    // Materials are matched by address, so equal copies get lists of their own. The reference
    // lasts only until a call with a new material, which may move the elements.
    return found != _loose.end() ? found->mesh : _loose.emplace_back(Loose{&material}).mesh;
}

void DrawList::AddCustom(Vector3 position, int order, std::function<void()> draw, bool overlay) {
    if (IsForShadows()) return;
    _items.push_back({.draw = std::move(draw),
                      .stage = overlay ? Stage::Overlay : Stage::Blended,
                      .queue = 2,
                      .order = order,
                      .distance = -glm::distance(_eye.position, position)});
}

std::vector<const DrawList::Item*> DrawList::Sorted() const {
    std::vector<const Item*> sorted;
    sorted.reserve(_items.size());
    for (const Item& item : _items) sorted.push_back(&item);
    std::ranges::sort(sorted, {}, [](const Item* item) {
        // The item's address comes last: all items lie in one vector, so ties keep the order in
        // which they were added.
        return std::tuple(item->stage, item->queue, item->order, item->distance, item);
    });
    return sorted;
}

} // namespace rz
