/*
 * Declares the lobby window, its widgets and the calls through which its neighbours drive it. Rows
 * call JoinRoom, KorvathLobbyClient calls RefreshRooms on the client's events, and
 * SelectRegionDialog calls EnableConnectAnimation before it changes the region.
 */
#pragma once

#include <map>

#include "app/dialogs/BaseDialog.h"

namespace rz {

class Button;
class Image;
class Label;
class LobbyRoomScrollItem;
class Slider;
class TextField;

// The first window of the online ride: it connects, lists the region's rooms, and creates or joins one.
class LobbyDialog : public BasePopUpDialog {
public:
    // As of the last RefreshRooms; it also counts rooms that got no row.
    bool hasRooms = false;

    void OnOpen(const Params& param) override;
    void OnStart() override;
    void BackButtonActions() override;
    void GoBackButton();

    void CreateRoom();
    // A locked room needs its key.
    void JoinRoom(const std::string& room, const std::string& key = {});
    void SelectMap();
    void SlectRegionOpenDialog();
    void OnChnageNuimberOfPlayers(float val);
    void OnUpdateNickname(const std::string& val);

    void RefreshRooms();
    void UpdateRegion();
    void OnConnectToServer();
    void EnableConnectAnimation();
    // CreateRoom and JoinRoom call this first, so that the player enters under the current name.
    void UpdateNetworkNickname();

private:
    // Closes the lobby on a banned player.
    bool MayEnter();
    void ShowMap();
    void RemoveRows();
    void ShowConnectionState();

    Ref<SceneObject> content;
    Ref<TextField> nickname;
    Ref<TextField> roomName;
    Ref<TextField> roomPassword;
    Ref<Label> currentRegion;
    Ref<Label> playersNumberText;
    Ref<Label> conectionState;
    Ref<SceneObject> nicknamePanel;
    Ref<SceneObject> connectingToServerPanel;
    Ref<Slider> playersCountSlider;
    // Keyed by the room's uncensored name. The rows are children of `content`, so the two have to
    // be cleared together.
    std::map<std::string, Ref<LobbyRoomScrollItem>> _rows;
    Ref<SceneObject> _empty;
    Ref<Button> _createButton;
    Ref<Label> _mapName;
    // The button's and the backdrop.
    std::vector<Ref<Image>> _mapPictures;

    // Makes the members findable by name. A renamed one must also be changed where it is written
    // as text, as in OnStart's Invoke of "RefreshRooms".
    BOOST_DESCRIBE_CLASS(LobbyDialog, (BasePopUpDialog),
                         (hasRooms, GoBackButton, CreateRoom, SelectMap, SlectRegionOpenDialog,
                          OnChnageNuimberOfPlayers, OnUpdateNickname, RefreshRooms),
                         (),
                         (content, nickname, roomName, roomPassword, currentRegion, playersNumberText, conectionState,
                          nicknamePanel, connectingToServerPanel, playersCountSlider, _empty, _createButton, _mapName,
                          _mapPictures))
};

} // namespace rz
