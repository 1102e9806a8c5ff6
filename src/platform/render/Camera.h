#pragma once

#include "platform/render/View.h"
#include "platform/scene/Component.h"

namespace rz {

class RenderTexture;

// Draws the scene from its object, looking along +Z, in every drawn frame while it is enabled. Screen positions
// are pixels from the top left.
class Camera final : public Component, public Lens {
public:
    // The enabled camera whose object has the tag "MainCamera"; of several, the last to be enabled.
    static Ref<Camera> Main();

    void OnEnable() override;
    void OnDisable() override;

    // Draws into `target` now, enabled or not.
    void Render();

    // z is the distance ahead of the camera, and negative behind it.
    Vector3 WorldToScreen(Vector3 point) const;
    Vector3 ScreenToWorld(Vector2 position, float distanceAhead) const;
    // Starts on the near plane.
    Ray ScreenRay(Vector2 position) const;
    View CurrentView() const;

    // Lower ones are drawn first.
    float depth = 0;
    // x, y, width and height, in fractions of the target from its top left.
    Vector4 viewport{0, 0, 1, 1};
    // Multisampling that it has on the screen whatever the quality settings say, for close-ups in a cheap scene.
    int minSamples = 0;
    // The screen, when there is none.
    std::shared_ptr<RenderTexture> target;

    BOOST_DESCRIBE_CLASS(Camera, (Component, Lens), (depth, viewport, minSamples), (), ())
};

} // namespace rz
