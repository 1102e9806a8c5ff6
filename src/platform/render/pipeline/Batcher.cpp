/*
 * Joins meshes that keep still relative to each other into shared buffers, so that many renderers
 * go out as few draws. SetMembers records the renderers and the objects above them, Refresh
 * compares these records with the present state and regroups when something packed has changed,
 * and Submit draws the batches. A recently moved object becomes a joint: what hangs below it is
 * packed in its space and follows it without a new upload. Batches refer to members by index, so
 * Refresh has to run between SetMembers and the next Submit.
 */
#include "platform/render/pipeline/Batcher.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "platform/render/DrawList.h"
#include "platform/scene/Time.h"

namespace rz {
namespace {

// What has been still for this long is joined again.
constexpr double CalmSeconds = 4;
// Copying a larger mesh costs more than its own draw call.
constexpr size_t MostVertices = 8000;
// Decals on one flat panel may be pushed off it by different amounts.
constexpr float TouchingGap = 0.02f;

// Reads the raw bytes, so T must have no padding, whose stray values would make equal signatures
// differ.
template <class T>
void Mix(size_t& hash, const T& value) {
    const std::string_view bytes(reinterpret_cast<const char*>(&value), sizeof value);
    hash = hash * 0x100000001B3 ^ std::hash<std::string_view>()(bytes);
}

} // namespace

// What members must have in common to be drawn as one, since Submit asks only the first member for
// the whole batch.
Batcher::Kind Batcher::KindOf(const MeshRenderer& renderer) {
    const Material* material = renderer.material.get();
    return {material, material && (material->IsBlended() || material->overlay), renderer.Object().GetLayer().Index(),
            renderer.castShadows, renderer.maxDistance};
}

void Batcher::Release() {
    for (const Member& member : _members) {
        // A renderer may have gone to another batcher since, whose claim has to stay.
        if (member.renderer && member.renderer->_batcher == this) member.renderer->_batcher = nullptr;
    }
}

void Batcher::SetMembers(const std::vector<Ref<MeshRenderer>>& renderers) {
    // Or what moves in every frame in which something is switched would never be found out.
    NoteChanges();
    Release();
    _members.clear();
    _nodes.clear();
    std::unordered_map<const SceneObject*, int> known;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        renderer->_batcher = this;
        const State state{KindOf(*renderer), renderer->mesh, renderer->mesh ? renderer->mesh->Revision() : 0,
                          renderer->sortingOrder};
        _members.push_back({renderer, state, NodeOf(renderer->Object(), known)});
    }
    _stale = true;
}

int Batcher::NodeOf(Ref<SceneObject> object, std::unordered_map<const SceneObject*, int>& known) {
    if (object == _root) return -1;
    if (const auto found = known.find(object.Get()); found != known.end()) return found->second;
    // The parent is added before its child, so that Regroup can work through the nodes once, from
    // first to last. The climb ends at _root, so the renderers have to be below it.
    const int parent = NodeOf(object->Parent(), known);
    _nodes.push_back({object, parent, object->LocalPoseVersion()});
    return known[object.Get()] = static_cast<int>(_nodes.size()) - 1;
}

// True when the batches no longer hold.
bool Batcher::NoteChanges() {
    const double now = Time::UnscaledNow();
    bool stale = false;
    for (Node& node : _nodes) {
        const SceneObject* object = node.object.Get();
        if (!object || object->LocalPoseVersion() == node.poseVersion) continue;
        node.poseVersion = object->LocalPoseVersion();
        _lastChange[object->InstanceId()] = now;
        // A joint's matrix is read at each Submit, so its moving spoils nothing; the pose of any
        // other node is part of the packed matrices.
        stale |= !node.isJoint;
    }
    for (Member& member : _members) {
        const MeshRenderer* renderer = member.renderer.Get();
        if (!renderer) continue;
        State& state = member.state;
        const unsigned revision = renderer->mesh ? renderer->mesh->Revision() : 0;
        if (renderer->mesh != state.mesh || revision != state.revision) {
            state.mesh = renderer->mesh;
            state.revision = revision;
            _lastChange[renderer->InstanceId()] = now;
            stale |= !member.alone;
        }
        if (const Kind kind = KindOf(*renderer); kind != state.kind || renderer->sortingOrder != state.order) {
            state.kind = kind;
            state.order = renderer->sortingOrder;
            stale = true;
        }
    }
    // Something still for more than 4 s asks for a regroup too, so that it is packed again instead
    // of staying a joint.
    const size_t calmed = std::erase_if(_lastChange, [&](const auto& last) { return now - last.second > CalmSeconds; });
    return stale || calmed > 0;
}

