/*
 * Joins the lit and painted pieces of a site into nodes, one for each material and, if the model
 * sets a cell, each square of the ground. BakeSite passes the pieces to a SiteBaker one by one. A
 * lit piece is refined in three passes from coarse to fine, and the far copy, the distant indices
 * and the near mesh are taken in turn after them. The nodes gather in a map by name and move to
 * the root at the end, when the far ones are also simplified.
 */
#include "content/places/SiteBaker.h"

#include <algorithm>
#include <map>

#include "content/catalogue/Attributes.h"
#include "content/modelling/Baking.h"
#include "content/places/LitMesh.h"

namespace rz::content {
namespace {

constexpr float Tolerance = 0.05f;
// From a distance, edges may be this many times as long.
constexpr float DistantCoarseness = 4;
// Stands for no limit, as when a model leaves out "longest" or "detail".
constexpr float Unlimited = 1e6f;
// Faces that look down from below this height lie on the ground.
constexpr float GroundLevel = 0.16f;
// From far away, what has less surface than this is left out, and a grain is only a shade darker.
constexpr float FarSmallestArea = 7;
constexpr float GrainBrightness = 0.84f;
// The far copy is simplified further, by up to a third of a pixel at 1280x720 where it takes over.
constexpr float FarErrorPerMetre = 0.0005f;

// Repeats every 72 m, so that the city's tiles meet without a seam.
float Mottle(Vector3 point) {
    // A coordinate may only be multiplied by whole numbers below, so that 72 m turns each sine by
    // whole turns; a factor of 2.5 would leave a seam. The two halves keep the sum between -1 and
    // 1, which Painted relies on.
    const Vector3 p = point * (2 * Pi / 72);
    return 0.5f * glm::sin(5 * p.x + 2 * glm::sin(3 * p.z) + 7 * p.y) * glm::sin(4 * p.z + 2 * glm::sin(2 * p.x)) +
           0.5f * glm::sin(13 * p.x + 7 * p.z + 11 * p.y) * glm::sin(11 * p.z - 5 * p.x + 17 * p.y);
}

// A triangle goes only if all three of its corners face down near the ground. The vertices stay,
// so the indices that are kept remain right.
void DropUnderside(MeshData& mesh) {
    std::vector<std::uint32_t> kept;
    for (auto first = mesh.indices.begin(); first != mesh.indices.end(); first += 3) {
        const auto isUnder = [&](std::uint32_t i) {
            return mesh.normals[i].y < -0.9f && mesh.positions[i].y < GroundLevel;
        };
        if (!std::all_of(first, first + 3, isUnder)) kept.insert(kept.end(), first, first + 3);
    }
    mesh.indices = std::move(kept);
}

// Half the cross product of two edges is a triangle's area: legs of 3 and 4 give 12 / 2 = 6.
float SurfaceOf(const MeshData& mesh) {
    float area = 0;
    for (auto first = mesh.indices.begin(); first != mesh.indices.end(); first += 3) {
        const Vector3 corner = mesh.positions[first[0]];
        area += glm::length(glm::cross(mesh.positions[first[1]] - corner, mesh.positions[first[2]] - corner)) / 2;
    }
    return area;
}

class SiteBaker {
public:
    SiteBaker(const Markup& model, const Site& site)
        : _illumination(site, {Attribute(model, "rays", 24), Attribute(model, "reach", 3.0f),
                               model.Find("sun") ? std::optional(Attribute<Vector3>(model, "sun")) : std::nullopt,
                               Attribute<float>(model, "wrap")}),
          _longest(Attribute(model, "longest", Unlimited)),
          _detail(Attribute(model, "detail", Unlimited)),
          _cell(Attribute<float>(model, "cell")),
          _hasDistantForm(Attribute<bool>(model, "distant")),
          _hasFarForm(model.Find("far")),
          _shadowLevel(Attribute<float>(model, "shadowLevel")),
          _sunward(Euler(Attribute<Vector3>(model, "sun")) * -Axis::Forward) {}

    // Unlit pieces skip refinement, and their distant form is the same as their near one.
    void Add(const Site::Piece& piece) {
        // This takes the piece's own mesh, before its underside is dropped.
        if (piece.silhouette && _shadowLevel > 0) AddSilhouette(piece);
        MeshData mesh = piece.mesh;
        if (_longest < Unlimited) DropUnderside(mesh);
        if (!piece.lit) {
            AddFar(piece, mesh);
            AddNear(piece, mesh, mesh.indices);
            return;
        }

        const Vector3 size = mesh.ComputeBounds().Size();
        const float shortest = std::min({size.x, size.y, size.z});
        // The middle one of the three sizes: for 0.1 x 0.3 x 4 it is 4.4 - 4 - 0.1 = 0.3. With a
        // detail of 0.5 that piece counts as thin if it has more than two triangles; a flat strip
        // of two is not thin, but gets a coarseness of 4.
        const float width = size.x + size.y + size.z - std::max({size.x, size.y, size.z}) - shortest;
        // On a thin solid nobody sees how the light falls; on a line of paint it must only match the ground roughly.
        const bool thin = width < 3 * _detail && mesh.TriangleCount() > 2;
        const float coarseness = width < _detail ? DistantCoarseness : 1;
        const float longest = !piece.fine ? Unlimited : thin ? _longest * 2 : _longest * coarseness;
        const float detail = !piece.fine || thin ? Unlimited : _detail;

        LitMesh lit(std::move(mesh), _illumination);
        // Each pass goes on from the one before. With a detail of 0.5 and a coarseness of 1, the
        // passes ask for 5, 2 and 0.5.
        lit.Refine({longest * 2, detail * DistantCoarseness * 2.5f, Tolerance * 2});
        AddFar(piece, lit.Data());
        lit.Refine({longest, detail * DistantCoarseness, Tolerance * 1.5f});
        // A copy, since the next pass changes the mesh. These indices are used with the vertices
        // of the last pass, so Refine may add vertices but must not renumber those it has.
        const std::vector<std::uint32_t> distant = lit.Data().indices;
        lit.Refine({longest, detail * coarseness, Tolerance});
        AddNear(piece, lit.Data(), distant);
    }

