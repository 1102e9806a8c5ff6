#pragma once

#include "platform/scene/Component.h"

namespace rz {

class RimSettings;
class TireSettings;
class WheelCollider;
struct Material;

// The slot of one wheel. The rim and the tire go under it, and its x scale gives them their width and their side.
class WheelAxis : public Component {
public:
    Ref<WheelCollider> wheelCollider;
    Ref<RimSettings> wheel;
    Ref<TireSettings> tire;
    // They hang outside the rim, and must go with it.
    std::vector<Ref<SceneObject>> spinersForDestroy;

    void ApplyMaterialsToWheel(const std::shared_ptr<Material>& rim, const std::shared_ptr<Material>& rimAlt);
    void ChangeRim(Ref<RimSettings> newRim);
    void DestroySpinners();

    BOOST_DESCRIBE_CLASS(WheelAxis, (Component), (wheelCollider, wheel, tire), (), ())
};

} // namespace rz
