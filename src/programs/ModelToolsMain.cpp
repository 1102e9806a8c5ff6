#include <CLI/CLI.hpp>
#include <chrono>
#include <thread>

#include "platform/assets/Resources.h"
#include "platform/core/Text.h"
#include "platform/display/Screen.h"
#include "platform/geometry/Gltf.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Studio.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/WorkerPool.h"

// The workbench of models and scenes: builds one, runs the commands of the developer components on it, and writes
// what came of it. None of these components is in the game.
namespace rz {
namespace {

struct Request {
    std::string address;
    std::vector<std::string> calls;
    int frames = 1;
    bool window = false;
    std::string model;
    std::string picture;
};

// "Class.Command" or "Class.Command(a, b)" on the first component of that class in the subject that has it.
void Call(SceneObject& subject, const std::string& text) {
    const auto open = text.find('(');
    const std::string head = text.substr(0, open);
    std::vector<std::string> arguments;
    if (open != std::string::npos) {
        if (!text.ends_with(')')) throw Error("{} lacks its closing bracket", text);
        const std::string inside = text.substr(open + 1, text.size() - open - 2);
        for (const std::string_view argument : Text::Split(inside, ',')) arguments.emplace_back(Text::Trim(argument));
    }
    const auto dot = head.rfind('.');
    if (dot == std::string::npos) throw Error("Write a command as Class.Command, not {}", text);
    const std::string className = head.substr(0, dot);
    const std::string command = head.substr(dot + 1);
    bool called = false;
    subject.ForEach([&](SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (called) return;
            const ValueRef value = Reflect(*component);
            if (!value || !value.type->IsA(className)) continue;
            const Method* method = value.type->FindMethod(command);
            if (!method || method->arity != arguments.size()) continue;
            method->call(value.address, arguments);
            called = true;
        }
    });
    if (!called) throw Error("Nothing in {} has the command {}", subject.name, text);
}

ModelData Model(const SceneObject& object) {
    ModelData model{.name = object.name,
                    .position = object.LocalPosition(),
                    .rotation = object.LocalRotation(),
                    .scale = object.LocalScale()};
    if (const Ref<MeshRenderer> renderer = object.GetComponent<MeshRenderer>(); renderer && renderer->mesh) {
        model.mesh = renderer->mesh->Data();
        if (renderer->material) model.color = renderer->material->color;
    }
    for (const SceneObject* child : object.Children()) {
        if (child->ActiveSelf()) model.children.push_back(Model(*child));
    }
    return model;
}

void Run(Request request) {
    const TemporaryFolder data;
    Engine engine({.dataFolder = data.Location(), .window = request.window});
    Resources::MountFolder("unpacked", Files::ContentFolder() / "unpacked");
    if (const Path file = request.address; std::filesystem::is_regular_file(file)) {
        Resources::MountFolder("beside", std::filesystem::absolute(file).parent_path());
        request.address = file.filename();
    }
    SceneObject& subject = Studio::Build(request.address);
    subject.Wake();
    engine.RunFrame(1.0 / 60);
    for (const std::string& call : request.calls) Call(subject, call);

    if (request.window) {
        using Clock = std::chrono::steady_clock;
        Screen::Open();
        for (auto last = Clock::now(); !engine.IsQuitting();) {
            std::this_thread::sleep_until(last + std::chrono::milliseconds(8));
            const auto now = Clock::now();
            engine.RunFrame(std::chrono::duration<double>(now - std::exchange(last, now)).count(), true);
        }
    } else {
        // Each frame waits for the work begun before it, so that a run always ends the same.
        for (int frame = 0; frame < request.frames; ++frame) {
            Service<WorkerPool>().WaitUntilIdle(60);
            engine.RunFrame(1.0 / 60);
        }
    }
    if (!request.model.empty()) Files::Write(std::filesystem::absolute(request.model), WriteGlb(Model(subject)));
    if (!request.picture.empty()) {
        Files::Write(std::filesystem::absolute(request.picture), Studio::Photograph(subject).EncodePng());
    }
}

} // namespace
} // namespace rz

int main(int argc, char** argv) {
    rz::Request request;
    CLI::App app("Runs the developer components of a template, a scene or a .glb model, and writes the result.");
    app.add_option("address", request.address, "An address, or a file")->required();
    app.add_option("--call", request.calls,
                   "Class.Command or Class.Command(ARGUMENTS), such as MeshRemover.GetMesh; several run in turn")
        ->allow_extra_args(false);
    app.add_option("--frames", request.frames, "So many frames after the commands");
    app.add_flag("--window", request.window, "Runs in a window until it is closed, for the keys and the pointer");
    app.add_option("--model", request.model, "The .glb to write of what it shows at the end");
    app.add_option("--picture", request.picture, "The PNG to write of it at the end");
    CLI11_PARSE(app, argc, argv);
    return rz::Guard([&] { rz::Run(request); }) ? 0 : 1;
}
