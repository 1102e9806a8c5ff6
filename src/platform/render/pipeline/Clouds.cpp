/*
 * Sums seven octaves of noise into one density field, then gives each pixel an opacity from its
 * own density and a shade from that and the density a little sunwards. All lookups wrap round the
 * square, so that opposite edges meet.
 */
#include "platform/render/pipeline/Clouds.h"

#include "platform/core/Random.h"

namespace rz {
namespace {

constexpr int Side = 512;

// Blends between random values at the corners of a lattice. `cells` must divide Side, or the last
// rows would read past the corners: at 8 cells a step is 64 pixels, and row 511 lies in cell 7,
// whose lower corners wrap to row 0.
void AddNoise(std::vector<float>& field, int cells, float strength, RandomSequence& random) {
    std::vector<float> corners(cells * cells);
    for (float& corner : corners) corner = random.Range(-strength, strength);
    const int step = Side / cells;
    std::vector<float> ease(step);
    for (int i = 0; i < step; ++i) ease[i] = glm::smoothstep(0.0f, 1.0f, static_cast<float>(i) / step);

    // Shifted, or the lattices of all octaves would line up.
    const glm::ivec2 shift(random.Range(0, Side), random.Range(0, Side));
    for (int y = 0; y < Side; ++y) {
        const float* above = &corners[y / step * cells];
        const float* below = &corners[(y / step + 1) % cells * cells];
        float* row = &field[(y + shift.y) % Side * Side];
        for (int cell = 0; cell < cells; ++cell) {
            const float left = glm::mix(above[cell], below[cell], ease[y % step]);
            const float right = glm::mix(above[(cell + 1) % cells], below[(cell + 1) % cells], ease[y % step]);
            for (int i = 0; i < step; ++i) row[(cell * step + i + shift.x) % Side] += glm::mix(left, right, ease[i]);
        }
    }
}

} // namespace

Bitmap PaintClouds(float cover, Color lit, Color shade, Vector2 toSun) {
    std::vector<float> density(Side * Side, (cover - 0.5f) * 1.3f);
    RandomSequence random(11);
    AddNoise(density, 4, 0.3f, random);
    float strength = 0.42f;
    for (int cells = 8; cells <= Side / 2; cells *= 2, strength *= 0.54f) AddNoise(density, cells, strength, random);

    // Side is added to keep the remainders below from going negative: a sun at (-1, 0) gives (503,
    // 512), which wraps to 9 pixels left.
    const glm::ivec2 sunwards = glm::ivec2(toSun * 9.0f) + Side;
    Bitmap clouds(Side, Side);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const float here = density[y * Side + x];
            if (here <= 0) continue;
            const float inTheWay = density[(y + sunwards.y) % Side * Side + (x + sunwards.x) % Side];
            // Lower density sunwards makes the last term negative, which pulls the edge towards
            // `lit`.
            const Color color = Lerp(lit, shade, 0.1f + 0.75f * here + 1.3f * (inTheWay - here));
            clouds.Set(x, y, color.WithAlpha(glm::smoothstep(0.0f, 0.36f, here)));
        }
    }
    return clouds;
}

} // namespace rz
