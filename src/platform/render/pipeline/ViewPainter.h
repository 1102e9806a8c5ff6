#pragma once

#include <deque>

#include "platform/render/pipeline/BackFaces.h"
#include "platform/render/pipeline/Lighting.h"
#include "platform/render/pipeline/MeshBuffers.h"
#include "platform/render/pipeline/Occlusion.h"
#include "platform/render/pipeline/ShadowMap.h"

namespace rz {

class RenderTexture;
class Texture;

// Draws one view: the shadow map, opaque surfaces from near to far but for those that stayed hidden in its last
// frame, the sky where it still shows, and then what is blended. A service.
class ViewPainter {
public:
    // `submit` is called once for the shadows, if any, and once for the picture. A null target is the screen;
    // a texture is left for the caller to end.
    void Paint(View view, Lighting lighting, const std::function<void(DrawList&)>& submit, RenderTexture* target);

private:
    void AddLooseTriangles(DrawList& list);
    void DrawSky(const View& view, Sky& sky);

    ShadowMap _shadowMap;
    Occlusion _occlusion;
    BackFaces _backFaces;
    std::deque<MeshBuffers> _looseBuffers;
    std::shared_ptr<Sky> _studio;
    std::shared_ptr<Texture> _disc;
};

} // namespace rz
