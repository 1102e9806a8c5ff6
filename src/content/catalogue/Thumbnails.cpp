/*
 * Photographs the finished parts for their icons. For each kind, a step starts an engine, walks
 * the index that the parts step wrote, has each address built and pictured, and writes a PNG to
 * the path in the entry. It works on made files, not on the shape sheets, so the parts must be
 * there first.
 */
#include "car/wheels/RimSettings.h"
#include "car/wheels/TireSettings.h"
#include "content/builder/Recipe.h"
#include "garage/accessories/AccessorySettings.h"
#include "platform/assets/Resources.h"
#include "platform/json/Json.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Studio.h"
#include "platform/scene/Engine.h"
#include "platform/templates/Template.h"

namespace rz::content {
namespace {

constexpr Color Silver = Color::Rgb(0xF2F4F7);
constexpr Color Gold = Color::Rgb(0xFFC24B);

// A flat face of plain chrome would be lost on a dark panel.
std::shared_ptr<Material> BrightChrome(Color color) {
    // The colour goes on a copy, so that the loaded material isn't the one that is tinted.
    const auto material = Material::Load("Materials/Car/RimChrome")->Copy();
    material->color = color;
    return material;
}

// Gold shows which parts of a rim take the second colour.
Bitmap PhotographWheel(const std::string& rim, const std::string& tire) {
    SceneObject& wheel = Studio::Build(tire);
    SceneObject& rimObject = Template::Load(rim)->InstantiateAsleep(&wheel);
    // The tire's template says how large a rim it takes, so the rim is scaled to fit before the
    // picture is taken.
    rimObject.SetLocalScale(wheel.GetComponent<TireSettings>()->rimScale);
    const Ref<RimSettings> settings = rimObject.GetComponent<RimSettings>();
    settings->SetMaterial(settings->rimAltMesh, BrightChrome(Gold));
    Bitmap picture = Studio::Photograph(wheel, {.width = 256, .height = 256, .yaw = 68, .pitch = 8, .margin = 0.03f});
    // The bitmap is taken first and returned after the wheel is gone, so no part is left standing
    // in the next picture.
    Destroy(wheel);
    return picture;
}

Bitmap PhotographAccessory(const std::string& address) {
    SceneObject& accessory = Studio::Build(address);
    // mesh1 is the Main piece, as the template set it. Other materials on the accessory are
    // photographed as they are.
    accessory.GetComponent<AccessorySettings>()->mesh1->material = BrightChrome(Silver);
    Bitmap picture = Studio::Photograph(accessory, {.width = 128, .height = 128, .yaw = 62, .pitch = 20});
    Destroy(accessory);
    return picture;
}

// The step copies the index path and the function, which end with this call. `kind` must match the
// folder and index names that the parts are written under.
void AddThumbnails(Plan& plan, const std::string& kind, std::function<Bitmap(const std::string&)> photograph) {
    const std::string index = fmt::format("Catalogue/{}.json", kind);
    plan.Add({"Thumbnails/" + kind,
              {plan.Made(index), plan.Made("Models/" + kind), plan.Made("Models/Tires"), plan.Made("Materials/Car"),
               plan.root / "src/content/catalogue/Thumbnails.cpp"},
              [=](Outputs& out) {
                  // Declared before the engine, and so destroyed after it: the engine has its
                  // folder until it has shut down.
                  const TemporaryFolder dataFolder;
                  const Engine engine({.dataFolder = dataFolder.Location()});
                  const Json entries = Json::Parse(Resources::Read(index));
                  for (const Json& entry : *entries.Items()) {
                      out.Write(*entry["icon"].Text(), photograph(*entry["address"].Text()).EncodePng());
                  }
              }});
}

void PlanThumbnails(Plan& plan) {
    // A rim is shown in a tire and a tire around a rim, so both sheets need a part with the id 1.
    AddThumbnails(plan, "Rims", [](const std::string& rim) { return PhotographWheel(rim, "Tires/Tire_1"); });
    AddThumbnails(plan, "Tires", [](const std::string& tire) { return PhotographWheel("Rims/Rim_1", tire); });
    AddThumbnails(plan, "Accessories", PhotographAccessory);
}

const Recipe thumbnails(Stage::Photograph, PlanThumbnails);

} // namespace
} // namespace rz::content
