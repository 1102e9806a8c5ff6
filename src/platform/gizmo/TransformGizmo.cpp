/*
 * Shows handles on a target object and lets a finger move, turn or scale it by them. OnCreate
 * builds one set of handles for each mode. OnFrame reads the keys and the touches: Grab picks the
 * nearest handle and stores the state at that moment in `_drag`, and Follow derives the target's
 * new pose from it while `_held` is set. OnLateFrame places the handles through Show. FrameOf
 * gives the position, axes and scale that picking and showing share, and Reach decides for both
 * whether an arrow can be used.
 */
#include "platform/gizmo/TransformGizmo.h"

#include <algorithm>

#include "platform/display/Screen.h"
#include "platform/gizmo/GizmoShapes.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {
namespace {

// Sizes and distances are given for a screen of this height and grow with it: on a height of 1440
// one unit covers 2 pixels.
constexpr float referenceHeight = 720;
constexpr int ringSegments = 40;
// The ring's radius as a share of the arrow's length. OnCreate builds the ring with it, and Reach
// and GripOnScreen look for the ring there.
constexpr float ringShare = 0.85f;
// An arrow seen end-on would throw its target far away for a small drag.
constexpr float leastSeenShare = 0.2f;
// In the order of the sets in OnCreate, which Show selects by the number of the mode.
constexpr const char* setNames[] = {"Move", "Rotate", "Scale"};

// The gizmo created last. An older one that is destroyed later does not clear it.
Ref<TransformGizmo> current;

// The inverse of the `handle + 1` in Show. The result indexes the components of a vector, so only
// X, Y and Z may come here; callers deal with All and None first.
int IndexOf(GizmoHandle handle) {
    return static_cast<int>(handle) - 1;
}

Vector2 OnScreen(const Camera& camera, Vector3 point) {
    return Vector2(camera.WorldToScreen(point));
}

float DistanceToSegment(Vector2 point, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    // Clamping keeps the nearest point between the ends: from (13, 4) to the segment (0, 0)-(10,
    // 0), t is held at 1 and the distance is 5. A segment without length counts as its point a.
    const float t = glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(point - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0;
    return glm::distance(point, a + ab * t);
}

// Where along the line the ray passes nearest, or none when they are nearly parallel.
std::optional<float> NearestOnLine(Vector3 origin, Vector3 direction, const Ray& ray) {
    const Vector3 between = ray.origin - origin;
    const float along = glm::dot(direction, ray.direction);
    // The squared sine of the angle between the two, provided that both directions have unit
    // length. The limit below is reached at about 1.8 degrees, before the division gives huge
    // values.
    const float denominator = 1 - along * along;
    if (denominator < 1e-3f) return {};
    return (glm::dot(between, direction) - glm::dot(between, ray.direction) * along) / denominator;
}

std::shared_ptr<Material> HandleMaterial() {
    auto material = std::make_shared<Material>();
    material->name = "Gizmo";
    material->lit = false;
    material->fog = false;
    material->blend = Blend::Alpha;
    material->overlay = true;
    // The near ends of the shaft and of the cone are open, so the inside of their walls can come
    // into view.
    material->twoSided = true;
    return material;
}

std::shared_ptr<Mesh> MeshOf(MeshData data) {
    // GizmoShapes supplies no normals.
    data.ComputeNormals();
    return std::make_shared<Mesh>(std::move(data));
}

} // namespace

RZ_COMPONENT(TransformGizmo);

Ref<TransformGizmo> TransformGizmo::Current() {
    return current;
}

void TransformGizmo::OnCreate() {
    current = this;
    _handles = SceneObject::Create("GizmoHandles");
    // For each mode, entry 0 serves all three axes and entry 3 the middle; the two between are
    // never read.
    const std::shared_ptr<Mesh> shapes[3][4] = {
        {MeshOf(GizmoShapes::Arrow(handleLength, false)), nullptr, nullptr, MeshOf(GizmoShapes::Cube(24))},
        {MeshOf(GizmoShapes::Ring(handleLength * ringShare, ringSegments)), nullptr, nullptr,
         MeshOf(GizmoShapes::Cube(20))},
        {MeshOf(GizmoShapes::Arrow(handleLength, true)), nullptr, nullptr, MeshOf(GizmoShapes::Cube(28))}};
    // One material for each handle, shared by the three modes, so that Show can colour the handles
    // separately.
    for (auto& material : _materials) material = HandleMaterial();
    // X lies along the shapes; Y and Z are turned onto it.
    const Quaternion turns[3] = {Quaternion(), Euler(0, 0, 90), Euler(0, -90, 0)};
    // The sets must be created in the order of the modes, because Show finds them by their place
    // among the children.
    for (int mode = 0; mode < 3; ++mode) {
        SceneObject& set = SceneObject::Create(setNames[mode], _handles);
        for (int handle = 0; handle < 4; ++handle) {
            SceneObject& object = SceneObject::Create("Handle", set);
            if (handle < 3) object.SetLocalRotation(turns[handle]);
            const std::shared_ptr<Mesh>& mesh = handle < 3 ? shapes[mode][0] : shapes[mode][3];
            MeshRenderer& renderer = object.AddComponent<MeshRenderer>(mesh, _materials[handle]);
            renderer.castShadows = false;
            _renderers[mode][handle] = &renderer;
        }
    }
    // Hidden until Show has a frame to place them by.
    _handles->SetActive(false);
}

void TransformGizmo::OnDestroy() {
    Destroy(_handles);
    if (current.Get() == this) current = nullptr;
}

void TransformGizmo::SetTarget(Ref<SceneObject> object) {
    target = object;
    // The stored start belongs to the former target, so a drag in progress ends here, without
    // raising `released`.
    _held = GizmoHandle::None;
}

// May be empty. Reach, Grab and GripOnScreen dereference it only with a frame at hand, which
// FrameOf gives only when there is a camera.
Ref<Camera> TransformGizmo::Eye() const {
    const Ref<Camera> own = GetComponent<Camera>();
    return own ? own : Camera::Main();
}

std::optional<TransformGizmo::Frame> TransformGizmo::FrameOf() const {
    const Ref<Camera> camera = Eye();
    if (!camera || !target) return {};
    const Vector3 origin = target->Position();
    const SceneObject& eye = camera->Object();
    const float depth = glm::dot(origin - eye.Position(), eye.Forward());
    // A target level with the eye or behind it has no usable place on the screen.
    if (depth <= 0) return {};
    // Measures how many pixels a sideways step as long as the depth covers at the target's
    // distance. For a depth of 10 that covers 1000 pixels, a pixel is 0.01 units wide; on a height
    // of 1440 the frame's unit is then 0.02. So the handles look equally large at any distance.
    const float pixels = glm::distance(OnScreen(*camera, origin), OnScreen(*camera, origin + eye.Right() * depth));
    if (pixels <= 0) return {};
    // Scaling changes the local scale, which acts along the object's own axes, so it ignores
    // `space`.
    const bool local = space == GizmoSpace::Local || mode == GizmoMode::Scale;
    return Frame{origin, local ? target->Rotation() : Quaternion(),
                 depth / pixels * Screen::Size().y / referenceHeight};
}

Vector3 TransformGizmo::AxisOf(const Frame& frame, GizmoHandle handle) const {
    Vector3 axis{};
    axis[IndexOf(handle)] = 1;
    return frame.rotation * axis;
}

// The distance from the finger to the handle in pixels, and the point in the world where the
// handle is gripped. None for an arrow seen too nearly end-on.
std::optional<std::pair<float, Vector3>> TransformGizmo::Reach(const Frame& frame, GizmoHandle handle,
                                                               Vector2 finger) const {
    const Camera& camera = *Eye();
    const Vector2 centre = OnScreen(camera, frame.origin);
    const float length = handleLength * frame.unit;
    if (handle == GizmoHandle::All) return std::pair{glm::distance(finger, centre), frame.origin};
    const Vector3 axis = AxisOf(frame, handle);
    if (mode == GizmoMode::Rotate) {
        std::optional<std::pair<float, Vector3>> best;
        const Quaternion toAxis = FromToRotation(Axis::Right, axis);
        // The ring is tested at as many points as its mesh has segments, and the nearest becomes
        // the grip.
        for (int i = 0; i < ringSegments; ++i) {
            const float angle = 360.0f * static_cast<float>(i) / ringSegments;
            const Vector3 point = frame.origin + toAxis * (Euler(angle, 0, 0) * Vector3(0, length * ringShare, 0));
            const float distance = glm::distance(finger, OnScreen(camera, point));
            if (!best || distance < best->first) best = std::pair{distance, point};
        }
        return best;
    }
    const Vector2 tip = OnScreen(camera, frame.origin + axis * length);
    // The share of its full length that the arrow shows on the screen: 1 when seen from the side,
    // near 0 when it points at the eye.
    const float seen = glm::distance(centre, tip) / (handleLength * Screen::Size().y / referenceHeight);
    if (seen < leastSeenShare) return {};
    // The inner 30 percent of the arrow is left to the middle handle.
    return std::pair{DistanceToSegment(finger, glm::mix(centre, tip, 0.3f), tip), frame.origin + axis * length};
}

std::optional<Vector2> TransformGizmo::GripOnScreen(GizmoHandle handle) const {
    const std::optional<Frame> frame = IsActive() ? FrameOf() : std::nullopt;
    if (!frame || handle == GizmoHandle::None) return {};
    const Camera& camera = *Eye();
    if (handle == GizmoHandle::All) return OnScreen(camera, frame->origin);
    const Vector3 axis = AxisOf(*frame, handle);
    if (mode != GizmoMode::Rotate) {
        // Only whether there is a result matters here, so the finger's place may be anything.
        if (!Reach(*frame, handle, {})) return {};
        return OnScreen(camera, frame->origin + axis * handleLength * frame->unit * 0.85f);
    }
    // The point of the ring that is seen best: furthest from the middle on the screen.
    const Vector2 centre = OnScreen(camera, frame->origin);
    const Quaternion toAxis = FromToRotation(Axis::Right, axis);
    std::optional<Vector2> best;
    for (int i = 0; i < ringSegments; ++i) {
        const Vector3 arm = toAxis * (Euler(360.0f * static_cast<float>(i) / ringSegments, 0, 0) * Vector3(0, 1, 0));
        // Leaves out the part of the ring that lies behind the target as seen from the eye.
        if (glm::dot(arm, camera.Object().Forward()) > 0.3f) continue;
        const Vector2 point = OnScreen(camera, frame->origin + arm * handleLength * ringShare * frame->unit);
        if (!best || glm::distance(point, centre) > glm::distance(*best, centre)) best = point;
    }
    return best;
}

void TransformGizmo::OnFrame() {
    if (!IsActive()) {
        // Switching the gizmo off drops a drag, so it does not resume when it is switched on
        // again.
        _held = GizmoHandle::None;
        return;
    }
    // Before the touches, so that a touch beginning in this frame already meets the new mode.
    ReadKeys();
    for (const Touch& touch : Input::Touches()) {
        // One finger holds the gizmo and others are ignored meanwhile. The last movement is still
        // followed before `released` is raised, so listeners see the final pose.
        if (_held != GizmoHandle::None && touch.id == _drag.touch) {
            Follow(touch);
            Input::MarkOnInterface(touch.id);
            if (touch.ended) {
                _held = GizmoHandle::None;
                released.Raise();
            }
        } else if (_held == GizmoHandle::None && touch.began && !touch.onInterface) {
            Grab(touch);
        }
    }
}

void TransformGizmo::ReadKeys() {
    if (Input::KeyPressed(moveKey)) mode = GizmoMode::Move;
    if (Input::KeyPressed(rotateKey)) mode = GizmoMode::Rotate;
    if (Input::KeyPressed(scaleKey)) mode = GizmoMode::Scale;
    if (Input::KeyPressed(spaceKey)) space = space == GizmoSpace::Local ? GizmoSpace::Global : GizmoSpace::Local;
}

// Starts a drag when the touch is close enough to a handle, and otherwise leaves everything as it
// was.
void TransformGizmo::Grab(const Touch& touch) {
    const std::optional<Frame> frame = FrameOf();
    if (!frame) return;
    const float reach = pickDistance * Screen::Size().y / referenceHeight;
    GizmoHandle nearest = GizmoHandle::None;
    // Starting from the limit rules out handles that are further away.
    float best = reach;
    Vector3 grip;
    for (const GizmoHandle handle : {GizmoHandle::X, GizmoHandle::Y, GizmoHandle::Z, GizmoHandle::All}) {
        const auto found = Reach(*frame, handle, touch.position);
        // The middle yields to an axis that is as near.
        const float distance = found ? found->first * (handle == GizmoHandle::All ? 1.25f : 1.0f) : best;
        // A handle that cannot be reached was given `best` itself and fails this strict test. With
        // the middle 10 pixels away, counted as 12.5, an axis at 12 wins.
        if (distance < best) {
            best = distance;
            nearest = handle;
            grip = found->second;
        }
    }
    if (nearest == GizmoHandle::None) return;
    const Camera& camera = *Eye();
    _held = nearest;
    // Everything that Follow needs is kept as it was at the start. The axis is among it, so a
    // local axis does not turn along with the target during the drag.
    _drag = {.handle = nearest,
             .touch = touch.id,
             .start = touch.position,
             .position = target->Position(),
             .axis = nearest == GizmoHandle::All ? Vector3() : AxisOf(*frame, nearest),
             .grip = grip,
             .rotation = target->Rotation(),
             .localScale = target->LocalScale()};
    const Vector2 centre = OnScreen(camera, frame->origin);
    // The measure for the middle handle; an axis replaces it below with what is seen on the
    // screen.
    _drag.pixels = handleLength * Screen::Size().y / referenceHeight;
    if (mode == GizmoMode::Rotate && nearest != GizmoHandle::All) {
        // Along the ring, the way that it turns.
        const Vector3 along = glm::cross(_drag.axis, grip - frame->origin) * 0.01f;
        // Projects a small step along the ring to find which way on the screen means a positive
        // turn.
        _drag.way = Normalized(Vector3(OnScreen(camera, grip + along) - OnScreen(camera, grip), 0));
        // The gripped point's distance from the centre, by which Follow divides to get radians. At
        // least one pixel, so that the division stays bounded.
        _drag.pixels = std::max(glm::distance(OnScreen(camera, grip), centre), 1.0f);
    } else if (nearest != GizmoHandle::All) {
        const Vector2 tip = OnScreen(camera, frame->origin + _drag.axis * handleLength * frame->unit);
        _drag.way = Normalized(Vector3(tip - centre, 0));
        // The arrow's length as seen, so that at a scaleSpeed of 1 a drag of that length doubles
        // the scale.
        _drag.pixels = std::max(glm::distance(tip, centre), 1.0f);
    }
    Input::MarkOnInterface(touch.id);
}

void TransformGizmo::Follow(const Touch& touch) {
    const Camera& camera = *Eye();
    // Measured from the start of the drag and not from the last frame, so rounding does not add up
    // and moving the finger back restores the pose.
    const Vector2 moved = touch.position - _drag.start;
    const SceneObject& eye = camera.Object();
    if (mode == GizmoMode::Move) {
        if (_drag.handle == GizmoHandle::All) {
            // The plane faces the eye and passes through the target's starting place. Only the
            // difference between the two hits is applied, so the target does not jump to the
            // finger.
            const Plane plane{eye.Forward(), _drag.position};
            const auto then = plane.Intersect(camera.ScreenRay(_drag.start));
            const auto now = plane.Intersect(camera.ScreenRay(touch.position));
            if (then && now) {
                target->SetPosition(
                    _drag.position +
                    (camera.ScreenRay(touch.position).At(*now) - camera.ScreenRay(_drag.start).At(*then)) * moveSpeed);
            }
            return;
        }
        const auto then = NearestOnLine(_drag.position, _drag.axis, camera.ScreenRay(_drag.start));
        const auto now = NearestOnLine(_drag.position, _drag.axis, camera.ScreenRay(touch.position));
        // When either ray runs nearly along the axis, the target stays where it is for this frame.
        if (then && now) target->SetPosition(_drag.position + _drag.axis * (*now - *then) * moveSpeed);
        return;
    }
    if (mode == GizmoMode::Rotate) {
        if (_drag.handle == GizmoHandle::All) {
            // A drag over the full height of the screen turns by freeRotateSpeed degrees.
            const float unit = freeRotateSpeed / Screen::Size().y;
            target->SetRotation(AngleAxis(-moved.x * unit, eye.Up()) * AngleAxis(-moved.y * unit, eye.Right()) *
                                _drag.rotation);
            return;
        }
        const float along = glm::dot(moved, Vector2(_drag.way));
        // Arc over radius gives radians: 50 pixels along the ring at a distance of 100 are 0.5, or
        // about 28.6 degrees at a rotateSpeed of 1. The turn stands on the left because the axis
        // is in world space.
        target->SetRotation(AngleAxis(glm::degrees(along / _drag.pixels) * rotateSpeed, _drag.axis) * _drag.rotation);
        return;
    }
    if (mode == GizmoMode::Scale) {
        target->SetLocalScale(Scaled(moved));
    }
}

// Evenly by the middle, so that a part keeps its shape until one of its axes reaches an end of the range.
Vector3 TransformGizmo::Scaled(Vector2 moved) const {
    const Vector3 from = _drag.localScale;
    const bool even = _drag.handle == GizmoHandle::All;
    // The middle takes the mean of the movement in x and the negated one in y. With `pixels` at
    // 100 and a scaleSpeed of 1, a movement of (30, -10) counts as 20 and gives 1.2.
    const float factor =
        1 + (even ? (moved.x - moved.y) / 2 : glm::dot(moved, Vector2(_drag.way))) / _drag.pixels * scaleSpeed;
    Vector3 scale = from;
    for (int axis = 0; axis < 3; ++axis) {
        if (!even && axis != IndexOf(_drag.handle)) continue;
        // Only the size is clamped, and the sign is put back afterwards, so a mirrored axis stays
        // mirrored: -2 times 1.5 gives -3 if the range allows it. A scale of zero comes out as
        // leastScale.
        const float size = std::clamp(std::abs(from[axis] * factor), leastScale, mostScale);
        scale[axis] = std::signbit(from[axis]) ? -size : size;
    }
    return scale;
}

void TransformGizmo::OnLateFrame() {
    Show();
}

void TransformGizmo::Show() {
    const std::optional<Frame> frame = IsActive() ? FrameOf() : std::nullopt;
    _handles->SetActive(bool(frame));
    if (!frame) return;
    _handles->SetPosition(frame->origin);
    _handles->SetRotation(frame->rotation);
    // The meshes are measured in 720ths of the screen's height; this scale turns them into world
    // units at the target's depth.
    _handles->SetLocalScale(Vector3(frame->unit));
    const int shown = static_cast<int>(mode);
    for (int set = 0; set < 3; ++set) {
        _handles->Child(set).SetActive(set == shown);
    }
    const Color colors[4] = {xColor, yColor, zColor, allColor};
    for (int handle = 0; handle < 4; ++handle) {
        const auto which = static_cast<GizmoHandle>(handle + 1);
        _materials[handle]->color = which == _held ? selectedColor : colors[handle];
        if (handle < 3 && mode != GizmoMode::Rotate) {
            // An arrow seen end-on is hidden by the same test that keeps Grab from picking it.
            // Rings are left alone, since Reach finds a point on them from any side.
            _renderers[shown][handle]->Object().SetActive(bool(Reach(*frame, which, {})));
        }
    }
}

} // namespace rz
