#pragma once

#include <optional>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace rz {

class Camera;
class MeshRenderer;
struct Material;
struct Touch;

enum class GizmoMode { Move, Rotate, Scale, None };
BOOST_DESCRIBE_ENUM(GizmoMode, Move, Rotate, Scale, None)
enum class GizmoSpace { Global, Local };
BOOST_DESCRIBE_ENUM(GizmoSpace, Global, Local)
// `All` is the middle: it moves in the screen's plane, turns freely or scales evenly.
enum class GizmoHandle { None, X, Y, Z, All };
BOOST_DESCRIBE_ENUM(GizmoHandle, None, X, Y, Z, All)

// Handles on a target that a finger drags to move, turn or scale it. It sits on a camera's object, and draws through
// everything at one size on the screen, whatever the distance. It does nothing unless it is editing and has a target.
class TransformGizmo : public Component {
public:
    // Picks in the frame, before the cameras take the fingers; places the handles after they have moved.
    static constexpr int ExecutionOrder = 50;

    // The last one created that is alive.
    static Ref<TransformGizmo> Current();

    void SetTarget(Ref<SceneObject> object);
    void RemoveTarget() { SetTarget(nullptr); }
    bool IsActive() const { return editing && target && mode != GizmoMode::None; }
    GizmoHandle Held() const { return _held; }
    // Where a finger takes that handle now, in screen pixels; none when it is not shown.
    std::optional<Vector2> GripOnScreen(GizmoHandle handle) const;

    bool editing = false;
    GizmoMode mode = GizmoMode::Move;
    // The scale handles always go by the target's own axes.
    GizmoSpace space = GizmoSpace::Local;
    Ref<SceneObject> target;

    std::string moveKey = "W", rotateKey = "E", scaleKey = "R", spaceKey = "X";
    Color xColor{1, 0, 0, 0.8f}, yColor{0, 1, 0, 0.8f}, zColor{0, 0, 1, 0.8f};
    Color allColor{0.7f, 0.7f, 0.7f, 0.8f}, selectedColor{1, 1, 0, 0.8f};
    // In 720ths of the screen's height: an arrow's length, and how near a finger must come to a handle.
    float handleLength = 120;
    float pickDistance = 40;
    float moveSpeed = 1, scaleSpeed = 1, rotateSpeed = 1;
    // Degrees for a drag across the whole height of the screen.
    float freeRotateSpeed = 360;
    // The scale handles keep each axis of the target's local scale, whatever its sign, between these.
    float leastScale = 0.02f, mostScale = 20;

    // A drag has ended: the target is where the finger left it.
    Event<> released;

    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    struct Drag {
        GizmoHandle handle = GizmoHandle::None;
        int touch = 0;
        Vector2 start;
        Vector3 position, axis, grip;
        Quaternion rotation;
        Vector3 localScale{1};
        // On the screen: the way that grows the value, and the pixels of a handle's length.
        Vector2 way;
        float pixels = 1;
    };
    struct Frame {
        Vector3 origin;
        Quaternion rotation;
        // Metres per 720th of the screen, at the target.
        float unit = 0;
    };

    Ref<Camera> Eye() const;
    std::optional<Frame> FrameOf() const;
    Vector3 AxisOf(const Frame& frame, GizmoHandle handle) const;
    // How far the finger is from the handle, and the point of it that is nearest.
    std::optional<std::pair<float, Vector3>> Reach(const Frame& frame, GizmoHandle handle, Vector2 finger) const;
    void ReadKeys();
    void Grab(const Touch& touch);
    void Follow(const Touch& touch);
    Vector3 Scaled(Vector2 moved) const;
    void Show();

    Ref<SceneObject> _handles;
    // For each mode and handle, X to All.
    Ref<MeshRenderer> _renderers[3][4];
    std::shared_ptr<Material> _materials[4];
    GizmoHandle _held = GizmoHandle::None;
    Drag _drag;

    BOOST_DESCRIBE_CLASS(TransformGizmo, (Component),
                         (editing, mode, space, target, moveKey, rotateKey, scaleKey, spaceKey, xColor, yColor, zColor,
                          allColor, selectedColor, handleLength, pickDistance, moveSpeed, scaleSpeed, rotateSpeed,
                          freeRotateSpeed, leastScale, mostScale),
                         (), ())
};

} // namespace rz
