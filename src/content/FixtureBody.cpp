/*
 * Computes a smooth car-like body and writes it as a model. Cross sections are laid out from one
 * end to the other, each a rounded square that is widened, raised and shrunk by its place along
 * the car, and Loft joins them into a closed mesh.
 */
#include "content/builder/Recipe.h"
#include "content/modelling/Shapes.h"
#include "platform/geometry/Gltf.h"

namespace rz::content {
namespace {

// A painter's sample: a car's shoulders, flanks and roof, with none of its details.
ModelData SampleBody() {
    constexpr int stations = 56;
    constexpr int points = 48;
    // A bell curve: 1 at `at`, and about 0.37 one `width` away.
    const auto bump = [](float value, float at, float width) {
        return glm::exp(-glm::pow((value - at) / width, 2.0f));
    };
    std::vector<Polyline> sections;
    for (int station = 0; station <= stations; ++station) {
        // The cosine runs from -1 to 1 and crowds the stations towards both ends, where the shape
        // changes fastest.
        const float along = -glm::cos(Pi * station / stations);
        // Near 1 at the middle and about 0.004 at the tips; the floor keeps the base of the power
        // above zero.
        const float fullness = glm::pow(std::max(1 - glm::pow(glm::abs(along), 3.2f), 1e-6f), 0.4f);
        Polyline& section = sections.emplace_back();
        for (int point = 0; point < points; ++point) {
            const Vector2 round(glm::cos(2 * Pi * point / points), glm::sin(2 * Pi * point / points));
            // At 45 degrees this gives 0.79 on each axis, where a circle has 0.71.
            const Vector2 place =
                round / glm::pow(glm::pow(glm::abs(round.x), 3.0f) + glm::pow(glm::abs(round.y), 3.0f), 1 / 3.0f);
            const float cabin = glm::smoothstep(0.0f, 1.0f, bump(along, -0.14f, 0.46f) * bump(place.x, 0, 0.8f));
            const float wings = bump(along, 0.58f, 0.3f) + bump(along, -0.6f, 0.3f);
            const float rise = 0.2f * cabin + 0.045f * wings * bump(glm::abs(place.x), 0.75f, 0.3f);
            // Only the upper half takes the rise, so the underside stays level with the cabin
            // above it.
            section.emplace_back(place.x * (0.48f + 0.04f * wings) * fullness,
                                 0.23f + (place.y * 0.2f + std::max(place.y, 0.0f) * rise) * fullness, along * 1.05f);
        }
    }
    return {.name = "Body", .mesh = Loft(sections, Ends::Closed, 180), .material = "Materials/Paint/Glossy"};
}

const Recipe fixtureBody(Stage::Make, [](Plan& plan) {
    plan.Add({"fixture body",
              {plan.root / "src/content/FixtureBody.cpp", plan.root / "src/content/modelling/Shapes.cpp"},
              [](Outputs& out) { out.Write("Scenes/Fixture/Body.glb", WriteGlb(SampleBody())); }});
});

} // namespace
} // namespace rz::content
