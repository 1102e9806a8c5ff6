#pragma once

#include <memory>
#include <string>

namespace rz {

class AudioClip;
class Template;
struct Material;

// The built-in things that all cars share.
struct CarResourcesManager {
    // An unknown number gives number 1.
    static std::shared_ptr<Template> GetRim(int id);
    static std::shared_ptr<Template> GetTire(int id);
    // Null for an unknown name.
    static std::shared_ptr<AudioClip> GetEngineSound(const std::string& name);
    static std::shared_ptr<Material> GetShadowProjectorMaterial();
};

} // namespace rz
