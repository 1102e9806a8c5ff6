#pragma once

#include <unordered_map>

#include "platform/gl/Gpu.h"
#include "platform/render/DrawList.h"

namespace rz {

// Leaves out of a draw the triangles that face away from the eye, which the GPU would only cull once it had shaded
// their corners and set them up. What is left out faces away from anywhere within a reach of the eye where the
// list was made, so the list serves until the eye leaves that reach. Owned by the view painter; main thread only.
class BackFaces {
public:
    BackFaces();
    ~BackFaces();

    // Starts a frame of a view. `target` tells apart the views of a frame.
    void Begin(const View& view, const void* target);
    // Draws the item with the triangles that may face the eye; false when it has to be drawn whole.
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
        // Of each triangle: its outward normal, and its distance from the origin against it.
        std::vector<Vector4> planes;
        // In the mesh's own space, where the list was made and how far from there it holds.
        Vector3 eye{0};
        float reach = -1;
        GlObject shown;
        int count = 0;
        std::uint64_t frame = 0;
    };

    static void Refill(Entry& entry, Vector3 eye, float reach);

    std::unordered_map<Key, Entry, KeyHash> _entries;
    View _view;
    const void* _target = nullptr;
};

} // namespace rz
