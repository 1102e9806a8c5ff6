#include "devtools/LerperTest.h"

#include <algorithm>

#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"

namespace rz {

RZ_COMPONENT(LerperTest);

void LerperTest::OnStart() {
    endPos = end->Position();
}

void LerperTest::OnFrame() {
    const float fraction = std::clamp(Time::Delta() * speed, 0.0f, 1.0f);
    const Vector3 position = Object().Position();
    Object().SetPosition(position + (endPos - position) * fraction);
}

void LerperTest::UpdateLerp() {
    endPos = point->Position();
}

} // namespace rz
