#pragma once

#include <map>
#include <unordered_map>

#include "platform/gl/Gpu.h"
#include "platform/render/DrawList.h"

namespace rz {

class Mesh;

// Leaves out the surfaces that stood hidden behind nearer ones in the view's last frame. What is left out is tested
// again by its box once the opaque surfaces are drawn, and comes back in the frame after the test sees it. A view
// that jumps or was not drawn in the last frame draws everything, and so does one that has lost a surface that could
// have hidden something, or seen one leap; what moves much against the view is drawn too. Owned by the view painter;
// main thread only.
class Occlusion {
public:
    Occlusion();
    ~Occlusion();

    // Starts a view with what it will draw. `target` and the view's layers tell apart the views of a frame.
    void Begin(const DrawList& list, const void* target);
    // Calls `draw` unless the item stays hidden, and counts what it shows for the next frame.
    void Draw(const DrawList::Item& item, const std::function<void()>& draw);
    // Once the opaque surfaces are drawn: tests the boxes of what was left out.
    void TestHidden();

private:
    using Key = std::pair<const void*, const MeshBuffers*>;
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Entry {
        GlObject query;
        // In the world, and from the eye, when it was last tested.
        Bounds bounds;
        Vector3 fromEye;
        std::uint64_t frame = 0;
        bool drawn = false;
    };
    // Where an opaque surface was, to tell whether it has gone.
    struct Place {
        Bounds bounds;
        Vector3 fromEye;
    };
    using Places = std::unordered_map<Key, Place, KeyHash>;
    struct Track {
        std::uint64_t frame = 0;
        Vector3 position;
        Vector3 forward;
        float fieldOfView = 0;
        Vector2 size;
        std::unordered_map<Key, Entry, KeyHash> entries;
        Places occluders;
    };

    bool Testable(const DrawList::Item& item) const;
    bool Follows(const Track& track, const DrawList& list, const Places& occluders) const;
    // Empty when the last count does not tell.
    std::optional<bool> WasSeen(const Entry& entry, const DrawList::Item& item) const;
    static bool Leapt(const Place& before, const Place& now);
    GlObject NewQuery();

    std::map<std::pair<const void*, std::uint32_t>, Track> _tracks;
    Track* _track = nullptr;
    View _view;
    bool _trusted = false;
    std::vector<Entry*> _hidden;
    std::vector<GlObject> _spare;
    std::shared_ptr<Mesh> _box;
};

} // namespace rz
