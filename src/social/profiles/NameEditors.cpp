/*
 * Supplies the two concrete name editors with their server actions, body key and messages, and
 * with what follows a successful change. The base dialog runs the whole sequence of checking and
 * sending; it calls Names at the start of each request and Changed once the server has accepted.
 */
#include "social/profiles/NameEditors.h"

#include "app/UIManager.h"
#include "backend/account/SocialManager.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/translation/Translation.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

namespace rz {

RZ_COMPONENT(ChangeNicknameDialog);
RZ_COMPONENT(CreateClubDialog);

NameEditorDialog::Texts ChangeNicknameDialog::Names() const {
    return {"CheckPlayerNick", "ChangePlayerNick", "Nick", "Nickname is Available, you can use it.",
            "This nickname is already used by another player."};
}

void ChangeNicknameDialog::Changed(const std::string& name) {
    UIManager::ins->ShowSuccesMessage(Translate("Nickname changed. Your nickname: ") + name);
    // Nothing is set locally here; the account is asked to load the user again.
    SocialManager::ins->loadUser();
}

NameEditorDialog::Texts CreateClubDialog::Names() const {
    return {"CheckClubName", "ChangeClubName", "ClubName", "CLUB NAME is Available, you can use it.",
            "This CLUB NAME is already used by another player."};
}

void CreateClubDialog::Changed(const std::string& name) {
    UIManager::ins->ShowSuccesMessage(Translate("Club created : ") + name);
    // Role and club are set together and before Changed(), because other dialogs read both to
    // decide which club buttons to show.
    SocialManager::ins->myClubRole = ClubMemberRole::OWNER;
    SocialManager::ins->playerClub = name;
    UIManager::ins->Changed();
}

} // namespace rz
