/*
 * Places trim on a body and cuts openings in it. AddForm collects whole, mirrored forms in a
 * search tree, and Find, Require and Project cast rays at that tree, while Cut removes metal only
 * from skin. Trim therefore finds the uncut surface whatever has been cut before. Wall and
 * Moulding turn projected edges into meshes.
 */
#include "content/cars/Shell.h"

#include <algorithm>

#include "content/modelling/MeshEdits.h"
#include "content/modelling/Shapes.h"

namespace rz::content {

void Shell::AddForm(const MeshData& half) {
    _form.Append(WithMirror(half));
    _tree = TriangleTree(_form);
}

std::optional<TriangleTree::Hit> Shell::Find(const View& view, Vector2 point) const {
    // The ray starts 4 out along the view, so the form has to lie nearer than that.
    auto hit = _tree.Cast({view.ToCar() * Vector3(point, 4), -view.out});
    // Under the open bottom a ray meets the far side from within.
    if (hit && glm::dot(hit->normal, view.out) < 0) return {};
    return hit;
}

TriangleTree::Hit Shell::Require(const Element& element, const View& view, Vector2 point) const {
    if (const auto hit = Find(view, point)) return *hit;
    throw element.Fault(fmt::format("<{}> misses the body", element.Tag()));
}

Track Shell::Project(const Figure& figure, float tolerance) const {
    Track dense;
    for (const Vector2& point : Divided(figure.points, 0.008f, figure.ends)) {
        if (const auto hit = Find(figure.view, point)) {
            dense.points.push_back(hit->point);
            dense.normals.push_back(hit->normal);
        }
    }
    Track track{.points = Thinned(dense.points, tolerance), .ends = figure.ends};
    // The lookup is by exact equality, so it counts on Thinned keeping points unchanged.
    for (const Vector3& point : track.points)
        track.normals.push_back(dense.normals[std::ranges::find(dense.points, point) - dense.points.begin()]);
    return track;
}

Vector3 Shell::SillAt(float z) const {
    size_t i = 1;
    while (i + 1 < sill.size() && sill[i].z < z) ++i;
    // Needs two points or more, sorted by z. With z at -1, 0 and 1, a z of 0.3 ends between the
    // last two, 0.3 of the way.
    return Lerp(sill[i - 1], sill[i], InverseLerp(sill[i - 1].z, sill[i].z, z));
}

MeshData Shell::Cut(const Figure& figure) {
    float lowest = 4;
    // The cut goes 0.02 deeper than the lowest point of the edge, which spares panels further
    // down, such as the floor under a roof.
    for (const Vector3& point : Project(figure).points) lowest = std::min(lowest, glm::dot(point, figure.view.out));
    return StampOut(skin, figure.points, figure.view.FromCar(), figure.lowest.value_or(lowest - 0.02f));
}

MeshData Wall(const Polyline& edge, const View& view, float depth) {
    Polyline back = edge;
    for (Vector3& point : back) point -= view.out * depth;
    const MeshData wall = Loft({edge, back}, Ends::Closed);
    // A mirroring view reverses the winding, so the wall is flipped back.
    return glm::determinant(view.ToCar()) > 0 ? wall : Flipped(wall);
}

MeshData Moulding(Track track, Vector2 size, const Graph& taper) {
    if (track.points.size() < 2) return {};
    const bool open = track.ends == Ends::Open;
    // A taper needs points to act on, and a blunt end one to close it.
    for (size_t i = 0; taper.Knots().size() > 1 && i + 1 < track.points.size();) {
        // Inserting doesn't advance i, so halves are split again: 0.5 becomes four pieces of
        // 0.125.
        if (glm::distance(track.points[i], track.points[i + 1]) < 0.15f) {
            ++i;
            continue;
        }
        track.points.insert(track.points.begin() + i + 1, Lerp(track.points[i], track.points[i + 1], 0.5f));
        track.normals.insert(track.normals.begin() + i + 1, Vector3(track.normals[i]));
    }
    // Each pass lengthens the far end and reverses the track, so two passes treat both ends and
    // restore the order.
    for (int end = 0; open && end < 2; ++end) {
        const Vector3 last = track.points.back();
        track.points.push_back(last + Normalized(last - track.points.end()[-2]) * std::min(size.x * 0.5f, 0.01f));
        track.normals.push_back(Vector3(track.normals.back()));
        std::ranges::reverse(track.points);
        std::ranges::reverse(track.normals);
    }
    // The taper acts on the width alone, while the added end points shrink to 0.2 both ways.
    const auto scale = [&](float t) { return size * Vector2(taper(t), 1) * (open && (t == 0 || t == 1) ? 0.2f : 1); };
    return Sweep({{0.5f, -0.25f}, {0.27f, 1}, {-0.27f, 1}, {-0.5f, -0.25f}}, track.points,
                 {.path = track.ends, .profile = Ends::Open, .ups = track.normals, .scale = scale, .creaseAngle = 88});
}

} // namespace rz::content
