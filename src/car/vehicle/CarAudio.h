#pragma once

#include "platform/vehicle/VehicleAudio.h"

namespace rz {

// A car's sounds, by the sound settings as they were when it was enabled. It is silent for its first second, in
// which it drops onto its wheels.
class CarAudio : public VehicleAudio {
public:
    void ProcessMetalBumpAudio(float rise, Vector3 position);

    void OnEnable() override;

private:
    void PlayBump(const VehicleWheel& wheel, float rise) override;

    bool isEnabledhydraulicSound = false;

    BOOST_DESCRIBE_CLASS(CarAudio, (VehicleAudio), (), (), ())
};

} // namespace rz
