#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace rz {

// Shows a mesh in a material; with either missing, nothing. Its members may be changed at any time.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : mesh(std::move(mesh)), material(std::move(material)) {}

    void OnBuild() override;
    void Submit(DrawList& list) override;

    Bounds WorldBounds() const;
    bool HasSomethingToDraw() const { return mesh && material && !mesh->Data().indices.empty(); }

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    bool castShadows = true;
    // Not drawn from further away than this; 0 sets no limit.
    float maxDistance = 0;
    // Drawn only while the eye is between these distances from the object's origin, so that one whole model can take
    // over from another. A batch takes no notice of it.
    Vector2 range{0, 1e9f};

private:
    // For templates: a copy of the material in this colour.
    std::optional<Color> _color;

    BOOST_DESCRIBE_CLASS(MeshRenderer, (Renderer), (mesh, material, castShadows, maxDistance, range), (), (_color))
};

} // namespace rz
