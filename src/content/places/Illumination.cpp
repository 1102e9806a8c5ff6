/*
 * Estimates the light at a point of a site from three shares: how open its surroundings are, how
 * much lamplight arrives and how much of the sun is visible. The constructor prepares what all
 * samples have in common, namely the occluding triangles, the lamps, a fan of rays and the
 * directions to the sun. At then casts rays from the point against those triangles and changes
 * nothing, so samples may be taken in any order.
 */
#include "content/places/Illumination.h"

namespace rz::content {
namespace {

constexpr float GoldenAngle = 2.39996323f;
// Some light comes back from whatever hides the sky.
constexpr float DeepestShade = 0.12f;
// A lamp shines through its own housing.
constexpr float HousingDepth = 0.35f;
// Where no lamplight at all is baked, the renderer adds its own guess.
constexpr float Faintest = 1 / 255.0f;
constexpr float SunReach = 200;

// Normals are left behind, since the tree is asked just whether something blocks a ray.
MeshData Occluders(const Site& site) {
    MeshData all;
    for (const Site::Piece& piece : site.pieces) {
        if (piece.castsShade) all.Append({.positions = piece.mesh.positions, .indices = piece.mesh.indices});
    }
    return all;
}

} // namespace

Illumination::Illumination(const Site& site, const Options& options) : _options(options), _occluders(Occluders(site)) {
    const int tiles = options.wrap > 0 ? 1 : 0;
    for (int x = -tiles; x <= tiles; ++x) {
        for (int z = -tiles; z <= tiles; ++z) {
            for (Site::Lamp lamp : site.lamps) {
                lamp.position += Vector3(x, 0, z) * options.wrap;
                const float out = std::max(glm::abs(lamp.position.x), glm::abs(lamp.position.z));
                // A tile is a square around the origin, and a lamp counts if its range crosses
                // into it. With a wrap of 20, a lamp at x = 4 with range 8 has a copy at -16,
                // which is kept as 16 - 8 < 10, and one at 24, which is dropped as 24 - 8 > 10.
                if (tiles == 0 || out - lamp.range < options.wrap / 2) _lamps.push_back(lamp);
            }
        }
    }
    // Rays of different lengths make shade fade with the distance from what casts it.
    for (int i = 0; i < options.rays; ++i) {
        // Even steps of the squared radius, lifted onto the unit hemisphere, put more rays near
        // +Z, so that each ray can count the same.
        const float share = (i + 0.5f) / options.rays, radius = glm::sqrt(share);
        const Vector3 direction(radius * glm::cos(i * GoldenAngle), radius * glm::sin(i * GoldenAngle),
                                glm::sqrt(1 - share));
        _rays.push_back(direction * options.reach * Lerp(0.3f, 1.0f, glm::fract(i * 0.7549f)));
    }
    if (!options.sun) return;
    // Four directions slightly around the sun's give shares in quarters, which softens the edge of
    // a shadow.
    for (const Vector3& off : {Vector3(1.2f, 0, 0), {-1.2f, 0, 0}, {0, 1.6f, 0}, {0, -1.6f, 0}}) {
        _toSun.push_back(Euler(*options.sun + off) * -Axis::Forward);
    }
}

Illumination::Sample Illumination::At(Vector3 point, Vector3 normal) const {
    // The root gives dim light more of the stored range: a light of 1 is kept as 0.5, and 4 or
    // more as 1.
    const Vector3 lamps = glm::clamp(glm::sqrt(LampLight(point, normal) / 4.0f), _lamps.empty() ? 0 : Faintest, 1.0f);
    return {Lerp(DeepestShade, 1.0f, Openness(point, normal)), Vector4(lamps, SunShare(point, normal))};
}

float Illumination::Openness(Vector3 point, Vector3 normal) const {
    const Vector3 across = Normalized(glm::cross(normal, Vector3(0.48f, 0.6f, 0.64f)));
    const glm::mat3 frame(across, glm::cross(normal, across), normal);
    int open = 0;
    for (const Vector3& ray : _rays) {
        const float length = glm::length(ray);
        open += !_occluders.Blocks({point, frame * ray / length}, length);
    }
    return float(open) / float(_rays.size());
}

float Illumination::SunShare(Vector3 point, Vector3 normal) const {
    if (_toSun.empty()) return 1;
    int open = 0;
    for (const Vector3& toSun : _toSun)
        open += glm::dot(toSun, normal) > 0 && !_occluders.Blocks({point, toSun}, SunReach);
    return float(open) / float(_toSun.size());
}

Vector3 Illumination::LampLight(Vector3 point, Vector3 normal) const {
    Vector3 sum;
    for (const Site::Lamp& lamp : _lamps) {
        const Vector3 offset = lamp.position - point;
        // This also drops a lamp exactly at the point, so the division by the distance below is
        // never by zero.
        if (glm::dot(offset, offset) >= lamp.range * lamp.range || glm::dot(offset, normal) <= 0) continue;
        const float distance = glm::length(offset), left = 1 - distance / lamp.range;
        const Vector3 toLamp = offset / distance;
        // Full strength is reached well inside the cone. With an edge of 0.5, a cosine of 0.8125
        // gives 0.3125 / 0.5 * 1.6 = 1.
        const float inCone =
            lamp.edge < -0.99f ? 1 : Clamp01((glm::dot(-toLamp, lamp.direction) - lamp.edge) / (1 - lamp.edge) * 1.6f);
        // The root lets a lamp show on the wall that it hangs on.
        const float strength = left * left * inCone * inCone * (3 - 2 * inCone) * glm::sqrt(glm::dot(toLamp, normal));
        // Lamps too faint to matter cost no ray. Nearer than the housing's depth the reach is
        // negative, and nothing blocks the lamp.
        if (strength > 0.002f && !_occluders.Blocks({point, toLamp}, distance - HousingDepth))
            sum += lamp.light * strength;
    }
    return sum;
}

} // namespace rz::content
