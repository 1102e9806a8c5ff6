#pragma once

#include "platform/render/View.h"
#include "platform/render/pipeline/Batcher.h"
#include "platform/render/pipeline/Lighting.h"
#include "platform/scene/Engine.h"

namespace rz {

class BatchGroup;
class Camera;
class ReflectionProbe;
class RenderTexture;

// Knows the enabled components that take part in drawing, and draws the cameras. A service; it does no work, and
// opens no display, until something is drawn.
class RenderWorld final : public Tracked {
public:
    RenderWorld();

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    Ambience& CurrentAmbience();

    void Draw(const View& view, RenderTexture& target);

    // Each in the order of enabling.
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Environment*> environments;
    std::vector<ReflectionProbe*> probes;
    std::vector<BatchGroup*> groups;

private:
    void DrawCameras();
    // Brings the batches and the probe up to date.
    Lighting Prepare();
    void RefreshScenery();
    const Reflections& Probe(ReflectionProbe& probe, const Lighting& lighting);
    void Submit(DrawList& list);
    // A null target is the screen.
    void Paint(const View& view, const Lighting& lighting, RenderTexture* target);

    std::vector<Renderer*> _renderers;
    std::vector<Batcher*> _batchers;
    Batcher _scenery;
    bool _sceneryChanged = false;
    Ambience _neutral;
    int _swapInterval = -1;
};

} // namespace rz
