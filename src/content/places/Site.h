#pragma once

#include <string>
#include <vector>

#include "platform/geometry/MeshData.h"

namespace rz::content {

// One model of a place, as described and before it is lit. All is in the model's space.
struct Site {
    struct Piece {
        MeshData mesh;
        std::string material;
        Color color;
        // How much its colour wanders from spot to spot.
        float stain = 0;
        // One that shows its own colour neither takes light nor casts shade.
        bool lit = true;
        bool castsShade = true;
        // It may be divided to follow the light.
        bool fine = true;
        // Too thin to show in the vertices of the ground, its shadow is a flattened copy of it.
        bool silhouette = false;
        // Its texture is laid by position, and is no picture.
        bool grained = false;
    };

    struct Lamp {
        Vector3 position;
        Vector3 direction;
        // Linear.
        Vector3 light;
        float range;
        // The cosine of the angle at which its light ends.
        float edge;
    };

    // An element of the model's template, without its pose and its brackets.
    struct Object {
        std::string markup;
        Matrix4 pose;
    };

    std::vector<Piece> pieces;
    std::vector<Lamp> lamps;
    std::vector<Object> colliders;
    std::vector<Object> includes;
};

} // namespace rz::content
