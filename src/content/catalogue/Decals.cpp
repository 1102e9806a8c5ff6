/*
 * Makes the decal atlas during the build. Every sheet file is parsed and drawn into cropped
 * pictures, which are gathered in one list of placements; Pack then gives each its corner, Paste
 * copies it into the shared bitmap, and Index writes the matching JSON. The list keeps the order
 * of files and decals throughout, since ids are counted from it.
 */
#include <algorithm>
#include <cstring>

#include "content/builder/Recipe.h"
#include "content/catalogue/Attributes.h"
#include "content/catalogue/DecalSheet.h"
#include "platform/json/Json.h"

namespace rz::content {
namespace {

constexpr int AtlasWidth = 3072;
// Keeps neighbours out of a decal's first three mip levels.
constexpr int Padding = 4;
// Ids count up from a sheet's `firstId`, and this many further on stands its `counterSeparator`. A
// sheet with more decals would run into it.
constexpr int IdsPerSheet = 100;

// `sheet` is an index into the list of parsed sheets, and `corner` is the top left pixel of the
// picture itself, inside its padding.
struct Placement {
    DrawnDecal decal;
    size_t sheet = 0;
    glm::ivec2 corner{};
};

// Tallest first, each where the skyline is lowest. Gives the height that was needed.
int Pack(std::vector<Placement>& placements) {
    constexpr int Cell = 2 * Padding;
    // Rounds up to whole cells of 8 pixels with padding on both sides: 20 pixels need 28, and so
    // take 4 cells.
    const auto cells = [](int pixels) { return (pixels + 2 * Padding + Cell - 1) / Cell; };
    std::vector<Placement*> order;
    order.reserve(placements.size());
    for (Placement& placement : placements) order.push_back(&placement);
    // Sorts pointers, so that the placements keep their own order. Being stable, it packs decals
    // of equal height in that order too, and the same input gives the same atlas.
    std::ranges::stable_sort(order, std::greater(), [](const Placement* p) { return p->decal.picture.Height(); });

    std::vector<int> skyline(AtlasWidth / Cell);
    for (Placement* placement : order) {
        const int width = cells(placement->decal.picture.Width());
        glm::ivec2 best(0, Bitmap::MaxSide);
        for (int x = 0; x + width <= int(skyline.size()); ++x) {
            // A decal rests on the highest column beneath it, and of equally low places the
            // leftmost wins. Pictures may be at most 3064 pixels wide, which with padding fills
            // all 384 columns; a wider one finds no place.
            const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + width);
            if (y < best.y) best = {x, y};
        }
        std::fill_n(skyline.begin() + best.x, width, best.y + cells(placement->decal.picture.Height()));
        placement->corner = best * Cell + Padding;
    }
    return std::ranges::max(skyline) * Cell;
}

// Clear pixels take the colour of the nearest ink, which filtering would otherwise blend with white.
void Paste(Bitmap& atlas, const Placement& placement) {
    const Bitmap& picture = placement.decal.picture;
    const auto target = [&](int x, int y) {
        return atlas.Pixels() + 4 * (size_t(placement.corner.y + y) * AtlasWidth + placement.corner.x + x);
    };
    // The reach goes 4, 1, 0. The wide pass fills the surroundings, the next corrects the pixels
    // right beside the ink, and the last gives each inked pixel its own colour back. Only colour
    // spreads, not alpha, and it stays within the padding, so neighbours are not touched.
    for (int reach = Padding; reach >= 0; reach = reach ? reach / 4 : -1) {
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                const std::uint8_t* ink = picture.Pixels() + 4 * (size_t(y) * picture.Width() + x);
                if (ink[3] == 0) continue;
                target(x, y)[3] = ink[3];
                for (int dy = -reach; dy <= reach; ++dy) {
                    for (int dx = -reach; dx <= reach; ++dx) std::memcpy(target(x + dx, y + dy), ink, 3);
                }
            }
        }
    }
}

Json Index(const std::vector<Markup>& sheets, const std::vector<Placement>& placements) {
    Json::Array atlases;
    for (size_t sheet = 0; sheet < sheets.size(); ++sheet) {
        const auto firstId = Attribute<int>(sheets[sheet], "firstId");
        Json::Array entries;
        for (const Placement& placement : placements) {
            if (placement.sheet != sheet) continue;
            // The id is the decal's position in its sheet, so one inserted in the middle shifts
            // the ids of those after it.
            entries.push_back(Json::Object{{"id", firstId + entries.size()},
                                           {"name", placement.decal.name},
                                           {"x", placement.corner.x},
                                           {"y", placement.corner.y},
                                           {"width", placement.decal.picture.Width()},
                                           {"height", placement.decal.picture.Height()}});
        }
        atlases.push_back(Json::Object{{"category", sheets[sheet].Require("category")},
                                       {"cost", Attribute<int>(sheets[sheet], "cost")},
                                       {"plusForCounter", firstId},
                                       {"counterSeparator", firstId + IdsPerSheet},
                                       {"atlasDecals", entries}});
    }
    return atlases;
}

// All categories share one picture, so that a car's decals are one batch in whatever order they lie.
void MakeAtlas(const std::vector<Path>& files, const Path& sharedFile, Outputs& out) {
    const Markup shared = Markup::Parse(Files::Read(sharedFile), sharedFile);
    std::vector<Markup> sheets;
    std::vector<Placement> placements;
    for (const Path& file : files) {
        if (file == sharedFile) continue;
        sheets.push_back(Markup::Parse(Files::Read(file), file));
        for (DrawnDecal& decal : DrawSheet(sheets.back(), shared)) {
            placements.push_back({std::move(decal), sheets.size() - 1});
        }
    }
    // Pack also sets the corners that Paste and Index read, so it has to run before both.
    Bitmap atlas(AtlasWidth, Pack(placements), Colors::White.WithAlpha(0));
    for (const Placement& placement : placements) Paste(atlas, placement);
    out.Write("Catalogue/Decals.png", atlas.EncodePng());
    out.Write("Catalogue/Decals.json", Index(sheets, placements).Write());
}

void PlanDecals(Plan& plan) {
    const Path code = plan.root / "src/content/catalogue";
    const Path folder = plan.root / "assets/decals";
    // The function holds its paths and file list by value, so it does not depend on the locals of
    // PlanDecals when it runs.
    plan.Add(
        {"Decals",
         {folder, code / "Decals.cpp", code / "DecalSheet.cpp", code / "PathText.cpp"},
         [=, files = plan.Sources("assets/decals")](Outputs& out) { MakeAtlas(files, folder / "Shared.xml", out); }});
}

// Nothing calls PlanDecals by name here; constructing this object at startup hands it over.
const Recipe decals(Stage::Make, PlanDecals);

} // namespace
} // namespace rz::content
