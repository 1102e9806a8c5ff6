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
// frame, the longest waiting first. When every cell is taken, one that has not been seen for a while goes to the
// model that asks. A service of the main thread; it owns the models that it turns, asleep, and the texture while any
// cell is taken.
class TurningModels final : public Tracked {
public:
    static constexpr int CellSize = 128;
    static constexpr int Across = 8;
    static constexpr int Cells = Across * Across;

    // A cell as it was given: a cell that has gone to another model since is no longer held.
    struct Ticket {
        int cell = -1;
        int generation = 0;
        // The model cannot be built, and is not worth asking for again.
        bool unbuildable = false;
    };

    TurningModels();

    // A cell for the model at this address: a template, a scene or a .glb file. An empty ticket when every cell is
    // in sight or the model cannot be built.
    Ticket Claim(std::string_view address);
    void Release(Ticket ticket);
    bool Holds(Ticket ticket) const;
    // Shown in this frame's interface, so worth turning in the next.
    void Seen(Ticket ticket);
    // It has been painted at least once, and so can stand for a still picture.
    bool IsReady(Ticket ticket) const;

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
        std::uint64_t seenInFrame = 0;
        int generation = 0;
    };

    void Paint();
    void PaintCell(int index, double now);

    std::vector<Cell> _cells;
    std::shared_ptr<RenderTexture> _film;
    std::shared_ptr<Sky> _light;
    Gpu::Counts _drawn;
};

} // namespace rz
