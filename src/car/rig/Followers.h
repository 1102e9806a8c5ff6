#pragma once

#include "platform/scene/Component.h"

// Small components that tie a piece of a car to another. They work late in the frame, after the hydraulics.
namespace rz::rig {

// Once, at its start, moves a piece under another. The piece keeps its place and its local scale.
class FrameAttacher : public Component {
public:
    Ref<SceneObject> attachSuspension;
    Ref<SceneObject> parrentForAttach;

    void OnStart() override;

    BOOST_DESCRIBE_CLASS(FrameAttacher, (Component), (attachSuspension, parrentForAttach), (), ())
};

// Stands on its target, at a fixed rotation under `startedParrent`.
class HeightLookAt : public Component {
public:
    Ref<SceneObject> startedParrent;
    Ref<SceneObject> target;
    Vector3 euler{-10, 0, 0};

    void OnLateFrame() override;

    BOOST_DESCRIBE_CLASS(HeightLookAt, (Component), (startedParrent, target, euler), (), ())
};

// Points at its target, with the target's up as its own.
class LookAtYRotation : public Component {
public:
    Ref<SceneObject> target;

    void OnLateFrame() override;

    BOOST_DESCRIBE_CLASS(LookAtYRotation, (Component), (target), (), ())
};

// Takes its target's rotation.
class LookRotation : public Component {
public:
    Ref<SceneObject> target;

    void OnLateFrame() override;

    BOOST_DESCRIBE_CLASS(LookRotation, (Component), (target), (), ())
};

// Scales its z by how far its target is: the squared distance with `frameCalculation`, else the height.
class ScaleSuspension : public Component {
public:
    Ref<SceneObject> target;
    bool scaleByZ = false;
    float defaultScaleFactorY = 1;
    bool frameCalculation = false;

    void OnLateFrame() override;

    BOOST_DESCRIBE_CLASS(ScaleSuspension, (Component), (target, scaleByZ, defaultScaleFactorY, frameCalculation), (),
                         ())
};

// Takes its target's local position, and with `changeRotation` the rotation of `target2`.
class LocalPositioning : public Component {
public:
    Ref<SceneObject> target;
    Vector3 offset;
    bool changeRotation = false;
    Ref<SceneObject> target2;

    void OnLateFrame() override;

    BOOST_DESCRIBE_CLASS(LocalPositioning, (Component), (target, offset, changeRotation, target2), (), ())
};

// Pins its local y and z angles to those of `offset`.
class RotationBlocker : public Component {
public:
    Vector3 offset;

    void OnLateFrame() override;

    BOOST_DESCRIBE_CLASS(RotationBlocker, (Component), (offset), (), ())
};

} // namespace rz::rig
