/*
 * Shows a cell for each PNG among the "Avatars" resources and sends the tapped one to the server.
 * The file name without its extension serves as the avatar's ID throughout: for the texture, for
 * marking the current choice and in the request. A tap goes from the cell to the dialog, which
 * changes the local avatar only after the server has accepted it.
 */
#include "social/profiles/ChangeAvatarDialog.h"

#include <algorithm>

#include "app/UIManager.h"
#include "backend/account/SocialManager.h"
#include "backend/client/PhpRequest.h"
#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/scene/Clone.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Theme.h"
#include "platform/ui/Image.h"

namespace rz {

RZ_COMPONENT(ChangeAvatarView);
RZ_COMPONENT(ChangeAvatarDialog);

void ChangeAvatarView::Init(const std::string& avatarID, ChangeAvatarDialog& picker) {
    id = avatarID;
    dialog = picker;
    image->SetTexture(SocialManager::GetAvatarByID(avatarID));
    ApplyStyle(Object(), avatarID == SocialManager::ins->myAvatar ? "selected" : "unselected");
}

void ChangeAvatarView::Select() {
    dialog->ChangeAvatar(id);
}

void ChangeAvatarDialog::OnOpen(const Params&) {
    std::vector<std::string> ids;
    for (const std::string& address : Resources::List("Avatars")) {
        const Path file(address);
        if (file.extension() == ".png") ids.push_back(file.stem().string());
    }
    // By number, so that 10 follows 9.
    std::ranges::sort(ids, [](const std::string& a, const std::string& b) {
        // Length is compared first, then the text: "9" has one character and precedes "10", which
        // plain text order would put first.
        return std::pair(a.size(), a) < std::pair(b.size(), b);
    });
    for (const std::string& id : ids) Clone(cellTemplate, content).Init(id, *this);
}

void ChangeAvatarDialog::ChangeAvatar(const std::string& avatarID) {
    // One request at a time. An error opens the way for another try, while success closes the
    // dialog.
    if (_sending) return;
    Log::Info("Change Avatar  : {}", avatarID);
    _sending = true;
    PhpRequest("ChangeAvatar")
        .WithTokenAndNickname()
        .WithEscapedBody({{"Avatar", avatarID}})
        .WhenSuccess([this, avatarID] {
            UIManager::ins->ShowSuccesMessage(" Avatar changed.");
            // Stored before Changed() is called, so that whatever it refreshes finds the new ID.
            SocialManager::ins->myAvatar = avatarID;
            UIManager::ins->Changed();
            Close();
        })
        .WhenError([this] { _sending = false; })
        .Execute(this);
}

} // namespace rz
