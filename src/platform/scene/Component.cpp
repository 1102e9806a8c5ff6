/*
 * Moves a component through its life. SyncEnabled compares what the flags and the object's
 * activity ask for with _live, and calls OnEnable or OnDisable on a difference, so it can be
 * called again at no cost.
 */
#include "platform/scene/Component.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Routine.h"
#include "platform/scene/World.h"

namespace rz {

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    _object->StructureChanged();
    SyncEnabled();
}

void Component::Invoke(std::string_view operation, float seconds) {
    const ValueRef self = Reflect(*this);
    const Method* method = self ? self.type->FindMethod(operation) : nullptr;
    // The name is looked up now, so a wrong one throws here and not when the call is due. Timed
    // calls pass no arguments, hence the arity check.
    if (!method || method->arity) throw Error("{} has no operation {}()", ClassName(typeid(*this)), operation);
    CallAfter(this, seconds, [method, self] { method->call(self.address, {}); }, operation);
}

void Component::Create() {
    if (_created || !_object->ActiveInHierarchy() || IsDoomed()) return;
    _created = true;
    Guard([this] { OnCreate(); });
}

void Component::SyncEnabled() {
    const bool wanted = _created && _enabled && _object->ActiveInHierarchy();
    // A doomed component cannot go live, but may still go off, which Retire relies on for
    // OnDisable.
    if (wanted == _live || (wanted && IsDoomed())) return;
    _live = wanted;
    // Counts disabling too: on, off and on again makes 3, so an entry noted at 1 no longer
    // matches.
    ++_enabling;
    if (_live) Service<World>().Enlist(*this);
    Guard([this] { _live ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    _doomed = true;
    _enabled = false;
    SyncEnabled();
    // OnDestroy comes after OnDisable, and the exchange keeps a second Retire from repeating it.
    if (std::exchange(_created, false)) Guard([this] { OnDestroy(); });
}

void Destroy(Ref<Component> component) {
    // Marked at once, so destroying it twice queues it once.
    if (!component || std::exchange(component->_doomed, true)) return;
    Service<World>().DestroyLater(component);
}

} // namespace rz
