/*
 * Puts every stock model on display and measures its real geometry instead of trusting its
 * settings. One test looks for missing parts, shared materials and wrong layers, and the other two
 * compare mesh vertices with the ground and with the space a tire takes up. The wheels need
 * simulated time to settle after a change of rims or steering, so those tests run the scene before
 * measuring.
 */
#include "car/wheels/TireSettings.h"
#include "car/wheels/WheelAxis.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/WheelCollider.h"
#include "support/CarTest.h"

namespace rz {
namespace {

using StockCarsTest = CarTest;

float LowestPoint(const MeshRenderer& renderer) {
    // Starting at 1 caps the result: a mesh wholly above that height reports 1, which is still far
    // from the ground level of 0 that is expected.
    float lowest = 1;
    for (const Vector3& point : renderer.mesh->Data().positions)
        lowest = std::min(lowest, renderer.Object().PointToWorld(point).y);
    return lowest;
}

// How far a mesh reaches into the cylinder that a tire fills.
float Intrusion(const MeshRenderer& part, const MeshRenderer& tire) {
    constexpr int steps = 12;
    const Bounds room = tire.mesh->LocalBounds();
    MeshData mesh = part.mesh->Data();
    // Brings the part into the tire's own space, where x runs along the axle and y and z span the
    // wheel's disc.
    mesh.Transform(glm::inverse(tire.Object().WorldMatrix()) * part.Object().WorldMatrix());
    float deepest = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vector3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                      c = mesh.positions[mesh.indices[i + 2]];
        if (!room.Overlaps({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))})) continue;
        // Samples the triangle on a grid of 91 points, edges and corners included, since a large
        // triangle can cross the tire with all its corners outside.
        for (int u = 0; u <= steps; ++u) {
            for (int v = 0; u + v <= steps; ++v) {
                const Vector3 point = a + ((b - a) * float(u) + (c - a) * float(v)) / float(steps);
                // The depth is the distance to the nearest surface, tread or either side. With
                // radius 0.4 and half width 0.1, a point at x 0.05 and 0.37 from the axle gives
                // min(0.03, 0.05, 0.15) = 0.03. Outside the cylinder one term is negative, and
                // deepest stays as it was.
                deepest = std::max(deepest, std::min({room.max.y - std::hypot(point.y, point.z), room.max.x - point.x,
                                                      point.x - room.min.x}));
            }
        }
    }
    return deepest;
}

TEST_F(StockCarsTest, EachIsWholeAndAllItsPaintIsItsOwn) {
    EXPECT_GE(EveryModel().size(), 10);
    for (const std::string& model : EveryModel()) {
        SCOPED_TRACE(model);
        CarSettings& shown = ShowStock(model);
        EXPECT_TRUE(CarManager::GetDefaultCarSprite(model));
        EXPECT_TRUE(shown.camHoodView && shown.interior && shown.glass);
        // A kit is chosen by its index, so the order in the list has to agree with the number in
        // the object's name.
        for (int kit = 0; kit < std::ssize(shown.specialTuning); ++kit)
            EXPECT_EQ(shown.specialTuning[kit]->Object().name, fmt::format("kit{}", kit));
        for (const auto& mesh : shown.Object().GetComponentsInChildren<MeshRenderer>()) {
            for (const char* unpainted : {"Materials/Paint/Glossy", "Materials/Car/Glass"}) {
                EXPECT_NE(mesh->material, Material::Load(unpainted)) << mesh->Object().name;
            }
            EXPECT_EQ(mesh->Object().GetLayer(), Layer("Car")) << mesh->Object().name;
        }
    }
}

TEST_F(StockCarsTest, TheDrawnTiresTouchTheGroundAtEveryRimSize) {
    for (const std::string& model : EveryModel()) {
        CarSettings& shown = ShowStock(model);
        for (const float size : {Tuned().rimsSize, -0.2f, 0.1f, 0.4f}) {
            shown.ChangeRimsSize(size, WheelPosition::NONE, 0);
            Run(1.5);
            for (const auto& axis : shown.wheelsAxis)
                EXPECT_NEAR(LowestPoint(*axis->tire->tireMesh), 0, 0.005f) << model << " at " << size;
        }
    }
}

TEST_F(StockCarsTest, NoTireCutsThroughTheBodyEvenAtFullLock) {
    for (const std::string& model : EveryModel()) {
        CarData data = StockRecord(model);
        data.Tuning().wheelArch = true;
        CarSettings& shown = Show(data);
        for (const float steer : {0, 1}) {
            vehicle->steerInput = steer;
            Run(1);
            for (const auto& part : shown.Object().GetComponentsInChildren<MeshRenderer>()) {
                const SceneObject& object = part->Object();
                if (!object.ActiveInHierarchy() || object.IsWithin(*shown.Object().Find("Chassis"))) continue;
                for (const auto& axis : shown.wheelsAxis) {
                    // Comparing the world bounds first spares most parts the costly sampling of
                    // their triangles.
                    if (!part->WorldBounds().Overlaps(axis->tire->tireMesh->WorldBounds())) continue;
                    EXPECT_LT(Intrusion(*part, *axis->tire->tireMesh), 0.004f)
                        << model << ": " << object.name << ", steering " << steer;
                }
            }
        }
    }
}

} // namespace
} // namespace rz
