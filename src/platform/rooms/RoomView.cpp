/*
 * Ties a scene object to its copies on the other devices. A view enters the room client's table
 * when it is created, and its calls go out through the relay with its owner and number, by which
 * RoomObjects finds the copy and raises the handlers added with On.
 */
#include "platform/rooms/RoomView.h"

#include "platform/rooms/RoomClient.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(RoomView);

void RoomView::OnCreate() {
    Rooms()._objects.Add(*this);
}

bool RoomView::IsMine() const {
    // LocalActor is 0 outside a room, so without the first test a view that has no owner would
    // count as this player's there.
    return owner != 0 && owner == Rooms().LocalActor();
}

void RoomView::On(const std::string& method, Owner handlerOwner, std::function<void(const RemoteCall&)> handler) {
    _methods[method].Subscribe(handlerOwner, std::move(handler));
}

void RoomView::CallAll(const std::string& method, const RoomValues& arguments) const {
    CallOn(RoomProtocol::Everyone, method, arguments);
}

void RoomView::CallOn(int actorNumber, const std::string& method, const RoomValues& arguments) const {
    if (!Rooms().InRoom()) return;
    Rooms().Send(RoomProtocol::Message(RoomProtocol::Request::Call, actorNumber, owner, viewId, method, arguments));
}

} // namespace rz
