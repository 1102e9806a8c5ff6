/*
 * Places the tram by the distance travelled along a closed track: its position is the midpoint of
 * two points on the rails, and its heading their difference.
 */
#include "modes/world/Tram.h"

#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"

namespace rz {

RZ_COMPONENT(Tram);

Vector3 Tram::PointAt(float distance) const {
    const float straight = _halfSide - _bend;
    // A straight and a quarter circle: by default 2 * 40 + 15.7 = 95.7.
    const float side = 2 * straight + _bend * Pi / 2;
    const float along = Repeat(distance + straight, 4 * side);
    const float corners = glm::floor(along / side);
    const float past = along - corners * side - straight;
    const float angle = std::max(past - straight, 0.0f) / _bend;
    // Worked out for the side at +Z, then turned by 90 degrees for each corner passed.
    return Euler(0, 90 * corners, 0) *
           Vector3(std::min(past, straight) + _bend * glm::sin(angle), 0, straight + _bend * glm::cos(angle));
}

void Tram::OnPhysicsStep() {
    // Both bogies stay on the rails.
    constexpr float HalfWheelbase = 3;
    _travelled += _speed * Time::PhysicsDelta;
    const Vector3 front = PointAt(_travelled + HalfWheelbase), rear = PointAt(_travelled - HalfWheelbase);
    Object().SetLocalPosition((front + rear) / 2.0f);
    Object().SetLocalRotation(LookRotation(front - rear));
}

} // namespace rz
