/*
 * Photographs a template, scene or model into one PNG. The command line fills a Request, and Run
 * stages the subject in an Engine with a temporary data folder, runs the frames asked for, takes
 * one picture for each view and tiles them. The stages build on each other: files are mounted
 * before the subject is built, and buttons are pressed before the frames that should feel them.
 */
#include <CLI/CLI.hpp>
#include <cmath>

#include "car/CarSettings.h"
#include "car/StockCarStage.h"
#include "platform/assets/Resources.h"
#include "platform/core/Text.h"
#include "platform/input/VirtualInput.h"
#include "platform/reflect/TypeOf.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Studio.h"
#include "platform/scene/Engine.h"

namespace rz {
namespace {

// Sizes, colours and vectors stay as text here and are parsed in Run, where an empty one means
// that the option was not given.
struct Request {
    std::string address;
    std::string output;
    std::vector<std::string> views;
    std::string target;
    std::string size = "960x540";
    std::string background = "#8A8F99";
    std::string paint;
    int frames = 0;
    bool car = false;
    std::vector<std::string> pressed;
    Studio::Shot shot;
};

// Commas and every "x" become spaces before parsing, so "960x540" is read as "960 540" and "1,2,3"
// as "1 2 3".
template <class T>
T Parsed(const std::string& text) {
    T value;
    ParseValue(ValueOf(value), Text::Replace(Text::Replace(text, ",", " "), "x", " "));
    return value;
}

// Lays the pictures out row by row in a grid that is as square as can be: 5 pictures make 3
// columns and (5 + 2) / 3 = 2 rows, with one cell left over. Needs at least one picture, and all
// of the first one's size; Run sees to both.
Bitmap ContactSheet(const std::vector<Bitmap>& pictures) {
    const int count = static_cast<int>(pictures.size());
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const int width = pictures[0].Width();
    const int height = pictures[0].Height();
    Bitmap sheet(width * columns, height * ((count + columns - 1) / columns));
    for (int i = 0; i < count; ++i) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                sheet.Set(i % columns * width + x, i / columns * height + y, pictures[i].At(x, y));
        }
    }
    return sheet;
}

void Run(Request request) {
    // Declared before the engine, so that it is destroyed after it.
    const TemporaryFolder data;
    Engine engine({.dataFolder = data.Location()});
    Resources::MountFolder("unpacked", Files::ContentFolder() / "unpacked");
    // A file on disk becomes a resource: its folder is mounted and the address is cut down to the
    // file's name.
    if (const Path file = request.address; std::filesystem::is_regular_file(file)) {
        Resources::MountFolder("beside", std::filesystem::absolute(file).parent_path());
        request.address = file.filename();
    }

    SceneObject& subject = request.car ? StageStockCar(request.address).Object() : Studio::Build(request.address);
    // Without frames the subject is never woken, and is shown as it was built.
    if (request.frames > 0) subject.Wake();
    for (const std::string& button : request.pressed) VirtualInput::Press(button);
    // Steps of a fixed sixtieth of a second, so 30 frames are half a second however long they take
    // to compute.
    for (int frame = 0; frame < request.frames; ++frame) engine.RunFrame(1.0 / 60);
    if (request.car) ReadyForStudio(*subject.GetComponent<CarSettings>());
    if (!request.paint.empty()) Material::Load("Materials/Paint/Glossy")->color = Parsed<Color>(request.paint);

    Studio::Shot& shot = request.shot;
    const glm::ivec2 size = Parsed<Vector2>(request.size);
    shot.width = size.x;
    shot.height = size.y;
    shot.background = Parsed<Color>(request.background);
    shot.ownCamera = request.views.empty();
    if (!request.target.empty()) shot.target = Parsed<Vector3>(request.target);

    std::vector<Bitmap> pictures;
    if (request.views.empty()) pictures.push_back(Studio::Photograph(subject, shot));
    for (const std::string& text : request.views) {
        // A view of two numbers gets a distance of 0: "30,10" becomes "30,10,0", which is yaw 30
        // and pitch 10.
        const auto view = Parsed<Vector3>(Text::Split(text, ',').size() == 2 ? text + ",0" : text);
        shot.yaw = view.x;
        shot.pitch = view.y;
        shot.distance = view.z;
        pictures.push_back(Studio::Photograph(subject, shot));
    }
    Files::Write(std::filesystem::absolute(request.output), ContactSheet(pictures).EncodePng());
}

} // namespace
} // namespace rz

int main(int argc, char** argv) {
    rz::Request request;
    CLI::App app("Photographs a template, a scene or a .glb model.");
    app.add_option("address", request.address, "An address, or a file")->required();
    app.add_option("output", request.output, "The PNG to write")->required();
    // Each flag takes a single value, so the address and the output can follow it without being
    // taken for more views.
    app.add_option("--view", request.views, "YAW,PITCH[,DISTANCE]; yaw 0 is the front. Several make a sheet")
        ->allow_extra_args(false);
    app.add_option("--target", request.target, "X,Y,Z to look at, for views with a distance");
    app.add_option("--size", request.size, "WxH of each view");
    app.add_option("--fov", request.shot.fieldOfView, "From bottom to top, in degrees");
    app.add_option("--background", request.background, "A colour; #00000000 for none");
    app.add_option("--sky", request.shot.sky, "A sky in place of the studio, such as Skies/Blue");
    app.add_option("--paint", request.paint, "The colour of the glossy paint");
    app.add_option("--frames", request.frames, "Wakes it and runs so many frames first");
    app.add_flag("--shadow", request.shot.groundShadow, "A soft shadow on the ground");
    app.add_flag("--car", request.car, "Sets a car's template up with its stock record, as the dealer shows it");
    app.add_option("--press", request.pressed, "Virtual buttons held during the frames, such as Y to hop the front")
        ->allow_extra_args(false);
    CLI11_PARSE(app, argc, argv);
    return rz::Guard([&] { rz::Run(request); }) ? 0 : 1;
}
