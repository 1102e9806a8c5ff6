#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Ref.h"
#include "platform/gl/Gpu.h"

namespace rz {

class RenderTexture;
class SceneObject;
class Sky;
class Texture;

// Keeps small models turning in the cells of one texture, lit as in the studio that took their still pictures, so that
// a window full of them is one picture to draw. A cell is painted only while the interface shows it, and a few cells a
// frame, the longest waiting first. A service of the main thread; it owns the models that it turns, asleep, and the
// texture while any cell is taken.
class TurningModels final : public Tracked {
public:
    static constexpr int CellSize = 128;
    static constexpr int Across = 8;
    static constexpr int Cells = Across * Across;

    TurningModels();

    // A cell for the model at this address: a template, a scene or a .glb file. -1 when every cell is taken or
    // the model cannot be built.
    int Claim(std::string_view address);
    void Release(int cell);
    // Shown in this frame's interface, so worth turning in the next.
    void Seen(int cell);
    // It has been painted at least once, and so can stand for a still picture.
    bool IsReady(int cell) const;

    const std::shared_ptr<RenderTexture>& Picture() const { return _film; }
    // In fractions of the picture, from its top left.
    static Rect RegionOf(int cell);

    // What the last drawn frame spent on turning.
    Gpu::Counts Drawn() const { return _drawn; }

    // None holds every model still.
    int cellsPerFrame = 3;

private:
    struct Cell {
        Ref<SceneObject> subject;
        Vector3 center;
        float radius = 0;
        bool painted = false;
        bool seen = false;
        double paintedAt = -1;
    };

    void Paint();
    void PaintCell(int index, double now);

    std::vector<Cell> _cells;
    std::shared_ptr<RenderTexture> _film;
    std::shared_ptr<Sky> _light;
    Gpu::Counts _drawn;
};

} // namespace rz
