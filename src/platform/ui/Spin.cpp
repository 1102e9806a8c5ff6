/*
 * Rotates the drawing state about the centre of the widget's box, by an angle worked out from
 * unscaled time at each call.
 */
#include "platform/ui/Spin.h"

#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"

namespace rz {

RZ_COMPONENT(Spin);

void Spin::AffectDrawing(UiState& state) {
    // At 360 degrees a second, 2.25 seconds make 810, which wraps to 90.
    const auto angle = static_cast<float>(glm::radians(std::fmod(Time::UnscaledNow() * _degreesPerSecond, 360)));
    const Vector2 center = GetWidget().Box().Center();
    const Vector2 right(std::cos(angle), std::sin(angle));
    state.transform *= glm::mat3(Vector3(right, 0), Vector3(-right.y, right.x, 0), Vector3(center, 1));
    state.Translate(-center);
}

} // namespace rz
