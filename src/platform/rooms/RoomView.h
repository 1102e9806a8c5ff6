#pragma once

#include "platform/rooms/RoomTypes.h"
#include "platform/scene/Component.h"

namespace rz {

class StateStream;

// For a component beside a RoomView. Their states follow one another in the order of the components.
class RoomObserved {
public:
    // On every device, once the object has been made by RoomClient::Instantiate.
    virtual void OnInstantiated(const RoomValues& /*data*/) {}
    // Reading may throw MalformedPacket, which drops the state: read all of it before using any.
    virtual void OnSerializeView(StateStream& stream) = 0;

protected:
    ~RoomObserved() = default;
};

// Makes its object the same one on every device of a room. One that stands in a scene has a `viewId` of its own and no
// owner; RoomClient::Instantiate numbers the others.
class RoomView : public Component {
public:
    int viewId = 0;
    // The owner's actor number, or 0.
    int owner = 0;

    bool IsMine() const;

    // Anyone in the room can make a call, with any arguments: the handler checks both.
    void On(const std::string& method, Owner handlerOwner, std::function<void(const RemoteCall&)> handler);
    // On this object's copies; the caller's own is among all. Outside a room nothing is sent.
    void CallAll(const std::string& method, const RoomValues& arguments) const;
    void CallOn(int actorNumber, const std::string& method, const RoomValues& arguments) const;

    void OnCreate() override;

private:
    friend class RoomObjects;

    std::map<std::string, Event<const RemoteCall&>> _methods;

    BOOST_DESCRIBE_CLASS(RoomView, (Component), (viewId, owner), (), ())
};

} // namespace rz
