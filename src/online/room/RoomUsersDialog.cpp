/*
 * Lists everybody in the room but the local player, and offers the list's button to the master
 * alone. Each change of players checks the master again, since that role can pass on, and rebuilds
 * the rows if the panel is shown.
 */
#include "online/room/RoomUsersDialog.h"

#include "app/utilities/TransformEx.h"
#include "online/room/UserListScrollItem.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"

namespace rz {
namespace {

constexpr float slideSeconds = 1;

} // namespace

RZ_COMPONENT(RoomUsersDialog);

void RoomUsersDialog::OnCreate() {
    if (!ClaimSingleton(ins)) return;
    // Asked once at the start, as the event tells only of later changes.
    CheckMaster();
    Rooms().playersChanged.Subscribe(this, [this] {
        CheckMaster();
        if (isShowed) UpdateList();
    });
}

void RoomUsersDialog::CheckMaster() {
    usersListButton->SetActive(Rooms().IsMasterClient());
}

void RoomUsersDialog::ShowHide() {
    Slide(slideSeconds, "ShowUsersAnim", "HideUsersAnim");
    if (isShowed) UpdateList();
}

void RoomUsersDialog::UpdateList() {
    TransformEx::Clear(content);
    // The local player is counted too, so fewer than 2 means that nobody else is there.
    _empty->SetActive(Rooms().Players().size() < 2);
    for (const auto& [number, player] : Rooms().Players()) {
        if (number == Rooms().LocalActor()) continue;
        const auto row = Instantiate("Prefabs/Views/UserListScrollItem", content).GetComponent<UserListScrollItem>();
        row->Init(player);
        row->dialog = this;
    }
}

} // namespace rz
