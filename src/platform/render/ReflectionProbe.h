#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Reflections;

// Gives every reflection the scene as seen from its object, in place of the bare sky. It looks once, in the first
// drawn frame, and again when the sky has changed. Of several, the last to be enabled holds.
class ReflectionProbe final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    void Refresh() { _reflections.reset(); }

private:
    friend class RenderWorld;

    LayerMask _cullingMask = LayerMask::FromText("all -Car");
    // Of each of the six pictures.
    int _resolution = 192;
    std::shared_ptr<Reflections> _reflections;
    std::weak_ptr<const void> _sky;

    BOOST_DESCRIBE_CLASS(ReflectionProbe, (Component), (Refresh), (), (_cullingMask, _resolution))
};

} // namespace rz
