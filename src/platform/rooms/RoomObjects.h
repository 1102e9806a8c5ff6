#pragma once

#include "platform/core/Ref.h"
#include "platform/rooms/RoomTypes.h"

namespace rz {

class RoomView;
class SceneObject;

// The room client's table of views. The scene owns them; it makes and destroys those that players own.
class RoomObjects {
public:
    void Add(RoomView& view);
    // From the folder of network templates only. Throws MalformedPacket for any other name.
    SceneObject& Make(int owner, int viewId, const std::string& templateName, const RoomValues& data);
    void DestroyThoseOf(int owner);

    void Call(int owner, int viewId, const std::string& method, const RemoteCall& call) const;
    void ReadState(int owner, int viewId, std::string_view bytes) const;
    // By view; those with nothing to say are left out.
    std::map<int, std::string> WriteStates(int owner) const;

private:
    Ref<RoomView> Find(int owner, int viewId) const;

    std::vector<Ref<RoomView>> _views;
};

} // namespace rz
