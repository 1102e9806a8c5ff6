#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/pipeline/Lighting.h"
#include "platform/render/pipeline/Programs.h"

namespace rz {

class BackFaces;
class ShadowMap;

// Draws the items of one view into the current target, each with the cheapest shader that serves it.
class SurfacePass {
public:
    // Leaves out triangles that face away through `backFaces`, if given.
    SurfacePass(const View& view, const Lighting& lighting, const ShadowMap* shadows, BackFaces* backFaces = nullptr);

    void Draw(const DrawList::Item& item);

private:
    struct Lamp {
        Bounds reach;
        // As the shader takes it.
        std::array<Vector4, 3> values;
    };

    unsigned FeaturesOf(const Material& material) const;
    std::vector<Vector4> LampsOn(const Bounds& bounds) const;
    void SetView(const Shader& shader) const;
    void SetMaterial(const Programs::Program& program, const Material& material, unsigned features) const;
    void SetState(const DrawList::Item& item) const;

    const View& _view;
    const Lighting& _lighting;
    const ShadowMap* _shadows;
    BackFaces* _backFaces;
    // Nearest first.
    std::vector<Lamp> _lamps;
    // Those that have been given this view.
    std::vector<const Shader*> _prepared;
};

} // namespace rz
