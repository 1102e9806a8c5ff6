/*
 * Turns the wheels, pedal, speed and collisions of a vehicle into loops and one-shots. Creation
 * makes the sources and subscribes to the body's collisions, so it has to come before the rest. In
 * a physics step the loops are given a volume to move towards through Fade, while sudden rises in
 * a wheel's compression play bumps. Collision events play impacts straight away, but scraping just
 * leaves its speed behind for the next step to turn into a drag loop.
 */
#include "platform/vehicle/VehicleAudio.h"

#include <array>

#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioSource.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"

namespace rz {
namespace {

// The speed of each gear at the red line. The gears are only heard.
constexpr std::array gearSpeeds{12.0f, 22.0f, 34.0f, 52.0f};
constexpr float redLinePitch = 2.6f;
constexpr float minBumpDelta = 0.12f;
constexpr float maxBumpDelta = 0.5f;
constexpr double bumpInterval = 0.03;
constexpr double impactInterval = 0.2;

bool IsSoft(const Ref<Collider>& ground) {
    return ground && ground->Object().tag == "Soft";
}

// A silent loop is stopped, as it would hold one of the mixer's voices.
void Fade(AudioSource& source, const VehicleAudio::Clip& clip, float volume, float pitch = 1) {
    source.clip = clip;
    // At 5 a second a loop goes from silent to full in 0.2 s, provided that this is called in each
    // physics step. On the way down it keeps playing until the volume reaches 0.
    source.volume = MoveTowards(source.volume, volume, 5 * Time::PhysicsDelta);
    source.pitch = pitch;
    const bool wanted = clip && source.volume > 0;
    if (wanted != source.IsPlaying()) wanted ? source.Play() : source.Stop();
}

} // namespace

RZ_COMPONENT(VehicleAudio);

void VehicleAudio::OnCreate() {
    _vehicle = GetComponent<VehicleController>();
    SceneObject& holder = SceneObject::Create("Sounds", Object());
    for (Ref<AudioSource>* source : {&_engine, &_skid, &_offRoad, &_hardDrag, &_softDrag, &_wind, &_oneShots}) {
        *source = holder.AddComponent<AudioSource>();
        (*source)->spatial = true;
        (*source)->minDistance = 7;
        (*source)->loop = source != &_oneShots;
        (*source)->volume = source == &_oneShots ? 1 : 0;
    }
    _vehicle->Body().collisionEntered.Subscribe(this, &VehicleAudio::OnImpact);
    _vehicle->Body().collisionStayed.Subscribe(this, &VehicleAudio::OnDrag);
}

void VehicleAudio::SetMuted(bool muted) {
    // There are no sources before OnCreate, and until then the call has no effect.
    if (!_engine) return;
    for (const auto& source : _engine->Object().GetComponents<AudioSource>()) source->mute = muted;
}

void VehicleAudio::PlayOneShot(const Clip& clip, Vector3 position, float volume, float pitch) {
    if (clip) _oneShots->PlayOneShot(clip, volume, pitch, position);
}

void VehicleAudio::OnPhysicsStep() {
    if (!isEnaabledSounds) return;
    UpdateEngine();
    UpdateTires();
    UpdateBumps();
    const float rush = InverseLerp(4, 40, std::abs(_vehicle->Speed()));
    Fade(*_wind, clips.wind, rush * 0.5f, 0.8f + rush * 0.5f);
    // Reading the speed also clears it, so the loop fades out once the contact has ended.
    Fade(*_hardDrag, clips.hardDrag, InverseLerp(0.5f, 8, std::exchange(_hardDragSpeed, 0)) * 0.7f);
    Fade(*_softDrag, clips.softDrag, InverseLerp(0.5f, 8, std::exchange(_softDragSpeed, 0)) * 0.7f);
}

void VehicleAudio::UpdateEngine() {
    float speed = 0;
    for (const VehicleWheel& wheel : _vehicle->wheels) {
        // The fastest driven wheel counts, so a spinning one revs the engine even while the car
        // stands.
        if (wheel.drive) speed = std::max(speed, std::abs(wheel.wheelCollider->tire.RimSpeed()));
    }
    if (_vehicle->isEnabledHandbrake) speed = 0;
    // The limits for going up and down lie apart, so that a steady speed doesn't flip between two
    // gears: the first gives way to the second above 10.8 m/s, and comes back below 7.2.
    if (_gear + 1 < std::ssize(gearSpeeds) && speed > gearSpeeds[_gear] * 0.9f) ++_gear;
    if (_gear > 0 && speed < gearSpeeds[_gear - 1] * 0.6f) --_gear;

    // The converter slips, so the engine rises with the pedal before the car does.
    const float pedal = std::abs(_vehicle->throttleInput);
    // With the pedal right down at 10.8 m/s, the first gear aims at 0.92 and the second at 0.59,
    // which is the drop heard at a change.
    _revs = Lerp(_revs, Clamp01(speed / gearSpeeds[_gear] * 0.8f + pedal * 0.2f), 7 * Time::PhysicsDelta);
    const float volume = Lerp(idleVolume * 0.4f, 0.5f + pedal * 0.3f, InverseLerp(0.06f, 0.3f, _revs));
    Fade(*_engine, engineClip, volume, Lerp(1.0f, redLinePitch, _revs));
}

void VehicleAudio::UpdateTires() {
    float skid = 0;
    float crunch = 0;
    for (const VehicleWheel& wheel : _vehicle->wheels) {
        const WheelCollider& collider = *wheel.wheelCollider;
        if (!collider.IsGrounded()) continue;
        if (IsSoft(collider.GroundHit()->collider)) {
            crunch += InverseLerp(0.3f, 15, std::abs(collider.tire.RimSpeed()) + collider.tire.Slip()) / 4;
        } else {
            // Two wheels that slip at 7 m/s make the full skid, and the clamp below holds more of
            // them to it.
            skid += InverseLerp(1.5f, 7, collider.tire.Slip()) / 2;
        }
    }
    Fade(*_skid, clips.skid, Clamp01(skid) * 0.6f, 0.9f + Clamp01(skid) * 0.15f);
    Fade(*_offRoad, clips.offRoad, crunch * 0.6f, 0.8f + crunch * 0.5f);
}

void VehicleAudio::UpdateBumps() {
    _wheels.resize(_vehicle->wheels.size());
    for (size_t i = 0; i < _wheels.size(); ++i) {
        const VehicleWheel& wheel = _vehicle->wheels[i];
        const float compression = wheel.wheelCollider->Compression();
        // The reading is stored before the tests, so a bump that is skipped isn't measured again
        // in the next step. A new wheel starts at 1, fully compressed, so that its first reading
        // isn't taken for a bump.
        const float rise = compression - std::exchange(_wheels[i].compression, compression);
        if (!clips.bump || rise <= minBumpDelta || Time::PhysicsNow() - _wheels[i].lastBump <= bumpInterval) continue;
        _wheels[i].lastBump = Time::PhysicsNow();
        PlayBump(wheel, rise);
    }
}

float VehicleAudio::BumpStrength(float rise) {
    return InverseLerp(minBumpDelta, maxBumpDelta, rise);
}

void VehicleAudio::PlayBump(const VehicleWheel& wheel, float rise) {
    PlayOneShot(clips.bump, wheel.wheelCollider->Object().Position(), Lerp(0.1f, 0.6f, BumpStrength(rise)));
}

void VehicleAudio::OnImpact(const Collision& collision) {
    const float closing = glm::dot(collision.relativeVelocity, collision.normal);
    const float sliding = glm::length(collision.relativeVelocity - collision.normal * closing);
    if ((closing < 1 && sliding < 3) || Time::PhysicsNow() - _lastImpact < impactInterval) return;
    _lastImpact = Time::PhysicsNow();
    const bool soft = IsSoft(collision.collider) || (collision.body && collision.body->Mass() < 100);
    // A closing speed below 1 gets this far just with a slide of 3 or more, hence the scratch.
    const Clip& clip = soft ? clips.softImpact : closing < 1 ? clips.scratch : clips.hardImpact;
    // A closing speed of 5 plays at a volume of 0.625.
    PlayOneShot(clip, collision.point, Lerp(0.25f, 1.0f, closing / 10), Random::Range(0.9f, 1.1f));
}

void VehicleAudio::OnDrag(const Collision& collision) {
    float& speed = IsSoft(collision.collider) ? _softDragSpeed : _hardDragSpeed;
    speed = std::max(speed, glm::length(collision.relativeVelocity));
}

} // namespace rz
