#pragma once

#include <array>
#include <functional>

#include "platform/geometry/MeshData.h"
#include "platform/render/View.h"

namespace rz {

class MeshBuffers;
struct Material;

// What one view shows, gathered from the renderers. It borrows all that it is given until the view is drawn.
class DrawList {
public:
    enum class Purpose { Picture, Shadows };
    enum class Stage { Opaque, Cutout, Blended, Overlay };

    struct Item {
        const MeshBuffers* buffers = nullptr;
        const Material* material = nullptr;
        Matrix4 matrix{1};
        Bounds bounds;
        // Who drew it, the same from frame to frame; may be null.
        const void* owner = nullptr;
        bool distant = false;
        // In place of a mesh and a material.
        std::function<void()> draw;

        Stage stage = Stage::Blended;
        int queue = 0;
        int order = 0;
        float distance = 0;
    };

    struct Loose {
        const Material* material;
        MeshData mesh;
    };

    // Detail is chosen by the distance from `eye`, which for shadows is not the view that is drawn.
    DrawList(const View& view, const View& eye, Purpose purpose);

    const View& GetView() const { return _view; }
    bool IsForShadows() const { return _purpose == Purpose::Shadows; }

    // Whether something in this box of the world would show.
    bool Wants(const Bounds& bounds, bool castsShadows = false, float maxDistance = 0) const;
    void Add(const MeshBuffers& buffers, const Material& material, const Matrix4& matrix, const Bounds& bounds,
             int order = 0, const void* owner = nullptr);
    // Triangles in the world for this view alone; all those of one material are one draw call.
    MeshData& Triangles(const Material& material);
    // GL code of the caller's own, run among the blended surfaces with the depth test on, depth writes and culling
    // off, and blending for premultiplied alpha. It may leave any state but the target and the viewport.
    void AddCustom(Vector3 position, int order, std::function<void()> draw, bool overlay = false);

    const std::vector<Loose>& LooseTriangles() const { return _loose; }
    // In the order of drawing.
    std::vector<const Item*> Sorted() const;

    // From the eye.
    float DistanceTo(const Bounds& bounds) const;

private:
    const View& _view;
    const View& _eye;
    Purpose _purpose;
    std::array<Vector4, 6> _planes;
    std::vector<Item> _items;
    std::vector<Loose> _loose;
};

} // namespace rz
