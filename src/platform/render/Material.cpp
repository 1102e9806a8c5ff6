/*
 * Reads each material file through the asset cache and gives access to its colours by property
 * name. Load is also registered as the preloader for its file ending, and fills the described
 * members from the attributes of the root element.
 */
#include "platform/render/Material.h"

#include "platform/assets/AssetCache.h"
#include "platform/assets/Resources.h"
#include "platform/gl/Texture.h"
#include "platform/reflect/TypeOf.h"
#include "platform/render/pipeline/AssetMarkup.h"

namespace rz {
namespace {

constexpr std::string_view Ending = ".material";
const AssetCache::Preloader preloader(std::string(Ending), Material::Load);

// A pointer to a member lets GetColor and SetColor share one table. An unknown name throws before
// anything is written.
Color Material::* Property(std::string_view name) {
    if (name == "_Color") return &Material::color;
    if (name == "_SpecColor") return &Material::specColor;
    if (name == "_TintColor") return &Material::tintColor;
    if (name == "_EmissionColor") return &Material::emission;
    throw Error("A material has no colour {}", name);
}

} // namespace

std::shared_ptr<Material> Material::Load(std::string_view address) {
    // The ending is added before the lookup, so that an address with it and one without it share a
    // cache entry.
    const std::string file = WithEnding(address, Ending);
    return AssetCache::Get<Material>(file, [&] {
        auto material = std::make_shared<Material>();
        // Set before the attributes are read, so that a name given in the file replaces it.
        material->name = Path(file).stem();
        const Markup root = Markup::Parse(Resources::Read(file), file);
        if (root.tag != "Material" || !root.children.empty()) throw root.origin.Fault("expected one <Material>");
        ReadAttributes(root, ValueOf(*material));
        return material;
    });
}

bool Material::Exists(std::string_view address) {
    return Resources::Exists(WithEnding(address, Ending));
}

Color Material::GetColor(std::string_view property) const {
    return this->*Property(property);
}

void Material::SetColor(std::string_view property, Color value) {
    this->*Property(property) = value;
}

} // namespace rz
