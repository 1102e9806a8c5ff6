#pragma once

#include "platform/scene/Component.h"

namespace rz {

// Gives the game the numbers that the backend owns: first the copies on the device, then fresh ones. A request that
// fails ends the chain in silence. Beside it, asks whether this build is still the newest.
class PlatformManager : public Component {
public:
    static inline Ref<PlatformManager> ins;

    void OnCreate() override;
    void OnStart() override;

    // Opens the old-version window, once the terms are accepted, instead of calling back when the backend names a
    // newer version.
    void GetCurrentGameVersionCode(Action succes);
    // Uploads the last hopping record alone, if there is one.
    void SyncLastHopping(Action callbackSucces);

private:
    void LoadExistData();
    void CheckGameVersionAndLoadData();

    BOOST_DESCRIBE_CLASS(PlatformManager, (Component), (), (), ())
};

} // namespace rz
