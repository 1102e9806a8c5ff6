#pragma once

#include "content/modelling/TriangleTree.h"
#include "content/places/Site.h"

namespace rz::content {

// Works out what light reaches the points of a site.
class Illumination {
public:
    struct Options {
        int rays = 24;
        // What is farther away hides none of the sky.
        float reach = 3;
        // The rotation of the light whose shadows are baked.
        std::optional<Vector3> sun;
        // For a tile: the distance at which its lamps stand again in its neighbours.
        float wrap = 0;
    };

    struct Sample {
        float occlusion = 1;
        // As MeshData keeps it.
        Vector4 light = MeshData::NoBakedLight;
    };

    Illumination(const Site& site, const Options& options);

    Sample At(Vector3 point, Vector3 normal) const;

private:
    float Openness(Vector3 point, Vector3 normal) const;
    float SunShare(Vector3 point, Vector3 normal) const;
    Vector3 LampLight(Vector3 point, Vector3 normal) const;

    Options _options;
    TriangleTree _occluders;
    std::vector<Site::Lamp> _lamps;
    // About +Z, each as long as it reaches.
    std::vector<Vector3> _rays;
    std::vector<Vector3> _toSun;
};

} // namespace rz::content
