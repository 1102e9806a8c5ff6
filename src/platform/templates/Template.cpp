/*
 * Loads templates and turns them into objects. Text is parsed and expanded when it is loaded, and
 * the cached result then serves one instance after another. Instantiate creates a sleeping object,
 * builds the tree into it and wakes it last, while a scene is built into an object that is there
 * already.
 */
#include "platform/templates/Template.h"

#include "platform/assets/AssetCache.h"
#include "platform/assets/Resources.h"
#include "platform/scene/Background.h"
#include "platform/templates/Expansion.h"
#include "platform/templates/TreeBuilder.h"

namespace rz {
namespace {

std::string FileOf(std::string_view address) {
    return std::string(address) + (address.ends_with(".xml") ? "" : ".xml");
}

void Preload(const Markup& element, std::vector<AssetCache::Untyped>& assets) {
    for (const auto& attribute : element.attributes) {
        // Each attribute value is offered as an address; those that give no asset are passed over.
        if (auto asset = AssetCache::Preload(attribute.value)) assets.push_back(std::move(asset));
    }
    for (const Markup& child : element.children) Preload(child, assets);
}

} // namespace

std::shared_ptr<Template> Template::Load(std::string_view address) {
    const std::string file = FileOf(address);
    // The full file name is the key, so "Door" and "Door.xml" share one entry.
    return AssetCache::Get<Template>(file, [&] { return Parse(Resources::Read(file), file); });
}

std::shared_ptr<Template> Template::Parse(std::string_view xml, const std::string& name) {
    auto parsed = std::make_shared<Template>();
    parsed->_root = Expand(Markup::Parse(xml, name));
    // "Cars/Red.xml" creates its instances under the name Red.
    parsed->_name = Path(name).stem();
    return parsed;
}

bool Template::Exists(std::string_view address) {
    return Resources::Exists(FileOf(address));
}

void Template::LoadInBackground(Owner owner, const std::string& address,
                                std::function<void(std::shared_ptr<Template>)> done,
                                std::function<void(const std::string&)> failed) {
    const auto load = [address] {
        // A copy holds the assets, so that the cached template does not keep them for ever.
        auto loaded = std::make_shared<Template>(*Load(address));
        Preload(loaded->_root, loaded->_preloaded);
        return loaded;
    };
    RunInBackground(owner, load, std::move(done), std::move(failed));
}

SceneObject& Template::Instantiate(Ref<SceneObject> parent) const {
    SceneObject& object = InstantiateAsleep(parent);
    object.Wake();
    return object;
}

SceneObject& Template::InstantiateAsleep(Ref<SceneObject> parent) const {
    SceneObject& object = SceneObject::CreateAsleep(_name, parent);
    try {
        BuildTree(_root, object);
    } catch (...) {
        // The half-built object goes before the error is passed on, so that none is left under the
        // parent.
        Destroy(object);
        throw;
    }
    return object;
}

void Template::BuildScene(SceneObject& scene) const {
    // Tested after expansion, so attributes that come from a style for Scene count too.
    if (_root.tag != "Scene" || !_root.attributes.empty()) throw _root.origin.Fault("the root must be a bare <Scene>");
    BuildTree(_root, scene);
}

SceneObject& Instantiate(std::string_view address, Ref<SceneObject> parent) {
    // The temporary pointer keeps the template until the tree is built.
    return Template::Load(address)->Instantiate(parent);
}

} // namespace rz
