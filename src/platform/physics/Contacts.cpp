#include "platform/physics/Contacts.h"

#include "platform/physics/Solid.h"

namespace rz {
namespace {

constexpr float touchingGap = 0.005f;

Ref<Collider> PieceAt(const Solid& solid, int index) {
    if (solid.pieces.empty()) return {};
    return solid.pieces[index >= 0 && index < std::ssize(solid.pieces) ? index : 0].collider;
}

Vector3 VelocityBefore(const Solid& solid, Vector3 point) {
    return solid.body ? solid.body->PointVelocityBeforeStep(point) : Vector3(0);
}

} // namespace

void Contacts::Gather(btDispatcher& dispatcher) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& contact = manifold.getContactPoint(j);
            if (contact.getDistance() > touchingGap && contact.getAppliedImpulse() == 0) continue;
            const Solid& a = Solid::Of(*manifold.getBody0());
            const Solid& b = Solid::Of(*manifold.getBody1());
            const Ref<Collider> first = PieceAt(a, contact.m_index0);
            const Ref<Collider> second = PieceAt(b, contact.m_index1);
            if (!first || !second) continue;

            const auto [entry, isNew] = _now.try_emplace(std::minmax(first->InstanceId(), second->InstanceId()));
            if (isNew) {
                const Vector3 point = FromBullet(contact.getPositionWorldOnB());
                entry->second = {{first, second},
                                 {a.body, b.body},
                                 a.isTrigger || b.isTrigger,
                                 {.point = point,
                                  .normal = FromBullet(contact.m_normalWorldOnB),
                                  .relativeVelocity = VelocityBefore(b, point) - VelocityBefore(a, point)}};
            }
            entry->second.collision.impulse += contact.getAppliedImpulse();
        }
    }
}

void Contacts::Report() {
    const auto before = std::exchange(_before, std::exchange(_now, {}));
    for (const auto& [pair, touch] : before) {
        if (!_before.contains(pair)) Raise(touch, Change::Exit);
    }
    for (const auto& [pair, touch] : _before) Raise(touch, before.contains(pair) ? Change::Stay : Change::Enter);
}

void Contacts::Raise(const Touch& touch, Change change) {
    const auto pick = [change](auto& enter, auto& stay, auto& exit) -> auto& {
        return change == Change::Enter ? enter : change == Change::Stay ? stay : exit;
    };
    for (const int side : {0, 1}) {
        const Ref<Collider>& own = touch.colliders[side];
        const Ref<Collider>& other = touch.colliders[1 - side];
        const Ref<RigidBody>& body = touch.bodies[side];
        if (touch.sensed) {
            if (!own || !other || !own->IsTrigger()) continue;
            pick(own->triggerEntered, own->triggerStayed, own->triggerExited).Raise(*other);
        } else if (body) {
            Collision collision = touch.collision;
            collision.collider = other;
            collision.body = touch.bodies[1 - side];
            collision.normal *= side == 0 ? 1 : -1;
            collision.relativeVelocity *= side == 0 ? 1 : -1;
            pick(body->collisionEntered, body->collisionStayed, body->collisionExited).Raise(collision);
        }
    }
}

} // namespace rz
