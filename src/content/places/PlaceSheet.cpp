/*
 * Reads places written as markup and turns a model into a site of meshes, colliders, lamps and
 * includes. Reading collects definitions, pictures and models from a file and those it includes;
 * building then walks a model's elements, with Add resolving and placing each one and AddCopy
 * either descending into children or emitting a result. Pose, material, colour and the like pass
 * down in a context that each level copies. Turns of alternating values and parsed materials are
 * kept in the sheet itself, so the order in which models are built can affect the outcome.
 */
#include "content/places/PlaceSheet.h"

#include "content/catalogue/Attributes.h"
#include "content/catalogue/ShapeSheet.h"
#include "content/modelling/MeshEdits.h"
#include "content/modelling/Shapes.h"
#include "platform/core/Text.h"
#include "platform/render/pipeline/Tone.h"

namespace rz::content {
namespace {

// Faces +Z, and bends backwards by `curl` degrees on its way up.
MeshData Panel(Vector2 size, Rect picture, float curl) {
    const int rows = curl == 0 ? 1 : 3;
    MeshData mesh;
    Vector3 middle(0, -size.y / 2, 0);
    for (int row = 0; row <= rows; ++row) {
        const float share = float(row) / float(rows);
        for (const float across : {0.0f, 1.0f}) {
            mesh.positions.push_back(middle + Axis::Right * size.x * (0.5f - across));
            mesh.uvs.push_back(picture.position + picture.size * Vector2(across, 1 - share));
        }
        // Each strip is tilted by the curl at its own middle, so a curl of 30 over three rows
        // gives 5, 15 and 25 degrees. The strips keep their length, which leaves the picture
        // unstretched.
        middle += Euler(-curl * (share + 0.5f / rows), 0, 0) * Axis::Up * (size.y / rows);
    }
    // A row's two points are followed by those of the next row, and every pair of rows is joined
    // by two triangles.
    for (std::uint32_t first = 0; first < 2u * rows; first += 2) {
        mesh.indices.insert(mesh.indices.end(), {first, first + 2, first + 3, first, first + 3, first + 1});
    }
    mesh.ComputeNormals();
    return mesh;
}

MeshData Post(const Markup& element) {
    const auto size = Attribute<Vector2>(element, "size");
    // Both widths are diameters, and a post without a `top` is as wide above as below.
    const float top = Attribute(element, "top", size.x) / 2;
    Outline profile{{size.x / 2, 0}, {top, size.y}};
    // A last point on the axis closes the top with a cap that faces up. Narrow tops, such as a
    // width of 0.1 with its radius of 0.05, go without.
    if (top > 0.06f) profile.emplace_back(0, size.y);
    // Six sides meet at 60 degrees, below the crease angle of 75, and shade as if round. Four meet
    // at 90 and keep their edges, as does the rim of the cap on a straight post.
    return Lathe(profile, Attribute(element, "sides", 6), 75);
}

// A ring of hills that rises outwards from the radius, over a depth and up to a height.
MeshData Ridge(float radius, Vector2 size) {
    constexpr int Rings = 6, Steps = 160;
    std::vector<Polyline> rings(Rings);
    for (int ring = 0; ring < Rings; ++ring) {
        const float share = float(ring) / (Rings - 1);
        for (int step = 0; step < Steps; ++step) {
            const float angle = 2 * Pi * float(step) / Steps;
            float height = 1;
            // Whole and half numbers of waves make the absolute sine repeat after a full turn, so
            // the ring closes without a step.
            for (const float waves : {2.0f, 4.5f, 9.5f, 21.5f}) {
                // Crests are sharp where a sine crosses zero. All four waves together take away at
                // most about 0.77, so the height factor stays positive.
                height -= glm::abs(glm::sin(waves * (angle + 1) + share * 2.5f)) * 0.45f / glm::sqrt(waves);
            }
            const float out = radius + size.x * share;
            // The innermost ring has a share of 0 and lies level at -0.2, whatever the waves.
            rings[ring].emplace_back(out * glm::cos(angle), size.y * share * height - 0.2f, out * glm::sin(angle));
        }
    }
    return Loft(rings, Ends::Closed, 180);
}

Site::Lamp Lamp(const Markup& element, const Matrix4& pose, Color color) {
    // The cone is stored as the cosine of half its angle: 360 degrees gives -1, which Illumination
    // takes as shining all round, and 90 gives about 0.71.
    return {TransformPoint(pose, {}), Normalized(TransformVector(pose, -Axis::Up)),
            Tone::Linear(color) * Attribute(element, "power", 1.0f), Attribute(element, "range", 10.0f),
            glm::cos(glm::radians(Attribute(element, "cone", 360.0f) / 2))};
}

Site::Object Collider(const Bounds& box, const Matrix4& pose) {
    // A flat thing is solid behind its face.
    Bounds solid = box;
    for (int axis = 0; axis < 3; ++axis) {
        // An uncurled panel, with no depth in z, becomes a box from z = -1 to 0.
        if (box.Size()[axis] < 0.001f) solid.min[axis] -= 1;
    }
    const Vector3 size = solid.Size();
    // The markup carries just the size, so the box's centre has to go into the pose.
    return {fmt::format(R"(BoxCollider size="{:.3f} {:.3f} {:.3f}")", size.x, size.y, size.z),
            pose * Compose(solid.Center())};
}

} // namespace

PlaceSheet::PlaceSheet(const Path& file, Path looks) : _looks(std::move(looks)) {
    Read(file);
}

// An included file is read on the spot, with its path taken from the folder of the file that names
// it. Definitions are looked up while building, so they may follow the models that use them; a
// later one replaces an earlier one of the same name.
void PlaceSheet::Read(const Path& file) {
    _files.push_back(file);
    for (Markup& child : Markup::Parse(Files::Read(file), file).children) {
        if (child.tag == "Include") {
            Read(file.parent_path() / child.Require("src"));
        } else if (child.tag == "Pictures") {
            ReadPictures(_looks / "Textures" / child.Require("src"));
        } else if (child.tag == "Define") {
            _definitions[child.Require("name")] = child;
        } else if (child.tag == "Model") {
            _models.push_back(std::move(child));
        } else {
            throw child.origin.Fault(fmt::format("unknown element {}", child.tag));
        }
    }
}

void PlaceSheet::ReadPictures(const Path& file) {
    _files.push_back(file);
    const auto pair = [](const Markup& element, std::string_view x, std::string_view y) {
        return Vector2(Attribute<float>(element, x), Attribute<float>(element, y));
    };
    const Markup sheet = Markup::Parse(Files::Read(file), file);
    const Vector2 whole = pair(sheet, "width", "height");
    for (const Markup& picture : sheet.children) {
        if (picture.tag != "svg") continue;
        // A pixel is left all round, or its neighbours would show at the edges.
        _pictures[picture.Require("id")] = {(pair(picture, "x", "y") + 1.0f) / whole,
                                            (pair(picture, "width", "height") - 2.0f) / whole};
    }
}

Site PlaceSheet::Build(const Markup& model) {
    Site site;
    for (const Markup& child : model.children) Add(child, {}, site);
    return site;
}

// Fills in `{name}` parameters, then picks one of the choices between `|` signs. The children are
// not copied, which is why AddCopy needs the original element as well.
Markup PlaceSheet::Resolved(const Markup& element, const Context& context) {
    Markup resolved{.tag = element.tag, .attributes = element.attributes, .origin = element.origin};
    for (auto& [name, value, origin] : resolved.attributes) {
        for (const auto& [key, text] : context.values) {
            if (value.find('{') == std::string::npos) break;
            value = Text::Replace(value, fmt::format("{{{}}}", key), text);
        }
        const std::vector<std::string_view> choices = Text::Split(value, '|');
        // Turns are counted by the text of the whole list, after parameters are filled in, so
        // elements with the same list share them: `red|blue` gives red, blue, red. The choice
        // becomes a new string before the value it points into is overwritten.
        if (choices.size() > 1) value = std::string(choices[_turns[value]++ % choices.size()]);
    }
    return resolved;
}

void PlaceSheet::Add(const Markup& element, const Context& outer, Site& site) {
    Markup resolved = Resolved(element, outer);
    const std::vector<Matrix4> placements = Placements(resolved);
    for (size_t copy = 0; copy < placements.size(); ++copy) {
        // Resolving again moves the choices on, so that copies can differ. The first copy uses the
        // result that the placements came from.
        if (copy > 0) resolved = Resolved(element, outer);
        // An attribute that the element lacks falls back to the outer context's value.
        AddCopy(element, resolved,
                {outer.pose * placements[copy], outer.values, Attribute(resolved, "material", outer.material),
                 Attribute(resolved, "color", outer.color), Attribute(resolved, "stain", outer.stain),
                 Attribute(resolved, "shade", outer.castsShade), Attribute(resolved, "fine", outer.fine),
                 Attribute(resolved, "silhouette", outer.silhouette)},
                site);
    }
}

void PlaceSheet::AddCopy(const Markup& element, const Markup& resolved, Context context, Site& site) {
    const std::string& tag = element.tag == "Use" ? resolved.Require("shape") : element.tag;
    // Definitions come before the built-in tags, so one of the same name takes precedence.
    if (const auto definition = _definitions.find(tag); definition != _definitions.end()) {
        Markup parameters = Resolved(definition->second, {});
        // The body of a definition sees its own parameters and not its caller's, while pose and
        // looks still carry over. A parameter takes the value given at the use, or else the one in
        // the definition.
        context.values.clear();
        for (const auto& [name, fallback, origin] : parameters.attributes) {
            context.values[name] = Attribute(resolved, name, fallback);
        }
        for (const Markup& child : definition->second.children) Add(child, context, site);
    } else if (tag == "Group") {
        for (const Markup& child : element.children) Add(child, context, site);
    } else if (tag == "Lamp") {
        site.lamps.push_back(Lamp(resolved, context.pose, context.color));
    } else if (tag == "Put") {
        site.includes.push_back(
            {fmt::format(R"(Include src="Bundles/Places/{}")", resolved.Require("src")), context.pose});
    } else if (tag == "Solid") {
        const auto size = Attribute<Vector3>(resolved, "size");
        // The box stands on its origin: a size of 2, 3, 4 runs from (-1, 0, -2) to (1, 3, 2).
        site.colliders.push_back(
            Collider({size * Vector3(-0.5f, 0, -0.5f), size * Vector3(0.5f, 1, 0.5f)}, context.pose));
    } else {
        MeshData mesh = Shape(resolved);
        // The bounds must be taken before the mesh is transformed, since the collider gets the
        // pose separately and would otherwise have it applied twice.
        if (Attribute<bool>(resolved, "solid")) site.colliders.push_back(Collider(mesh.ComputeBounds(), context.pose));
        mesh.Transform(context.pose);
        const Markup& material = MaterialNamed(context.material, element);
        const bool lit = Attribute(material, "lit", true);
        // Unlit pieces and silhouettes cast no shade, even where the context asks for it.
        site.pieces.push_back({std::move(mesh), context.material, context.color, context.stain, lit,
                               lit && context.castsShade && !context.silhouette, context.fine, context.silhouette,
                               Attribute<bool>(material, "worldMapped")});
    }
}

MeshData PlaceSheet::Shape(const Markup& element) const {
    if (element.tag == "Post") return Post(element);
    if (element.tag == "Ridge") return Ridge(Attribute<float>(element, "radius"), Attribute<Vector2>(element, "size"));
    if (element.tag == "Block") {
        const auto size = Attribute<Vector3>(element, "size");
        // Raised by half its height, since RoundedBox is centred and a block stands on its origin.
        return Placed(RoundedBox(size, Attribute<float>(element, "radius")), {0, size.y / 2, 0});
    }
    if (element.tag != "Panel" && element.tag != "Floor") return Primitive(element);

    Rect picture{{}, Vector2(1)};
    if (const std::string* name = element.Find("picture")) {
        if (!_pictures.contains(*name)) throw element.origin.Fault(fmt::format("unknown picture {}", *name));
        picture = _pictures.at(*name);
    }
    const MeshData panel = Panel(Attribute<Vector2>(element, "size"), picture, Attribute<float>(element, "curl"));
    return element.tag == "Floor" ? Placed(panel, {}, {-90, 180, 0}) : panel;
}

// A material's file is parsed at its first use and kept. `user` serves to report an unknown name
// at the element that asked for it.
const Markup& PlaceSheet::MaterialNamed(const std::string& name, const Markup& user) {
    if (!_materials.contains(name)) {
        const Path file = _looks / "Materials" / (name + ".material");
        if (!std::filesystem::exists(file)) throw user.origin.Fault(fmt::format("unknown material {}", name));
        _materials[name] = Markup::Parse(Files::Read(file), file);
    }
    return _materials[name];
}

} // namespace rz::content
