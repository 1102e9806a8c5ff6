#pragma once

#include <unordered_map>

#include "platform/gl/Gpu.h"
#include "platform/render/DrawList.h"
#include "platform/render/pipeline/MeshBuffers.h"

namespace rz {

// Leaves out of a draw the triangles that the GPU would cull, for facing away from the eye or, in a shadow map,
// towards it, as it would only cull them once it had shaded their corners and set them up. What is left out is
// culled from anywhere within a reach of the eye where the list was made, or of its way in an orthographic view, so
// the list serves until the eye leaves that reach. Main thread only.
class BackFaces {
public:
    BackFaces();
    ~BackFaces();

    // Starts a frame of a view. `target` tells apart the views of a frame; `farSides` draws only the sides that
    // face away, as a shadow map does.
    void Begin(const View& view, const void* target, bool farSides = false);
    // Draws the item with the triangles that the GPU would not cull; false when it has to be drawn whole.
    bool Draw(const DrawList::Item& item);

private:
    struct Key {
        const void* target;
        const void* owner;
        const MeshBuffers* buffers;
        bool distant;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Entry {
        std::uint64_t generation = 0;
        std::vector<std::uint32_t> indices;
        std::vector<MeshBuffers::Plane> planes;
        // In the mesh's own space, where the list was made and how far from there it holds; in an orthographic view,
        // the way to the eye, and the cosine of the angle within which it holds.
        Vector3 eye{0};
        float reach = -1;
        GlObject shown;
        int count = 0;
        // When so few face away that the mesh is drawn whole.
        bool whole = false;
        std::uint64_t frame = 0;
    };

    // Keeps what faces `eye` as it sees it, or within `reach` of that; `far` bounds the distance to a triangle.
    void Refill(Entry& entry, Vector3 eye, float reach, float far) const;
    bool Holds(const Entry& entry, Vector3 eye) const;

    std::unordered_map<Key, Entry, KeyHash> _entries;
    View _view;
    const void* _target = nullptr;
    bool _farSides = false;
};

} // namespace rz
