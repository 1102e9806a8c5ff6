#pragma once

#include <array>

#include "platform/core/Geometry.h"

namespace rz {

// What is left of a triangle while it is cut to a decal's box.
class DecalPolygon {
public:
    // The normal and the occlusion are the surface's own, so that a decal is shaded like the paint around it.
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        float occlusion = 1;
        // Negative where the surface has turned too far from the projector.
        float facing = 0;
    };

    DecalPolygon(const Vertex& a, const Vertex& b, const Vertex& c) : _vertices{a, b, c} {}

    int Count() const { return _count; }
    const Vertex& operator[](int index) const { return _vertices[index]; }

    // Each cuts something away, and says whether anything is left: what lies on the side of the plane's normal, and
    // what does not face the projector.
    bool ClipPolygon(const Plane& plane);
    bool ClipTurnedAway();

private:
    // Each of the seven cuts adds at most one.
    static constexpr int mostVertices = 10;

    template <class Outside>
    bool Clip(Outside outside);
    static Vertex LineCast(const Vertex& inside, const Vertex& outside, float share);

    std::array<Vertex, mostVertices> _vertices;
    int _count = 3;
};

} // namespace rz
