#include "garage/decals/projection/DecalPolygon.h"

namespace rz {

bool DecalPolygon::ClipPolygon(const Plane& plane) {
    return Clip([&](const Vertex& vertex) { return plane.Distance(vertex.position); });
}

bool DecalPolygon::ClipTurnedAway() {
    return Clip([](const Vertex& vertex) { return -vertex.facing; });
}

template <class Outside>
bool DecalPolygon::Clip(Outside outside) {
    float beyond[mostVertices];
    int inside = 0;
    for (int i = 0; i < _count; ++i) inside += (beyond[i] = outside(_vertices[i])) <= 0;
    if (inside == 0 || inside == _count) return inside > 0;

    const DecalPolygon whole = *this;
    _count = 0;
    // Rounding can make a sliver cross a plane more than twice.
    const auto keep = [&](const Vertex& vertex) {
        if (_count < mostVertices) _vertices[_count++] = vertex;
    };
    for (int i = 0; i < whole._count; ++i) {
        const int next = (i + 1) % whole._count;
        if (beyond[i] <= 0) keep(whole[i]);
        if ((beyond[i] <= 0) == (beyond[next] <= 0)) continue;
        // Always from the inside, so that both triangles of an edge arrive at the very same point.
        const auto [in, out] = beyond[i] <= 0 ? std::pair(i, next) : std::pair(next, i);
        keep(LineCast(whole[in], whole[out], beyond[in] / (beyond[in] - beyond[out])));
    }
    return true;
}

DecalPolygon::Vertex DecalPolygon::LineCast(const Vertex& inside, const Vertex& outside, float share) {
    return {Lerp(inside.position, outside.position, share), Lerp(inside.normal, outside.normal, share),
            Lerp(inside.occlusion, outside.occlusion, share), Lerp(inside.facing, outside.facing, share)};
}

} // namespace rz
