/*
 * Clones in two passes: CopyTree builds the objects and components and records which copy belongs
 * to which original, then CopyMembers fills in the described members. The members must wait, since
 * a handle may point to something later in the tree whose copy would not exist yet. The root is
 * created asleep and woken after both passes, so the components start with their members in place.
 */
#include "platform/scene/Clone.h"

#include <unordered_map>
#include <unordered_set>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Operations.h"

namespace rz {
namespace {

class Cloner {
public:
    void CopyTree(const SceneObject& from, SceneObject& to) {
        _copies[&from] = &to;
        _made.insert(&to);
        to.tag = from.tag;
        to.isStatic = from.isStatic;
        to.SetLayer(from.GetLayer());
        to.SetLocalPosition(from.LocalPosition());
        to.SetLocalRotation(from.LocalRotation());
        to.SetLocalScale(from.LocalScale());
        for (const auto& component : from.Components()) {
            Component& copy = Counterpart(*component, to);
            _copies[component.get()] = &copy;
            _made.insert(&copy);
            _components.emplace_back(component.get(), &copy);
        }
        for (const SceneObject* child : from.Children()) {
            // When the parent lies inside the original, the new copy can turn up among these
            // children; without the check it would be copied into itself without end.
            if (child->IsDoomed() || _made.contains(child)) continue;
            SceneObject& copy = SceneObject::Create(child->name, to);
            copy.SetActive(child->ActiveSelf());
            CopyTree(*child, copy);
        }
    }

    void CopyMembers() {
        for (const auto& [from, to] : _components) CopyValue(Reflect(*from), Reflect(*to).address);
    }

private:
    // Another component's OnAttach may have added it already.
    Component& Counterpart(const Component& original, SceneObject& object) {
        const ComponentType* type = FindComponentType(original);
        if (!type) throw Error("Cannot clone {}: it is not registered", ClassName(typeid(original)));
        for (const auto& existing : object.Components()) {
            // A component already paired is passed over, so two of one type get two copies: the
            // first may take the one that OnAttach added, the second is then added anew.
            if (FindComponentType(*existing) == type && !_made.contains(existing.get())) return *existing;
        }
        return type->addTo(object);
    }

    Tracked* Remapped(Tracked* target) const {
        // A target outside the cloned tree is not in the map and is kept as it is, and so is null.
        const auto copy = _copies.find(target);
        return copy == _copies.end() ? target : copy->second;
    }

    void CopyValue(ValueRef from, void* to) const {
        const TypeInfo& type = *from.type;
        if (type.kind == TypeInfo::Kind::Record) {
            // Goes field by field rather than copying the record whole, so that handles nested
            // inside it are remapped too.
            for (const Field& field : type.fields) CopyValue(field.In(from.address), field.locate(to));
        } else if (type.kind == TypeInfo::Kind::Handle) {
            type.setTarget(to, Remapped(type.getTarget(from.address)));
        } else if (type.element) {
            // The copy may already hold items from its constructor or OnAttach, so it is emptied
            // before the original's items are added under their keys.
            type.clear(to);
            type.forEach(from.address, [&](std::string_view key, void* item) {
                CopyValue({&type.element(), item}, type.add(to, key));
            });
        } else {
            type.copy(to, from.address);
        }
        if (type.kind != TypeInfo::Kind::Operations) return;
        for (auto& call : static_cast<Operations*>(to)->calls) {
            // The copied calls still name the original's targets. The cast holds because the map
            // pairs components with components.
            call.target = static_cast<Component*>(Remapped(call.target.Get()));
        }
    }

    std::unordered_map<const Tracked*, Tracked*> _copies;
    std::unordered_set<const Tracked*> _made;
    std::vector<std::pair<Component*, Component*>> _components;
};

} // namespace

SceneObject& Clone(SceneObject& original, Ref<SceneObject> parent) {
    SceneObject& copy = SceneObject::CreateAsleep(original.name, parent);
    try {
        Cloner cloner;
        cloner.CopyTree(original, copy);
        cloner.CopyMembers();
    } catch (...) {
        // A half-built copy must not stay in the scene, so it is destroyed before the exception
        // goes on.
        Destroy(copy);
        throw;
    }
    copy.Wake();
    return copy;
}

} // namespace rz
