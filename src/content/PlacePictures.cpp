/*
 * Renders one PNG for each listed place by loading the built place in an engine and pointing a
 * camera at it. A single job makes all the pictures, so the engine starts once. It belongs to the
 * stage after Make, because the places must already be on disk.
 */
#include "content/builder/Recipe.h"
#include "platform/assets/Resources.h"
#include "platform/render/Studio.h"
#include "platform/scene/Engine.h"

// A picture of each place for the menus, taken from the place itself.
namespace rz::content {
namespace {

struct Viewpoint {
    const char* place;
    Vector3 target;
    float yaw;
    float pitch;
    float distance;
};

// The values follow the order of the fields, and so does the unpacking in Photograph; reorder all
// three together.
constexpr Viewpoint Viewpoints[] = {{"City", {-6, 5, 20}, 160, -4, 30},
                                    {"Hangar", {0, 6, 10}, 16, -2, 44},
                                    {"Arena", {0, 6, 0}, 200, -3, 24},
                                    {"Canal", {0, 7, 40}, 190, -5, 46},
                                    {"Lane", {0, 4, 6}, 190, -5, 24}};

void Photograph(Outputs& out, const Path& contentFolder) {
    // Declared before the engine, so it is destroyed after it and the folder outlasts its user.
    const TemporaryFolder dataFolder;
    const Engine engine({.dataFolder = dataFolder.Location()});
    // Made files with a "Bundles/" address lie under this folder with the prefix kept, so the
    // addresses below resolve in it. It must be mounted before the first picture.
    Resources::MountFolder("unpacked", contentFolder / "unpacked");
    for (const auto& [place, target, yaw, pitch, distance] : Viewpoints) {
        const Bitmap picture = Studio::Photograph(fmt::format("Bundles/Places/{}", place), {.width = 640,
                                                                                            .height = 360,
                                                                                            .yaw = yaw,
                                                                                            .pitch = pitch,
                                                                                            .distance = distance,
                                                                                            .target = target,
                                                                                            .fieldOfView = 42});
        out.Write(fmt::format("LocationImages/{}.png", place), picture.EncodePng());
    }
}

void PlanPictures(Plan& plan) {
    // The places' folder is one input: a change to one place takes all five pictures again.
    plan.Add({"LocationImages",
              {plan.Made("Bundles/Places"), plan.root / "src/content/PlacePictures.cpp"},
              [folder = plan.contentFolder](Outputs& out) { Photograph(out, folder); }});
}

const Recipe placePictures(Stage::Photograph, PlanPictures);

} // namespace
} // namespace rz::content
