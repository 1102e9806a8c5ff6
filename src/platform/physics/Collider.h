#pragma once

#include "platform/scene/Component.h"

class btCollisionShape;

namespace rz {

class RigidBody;
struct MeshData;

// A shape that blocks bodies and rays. It is a piece of the nearest RigidBody on or above its object, and scenery
// when there is none. Scenery costs nothing a step once its object is marked static.
class Collider : public Component {
public:
    // Raised on a trigger, after a physics step, with a solid collider of a body.
    Event<Collider&> triggerEntered;
    Event<Collider&> triggerStayed;
    Event<Collider&> triggerExited;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    float Friction() const { return _friction; }
    // Empty for scenery.
    Ref<RigidBody> Body() const;

    // In world units. Null when there is nothing to collide with.
    virtual std::shared_ptr<btCollisionShape> MakeShape(Vector3 scale, bool onBody) const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void Reshape();

private:
    bool _isTrigger = false;
    Vector3 _center;
    float _friction = 0.6f;

    BOOST_DESCRIBE_CLASS(Collider, (Component), (), (), (_isTrigger, _center, _friction))
};

class BoxCollider : public Collider {
public:
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);
    std::shared_ptr<btCollisionShape> MakeShape(Vector3 scale, bool onBody) const override;

private:
    Vector3 _size{1};

    BOOST_DESCRIBE_CLASS(BoxCollider, (Collider), (), (), (_size))
};

class SphereCollider : public Collider {
public:
    void SetRadius(float radius);
    std::shared_ptr<btCollisionShape> MakeShape(Vector3 scale, bool onBody) const override;

private:
    float _radius = 0.5f;

    BOOST_DESCRIBE_CLASS(SphereCollider, (Collider), (), (), (_radius))
};

// Stands along its object's Y axis; the height includes both caps.
class CapsuleCollider : public Collider {
public:
    std::shared_ptr<btCollisionShape> MakeShape(Vector3 scale, bool onBody) const override;

private:
    float _radius = 0.5f;
    float _height = 2;

    BOOST_DESCRIBE_CLASS(CapsuleCollider, (Collider), (), (), (_radius, _height))
};

// Triangles as scenery, and their convex hull on a body or as a trigger. Unless it is given a mesh, it takes that of
// the MeshRenderer on its object.
class MeshCollider : public Collider {
public:
    void SetMesh(std::shared_ptr<const MeshData> mesh);
    std::shared_ptr<btCollisionShape> MakeShape(Vector3 scale, bool onBody) const override;

private:
    std::shared_ptr<const MeshData> _mesh;

    BOOST_DESCRIBE_CLASS(MeshCollider, (Collider), (), (), ())
};

} // namespace rz