void Batcher::Refresh() {
    // Called on its own line, as behind the || it could be skipped and the records would fall
    // behind.
    const bool changed = NoteChanges();
    if (std::exchange(_stale, false) || changed) Regroup();
}

void Batcher::Regroup() {
    for (size_t i = 0; i < _nodes.size(); ++i) {
        Node& node = _nodes[i];
        // A destroyed object counts as a joint, because it has no local matrix left to ask for.
        node.isJoint = !node.object || _lastChange.contains(node.object->InstanceId());
        const Node above = node.parent < 0 ? Node() : _nodes[node.parent];
        node.joint = node.isJoint ? static_cast<int>(i) : above.joint;
        // Relative to the joint: with an unturned object at (1, 0, 0) under it and a child of that
        // at (0, 2, 0), the child's offset is (1, 2, 0).
        node.matrix = node.isJoint ? Matrix4(1) : above.matrix * node.object->LocalMatrix();
    }

    std::vector<int> opaque;
    std::vector<int> blended;
    for (size_t i = 0; i < _members.size(); ++i) {
        Member& member = _members[i];
        member.alone = _lastChange.contains(member.renderer->InstanceId());
        // Lone members stay in even with nothing to draw, as their mesh can change later without a
        // regroup.
        if (!member.alone && !member.renderer->HasSomethingToDraw()) continue;
        (member.state.kind.blended ? blended : opaque).push_back(static_cast<int>(i));
    }

    std::unordered_map<size_t, MeshBuffers> reusable;
    for (Batch& batch : _batches) reusable[batch.signature] = std::move(batch.buffers);
    _batches.clear();
    GroupOpaque(opaque);
    GroupBlended(std::move(blended));
    for (Batch& batch : _batches) {
        // Equal signatures stand for the same pieces in the same places, so their vertices are
        // kept; other batches start empty and are filled in Submit.
        if (const auto old = reusable.find(batch.signature); old != reusable.end()) {
            batch.buffers = std::move(old->second);
        }
    }
}

int Batcher::JointOf(int member) const {
    const int node = _members[member].node;
    return node < 0 ? -1 : _nodes[node].joint;
}

Matrix4 Batcher::MatrixOf(int member) const {
    const int node = _members[member].node;
    return node < 0 ? Matrix4(1) : _nodes[node].matrix;
}

bool Batcher::StandsAlone(int member) const {
    // The flag is tested first, as a lone member may have no mesh. A mesh of 8000 vertices is
    // still joined, one of 8001 is not.
    return _members[member].alone || _members[member].state.mesh->Data().positions.size() > MostVertices;
}

// Starts the batch if it is one past the last.
void Batcher::Join(size_t index, int member) {
    if (index == _batches.size()) _batches.push_back({JointOf(member)});
    Batch& batch = _batches[index];
    const State& state = _members[member].state;
    const Matrix4 matrix = MatrixOf(member);
    batch.pieces.push_back({member, matrix});
    if (state.mesh) batch.bounds.Add(state.mesh->LocalBounds().Transformed(matrix));
    Mix(batch.signature, _members[member].renderer->InstanceId());
    // The mesh by its address.
    Mix(batch.signature, reinterpret_cast<std::uintptr_t>(state.mesh.get()));
    Mix(batch.signature, state.revision);
    Mix(batch.signature, matrix);
}

