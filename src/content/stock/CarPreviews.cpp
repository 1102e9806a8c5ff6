/*
 * Plans the pictures of the stock cars and takes them in a running engine. PlanCarPreviews chooses
 * the pictures for a car, AddPhotograph ties one to its inputs, and PhotographStockCar runs later,
 * when the plan calls the stored function.
 */
#include "car/CarSettings.h"
#include "car/StockCarStage.h"
#include "content/builder/Recipe.h"
#include "platform/assets/Resources.h"
#include "platform/render/Studio.h"
#include "platform/scene/Engine.h"

namespace rz::content {
namespace {

// At 1/30 of a second a frame this is one simulated second.
constexpr int settlingFrames = 30;

// The car is set up as the game does it, and left to settle on its wheels.
Bitmap PhotographStockCar(const Plan& plan, const std::string& address, int width, int height) {
    // Declared before the engine, so that it is destroyed after it and the folder outlasts its
    // user.
    const TemporaryFolder dataFolder;
    Engine engine({.dataFolder = dataFolder.Location()});
    // The mount comes before the staging, which loads the car by its address.
    Resources::MountFolder("unpacked", plan.contentFolder / "unpacked");
    CarSettings& car = StageStockCar(address);
    for (int frame = 0; frame < settlingFrames; ++frame) engine.RunFrame(1.0 / 30);
    ReadyForStudio(car);
    return Studio::Photograph(
        car.Object(),
        {.width = width, .height = height, .yaw = -42, .pitch = 9, .margin = 0.07f, .groundShadow = true});
}

// The function runs after this call has returned, so it holds copies of the strings and sizes; the
// plan is held by reference and must still be alive then.
void AddPhotograph(Plan& plan, const std::string& carID, const std::string& picture, int width, int height) {
    const std::string model = "Bundles/Cars/" + carID;
    plan.Add(
        {picture,
         {plan.Made(model + ".xml"), plan.Made(model + ".glb"), plan.Made("Models/Rims"), plan.Made("Models/Tires"),
          plan.Made("Models/Accessories"), plan.Made("Materials/Car"), plan.Made("Materials/Paint"),
          plan.Made("Materials/Decal.material"), plan.Made("Catalogue/Decals.png"),
          plan.root / "src/content/stock/CarPreviews.cpp", plan.root / "src/car/StockCarStage.cpp"},
         [=, &plan](Outputs& out) { out.Write(picture, PhotographStockCar(plan, model, width, height).EncodePng()); }});
}

void PlanCarPreviews(Plan& plan) {
    const std::string offers = Files::Read(plan.root / "assets/resources/Prefabs/Managers/ExclusiveManager.xml");
    for (const Path& file : plan.Sources("assets/cars", ".xml")) {
        const std::string carID = file.stem();
        AddPhotograph(plan, carID, fmt::format("AllCarsPreviews/{}.png", carID), 512, 288);
        // The quotes are part of the search, so an offer for "car12" does not count as one for
        // "car1".
        if (offers.find(fmt::format(R"(carID="{}")", carID)) == std::string::npos) continue;
        AddPhotograph(plan, carID, fmt::format("ExclusiveSprites/{}_big.png", carID), 1280, 640);
        AddPhotograph(plan, carID, fmt::format("ExclusiveSprites/{}_small.png", carID), 224, 128);
    }
}

const Recipe carPreviews(Stage::Photograph, PlanCarPreviews);

} // namespace
} // namespace rz::content
