#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Collider;

// A street prop that breaks once, when a body in its trigger moves faster than a walk.
class BreakableProp : public Component {
public:
    bool autodestroy = true;
    float autodestroyTime = 10;
    Ref<Collider> boxCol;
    bool broken = false;

    void OnCreate() override;
    void Autodestroy() { Destroy(Prop()); }

protected:
    virtual SceneObject& Prop() const { return Object(); }
    virtual void Break(Vector3 velocity) = 0;

private:
    void Touch(Collider& other);

    BOOST_DESCRIBE_CLASS(BreakableProp, (Component), (autodestroy, autodestroyTime, boxCol, broken, Autodestroy), (),
                         ())
};

} // namespace rz
