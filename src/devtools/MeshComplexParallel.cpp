#include "devtools/MeshComplexParallel.h"

#include <cmath>

#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Background.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"

namespace rz {
namespace {

constexpr int colorCount = 1000;
constexpr float side = 100;

Color FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float n) {
        const float k = std::fmod(n + hue * 6, 6.0f);
        return value - value * saturation * std::clamp(std::min(k, 4 - k), 0.0f, 1.0f);
    };
    return {channel(5), channel(3), channel(1), 1};
}

} // namespace

RZ_COMPONENT(MeshComplexParallel);

void MeshComplexParallel::FillArray() {
    listColors.clear();
    for (int i = 0; i < colorCount; ++i) listColors.push_back(FromHsv(Random::Value(), 1, Random::Range(0.5f, 1.0f)));
}

void MeshComplexParallel::OnStart() {
    for (const Color color : listColors) {
        // The engine's sequence belongs to the main thread, so each job draws from a sequence of its own.
        const auto seed = static_cast<std::uint64_t>(Random::Range(1, 1 << 30));
        RunInBackground(
            this,
            [seed] {
                RandomSequence random(seed);
                return Vector3(random.Range(0.0f, side), random.Range(0.0f, side), random.Range(0.0f, side));
            },
            [this, color](Vector3 position) {
                SceneObject& copy = prefabForInstance->Instantiate(Object());
                copy.SetPosition(position);
                if (const Ref<MeshRenderer> renderer = copy.GetComponentInChildren<MeshRenderer>();
                    renderer && renderer->material) {
                    auto tinted = std::make_shared<Material>(*renderer->material);
                    tinted->color = color;
                    renderer->material = tinted;
                }
            });
    }
}

} // namespace rz
