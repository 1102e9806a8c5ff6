#pragma once

#include <map>

#include "content/cars/Figure.h"
#include "content/modelling/TriangleTree.h"

namespace rz::content {

// A line that lies on a surface.
struct Track {
    Polyline points;
    Polyline normals;
    Ends ends = Ends::Open;
};

// The sheet metal of a body or a bed. Trim is laid on the form as it was before any opening was cut.
class Shell {
public:
    // Adds the right half of a form for trim to lie on.
    void AddForm(const MeshData& half);

    std::optional<TriangleTree::Hit> Cast(const Ray& ray) const { return _tree.Cast(ray); }
    std::optional<TriangleTree::Hit> Find(const View& view, Vector2 point) const;
    // As `Find`, but a miss is the element's fault.
    TriangleTree::Hit Require(const Element& element, const View& view, Vector2 point) const;
    // The parts of the figure that miss are left out.
    Track Project(const Figure& figure, float tolerance = 0.0011f) const;
    // The point of the sill at this z, or its nearer end.
    Vector3 SillAt(float z) const;
    // Removes what the figure covers from the skin, and returns it.
    MeshData Cut(const Figure& figure);

    // The right half of what is still to be painted.
    MeshData skin;
    // Where the second colour goes, once all openings are cut.
    std::vector<Figure> tones;
    // Of the first hull: half its width, and its right lower edge from back to front.
    Graph width;
    Polyline sill;
    // The heights of the named lines.
    std::map<std::string, Graph> lines;

private:
    MeshData _form;
    TriangleTree _tree{MeshData()};
};

// The inside of a hole with this anticlockwise edge.
MeshData Wall(const Polyline& edge, const View& view, float depth);

// A half-round moulding, `size` wide and high. `taper` scales its width along the way.
MeshData Moulding(Track track, Vector2 size, const Graph& taper = 1);

} // namespace rz::content
