/*
 * Shows one player's name and ping, and opens the dialog to kick them. The row keeps the actor
 * number and looks the player up anew every 2 seconds.
 */
#include "online/room/UserListScrollItem.h"

#include "app/dialogs/IDialogManager.h"
#include "online/regions/PingIndicatorImage.h"
#include "online/room/KickReasonDialog.h"
#include "online/room/RoomUsersDialog.h"
#include "platform/core/Text.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Label.h"

namespace rz {
namespace {

constexpr float refreshSeconds = 2;

} // namespace

RZ_COMPONENT(UserListScrollItem);

void UserListScrollItem::Init(const RoomPlayer& roomPlayer) {
    player = roomPlayer.actorNumber;
    userNameText->SetText(roomPlayer.name);
    UpdatePing();
    CallEvery(this, refreshSeconds, refreshSeconds, [this] { UpdatePing(); });
}

void UserListScrollItem::UpdatePing() {
    // If the player has left or reported nothing, the last known ping stays.
    if (const auto entry = Rooms().Players().find(player); entry != Rooms().Players().end()) {
        if (const auto reported = ValueAt<int>(entry->second.properties, "Ping")) ping = std::to_string(*reported);
    }
    // Before the first report the text is no number, and the indicator gets 0.
    pingIndicator->Updateindicator(Text::ToNumber<int>(ping).value_or(0));
    pingText->SetTranslated("PING: {0}", ping);
}

void UserListScrollItem::KickPlayer() {
    // The callback is bound to the list and not to this row, because UpdateList clears the rows.
    Dialogs().Open<KickReasonDialog>(true, Owned(dialog, [list = dialog] { list->UpdateList(); }), {player});
}

} // namespace rz
