#pragma once

#include "platform/scene/Component.h"

namespace rz {

// Gives the game the numbers that the backend owns: first the copies on the device, then fresh ones. A request that
// fails ends the chain in silence.
class PlatformManager : public Component {
public:
    static inline Ref<PlatformManager> ins;

    void OnCreate() override;
    void OnStart() override;

private:
    void LoadExistData();
    void CheckGameVersionAndLoadData();
    void LoadShopCars(Action callbackSucces);

    BOOST_DESCRIBE_CLASS(PlatformManager, (Component), (), (), ())
};

} // namespace rz
