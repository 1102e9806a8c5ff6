/*
 * Computes a sky from its look as a function of direction, and keeps the results as meshes, a
 * cloud texture and reflections, each made on first use and then reused. ClearColor is the base of
 * both the dome and the reflections. LightFrom adds to it what only reflections show: the skyline,
 * the ground and the panels. Clouds are drawn through the dome's uvs and looked up by CloudAt, and
 * both use CloudPlace so that they agree.
 */
#include "platform/render/Sky.h"

#include "platform/assets/AssetCache.h"
#include "platform/assets/Resources.h"
#include "platform/core/Random.h"
#include "platform/reflect/TypeOf.h"
#include "platform/render/Primitives.h"
#include "platform/render/pipeline/AssetMarkup.h"
#include "platform/render/pipeline/Clouds.h"
#include "platform/render/pipeline/Reflections.h"
#include "platform/render/pipeline/Tone.h"

namespace rz {
namespace {

using Tone::Rgb;

// Where a direction meets a layer of cloud that curves down to the horizon.
Vector2 CloudPlace(Vector3 direction) {
    // The added 0.16 keeps the horizon finite: the factor grows from 0.22 overhead to 1.6 there,
    // which packs the clouds closer.
    return Vector2(direction.x, direction.z) * (0.26f / (std::max(direction.y, 0.0f) + 0.16f));
}

float CloudPresence(Vector3 direction) {
    return glm::smoothstep(0.01f, 0.2f, direction.y);
}

// Blocks of several widths, 0..1.
float RoofHeight(Vector3 direction) {
    const float turn = glm::atan(direction.x, direction.z) / (2 * Pi) + 0.5f;
    // The seed is made of the count and the block's number, so a roof keeps its height however
    // often it is asked for. Halfway round, 23 blocks give block 11 and seed 23011.
    const auto block = [&](int count) { return RandomSequence(count * 1000 + static_cast<int>(turn * count)).Value(); };
    // The weights add up to 1, so no roof passes the skyline's full height; LightFrom's early test
    // relies on that.
    return 0.15f + 0.55f * block(23) * block(9) + 0.3f * block(61);
}

} // namespace

std::shared_ptr<Sky> Sky::Load(std::string_view address) {
    // The name with its ending is the cache's key, so both ways to write an address lead to the
    // same entry.
    const std::string file = WithEnding(address, ".sky");
    return AssetCache::Get<Sky>(file, [&] {
        const Markup root = Markup::Parse(Resources::Read(file), file);
        if (root.tag != "Sky") throw root.origin.Fault("expected <Sky>");
        SkyLook look;
        ReadAttributes(root, ValueOf(look));
        std::vector<SkyPanel> panels;
        for (const Markup& child : root.children) {
            if (child.tag != "Panel") throw child.origin.Fault("only <Panel> goes here");
            ReadAttributes(child, ValueOf(panels.emplace_back()));
        }
        return std::make_shared<Sky>(look, panels);
    });
}

Sky::Sky(const SkyLook& look, const std::vector<SkyPanel>& panels)
    : _look(look), _toSun(Euler(look.sunRotation) * -Axis::Forward) {
    for (const SkyPanel& panel : panels) {
        const glm::mat3 toLocal(Compose({}, Inverse(Euler(panel.rotation))));
        // Rays start at the world's origin, so that point is kept in the panel's own space: for an
        // unturned panel at (0, 3, 0) it is (0, -3, 0).
        _panels.push_back({panel, toLocal, toLocal * -panel.position});
    }
}

Sky::~Sky() = default;

Vector3 Sky::ClearColor(Vector3 direction) const {
    const float height = std::max(direction.y, 0.0f);
    // 1 at the horizon, 0 from a height of 0.28 up.
    const float low = 1 - std::min(height / 0.28f, 1.0f);
    Vector3 color = glm::mix(Rgb(_look.middle), Rgb(_look.zenith), glm::smoothstep(0.08f, 0.75f, height));
    color = glm::mix(color, Rgb(_look.horizon), low * low);

    // 0 towards the sun, 2 directly away from it.
    const float away = 1 - glm::dot(direction, _toSun);
    const float halo = 0.75f / (1 + 45 * away) + 0.6f * low / (1 + 5 * away * away + 3 * away);
    // It dies at the horizon itself, where the sky has to meet the fog.
    const float glow = Clamp01(halo) * glm::smoothstep(-0.01f, 0.05f, direction.y);
    // A screen blend: the glow brightens the sky but cannot push a channel past 1.
    return 1.0f - (1.0f - color) * (1.0f - Rgb(_look.glow) * glow);
}

const Texture* Sky::CloudTexture() {
    if (_look.clouds > 0 && !_cloudTexture) {
        // The bitmap is kept beside the texture because CloudAt reads its texels.
        _clouds = PaintClouds(_look.clouds, _look.cloudColor, _look.cloudShade, {_toSun.x, _toSun.z});
        _cloudTexture = std::make_unique<Texture>(_clouds);
    }
    return _cloudTexture.get();
}

Color Sky::CloudAt(Vector3 direction) {
    // Asking for the texture also paints _clouds, which must be done before it is read below.
    if (direction.y <= 0 || !CloudTexture()) return Colors::Clear;
    const glm::ivec2 texel = glm::fract(CloudPlace(direction)) * static_cast<float>(_clouds.Width());
    // Rounding can make glm::fract return exactly 1 for a tiny negative value, and the remainder
    // brings that texel back to 0.
    const Color cloud = _clouds.At(texel.x % _clouds.Width(), texel.y % _clouds.Width());
    return cloud.WithAlpha(cloud.a * CloudPresence(direction));
}

Vector3 Sky::LightFrom(Vector3 direction) {
    constexpr float edge = 0.008f;
    const Color cloud = CloudAt(direction);
    Vector3 shown = glm::mix(ClearColor(direction), Rgb(cloud), cloud.a);
    if (const float tallest = glm::radians(_look.skyline); tallest > 0 && glm::abs(direction.y) < tallest + edge) {
        const float above = direction.y - tallest * RoofHeight(direction);
        shown = glm::mix(Rgb(_look.skylineColor), shown, glm::smoothstep(-edge, edge, above));
    }
    // Dark again straight down, where whatever reflects it casts its own shadow.
    const float nearness = glm::smoothstep(0.0f, 0.5f, -direction.y) * (1 - glm::smoothstep(0.5f, 1.0f, -direction.y));
    const Vector3 floor = glm::mix(Rgb(_look.ground), Rgb(_look.nadir), nearness);
    Vector3 light = Tone::LightOf(glm::mix(floor, shown, glm::smoothstep(-edge, edge, direction.y)));

    for (const PlacedPanel& panel : _panels) {
        const Vector3 along = panel.toLocal * direction;
        // Skips rays that run away from the panel's plane or along it, which also rules out a
        // division by zero. With the origin at (0, -3, 0), a ray straight up gives -3 and hits (0,
        // 0, 0), the panel's middle.
        if (along.y * panel.origin.y >= 0) continue;
        const Vector3 hit = panel.origin - along * (panel.origin.y / along.y);
        const Vector2 inside = panel.size / 2.0f - glm::abs(Vector2(hit.x, hit.z));
        if (inside.x <= 0 || inside.y <= 0) continue;
        // Each axis fades by its distance from the edge, and their product rounds off the corners.
        // The floor keeps the two limits of smoothstep apart, as it is undefined when they are
        // equal.
        const Vector2 cover = glm::smoothstep(0.0f, std::max(panel.softness, 0.001f), inside);
        light = glm::mix(light, Tone::Linear(panel.color) * panel.intensity, cover.x * cover.y);
    }
    return light;
}

const Reflections& Sky::GetReflections() {
    if (!_reflections) _reflections = std::make_unique<Reflections>([this](Vector3 to) { return LightFrom(to); });
    return *_reflections;
}

const Mesh& Sky::Dome() {
    if (_dome) return *_dome;
    constexpr int sides = 48;
    constexpr int rings = 22;
    MeshData dome;
    for (int ring = rings; ring >= -2; --ring) {
        // The colour changes fastest just above the horizon, and not at all below it.
        const float share = static_cast<float>(ring) / rings;
        // The rings crowd towards the horizon: ring 11 of 22 stands at 28 degrees, not 45. Ring
        // -1, at -2 degrees, lies just past where the glow ends, and ring -2 closes the bottom.
        const float elevation = ring >= 0 ? 90 * share * (0.25f + 0.75f * share) : ring == -1 ? -2 : -90;
        for (int side = 0; side <= sides; ++side) {
            const Vector3 direction = Euler(-elevation, 360.0f * side / sides, 0) * Axis::Forward;
            dome.positions.push_back(direction);
            dome.uvs.push_back(CloudPlace(direction));
            dome.colors.push_back(Tone::ToColor(ClearColor(direction), CloudPresence(direction)));
        }
    }
    // The rings run from 22 down to -2, which makes rings + 3 rows.
    Primitives::JoinGrid(dome, sides + 1, rings + 3);
    return *(_dome = std::make_unique<Mesh>(std::move(dome)));
}

const Mesh& Sky::Lights() {
    if (_lights) return *_lights;
    MeshData lights;
    const auto add = [&](Vector3 direction, float degrees, Color color) {
        const Quaternion facing = LookRotation(direction);
        // The quads stand at distance 1, where a small angle in radians is nearly its own width.
        const float half = glm::radians(degrees / 2);
        Primitives::AddQuad(lights, direction, facing * Axis::Right * half, facing * Axis::Up * half, color);
    };
    // The fixed seed puts the stars in the same places every time.
    RandomSequence random(7);
    for (int star = 0; star < _look.stars; ++star) {
        // Equal steps of height cover equal areas of a sphere, so the stars do not crowd at the
        // zenith.
        const float height = random.Range(0.05f, 0.99f);
        const Vector3 direction =
            Euler(-glm::degrees(glm::asin(height)), random.Range(0.0f, 360.0f), 0) * Axis::Forward;
        // The cube makes large stars rare: a draw of 0.5 gives 0.125.
        const float size = glm::pow(random.Value(), 3.0f);
        // Clouds hide the stars by their alpha, and all of them fade out towards the horizon.
        const float brightness = (0.35f + 0.65f * size) * (1 - CloudAt(direction).a) * CloudPresence(direction);
        add(direction, 0.45f + 0.3f * size, Color::Rgb(0xE6EEFF, brightness));
    }
    // The disc fills a third of its picture, and the rest is its halo.
    if (_look.sunSize > 0) add(_toSun, _look.sunSize * 3, _look.sunColor);
    return *(_lights = std::make_unique<Mesh>(std::move(lights)));
}

} // namespace rz