void Batcher::GroupOpaque(const std::vector<int>& members) {
    std::map<std::tuple<Kind, int, int, int>, size_t> batches;
    for (const int member : members) {
        if (StandsAlone(member)) {
            Join(_batches.size(), member);
            continue;
        }
        const State& state = _members[member].state;
        const Vector3 center = TransformPoint(MatrixOf(member), state.mesh->LocalBounds().Center());
        // Height is left out of the key below. With cells of 20 m, a centre at (45, 3, -5) falls
        // in x 2 and z -1.
        const glm::ivec3 cell = _cellSize > 0 ? glm::floor(center / _cellSize) : Vector3(0);
        // A new key gets the index one past the last, which makes Join start a batch.
        Join(batches.try_emplace({state.kind, JointOf(member), cell.x, cell.z}, _batches.size()).first->second, member);
    }
}

// A batch is drawn in the turn of its first member. So a mesh may join an earlier batch only if it touches nothing
// that would then be drawn after it instead of before.
void Batcher::GroupBlended(std::vector<int> members) {
    std::ranges::stable_sort(members, {}, [&](int member) {
        return std::pair(_members[member].state.kind.material->queue, _members[member].state.order);
    });
    std::unordered_map<int, int> carried;
    std::vector<Bounds> places(_members.size());
    for (const int member : members) {
        ++carried[JointOf(member)];
        const Bounds bounds = _members[member].renderer->WorldBounds();
        places[member] = {bounds.min - TouchingGap, bounds.max + TouchingGap};
    }

    const size_t first = _batches.size();
    const auto batchFor = [&](int member) {
        const State& state = _members[member].state;
        // Goes back from the newest batch. With A, B and C in that order and C of A's kind, C
        // joins A only if it can pass B, since it is then drawn before it. A break gives it a
        // batch of its own.
        for (size_t index = _batches.size(); index-- > first;) {
            const Batch& batch = _batches[index];
            const int leader = batch.pieces[0].member;
            const State& other = _members[leader].state;
            if (other.kind.material->queue != state.kind.material->queue) break;
            const bool near = _cellSize == 0 || glm::distance(places[leader].min, places[member].min) < _cellSize;
            if (near && other.kind == state.kind && batch.joint == JointOf(member) && !StandsAlone(leader))
                return index;
            // Members come sorted, so when the leader's order is equal, that of all its pieces is,
            // and no order is broken by passing them.
            if (other.order == state.order) continue;
            // One that is being dragged about may come to lie anywhere.
            if (_members[leader].alone || (batch.joint >= 0 && carried[batch.joint] == 1)) break;
            const auto touches = [&](const Piece& piece) { return places[piece.member].Overlaps(places[member]); };
            if (std::ranges::any_of(batch.pieces, touches)) break;
        }
        return _batches.size();
    };
    for (const int member : members) Join(StandsAlone(member) ? _batches.size() : batchFor(member), member);
}

void Batcher::Upload(Batch& batch) const {
    PackedMesh packed;
    for (const auto& [member, matrix] : batch.pieces) {
        const Mesh& mesh = *_members[member].state.mesh;
        packed.Append(mesh.Data(), mesh.DistantIndices(), matrix);
    }
    batch.buffers.Upload(packed);
}

void Batcher::Submit(DrawList& list) {
    for (Batch& batch : _batches) {
        MeshRenderer& leader = *_members[batch.pieces[0].member].renderer;
        if (!list.GetView().cullingMask.Contains(leader.Object().GetLayer())) continue;
        if (batch.pieces.size() == 1) {
            leader.Submit(list);
            continue;
        }
        const Ref<SceneObject> space = batch.joint < 0 ? _root : _nodes[batch.joint].object;
        const Matrix4 matrix = space ? space->WorldMatrix() : Matrix4(1);
        const Bounds bounds = batch.bounds.Transformed(matrix);
        if (!list.Wants(bounds, leader.castShadows, leader.maxDistance)) continue;
        // Packed only when a view first wants it, so a batch that stays out of sight costs no
        // upload.
        if (!batch.buffers) Upload(batch);
        list.Add(batch.buffers, *leader.material, matrix, bounds, leader.sortingOrder, &batch);
    }
}

} // namespace rz
