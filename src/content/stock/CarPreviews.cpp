#include "app/MainBootstrapper.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "content/builder/Recipe.h"
#include "garage/decals/DecalMaterials.h"
#include "platform/assets/Resources.h"
#include "platform/render/Studio.h"
#include "platform/scene/Engine.h"
#include "platform/templates/Template.h"

namespace rz::content {
namespace {

constexpr int settlingFrames = 30;

// The car is set up as the game does it, and left to settle on its wheels.
Bitmap PhotographStockCar(const Plan& plan, const std::string& address, int width, int height) {
    const TemporaryFolder dataFolder;
    Engine engine({.dataFolder = dataFolder.Location()});
    Resources::MountFolder("unpacked", plan.contentFolder / "unpacked");
    MainBootstrapper::RegisterServices(SceneObject::Create("Dialogs"));
    Instantiate("Prefabs/Managers/CarManager");
    Instantiate("Prefabs/Managers/ZanShopManager");
    Template::Parse(R"(<BoxCollider size="20 2 20" center="0 -1 0" static="true"/>)", "Ground")->Instantiate();

    CarSettings& car = CarManager::PlaceCar(*Template::Load(address), {});
    CarManager::ins->LoadAndApplyCarData(car, car.carData, false, false, true);
    for (int frame = 0; frame < settlingFrames; ++frame) engine.RunFrame(1.0 / 30);
    Service<DecalMaterials>().FinishLoading();
    // The studio's own shadow is tighter, and stays inside the picture.
    car.Object().Find("ShadowProjector")->SetActive(false);
    return Studio::Photograph(
        car.Object(),
        {.width = width, .height = height, .yaw = -42, .pitch = 9, .margin = 0.07f, .groundShadow = true});
}

void AddPhotograph(Plan& plan, const std::string& carID, const std::string& picture, int width, int height) {
    const std::string model = "Bundles/Cars/" + carID;
    plan.Add(
        {picture,
         {plan.Made(model + ".xml"), plan.Made(model + ".glb"), plan.Made("Models/Rims"), plan.Made("Models/Tires"),
          plan.Made("Models/Accessories"), plan.Made("Materials/Car"), plan.Made("Materials/Paint"),
          plan.Made("Materials/Decal.material"), plan.Made("Catalogue/Decals.png"),
          plan.root / "src/content/stock/CarPreviews.cpp"},
         [=, &plan](Outputs& out) { out.Write(picture, PhotographStockCar(plan, model, width, height).EncodePng()); }});
}

void PlanCarPreviews(Plan& plan) {
    const std::string offers = Files::Read(plan.root / "assets/resources/Prefabs/Managers/ExclusiveManager.xml");
    for (const Path& file : plan.Sources("assets/cars", ".xml")) {
        const std::string carID = file.stem();
        AddPhotograph(plan, carID, fmt::format("AllCarsPreviews/{}.png", carID), 512, 288);
        if (offers.find(fmt::format(R"(carID="{}")", carID)) == std::string::npos) continue;
        AddPhotograph(plan, carID, fmt::format("ExclusiveSprites/{}_big.png", carID), 1280, 640);
        AddPhotograph(plan, carID, fmt::format("ExclusiveSprites/{}_small.png", carID), 224, 128);
    }
}

const Recipe carPreviews(Stage::Photograph, PlanCarPreviews);

} // namespace
} // namespace rz::content
