#pragma once

#include "platform/core/Color.h"
#include "platform/core/Random.h"
#include "platform/render/Renderer.h"

namespace rz {

struct Material;

// Throws particles along its object's +Z, which then fly on through the world by themselves. Where a member is a
// pair, each particle draws a value between the two.
class ParticleSystem final : public Renderer {
public:
    void OnEnable() override;
    void OnFrame() override;
    void Submit(DrawList& list) override;

    // Emits for `duration` from now, or until stopped if it loops.
    void Play() { _timeLeft = duration; }
    // Those in the air fly on.
    void Stop() { _timeLeft = 0; }
    void Emit(int count);
    bool IsPlaying() const { return _timeLeft > 0; }
    int Count() const { return static_cast<int>(_particles.size()); }

    std::shared_ptr<Material> material;
    bool playOnEnable = false;
    bool loop = false;
    float duration = 1;
    // A second.
    float rate = 50;
    int maxParticles = 500;

    // From the axis, in degrees; 180 is every direction.
    float spread = 25;
    // They start anywhere in a box of this size.
    Vector3 area;
    Vector2 lifetime{1};
    Vector2 speed{1};
    Vector2 size{0.1f};
    // How many times its size it has at the end.
    float growth = 1;
    // A share of the world's.
    float gravity = 0;
    // It is drawn as a streak over the way that it goes in this many seconds.
    float stretch = 0;
    Color startColor = Colors::White;
    Color endColor = Colors::White.WithAlpha(0);

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float size;
        float lifetime;
        float age = 0;
    };

    std::vector<Particle> _particles;
    RandomSequence _random{static_cast<std::uint64_t>(InstanceId())};
    float _timeLeft = 0;
    // The part of a particle that the last frame's emission left over.
    float _owed = 0;

    BOOST_DESCRIBE_CLASS(ParticleSystem, (Renderer),
                         (Play, Stop, material, playOnEnable, loop, duration, rate, maxParticles, spread, area,
                          lifetime, speed, size, growth, gravity, stretch, startColor, endColor),
                         (), ())
};

} // namespace rz
