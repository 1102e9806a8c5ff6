#pragma once

#include <map>

#include "platform/core/Files.h"
#include "platform/geometry/MeshData.h"
#include "platform/templates/Markup.h"

namespace rz::content {

// The shape that an element with no children describes, in the description's own units and axes.
MeshData Primitive(const Markup& element);
// Where an element's copies go.
std::vector<Matrix4> Placements(const Markup& element);

// A file of models described as shapes, in the format of docs/catalogue.md.
class ShapeSheet {
public:
    // Meshes by the name of their material.
    using Pieces = std::map<std::string, MeshData>;

    explicit ShapeSheet(const Path& file);

    const Markup& Root() const { return _root; }
    std::vector<const Markup*> Models() const;
    // In metres and the engine's axes: the side that the description faces is +X, and its right is +Z.
    Pieces Build(const Markup& model) const;

private:
    // What an element hands down to those inside it.
    struct Finish {
        std::string material;
        Color color;
    };

    Pieces Assemble(const Markup& element, Finish finish) const;
    const Markup& Definition(const Markup& use) const;

    Markup _root;
};

} // namespace rz::content