    std::map<std::string, ModelData> nodes;

private:
    void AddNear(const Site::Piece& piece, const MeshData& mesh, const std::vector<std::uint32_t>& distant) {
        const Bounds bounds = mesh.ComputeBounds();
        // A piece goes whole into the square nearest its centre: with a cell of 20, a centre at x
        // = 47 and z = -8 falls in square 2, 0. Without a cell, all share square 0, 0.
        const glm::ivec3 square = _cell > 0 ? glm::round(bounds.Center() / _cell) : Vector3(0);
        ModelData& node = Node(fmt::format("{} {} {}", piece.material, square.x, square.z), piece.material);
        // Lit pieces no bigger than the detail are left out of the distant form. The indices are
        // shifted by the vertices already in the node, so this must come before Append: after 100
        // vertices, index 3 becomes 103.
        if (_hasDistantForm && (!piece.lit || glm::length(bounds.Size()) > _detail)) {
            for (const std::uint32_t index : distant) node.distantIndices.push_back(index + node.mesh.positions.size());
        }
        node.mesh.Append(Painted(mesh, piece.color, piece.stain));
    }

    void AddSilhouette(const Site::Piece& piece) {
        MeshData flat{.positions = piece.mesh.positions, .uvs = piece.mesh.uvs, .indices = piece.mesh.indices};
        // Slides each vertex along the sun's direction to the shadow level. With _sunward at (0.6,
        // 0.8, 0) and a level of 0.1, a vertex at height 2.1 moves by 2.5 times that: 1.5 sideways
        // and 2 down. The sun must not lie on the horizon, as its height is the divisor.
        for (Vector3& position : flat.positions) position -= _sunward * ((position.y - _shadowLevel) / _sunward.y);
        flat.normals.assign(flat.positions.size(), Axis::Up);
        const std::string material = piece.material == "Leaf" ? "LeafShadow" : "Shadow";
        Node(material, material).mesh.Append(flat);
    }

    // Plain and grained pieces need a surface of 7 to be kept, others 2. Grained ones join the
    // Plain node, darkened to make up for the lost texture.
    void AddFar(const Site::Piece& piece, const MeshData& mesh) {
        if (!_hasFarForm || SurfaceOf(mesh) < (piece.grained || piece.material == "Plain" ? FarSmallestArea : 2))
            return;
        const std::string material = piece.grained ? "Plain" : piece.material;
        Node(fmt::format("{} {}", FarPrefix, material), material)
            .mesh.Append(Painted(mesh, piece.color * (piece.grained ? GrainBrightness : 1), piece.stain));
    }

    // Finds the node or makes it; the material counts only on the first call for a name.
    ModelData& Node(const std::string& name, const std::string& material) {
        return nodes.try_emplace(name, ModelData{.name = name, .material = "Bundles/Places/Materials/" + material})
            .first->second;
    }

    // Stain only darkens: at 0.4 the factor runs from 1, where Mottle is -1, down to 0.6, where it
    // is 1. A colour is added for each vertex, so the mesh must come without any.
    static MeshData Painted(MeshData mesh, Color color, float stain) {
        for (const Vector3& position : mesh.positions) {
            mesh.colors.push_back((color * (1 - stain * (1 + Mottle(position)) / 2)).WithAlpha(1));
        }
        return mesh;
    }

    Illumination _illumination;
    float _longest;
    float _detail;
    float _cell;
    bool _hasDistantForm;
    bool _hasFarForm;
    float _shadowLevel;
    Vector3 _sunward;
};

} // namespace

ModelData BakeSite(const Markup& model, const Site& site) {
    SiteBaker baker(model, site);
    for (const Site::Piece& piece : site.pieces) baker.Add(piece);
    ModelData root{.name = model.Require("name")};
    const float farError = Attribute<float>(model, "far") * FarErrorPerMetre;
    for (auto& [name, node] : baker.nodes) {
        // This waits until all pieces are joined, as it works on the whole node. With far at 200
        // the error allowed is 0.1.
        if (name.starts_with(FarPrefix)) node.distantIndices = DistantIndices(node.mesh, farError);
        root.children.push_back(std::move(node));
    }
    return root;
}

} // namespace rz::content
