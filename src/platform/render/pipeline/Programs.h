#pragma once

#include <map>
#include <string>

#include "platform/core/Ref.h"
#include "platform/gl/Shader.h"

namespace rz {

// The renderer's shaders, each variant compiled when it is first drawn with. A service. A change of scene drops
// them all, as the driver holds a good deal for each and the next scene seldom draws with the same ones.
class Programs : public Tracked {
public:
    // Each is a macro in the shaders' sources.
    enum Feature : unsigned {
        Textured = 1 << 0,
        WorldMapped = 1 << 1,
        Lit = 1 << 2,
        Specular = 1 << 3,
        Coated = 1 << 4,
        Deep = 1 << 5,
        Flaked = 1 << 6,
        EmissionMapped = 1 << 7,
        Cutout = 1 << 8,
        Blended = 1 << 9,
        Fogged = 1 << 10,
        Shadowed = 1 << 11,
        SoftShadowed = 1 << 12,
        LampLit = 1 << 13,
        Graded = 1 << 14,
    };

    // With the places of the uniforms that change from draw to draw.
    struct Program : Shader {
        Program(std::string_view source, const std::string& header);

        int model = Location("uModel");
        int normalMatrix = Location("uNormalMatrix");
        int material = Location("uMaterial");
        int lamps = Location("uLamps");
        int lampCount = Location("uLampCount");
    };

    // The units that the samplers read from.
    enum Unit { ColorUnit, EmissionUnit, BaseReflectionUnit, CoatReflectionUnit, ShadowUnit };

    Programs();

    // "Shaders/NAME.glsl" holds both stages; `name` must be a literal.
    const Program& Use(std::string_view name, unsigned features);
    size_t Count() const { return _programs.size(); }

private:
    std::map<std::pair<std::string_view, unsigned>, Program> _programs;
};

} // namespace rz
