/*
 * Lists the regions with live pings and moves the client to the chosen one. OnOpen builds a row
 * for each region, and OnPhysicsStep keeps their pings current until the dialog closes. Choosing a
 * region disconnects first and connects again only when the disconnection has been reported.
 */
#include "online/regions/SelectRegionDialog.h"

#include "online/lobby/LobbyDialog.h"
#include "online/regions/RegionItemView.h"
#include "online/room/GameManagerNetwork.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"

namespace rz {
namespace {

// The codes are what the room client is asked for pings with and connected by; the labels are only
// shown.
constexpr std::pair<const char*, const char*> regions[] = {
    {"eu", "European servers in Amsterdam."},
    {"us", "US servers (East Coast)"},
    {"asia", "Asian servers in Singapore."},
    {"jp", "Japanese servers in Tokyo."},
    {"au", "Australian servers in Melbourne."},
    {"usw", "USA West, San José"},
    {"sa", "South America, Sao Paulo"},
    {"kr", "South Korea, Seoul"},
    {"in", "India, Chennai"},
    {"ru", "Russia, Moscow"},
    {"rue", "Russia, Khabarovsk"},
};

} // namespace

RZ_COMPONENT(SelectRegionDialog);

void SelectRegionDialog::OnOpen(const Params& param) {
    lobbyDialog = param.Get<Ref<LobbyDialog>>(0).value_or(nullptr);
    for (const auto& [code, label] : regions) {
        const auto row = Instantiate("Prefabs/Views/RegionItemView", content).GetComponent<RegionItemView>();
        row->Init(code, label, *this);
        itemsViewRegions[code] = row;
    }
    // Fills the rows at once instead of leaving them unset until the next step.
    OnPhysicsStep();
}

void SelectRegionDialog::OnDialogClose() {
    Rooms().regions.StopMeasuring();
}

void SelectRegionDialog::OnPhysicsStep() {
    if (IsClosed()) return;
    RoomRegions& relays = Rooms().regions;
    // Called in each step while the dialog is open, so it has to bear being called when measuring
    // is already under way.
    relays.StartMeasuring();
    for (const auto& [code, row] : itemsViewRegions) {
        if (const std::optional<int> ping = relays.PingOf(code)) {
            row->UpdatePing(*ping);
        } else {
            row->ShowNoPing(relays.IsAwaited(code));
        }
    }
}

void SelectRegionDialog::SelectRegion(const std::string& code) {
    selectedRegion = code;
    // Subscribed before Disconnect is called, so that the event cannot be missed. The handler
    // unsubscribes itself, or a later disconnection would connect to this region again.
    GameManagerNetwork::ins->onDisconnectFromServer.Subscribe(this, [this] {
        GameManagerNetwork::ins->onDisconnectFromServer.Unsubscribe(this);
        Rooms().Connect(GameManagerNetwork::GameVersion(), selectedRegion);
        Close();
    });
    lobbyDialog->EnableConnectAnimation();
    Rooms().Disconnect();
}

} // namespace rz
