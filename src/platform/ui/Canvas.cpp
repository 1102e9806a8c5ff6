/*
 * Sizes the root widget in reference pixels and gives the state from which its tree starts. LayOut
 * divides the screen by the same ScreenScale that RootState multiplies by, so the two must change
 * together.
 */
#include "platform/ui/Canvas.h"

#include "platform/display/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/UiSystem.h"

namespace rz {

RZ_COMPONENT(Canvas);

namespace {

constexpr float nearestDepth = 0.1f;

} // namespace

float Canvas::ScreenScale() {
    const Vector2 ratio = Screen::Size() / ReferenceSize;
    // The smaller ratio lets both sides fit: 1920x1440 gives 1.5 and 2, so the scale is 1.5 and
    // the canvas 1280x960.
    return std::min(ratio.x, ratio.y);
}

void Canvas::LayOut() {
    Widget& widget = GetWidget();
    Vector2 size = Screen::Size() / ScreenScale();
    if (_world) {
        size.x = widget.Measure(0, -1).preferred;
        // The height is measured for the width just found, so this follows it.
        size.y = widget.Measure(1, -1, size.x).preferred;
    }
    widget.Place({{}, size});
}

UiState Canvas::RootState() const {
    UiState state{.clip = {{}, Screen::Size()}, .takesTouches = !_world};
    state.transform[0].x = state.transform[1].y = ScreenScale();
    if (_world) StandInWorld(state);
    return state;
}

// Flat on the screen between its projected axes, which is exact for one that faces the camera.
void Canvas::StandInWorld(UiState& state) const {
    const Ref<Camera> camera = Camera::Main();
    const auto project = [&](Vector2 pixels) {
        return camera->WorldToScreen(Object().PointToWorld(Vector3(pixels.x, -pixels.y, 0) * _metresPerPixel));
    };
    // At least 1, because the axes are divided by it below.
    const Vector2 half = glm::max(GetWidget().Box().Center(), 1.0f);
    const bool seen = camera && camera->cullingMask.Contains(Object().GetLayer());
    // `seen` is tested first, because project dereferences the camera.
    if (!seen || project(half).z < nearestDepth || project(-half).z < nearestDepth) {
        state.alpha = 0;
        return;
    }
    const Vector2 center = project({});
    state.transform = {Vector3((Vector2(project({half.x, 0})) - center) / half.x, 0),
                       Vector3((Vector2(project({0, half.y})) - center) / half.y, 0), Vector3(center, 1)};
    // The transform starts at the centre, so this moves the origin to the top left corner.
    state.Translate(-half);
}

void Canvas::OnEnable() {
    Service<UiSystem>().Add(*this);
}

void Canvas::OnDisable() {
    Service<UiSystem>().Remove(*this);
}

} // namespace rz
