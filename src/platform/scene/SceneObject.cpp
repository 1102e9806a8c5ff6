/*
 * Builds and rearranges the tree of scene objects and keeps their active flags, doomed flags and
 * structure versions in step with it. A new object is adopted asleep by its parent or the active
 * scene, and Wake then makes it active. Creating, moving and switching all end in RefreshActive,
 * which settles the flags of the whole subtree before it calls a component. Changes of structure
 * are counted from the object up to its scene, so a holder can tell from its own version that
 * something below it changed.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <atomic>

#include "platform/scene/Census.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/World.h"

namespace rz {

namespace {

std::atomic<size_t> liveObjects = 0;
std::atomic<size_t> liveComponents = 0;

} // namespace

size_t Census::SceneObjects() {
    return liveObjects;
}

size_t Census::Components() {
    return liveComponents;
}

void Census::CountComponents(std::ptrdiff_t change) {
    // A negative change wraps when cast, and unsigned addition wraps it back: -1 becomes the
    // largest size_t, and adding that takes one away.
    liveComponents += static_cast<size_t>(change);
}

SceneObject::SceneObject(std::string name) : name(std::move(name)) {
    ++liveObjects;
}

SceneObject::~SceneObject() {
    --liveObjects;
    // The body runs before the members are destroyed, so the list still holds what has to be
    // counted off.
    liveComponents -= _components.size();
}

SceneObject& SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& object = CreateAsleep(std::move(name), parent);
    object.Wake();
    return object;
}

SceneObject& SceneObject::CreateAsleep(std::string name, Ref<SceneObject> parent) {
    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
    SceneObject& object = *owned;
    SceneObject& holder = parent ? *parent : Service<World>().ActiveScene();
    object._asleep = true;
    object._layer = holder._layer;
    holder.Adopt(std::move(owned));
    return object;
}

void SceneObject::Wake() {
    _asleep = false;
    RefreshActive();
}

void SceneObject::SetLayer(Layer layer) {
    // std::exchange returns the old layer, so the version moves only on a real change.
    if (std::exchange(_layer, layer) != layer) StructureChanged();
}

void SceneObject::SetLayerRecursively(Layer layer) {
    ForEach([layer](SceneObject& object) { object.SetLayer(layer); });
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) RefreshActive();
}

// The flags of the whole subtree are settled first, so a callback sees the final state of its
// relatives. The sort is stable: components of equal order keep parents before children, while
// order -5 on a child still goes before order 0 on its parent. All are created before the first is
// enabled.
void SceneObject::RefreshActive() {
    StructureChanged();
    std::vector<Component*> affected;
    SpreadActive(affected);
    std::ranges::stable_sort(affected, {}, [](const Component* component) { return component->_traits.order; });
    // A callback may switch things again; each call below looks at the state as it is by then.
    for (Component* component : affected) component->Create();
    for (Component* component : affected) component->SyncEnabled();
}

void SceneObject::SpreadActive(std::vector<Component*>& affected) {
    const bool active = _activeSelf && !_asleep && (!_parent || _parent->_activeInHierarchy);
    // A child's state depends on its parent's, so where nothing changes here, nothing below can
    // change either. A child that is switched off itself stays inactive when its parent turns on,
    // and the walk ends there.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->SpreadActive(affected);
}

void SceneObject::StructureChanged() {
    for (SceneObject* object = this; object; object = object->_parent) ++object->_structureVersion;
}

SceneObject& SceneObject::Root() {
    // Parent() hides the scene, so this stops at the object directly under it.
    return Parent() ? _parent->Root() : *this;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    // The parent of a root is the scene itself, which keeps a parentless object in the scene it is
    // in.
    SceneObject& holder = parent ? *parent : *Root()._parent;
    if (&holder == _parent) return;
    if (holder.IsWithin(*this)) throw Error("{} cannot go under itself", name);

    // Read before the move, since Adopt makes the world pose stale and it would then follow the
    // new holder.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Matrix4 world = WorldMatrix();
    // A doomed object may be due to go along with an ancestor that it now leaves, so it is handed
    // to the world by itself. The flag is read before Adopt, which can set it too: in that case
    // the object goes with its new holder.
    const bool wasDoomed = _doomed;
    holder.Adopt(Detach());
    if (wasDoomed) Service<World>().DestroyLater(Ref<SceneObject>(this));
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // The world matrix is holder * rotation * scale, so undoing the first two leaves the scale
        // on the diagonal: world scale 1 under a holder scaled by 2 gives 0.5. It needs the new
        // local rotation, hence after SetRotation. A holder scaled to nothing has no inverse; the
        // result is not finite and the local scale stays.
        const Matrix4 scaling = glm::inverse(holder.WorldMatrix() * Compose({}, _localRotation)) * world;
        const Vector3 scale(scaling[0].x, scaling[1].y, scaling[2].z);
        if (IsFinite(scale)) SetLocalScale(scale);
    }
    RefreshActive();
}

// Leaves the active flags alone: SetParent refreshes them afterwards, and CreateAsleep leaves that
// to Wake. Whatever enters a doomed tree is doomed with it.
void SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->_parent = this;
    child->LocalPoseChanged();
    if (_doomed) child->ForEach([](SceneObject& object) { object._doomed = true; });
    _children.push_back(std::move(child));
    StructureChanged();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + SiblingIndex();
    // Taken out before the erase, which would otherwise destroy the object.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    std::exchange(_parent, nullptr)->StructureChanged();
    return self;
}

bool SceneObject::IsWithin(const SceneObject& ancestorOrSelf) const {
    return this == &ancestorOrSelf || (_parent && _parent->IsWithin(ancestorOrSelf));
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error("{} has no child {}", name, index);
    return *_children[index];
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = _parent->_children;
    const auto from = siblings.begin() + SiblingIndex();
    // The clamp lets SetAsLastSibling pass the child count, one past the last index.
    const auto to = siblings.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    if (from == to) return;
    // Shifts only the siblings in between. In A B C D, moving A to 2 gives B C A D, and moving D
    // to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    _parent->StructureChanged();
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        // Goes on when this branch fails, as siblings may share a name: "A/B" is found under the
        // second A if the first has no B.
        if (const auto found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<SceneObject> SceneObject::FindDeep(std::string_view path) const {
    Ref<SceneObject> found = Find(path);
    for (size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->FindDeep(path);
    return found;
}

const std::string& SceneObject::SceneName() const {
    return _parent ? _parent->SceneName() : name;
}

void SceneObject::KeepAcrossScenes() {
    // The root is moved rather than this object, so the tree stays whole. A second call finds it
    // there already and does nothing.
    Root().SetParent(Service<World>().LastingScene(), Keep::LocalPose);
}

Component& SceneObject::Attach(std::unique_ptr<Component> owned, ComponentTraits traits) {
    // Refers to the component itself, not to its place in the list, so it holds even if the
    // callbacks below attach more and the list grows.
    Component& component = *owned;
    component._object = this;
    component._traits = traits;
    _components.push_back(std::move(owned));
    ++liveComponents;
    StructureChanged();
    component.OnAttach();
    component.Create();
    component.SyncEnabled();
    return component;
}

void Destroy(Ref<SceneObject> object) {
    // What is under a doomed object carries the flag too and goes with it, so each tree is queued
    // once.
    if (!object || object->_doomed) return;
    object->ForEach([](SceneObject& each) { each._doomed = true; });
    Service<World>().DestroyLater(object);
}

} // namespace rz
