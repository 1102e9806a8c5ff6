#include "car/rig/CarRig.h"

#include "car/wheels/DampingColibrator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/vehicle/WheelCollider.h"

namespace rz {
namespace {

// A bot hops once this has sunk to 0.3 m, so the lower it is, the earlier and the worse a bot's timing.
constexpr float markerHeight = 0.18f;
constexpr Vector3 centerOfMass{0, 0.6f, -0.2f};
// The ends collide higher up than they are drawn, so that a hop is not cut short by the back bumper.
constexpr float bumperRise = 0.23f;
constexpr float usualTireRadius = 0.33f;
// The tuning scales that tire by 0.8 for each unit of collider radius.
constexpr float metresPerRadius = usualTireRadius * 0.8f;

// Moves `piece` so that `hub`, which hangs under it, comes to a place on the car.
void Bring(SceneObject& piece, const SceneObject& hub, Vector3 place) {
    piece.SetPosition(piece.Position() + place - hub.Position());
}

} // namespace

RZ_COMPONENT(CarRig);

SceneObject& CarRig::Piece(std::string_view name) const {
    const Ref<SceneObject> piece = Object().Find("Chassis")->FindDeep(name);
    if (!piece) throw Error("The rig of {} has no {}", Object().name, name);
    return *piece;
}

void CarRig::OnCreate() {
    // Far from the origin, the sums below would be rounded differently for the two sides.
    const Vector3 position = Object().LocalPosition();
    const Quaternion rotation = Object().LocalRotation();
    Object().SetPosition({});
    Object().SetRotation({});
    PlaceAxles();
    Object().SetLocalPosition(position);
    Object().SetLocalRotation(rotation);
    ShapeBody();
    suspensionRenderers = Object().Find("Chassis")->GetComponentsInChildren<MeshRenderer>();
}

void CarRig::PlaceAxles() {
    const float half = wheelbase / 2;
    for (const auto& [holder, frame, arms, z] : {std::tuple("FRONT_SUSPENSION", "FrontFrame", "Front", half),
                                                 {"BACK_SUSPENSION", "BackFrame", "Back", -half}}) {
        Piece(frame).SetLocalPosition({0, usualTireRadius + lift, z});
        for (const auto& [side, x] : {std::pair("Left", -track / 2), {"Right", track / 2}}) {
            SceneObject& arm = Piece(std::string(arms) + side);
            WheelCollider& wheel = *arm.GetComponentInChildren<WheelCollider>();
            const SceneObject& hub = wheel.Object();
            Bring(Piece(holder), hub, Object().PointToWorld({Object().PointToLocal(hub.Position()).x, tireRadius, z}));
            Bring(arm, hub, Object().PointToWorld({x, tireRadius, z}));
            wheel.GetComponent<DampingColibrator>()->CarRigidbody = GetComponent<RigidBody>();
            wheel.radius = stockRadius;
            wheel.radiusScale = metresPerRadius;
            wheel.radiusOffset = tireRadius - metresPerRadius * stockRadius;
        }
    }
    Piece("HeightMarker").SetLocalPosition({0, markerHeight, half});
    Piece("COM").SetLocalPosition(centerOfMass);
}

void CarRig::ShapeBody() {
    const float half = wheelbase / 2;
    const float side = width / 2;
    const Vector3 corners[][2] = {
        {{-side, clearance, tireRadius - half}, {side, beltline, half - tireRadius}},
        {{-side, clearance + bumperRise, -half - rearOverhang}, {side, beltline, half + frontOverhang}},
        {{-side * 0.8f, beltline, -half * 0.8f}, {side * 0.8f, height, half * 0.4f}},
    };
    const auto boxes = Object().GetComponents<BoxCollider>();
    for (size_t i = 0; i < std::min(boxes.size(), std::size(corners)); ++i) {
        boxes[i]->SetCenter((corners[i][0] + corners[i][1]) / 2.0f);
        boxes[i]->SetSize(corners[i][1] - corners[i][0]);
    }
    GetComponent<RigidBody>()->SetCenterOfMass(centerOfMass);
}

} // namespace rz
