/*
 * Turns a function that gives the light from a direction into four square pictures, one sharp and
 * three ever more blurred. The sharp one is painted first and, as it goes, averages its texels
 * into a 64 by 64 grid. The blurs are weighted means over that grid, so the light function does
 * not run again for them. Binding then picks one picture by roughness.
 */
#include "platform/render/pipeline/Reflections.h"

namespace rz {
namespace {

constexpr int SharpSide = 512;

struct Sample {
    Vector3 direction;
    Vector3 light;
};

Vector2 OnDisc(int x, int y, int side) {
    return (Vector2(x, y) + 0.5f) * (2.0f / side) - 1.0f;
}

Vector3 DirectionAt(Vector2 point) {
    // The centre of the disc is straight up, a squared length of 0.5 is the horizon, and the rim
    // is straight down. The clamp turns the corners outside the disc straight down too, and keeps
    // the root real.
    const float squared = std::min(glm::dot(point, point), 1.0f);
    const Vector2 flat = point * 2.0f * glm::sqrt(1 - squared);
    return {flat.x, 1 - 2 * squared, flat.y};
}

// Skies are painted richer than real ones, and would turn chrome blue and red paint purple.
Vector3 Paled(Vector3 color) {
    return glm::mix(Vector3(color.r * 0.15f + color.g * 0.45f + color.b * 0.4f), color, 0.55f);
}

// Squeezed into eight bits with no upper limit.
template <class LightAt>
std::unique_ptr<Texture> Paint(int side, const LightAt& lightAt) {
    Bitmap bitmap(side, side);
    std::uint8_t* pixel = bitmap.Pixels();
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x, pixel += 4) {
            const Vector3 light = lightAt(x, y, DirectionAt(OnDisc(x, y, side)));
            // The quotient stays below 1 however bright the light is: a grey light of 1 becomes
            // 0.707 and is stored as 180.
            const Vector3 coded = glm::min(Paled(glm::sqrt(light / (light + 1.0f))) * 255.0f + 0.5f, 253.0f);
            for (int channel = 0; channel < 3; ++channel) pixel[channel] = static_cast<std::uint8_t>(coded[channel]);
            pixel[3] = 255;
        }
    }
    return std::make_unique<Texture>(std::move(bitmap));
}

// Every texel stands for the same solid angle, so a plain weighted mean will do.
std::unique_ptr<Texture> Blur(const std::vector<Sample>& samples, int side, float radius) {
    const float edge = glm::cos(glm::radians(radius));
    return Paint(side, [&](int, int, Vector3 direction) {
        Vector4 sum(0);
        for (const Sample& sample : samples) {
            // Zero at the edge of the cone and greatest in its middle, so the cubed weight fades
            // out without a visible rim.
            const float nearness = glm::dot(direction, sample.direction) - edge;
            if (nearness > 0) sum += Vector4(sample.light, 1) * (nearness * nearness * nearness);
        }
        return sum.w > 0 ? Vector3(sum) / sum.w : Vector3(0);
    });
}

} // namespace

Reflections::Reflections(const std::function<Vector3(Vector3)>& light) {
    constexpr int block = 8;
    constexpr int coarseSide = SharpSide / block;
    std::vector<Vector3> coarse(coarseSide * coarseSide);
    const Vector3 below = light(-Axis::Up);
    _levels[0] = Paint(SharpSide, [&](int x, int y, Vector3 direction) {
        // The corners outside the disc all point straight down, so one value serves them.
        const Vector3 value = direction.y <= -1 ? below : light(direction);
        // Sixty-four shares of 1/64 make the mean of a block, taken from the light before it is
        // squeezed.
        coarse[y / block * coarseSide + x / block] += value / static_cast<float>(block * block);
        return value;
    });

    std::vector<Sample> samples;
    for (int y = 0; y < coarseSide; ++y) {
        for (int x = 0; x < coarseSide; ++x) {
            const Vector2 point = OnDisc(x, y, coarseSide);
            if (glm::length(point) < 1) samples.push_back({DirectionAt(point), coarse[y * coarseSide + x]});
        }
    }
    _levels[1] = Blur(samples, 48, 20);
    _levels[2] = Blur(samples, 32, 42);
    _levels[3] = Blur(samples, 16, 80);
}

void Reflections::Bind(int unit, float roughness) const {
    const int level = roughness < 0.12f ? 0 : roughness < 0.35f ? 1 : roughness < 0.6f ? 2 : 3;
    // Mipmaps keep thin chrome from sparkling.
    _levels[level]->Bind(unit, {level == 0 ? Sampling::Filter::Mipmap : Sampling::Filter::Linear});
}

} // namespace rz
