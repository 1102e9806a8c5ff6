#pragma once

#include "platform/scene/Component.h"

namespace rz {

class SirenAnimation;

// A patrol car's light bar.
class Siren : public Component {
public:
    std::vector<Ref<SirenAnimation>> flares;

    void DisableSiren();
    void ActiveSiren(bool active);

    BOOST_DESCRIBE_CLASS(Siren, (Component), (flares), (), ())
};

} // namespace rz
