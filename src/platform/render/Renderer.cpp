/*
 * Registers the renderer with RenderWorld while it is enabled; an override must call these.
 */
#include "platform/render/Renderer.h"

#include "platform/render/pipeline/RenderWorld.h"

namespace rz {

void Renderer::OnEnable() {
    Service<RenderWorld>().Add(*this);
}

void Renderer::OnDisable() {
    Service<RenderWorld>().Remove(*this);
}

} // namespace rz
