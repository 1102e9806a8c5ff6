#pragma once

#include "platform/gl/Texture.h"
#include "platform/reflect/Describe.h"
#include "platform/render/Mesh.h"

namespace rz {

class Reflections;

// A glowing rectangle around the origin, such as a strip light or a window. It shows in reflections only.
struct SkyPanel {
    Vector3 position{0, 3, 0};
    // At rest it lies flat, with `size` along X and Z.
    Vector3 rotation;
    Vector2 size{1};
    Color color = Colors::White;
    float intensity = 8;
    // The width of its fading edge, in metres.
    float softness = 0.05f;
};

BOOST_DESCRIBE_STRUCT(SkyPanel, (), (position, rotation, size, color, intensity, softness))

// Colours are as they will be shown.
struct SkyLook {
    Color zenith = Color::Rgb(0x3570C8);
    Color middle = Color::Rgb(0x7FB0E6);
    Color horizon = Color::Rgb(0xC4D4E2);
    // In reflections: what lies below the horizon, far and near, and a line of roofs on it, in degrees.
    Color ground = Color::Rgb(0x5A5650);
    Color nadir = Color::Rgb(0x2A2928);
    float skyline = 0;
    Color skylineColor = Color::Rgb(0x30343C);

    // The sun or moon: the rotation of the light that it gives, and its width in degrees.
    Vector3 sunRotation{45, 0, 0};
    float sunSize = 0;
    Color sunColor = Colors::White;
    // Around the sun, and along the horizon under it.
    Color glow = Colors::Black;

    // How much of the sky they cover, 0..1.
    float clouds = 0;
    Color cloudColor = Colors::White;
    Color cloudShade = Color::Rgb(0xAAB6C8);
    int stars = 0;
    // How far the lamps are on, 0..1.
    float night = 0;
};

BOOST_DESCRIBE_STRUCT(SkyLook, (),
                      (zenith, middle, horizon, ground, nadir, skyline, skylineColor, sunRotation, sunSize, sunColor,
                       glow, clouds, cloudColor, cloudShade, stars, night))

// What surrounds a place, outdoors or in: a <Sky> file with the members of SkyLook, and <Panel> children. What it
// takes to draw it is worked out on the main thread when first needed.
class Sky {
public:
    // The address may leave out ".sky". Throws an Error with the file and line.
    static std::shared_ptr<Sky> Load(std::string_view address);

    Sky(const SkyLook& look, const std::vector<SkyPanel>& panels);
    ~Sky();

    const SkyLook& Look() const { return _look; }

    const Reflections& GetReflections();
    // Around the origin. Its colours are the clear sky's, its alpha says how far the clouds show.
    const Mesh& Dome();
    // The sun and the stars; may be empty.
    const Mesh& Lights();
    // Null for a clear sky.
    const Texture* CloudTexture();

private:
    struct PlacedPanel : SkyPanel {
        glm::mat3 toLocal;
        Vector3 origin;
    };

    Vector3 ClearColor(Vector3 direction) const;
    // Straight alpha.
    Color CloudAt(Vector3 direction);
    Vector3 LightFrom(Vector3 direction);

    SkyLook _look;
    Vector3 _toSun;
    std::vector<PlacedPanel> _panels;
    Bitmap _clouds;
    std::unique_ptr<Texture> _cloudTexture;
    std::unique_ptr<Mesh> _dome;
    std::unique_ptr<Mesh> _lights;
    std::unique_ptr<Reflections> _reflections;
};

} // namespace rz
