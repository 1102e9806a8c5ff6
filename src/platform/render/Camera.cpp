/*
 * An enabled camera keeps a raw pointer to itself in the RenderWorld's list, which Main searches
 * by tag. CurrentView joins the lens, the object's pose and a rectangle of pixels, and both
 * drawing and the conversions between world and screen start from it, so they agree on what a
 * pixel shows.
 */
#include "platform/render/Camera.h"

#include "platform/display/Screen.h"
#include "platform/gl/RenderTexture.h"
#include "platform/render/pipeline/RenderWorld.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    for (Camera* camera : Service<RenderWorld>().cameras) {
        if (camera->Object().tag == "MainCamera") main = camera;
    }
    return main;
}

void Camera::OnEnable() {
    Service<RenderWorld>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Service<RenderWorld>().cameras, this);
}

void Camera::Render() {
    if (!target) throw Error("The camera {} has no texture to draw into", Object().name);
    Service<RenderWorld>().Draw(CurrentView(), *target);
}

View Camera::CurrentView() const {
    const Vector2 size = target ? target->Size() : Screen::Size();
    // The size is kept to at least one pixel because ScreenToWorld divides by the height. On a
    // 1280 by 720 target a viewport of {0.5, 0, 0.5, 1} starts at (640, 0) and is 640 by 720.
    const Rect pixels{glm::round(Vector2(viewport.x, viewport.y) * size),
                      glm::max(glm::round(Vector2(viewport.z, viewport.w) * size), 1.0f)};
    return {*this, Object().Position(), Object().Rotation(), pixels};
}

Vector3 Camera::WorldToScreen(Vector3 point) const {
    const View view = CurrentView();
    const Vector3 local = Inverse(view.rotation) * (point - view.position);
    const float halfHeight = view.HalfHeightAt(local.z);
    // With 720 pixels and a half height of 5 m this is 72 pixels to the metre. Where the half
    // height is 0, the point falls on the view's centre rather than dividing by zero.
    const float pixelsPerMetre = halfHeight == 0 ? 0 : view.viewport.size.y / 2 / halfHeight;
    return {view.Center() + Vector2(local.x, -local.y) * pixelsPerMetre, local.z};
}

Vector3 Camera::ScreenToWorld(Vector2 position, float distanceAhead) const {
    const View view = CurrentView();
    const float metresPerPixel = 2 * view.HalfHeightAt(distanceAhead) / view.viewport.size.y;
    const Vector2 offset = (position - view.Center()) * metresPerPixel;
    return view.position + view.rotation * Vector3(offset.x, -offset.y, distanceAhead);
}

Ray Camera::ScreenRay(Vector2 position) const {
    const Vector3 origin = ScreenToWorld(position, nearClip);
    // Two points under the same pixel, 100 m apart in depth, give a direction that also holds for
    // an orthographic view.
    return {origin, Normalized(ScreenToWorld(position, nearClip + 100) - origin)};
}

} // namespace rz
