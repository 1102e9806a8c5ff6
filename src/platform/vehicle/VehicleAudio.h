#pragma once

#include "platform/scene/Component.h"

namespace rz {

class AudioClip;
class AudioSource;
class VehicleController;
struct Collision;
struct VehicleWheel;

struct VehicleClips {
    std::shared_ptr<AudioClip> skid, offRoad, bump, hardImpact, softImpact, hardDrag, softDrag, scratch, wind;
};
BOOST_DESCRIBE_STRUCT(VehicleClips, (),
                      (skid, offRoad, bump, hardImpact, softImpact, hardDrag, softDrag, scratch, wind))

// The sounds of the VehicleController on its object. It makes its own sources, on a child. Any clip may be missing.
// Ground whose object is tagged "Soft" counts as off the road.
class VehicleAudio : public Component {
public:
    using Clip = std::shared_ptr<AudioClip>;

    VehicleClips clips;
    // A loop of the engine at idle. It may be changed at any time.
    Clip engineClip;
    // 0 silences the engine until it is revved.
    float idleVolume = 1;

    // Unmutes every source.
    void VolumeUp() { SetMuted(false); }
    // 0 at idle, 1 at the red line.
    float Revs() const { return _revs; }

    void OnCreate() override;
    void OnPhysicsStep() override;

protected:
    void SetMuted(bool muted);
    void PlayOneShot(const Clip& clip, Vector3 position, float volume, float pitch = 1);
    // 0..1, for a spring that was compressed by this share of its travel in one step.
    static float BumpStrength(float rise);
    virtual void PlayBump(const VehicleWheel& wheel, float rise);

    // While it is off, only impacts are heard.
    bool isEnaabledSounds = true;

private:
    struct WheelState {
        float compression = 1;
        double lastBump = 0;
    };

    void UpdateEngine();
    void UpdateTires();
    void UpdateBumps();
    void OnImpact(const Collision& collision);
    void OnDrag(const Collision& collision);

    Ref<VehicleController> _vehicle;
    Ref<AudioSource> _engine, _skid, _offRoad, _hardDrag, _softDrag, _wind, _oneShots;
    std::vector<WheelState> _wheels;
    int _gear = 0;
    float _revs = 0;
    float _hardDragSpeed = 0;
    float _softDragSpeed = 0;
    double _lastImpact = -1;

    BOOST_DESCRIBE_CLASS(VehicleAudio, (Component), (clips, engineClip, idleVolume, VolumeUp), (), ())
};

} // namespace rz
