#pragma once

#include <memory>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/reflect/Describe.h"

namespace rz {

class Texture;

enum class Blend { Opaque, Cutout, Alpha, Additive };
BOOST_DESCRIBE_ENUM(Blend, Opaque, Cutout, Alpha, Additive)

// How a surface looks. A loaded one is shared by all who name it, so a change shows on all of them; Copy gives
// one of your own. Each feature that is left off is left out of its shader.
struct Material {
    // An XML file whose attributes are these members. The address may leave out ".material". Usable from any
    // thread; throws an Error with the file and line.
    static std::shared_ptr<Material> Load(std::string_view address);
    static bool Exists(std::string_view address);
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    // "_Color", "_SpecColor", "_TintColor" or "_EmissionColor"; any other is an Error.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);

    bool IsBlended() const { return blend >= Blend::Alpha; }

    // The file's name, unless it gives another.
    std::string name;

    // The surface's colour is the product of these, the texture and the vertex colours.
    Color color = Colors::White;
    Color tintColor = Colors::White;
    // How far `color` holds: at 0 it reads as white.
    float colorStrength = 1;
    std::shared_ptr<Texture> texture;
    Vector2 tiling{1};
    Vector2 offset;
    bool repeat = true;
    // Lays the texture by world position, `tiling` times a metre, from the side that the surface faces.
    bool worldMapped = false;

    // An unlit surface shows its colour as it is.
    bool lit = true;
    // How much of the light it scatters.
    float diffuse = 1;
    // A metal reflects in its own colour, anything else `specular` times `specColor`.
    float metallic = 0;
    float specular = 0;
    Color specColor = Colors::White;
    // Of that reflection: 0 is a mirror.
    float roughness = 0.5f;
    // What a clear coat over it all reflects when seen head-on; lacquer is about 0.06.
    float coat = 0;
    // How much darker and richer the colour grows as the surface turns away.
    float depth = 0;
    float flakes = 0;

    // Light of its own: the emission map's, or with no map the surface's colour, times this.
    Color emission = Colors::Black;
    std::shared_ptr<Texture> emissionMap;
    // It emits only as far as the sky is dark.
    bool nightOnly = false;

    Blend blend = Blend::Opaque;
    // Multiplies the colour's alpha. Reflections stay whole, as on glass.
    float opacity = 1;
    bool twoSided = false;
    bool fog = true;
    // For what lies on another surface: wins the depth test against it.
    bool onSurface = false;
    // A shadow that was made for the baked sun: drawn only under that one, and only with no shadow map.
    bool bakedShadow = false;
    // Drawn last and through everything.
    bool overlay = false;
    // Blended surfaces are drawn by queue, then by their renderers' sorting orders, then from far to near.
    int queue = 0;
};

BOOST_DESCRIBE_STRUCT(Material, (),
                      (name, color, tintColor, colorStrength, texture, tiling, offset, repeat, worldMapped, lit,
                       diffuse, metallic, specular, specColor, roughness, coat, depth, flakes, emission, emissionMap,
                       nightOnly, blend, opacity, twoSided, fog, onSurface, bakedShadow, overlay, queue))

} // namespace rz
