/*
 * Simulates particles on the CPU and hands them over as quads that face the viewer. Emit turns the
 * object's pose into a world position and velocity once, so moving the object later leaves flying
 * particles alone. OnFrame emits first, then ages, moves and drops particles, so new ones already
 * take a full step in their first frame. Submit only reads that state, once for each view.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/physics/Physics.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/Primitives.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"

namespace rz {

RZ_COMPONENT(ParticleSystem);

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    _particles.clear();
    if (playOnEnable) Play();
}

// Drawing the cosine evenly, not the angle, spreads directions evenly over the cone's cap: a
// spread of 180 draws -1 to 1, the whole sphere. The count is cut to the room left under
// maxParticles.
void ParticleSystem::Emit(int count) {
    const auto draw = [&](Vector2 range) { return _random.Range(range.x, range.y); };
    for (count = std::min(count, maxParticles - Count()); count > 0; --count) {
        const float ahead = draw({glm::cos(glm::radians(spread)), 1});
        const float around = draw({0, 2 * Pi});
        const Vector3 direction(Vector2(glm::cos(around), glm::sin(around)) * glm::sqrt(1 - ahead * ahead), ahead);
        const Vector3 start = (Vector3{_random.Value(), _random.Value(), _random.Value()} - 0.5f) * area;
        // The floor on the lifetime keeps Submit from dividing by zero.
        _particles.push_back({Object().PointToWorld(start), Object().DirectionToWorld(direction) * draw(speed),
                              draw(size), std::max(draw(lifetime), 0.001f)});
    }
}

void ParticleSystem::OnFrame() {
    const float delta = Time::Delta();
    if (IsPlaying()) {
        // At a rate of 50 and 60 frames a second 0.83 is owed: none is emitted, then one, with
        // 0.67 carried on.
        _owed += std::max(rate, 0.0f) * (loop ? delta : std::min(delta, _timeLeft));
        Emit(static_cast<int>(_owed));
        _owed = glm::fract(_owed);
        if (!loop) _timeLeft -= delta;
    }
    for (Particle& particle : _particles) {
        particle.age += delta;
        particle.velocity.y -= Physics::Gravity * gravity * delta;
        particle.position += particle.velocity * delta;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Submit(DrawList& list) {
    if (!material || _particles.empty() || list.IsForShadows()) return;
    const View& view = list.GetView();
    MeshData& mesh = list.Triangles(*material);
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float radius = particle.size * Lerp(1.0f, growth, life) / 2;
        const Vector3 sight = Normalized(particle.position - view.position);
        // Only the motion across the line of sight stretches the quad; half of it goes to each
        // side of the centre.
        const Vector3 streak = (particle.velocity - sight * glm::dot(sight, particle.velocity)) * (stretch / 2);
        const Vector3 up = glm::length(streak) > 1e-4f ? Normalized(streak) : view.rotation * Axis::Up;
        Primitives::AddQuad(mesh, particle.position, Normalized(glm::cross(up, sight)) * radius, up * radius + streak,
                            Lerp(startColor, endColor, life));
    }
}

} // namespace rz
