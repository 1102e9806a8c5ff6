/*
 * Copies the font files into the resources and turns the icon package's style sheet into a plain
 * list of names and codes. Each output has its own job, so a change to one font leaves the others
 * alone.
 */
#include "content/builder/Recipe.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace rz::content {
namespace {

// The name in our address, then the path below the system's font folder without its extension.
constexpr std::pair<const char*, const char*> faces[] = {
    {"Regular", "roboto/unhinted/RobotoCondensed-Regular"},
    {"Bold", "roboto/unhinted/RobotoCondensed-Bold"},
    {"Italic", "roboto/unhinted/RobotoCondensed-Italic"},
    {"BoldItalic", "roboto/unhinted/RobotoCondensed-BoldItalic"},
    {"Arabic", "noto/NotoSansArabic-Regular"},
    {"ArabicBold", "noto/NotoSansArabic-Bold"},
    {"Wide", "noto/NotoSans-Regular"},
    {"Symbols", "noto/NotoSansSymbols2-Regular"},
    {"Icons", "material-design-icons-iconfont/MaterialIcons-Regular"},
};

// The package lists its icons in lines such as `"settings": e8b8,`.
std::string IconCodes(const std::string& styleSheet) {
    std::string list;
    for (const std::string_view line : Text::Split(styleSheet, '\n')) {
        const auto pieces = Text::Split(line, '"');
        // The quotes cut an icon's line into the indent, the name and the rest; lines of another
        // form are skipped.
        if (pieces.size() != 3 || !pieces[2].starts_with(": ")) continue;
        // The number ends at the comma: e8b8 is written as "settings 59576".
        list += fmt::format("{} {}\n", pieces[1], std::stoul(std::string(pieces[2].substr(2)), nullptr, 16));
    }
    return list;
}

// The fonts come from Debian's packages.
void PlanFonts(Plan& plan) {
    for (const auto& [name, file] : faces) {
        const std::string address = fmt::format("Fonts/{}.ttf", name);
        const Path source = fmt::format("/usr/share/fonts/truetype/{}.ttf", file);
        plan.Add({address, {source}, [=](Outputs& out) { out.Write(address, Files::Read(source)); }});
    }
    const Path names = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";
    // This source is an input as well, since the parsing above shapes the result; the fonts are
    // copied unchanged.
    plan.Add({"Fonts/Icons.txt", {names, plan.root / "src/content/Fonts.cpp"}, [=](Outputs& out) {
                  out.Write("Fonts/Icons.txt", IconCodes(Files::Read(names)));
              }});
}

const Recipe fonts(Stage::Make, PlanFonts);

} // namespace
} // namespace rz::content
