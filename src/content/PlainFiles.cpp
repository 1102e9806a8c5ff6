#include "content/builder/Recipe.h"
#include "content/builder/Svg.h"

namespace rz::content {
namespace {

// What lies in assets/resources and assets/Bundles keeps its address; a drawing becomes a PNG.
void PlanPlainFiles(Plan& plan) {
    for (const auto& [folder, base] :
         {std::pair("assets/resources", "assets/resources"), {"assets/Bundles", "assets"}}) {
        for (const Path& file : plan.Sources(folder)) {
            Path address = file.lexically_relative(plan.root / base);
            const bool drawing = file.extension() == ".svg";
            if (drawing) address.replace_extension(".png");
            plan.Add({address, {file}, [=](Outputs& out) {
                          out.Write(address, drawing ? RenderSvg(file) : Files::Read(file));
                      }});
        }
    }
}

const Recipe plainFiles(Stage::Make, PlanPlainFiles);

} // namespace
} // namespace rz::content
