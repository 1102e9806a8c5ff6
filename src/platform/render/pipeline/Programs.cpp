/*
 * Builds a shader variant the first time its name and features are asked for, keeps it in a map
 * and makes it current. A change of scene empties the map, so a returned reference must not be
 * held beyond that.
 */
#include "platform/render/pipeline/Programs.h"

#include "platform/assets/Resources.h"
#include "platform/core/Error.h"
#include "platform/scene/Scenes.h"

namespace rz {
namespace {

// In the order of the bits in Feature, since Use goes by position.
constexpr const char* Macros[] = {"TEXTURED",      "WORLD_MAPPED",    "LIT",    "SPECULAR", "COATED", "DEEP",
                                  "FLAKED",        "EMISSION_MAPPED", "CUTOUT", "BLENDED",  "FOGGED", "SHADOWED",
                                  "SOFT_SHADOWED", "LAMP_LIT",        "GRADED"};
// In the order of Unit: the position of each is the texture unit it reads from.
constexpr const char* Samplers[] = {"uTexture", "uEmissionMap", "uBaseReflection", "uCoatReflection", "uShadowMap"};

} // namespace

Programs::Program::Program(std::string_view source, const std::string& header)
    : Shader(fmt::format("#define VERTEX\n#define VARYING out\n#line 1\n{}", source),
             fmt::format("#define VARYING in\n#line 1\n{}", source), header) {
    // Uniforms are set on the program in use. They stay with it, so once is enough for the
    // samplers.
    Use();
    int unit = 0;
    for (const char* sampler : Samplers) Set(sampler, unit++);
}

Programs::Programs() {
    Scenes::Replaced().Subscribe(this, [this] { _programs.clear(); });
}

const Programs::Program& Programs::Use(std::string_view name, unsigned features) {
    auto found = _programs.find({name, features});
    if (found == _programs.end()) {
        std::string header;
        for (size_t bit = 0; bit < std::size(Macros); ++bit) {
            // Each macro is defined, as 0 or 1: features of 5 turn on TEXTURED and LIT and set the
            // rest to 0.
            header += fmt::format("#define {} {}\n", Macros[bit], features >> bit & 1);
        }
        header += Resources::Read("Shaders/Common.glsl");
        const std::string source = Resources::Read(fmt::format("Shaders/{}.glsl", name));
        found = _programs.try_emplace({name, features}, source, header).first;
    }
    found->second.Use();
    return found->second;
}

} // namespace rz
