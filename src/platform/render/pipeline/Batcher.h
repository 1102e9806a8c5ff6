#pragma once

#include <unordered_map>

#include "platform/render/MeshRenderer.h"

namespace rz {

// Joins its members' meshes into as few as show the same picture. An object that is seen to move becomes a joint
// for a while: what hangs from it is joined in its space, so that moving it again costs nothing.
class Batcher {
public:
    // With no root, meshes are joined in the world's space. A cell size of 0 puts all in one cell.
    Batcher(Ref<SceneObject> root, float cellSize) : _root(root), _cellSize(cellSize) {}
    Batcher(const Batcher&) = delete;
    Batcher& operator=(const Batcher&) = delete;
    ~Batcher() { Release(); }

    void SetMembers(const std::vector<Ref<MeshRenderer>>& renderers);
    // Catches up with the scene. Call it before Submit whenever the scene may have changed.
    void Refresh();
    void Submit(DrawList& list);

private:
    // All that must be the same for meshes to be joined.
    struct Kind {
        const Material* material = nullptr;
        bool blended = false;
        int layer = 0;
        bool castShadows = false;
        float maxDistance = 0;

        auto operator<=>(const Kind&) const = default;
    };

    struct State {
        Kind kind;
        // Held, so that a new mesh cannot take its place in memory.
        std::shared_ptr<const Mesh> mesh;
        unsigned revision = 0;
        int order = 0;
    };

    struct Member {
        Ref<MeshRenderer> renderer;
        State state;
        int node = -1;
        // Changing so often that it is drawn by itself.
        bool alone = false;
    };

    // An object between the root and a member. Parents come first.
    struct Node {
        Ref<SceneObject> object;
        int parent = -1;
        unsigned poseVersion = 0;
        bool isJoint = false;
        // The nearest joint at or above it, or -1 for the root, and its pose there.
        int joint = -1;
        Matrix4 matrix{1};
    };

    struct Piece {
        int member;
        Matrix4 matrix;
    };

    struct Batch {
        int joint;
        std::vector<Piece> pieces;
        // In the joint's space.
        Bounds bounds;
        size_t signature = 0;
        MeshBuffers buffers;
    };

    static Kind KindOf(const MeshRenderer& renderer);
    void Release();
    int NodeOf(Ref<SceneObject> object, std::unordered_map<const SceneObject*, int>& known);
    bool NoteChanges();
    void Regroup();
    void GroupOpaque(const std::vector<int>& members);
    void GroupBlended(std::vector<int> members);
    int JointOf(int member) const;
    Matrix4 MatrixOf(int member) const;
    bool StandsAlone(int member) const;
    void Join(size_t batch, int member);
    void Upload(Batch& batch) const;

    Ref<SceneObject> _root;
    float _cellSize;
    std::vector<Member> _members;
    std::vector<Node> _nodes;
    std::vector<Batch> _batches;
    // When each object or renderer that is restless last changed, by instance id.
    std::unordered_map<int, double> _lastChange;
    bool _stale = false;
};

} // namespace rz
