/*
 * Builds cars from their descriptions and checks the resulting node tree, its clearance around the
 * wheels, its baked shading and its error messages. Survey gathers the tree into a single mesh,
 * from which a TriangleTree is made, and Obstacle casts rays through that tree where a wheel would
 * turn. The descriptions come from assets/cars, so the tests must run where that relative path
 * resolves.
 */
#include "content/cars/CarBuilder.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "content/modelling/MeshEdits.h"
#include "content/modelling/TriangleTree.h"

namespace rz::content {
namespace {

using testing::HasSubstr;

// Collects node names over the whole tree, but geometry only from nodes that are neither optional
// nor below an optional one. Both parameters are passed by value, so what a node adds reaches its
// children and not its siblings.
struct Survey {
    void Visit(const ModelData& node, Vector3 origin, bool optional) {
        origin += node.position;
        optional |= IsOptionalNode(node);
        EXPECT_TRUE(names.insert(node.name).second) << "two nodes are named " << node.name;
        if (!optional) stock.Append(Placed(node.mesh, origin));
        // A failed ASSERT leaves only this call of Visit: the node's children are skipped, while
        // its siblings are still visited.
        for (const Vector3& normal : node.mesh.normals) ASSERT_NEAR(glm::length(normal), 1, 1e-3f) << node.name;
        for (const Vector3& position : node.mesh.positions) ASSERT_TRUE(IsFinite(position)) << node.name;
        for (const ModelData& child : node.children) Visit(child, origin, optional);
    }

    std::set<std::string> names;
    MeshData stock;
};

// Casts rays from the wheel's axle to its tread, which is rounded off at the shoulders.
std::optional<Vector3> Obstacle(const TriangleTree& body, const CarDescription& car, Vector3 hub, float steer) {
    const Quaternion turn = Euler(0, steer, 0);
    for (const float across : {-0.5f, 0.0f, 0.5f}) {
        for (float angle = 0; angle < 360; angle += 10) {
            // The spokes lie in three planes, at the tire's middle and both edges, with 36 angles
            // each. At the edges they reach only 0.92 of the radius, so a body that clears the
            // rounded shoulder is not reported.
            const Ray spoke{hub + turn * Axis::Right * across * car.tireWidth, turn * Euler(angle, 0, 0) * Axis::Up};
            if (const auto hit = body.Cast(spoke, car.tireRadius * (across == 0 ? 1 : 0.92f))) return hit->point;
        }
    }
    return {};
}

TEST(CarBuilder, EveryDescriptionMakesACompleteCarWithRoomForItsWheels) {
    for (const auto& file : std::filesystem::directory_iterator("assets/cars")) {
        const CarDescription car = CarDescription::Read(file);
        SCOPED_TRACE(car.id);
        Survey survey;
        survey.Visit(BuildCar(car), {}, false);
        EXPECT_THAT(survey.stock.TriangleCount(), testing::AllOf(testing::Ge(15000u), testing::Le(30000u)));
        for (const char* name : {"body", "glass", "chrome", "details", "interior", "underside", "frontlights",
                                 "backredlights", "backwhitelights", "frontFlare0", "backRedFlare0", "kit0"})
            EXPECT_TRUE(survey.names.contains(name)) << name;
        EXPECT_EQ(survey.names.contains("bedBody"), car.bed.has_value());
        // The hubs below sit one tire radius above y = 0, so this is the clearance over the ground
        // the tires stand on.
        EXPECT_GT(survey.stock.ComputeBounds().min.y, 0.1f);

        const TriangleTree body(survey.stock);
        // Axle picks the end of the car along z, steer is in degrees, and rise lifts the hub as a
        // compressed suspension would. Only the wheel at positive x is tried, but the steered one
        // is turned both ways.
        for (const auto& [axle, steer, rise] :
             std::vector<std::array<float, 3>>{{-1, 0, 0}, {-1, 0, 0.1f}, {1, 0, 0.1f}, {1, 35, 0}, {1, -35, 0}}) {
            const Vector3 hub(car.track / 2, car.tireRadius + rise, axle * car.wheelbase / 2);
            if (const auto at = Obstacle(body, car, hub, steer))
                ADD_FAILURE() << fmt::format("steered {} and raised {}, a wheel meets {} {} {}", steer, rise, at->x,
                                             at->y, at->z);
        }
    }
}

TEST(CarBuilder, BakingShadesTheUndersideButNotThePaint) {
    ModelData model = BuildCar(CarDescription::Read("assets/cars/Jitterbug.xml"));
    BakeCar(model);
    const auto node = [&](std::string_view name) { return *std::ranges::find(model.children, name, &ModelData::name); };
    // The mean occlusion per vertex, where 1 means unshaded.
    const auto light = [](const MeshData& mesh) {
        return std::reduce(mesh.occlusion.begin(), mesh.occlusion.end()) / mesh.positions.size();
    };
    EXPECT_GT(light(node("body").mesh), 0.85f);
    EXPECT_THAT(light(node("underside").mesh), testing::AllOf(testing::Gt(0.3f), testing::Lt(0.75f)));
    EXPECT_THAT(node("body").distantIndices.size(),
                testing::AllOf(testing::Gt(300u), testing::Lt(node("body").mesh.indices.size() / 2)));
}

TEST(CarBuilder, MistakesNameTheirLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {R"(<Wing/>)", "no piece <Wing>"},
        {R"(<Box at="0 0 0" size="1" colour="red"/>)", "no use for 'colour'"},
        {R"(<Handle at="0 0.8"/>)", "misses the body"},
        {R"(<Hull plan="1 1; 0 1" top="1"/>)", "must rise"},
    };
    for (const auto& [piece, reason] : mistakes) {
        const CarDescription car{.shapes = {Markup::Parse(fmt::format("<Body>\n{}</Body>", piece), "Car.xml")}};
        EXPECT_THAT([&] { BuildCar(car); },
                    testing::ThrowsMessage<Error>(testing::AllOf(HasSubstr("Car.xml:2"), HasSubstr(reason))));
    }
}

} // namespace
} // namespace rz::content
