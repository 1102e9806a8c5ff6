#pragma once

#include "platform/scene/Component.h"

namespace rz {

class MeshRenderer;

// Fits the chassis of Fragments/CarRig.xml to a model's measures, once, before anything else of the car is created.
// The origin is on the ground, midway between the axles.
class CarRig : public Component {
public:
    static constexpr int ExecutionOrder = -2000;

    float wheelbase = 3;
    float track = 1.6f;
    float tireRadius = 0.33f;
    // What the tuning sets a wheel collider's radius to for the stock tire: 0.6 on a big car.
    float stockRadius = 0.5f;
    // How far the frame stands above that of a car on usual tires.
    float lift = 0;
    // From each axle to its bumper.
    float frontOverhang = 0.95f;
    float rearOverhang = 1.25f;
    float width = 1.95f;
    // Heights of the sills, the bonnet and the roof.
    float clearance = 0.16f;
    float beltline = 0.9f;
    float height = 1.35f;

    // The moving undercarriage, without the wheels that are put on later.
    std::vector<Ref<MeshRenderer>> suspensionRenderers;

    void OnCreate() override;

private:
    SceneObject& Piece(std::string_view name) const;
    void PlaceAxles();
    void ShapeBody();

    BOOST_DESCRIBE_CLASS(CarRig, (Component),
                         (wheelbase, track, tireRadius, stockRadius, lift, frontOverhang, rearOverhang, width,
                          clearance, beltline, height),
                         (), ())
};

} // namespace rz
