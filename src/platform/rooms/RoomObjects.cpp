/*
 * Keeps the views that have come into being and finds them by owner and number, to pass on calls
 * and states. Make builds a player's object from a template, for the local player and for the
 * others alike. ReadState and WriteStates run the same OnSerializeView of the components beside a
 * view, with a stream made from bytes or from the clock.
 */
#include "platform/rooms/RoomObjects.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/rooms/RoomView.h"
#include "platform/rooms/StateStream.h"
#include "platform/scene/Time.h"
#include "platform/templates/Template.h"

namespace rz {
namespace {

// States follow one another in this order without a name or number, so a view needs the same
// observed components in the same order on every device.
template <class Visit>
void ForEachObserved(const RoomView& view, const Visit& visit) {
    for (const Ref<Component>& component : view.Object().GetComponents<Component>()) {
        if (auto* observed = dynamic_cast<RoomObserved*>(component.Get())) visit(*observed);
    }
}

} // namespace

void RoomObjects::Add(RoomView& view) {
    // Sweeps out empty refs here, as DestroyThoseOf leaves its refs in the list.
    std::erase(_views, Ref<RoomView>());
    _views.emplace_back(view);
}

Ref<RoomView> RoomObjects::Find(int owner, int viewId) const {
    for (const Ref<RoomView>& view : _views) {
        // A doomed object still has its view, but takes no more calls or states.
        if (view && view->owner == owner && view->viewId == viewId && !view->Object().IsDoomed()) return view;
    }
    return {};
}

SceneObject& RoomObjects::Make(int owner, int viewId, const std::string& templateName, const RoomValues& data) {
    const std::string address = "Prefabs/Network/" + templateName;
    // The name can come from another player, so it is checked before anything is loaded.
    if (!Text::IsPlainName(templateName) || !Template::Exists(address)) throw MalformedPacket();
    SceneObject& object = Template::Load(address)->InstantiateAsleep();
    RoomView& view = *object.GetComponent<RoomView>();
    // The template must have a RoomView. Its numbers are set while the object sleeps, so that
    // components find them, and IsMine, right when they wake.
    view.owner = owner;
    view.viewId = viewId;
    object.Wake();
    ForEachObserved(view, [&](RoomObserved& observed) { Guard([&] { observed.OnInstantiated(data); }); });
    return object;
}

void RoomObjects::DestroyThoseOf(int owner) {
    for (const Ref<RoomView>& view : _views) {
        if (view && view->owner == owner) Destroy(view->Object());
    }
}

void RoomObjects::Call(int owner, int viewId, const std::string& method, const RemoteCall& call) const {
    const Ref<RoomView> view = Find(owner, viewId);
    // `at` throws for a missing key, so a method without a handler here is passed over first.
    if (view && view->_methods.contains(method)) view->_methods.at(method).Raise(call);
}

void RoomObjects::ReadState(int owner, int viewId, std::string_view bytes) const {
    const Ref<RoomView> view = Find(owner, viewId);
    if (!view) return;
    try {
        StateStream stream(bytes);
        ForEachObserved(*view, [&](RoomObserved& observed) { observed.OnSerializeView(stream); });
    } catch (const MalformedPacket&) {
        // The other players' states in this packet still count.
        Log::Warning("A malformed state of view {} was dropped", viewId);
    }
}

std::map<int, std::string> RoomObjects::WriteStates(int owner) const {
    std::map<int, std::string> states;
    for (const Ref<RoomView>& view : _views) {
        if (!view || view->owner != owner) continue;
        StateStream stream(Time::UnscaledNow());
        ForEachObserved(*view, [&](RoomObserved& observed) { observed.OnSerializeView(stream); });
        if (std::string bytes = stream.Bytes(); !bytes.empty()) states[view->viewId] = std::move(bytes);
    }
    return states;
}

} // namespace rz
