/*
 * Plans one GLB for each XML file of a car, built, baked and written when its step runs.
 */
#include "content/builder/Recipe.h"
#include "content/cars/CarBuilder.h"
#include "platform/geometry/Gltf.h"

namespace rz::content {
namespace {

void PlanCarModels(Plan& plan) {
    for (const Path& file : plan.Sources("assets/cars", ".xml")) {
        const std::string address = fmt::format("Bundles/Cars/{}.glb", file.stem().string());
        // The folders of the builder's own code are listed next to the car's file. The step copies
        // `file` and `address`, because these end with the turn of the loop.
        plan.Add({address, {file, "src/content/cars", "src/content/modelling"}, [=](Outputs& out) {
                      ModelData model = BuildCar(CarDescription::Read(file));
                      BakeCar(model);
                      out.Write(address, WriteGlb(model));
                  }});
    }
}

const Recipe carModels(Stage::Make, PlanCarModels);

} // namespace
} // namespace rz::content
