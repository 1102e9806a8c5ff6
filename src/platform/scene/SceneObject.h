#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Layer.h"

namespace rz {

class Component;

struct ComponentTraits {
    int order = 0;
    // By ComponentStep.
    bool steps[3] = {};

    template <class T>
    static constexpr ComponentTraits Of();
};

// A node of a scene, with its transform. It owns its children and its components. Nothing is destroyed before
// the end of the frame, so a reference or a pointer holds for the callback that took it; keep a Ref for longer.
class SceneObject final : public Tracked {
public:
    enum class Keep { WorldPose, LocalPose };

    ~SceneObject() override;

    // With no parent, it goes into the active scene.
    static SceneObject& Create(std::string name, Ref<SceneObject> parent = {});
    // Stays inactive until Wake, so that a whole tree can be put together before any of it is created.
    static SceneObject& CreateAsleep(std::string name, Ref<SceneObject> parent = {});
    void Wake();

    std::string name;
    std::string tag;
    // A promise to the renderer that it will not move.
    bool isStatic = false;

    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer);
    void SetLayerRecursively(Layer layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    // Whether it or an ancestor will be destroyed at the end of this frame.
    bool IsDoomed() const { return _doomed; }

    // Hierarchy
    Ref<SceneObject> Parent() const { return _parent && !_parent->IsScene() ? _parent : nullptr; }
    SceneObject& Root();
    // With no parent, it becomes a root of the scene that it is in.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    bool IsWithin(const SceneObject& ancestorOrSelf) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const;
    // A copy of the list, so the loop may change the hierarchy.
    std::vector<SceneObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount()); }
    // A child by its name, or a descendant by names with '/' between them.
    Ref<SceneObject> Find(std::string_view path) const;
    // Find here, and failing that in each child in turn, depth first.
    Ref<SceneObject> FindDeep(std::string_view path) const;
    const std::string& SceneName() const;
    // Moves its whole tree out of the reach of scene changes.
    void KeepAcrossScenes();
    // Changes when anything at or under this object is added, removed, reordered, switched or given a layer.
    unsigned StructureVersion() const { return _structureVersion; }

    // Itself and its descendants, parents first. `visit` must not change the hierarchy.
    template <class Visit>
    void ForEach(const Visit& visit) {
        visit(*this);
        for (const auto& child : _children) child->ForEach(visit);
    }

    // Transform
    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalEuler() const { return EulerAngles(_localRotation); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEuler(Vector3 angles) { SetLocalRotation(Euler(angles)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return Vector3(WorldMatrix()[3]); }
    Quaternion Rotation() const;
    Vector3 WorldEuler() const { return EulerAngles(Rotation()); }
    // Exact unless a turned child sits under an unevenly scaled parent.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetWorldEuler(Vector3 angles) { SetRotation(Euler(angles)); }
    void LookAt(Vector3 point, Vector3 up = Axis::Up) { SetRotation(LookRotation(point - Position(), up)); }

    Vector3 Right() const { return Rotation() * Axis::Right; }
    Vector3 Up() const { return Rotation() * Axis::Up; }
    Vector3 Forward() const { return Rotation() * Axis::Forward; }
    Vector3 PointToWorld(Vector3 point) const { return TransformPoint(WorldMatrix(), point); }
    Vector3 PointToLocal(Vector3 point) const;
    Vector3 DirectionToWorld(Vector3 direction) const { return Rotation() * direction; }
    Vector3 DirectionToLocal(Vector3 direction) const { return Inverse(Rotation()) * direction; }

    Matrix4 LocalMatrix() const { return Compose(_localPosition, _localRotation, _localScale); }
    const Matrix4& WorldMatrix() const;
    // Changes when the world matrix may have, and when the local pose has.
    unsigned PoseVersion() const;
    unsigned LocalPoseVersion() const { return _localPoseVersion; }

    // Components. On an active object, a new one is created and enabled at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), ComponentTraits::Of<T>()));
    }

    template <class T>
    T& GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    // The searches up and down include this object, and inactive ones.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

    template <class T>
    Ref<T> GetComponentInChildren() const {
        Ref<T> found = GetComponent<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->GetComponentInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren() {
        std::vector<Ref<T>> found;
        ForEach([&](const SceneObject& object) { object.Collect(found); });
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Component;
    friend class World;
    friend void Destroy(Ref<SceneObject> object);

    explicit SceneObject(std::string name);

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    // A scene is a parentless object whose children are the scene's roots.
    bool IsScene() const { return !_parent; }
    Component& Attach(std::unique_ptr<Component> component, ComponentTraits traits);
    void Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void StructureChanged();
    void LocalPoseChanged();
    void InvalidateWorldPose();

    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1};
    mutable Matrix4 _worldMatrix;
    mutable Quaternion _worldRotation;
    mutable unsigned _poseVersion = 0;
    mutable bool _worldPoseStale = true;
    unsigned _localPoseVersion = 0;
    unsigned _structureVersion = 0;

    Layer _layer;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _asleep = false;
    bool _doomed = false;
};

// With all that is under it, at the end of the frame; none of it is stepped again meanwhile. An empty handle is
// ignored.
void Destroy(Ref<SceneObject> object);

} // namespace rz
