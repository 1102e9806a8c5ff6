#pragma once

#include "platform/rooms/RoomTypes.h"
#include "platform/scene/Component.h"

namespace rz {

class CanvasGroup;
class Label;
class PingIndicatorImage;
class RoomView;

struct SpawnPos {
    int id = 0;
    bool isBusy = false;
};
BOOST_DESCRIBE_STRUCT(SpawnPos, (), (id, isBusy))

// Runs the player's stay in a room: its place, their car, their ping and the kick. It stands in the free ride's scene,
// with the room's interface under it, and goes when the room has been left.
class GameManagerNetwork : public Component {
public:
    static inline Ref<GameManagerNetwork> ins;

    std::string location;
    std::vector<SpawnPos> spawnes;
    // The place stands, and the player's car has been asked for.
    bool isJoined = false;
    Ref<SceneObject> playerCar;

    Action OnConnectedToMasterAction;
    Event<> onDisconnectFromServer;

    // Players meet only under the same one.
    static std::string GameVersion();
    // Leaves the room and the service. Harmless for a player who is in neither.
    static void GoOffline();
    static void FailToLoadRoom();

    // Into that many pieces, of which the last takes the remainder, and never inside a character.
    static std::vector<std::string> Split(const std::string& str, int chunks);

    void LeaveRoom();
    void SendKickPlayer(int playerID, const std::string& reason);
    void DisableEnableInterface(bool act);

    void OnCreate() override;
    void OnStart() override;

private:
    void StartGame();
    void TellCarRefused(int viewId);
    void SpawnPlayer(const std::string& carJson);
    Vector3 ChooseSpawnPosition() const;
    void TakeSpawnSlot();
    void SetCustomProperties(int spawnid);
    void CheckPing();
    void KickPlayer(const RemoteCall& call);

    Ref<RoomView> _view;
    Ref<Label> textPing;
    Ref<PingIndicatorImage> pingIndicator;
    Ref<CanvasGroup> networkUI;

    BOOST_DESCRIBE_CLASS(GameManagerNetwork, (Component), (location, spawnes, isJoined, playerCar), (),
                         (textPing, pingIndicator, networkUI))
};

} // namespace rz
