/*
 * Turns numbers and names into resource addresses and loads what is there. Rims and tires fall
 * back to a default, whereas an engine sound that cannot be found gives null and leaves the choice
 * to the caller.
 */
#include "car/loading/CarResourcesManager.h"

#include "platform/assets/Resources.h"
#include "platform/core/Text.h"
#include "platform/render/Material.h"
#include "platform/sound/AudioClip.h"
#include "platform/templates/Template.h"

namespace rz {
namespace {

std::shared_ptr<Template> LoadNumbered(const std::string& stem, int id) {
    const std::string address = stem + std::to_string(id);
    // With no Rims/Rim_7, id 7 gives Rims/Rim_1. The fallback is not tested, so number 1 has to
    // exist for each stem.
    return Template::Load(Template::Exists(address) ? address : stem + "1");
}

} // namespace

std::shared_ptr<Template> CarResourcesManager::GetRim(int id) {
    return LoadNumbered("Rims/Rim_", id);
}

std::shared_ptr<Template> CarResourcesManager::GetTire(int id) {
    return LoadNumbered("Tires/Tire_", id);
}

std::shared_ptr<AudioClip> CarResourcesManager::GetEngineSound(const std::string& name) {
    const std::string address = fmt::format("EngineSounds/{}.ogg", name);
    // The name becomes part of a path, so it is checked before the address is looked up.
    return Text::IsPlainName(name) && Resources::Exists(address) ? AudioClip::Load(address) : nullptr;
}

std::shared_ptr<Material> CarResourcesManager::GetShadowProjectorMaterial() {
    return Material::Load("Materials/ShadowProjector");
}

} // namespace rz
