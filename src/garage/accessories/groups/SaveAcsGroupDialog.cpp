/*
 * Stores the accessories selected in the open group editor under a typed name. OnChangeValue keeps
 * the name and its length together, and SaveAcc judges that length before it collects any record.
 * The two free functions hold the rules for names, which SubmitAccessoriesGroupDialog applies as
 * well.
 */
#include "garage/accessories/groups/SaveAcsGroupDialog.h"

#include <algorithm>

#include "app/dialogs/IDialogManager.h"
#include "app/messages/MessageDialog.h"
#include "economy/checkout/ZanShopManager.h"
#include "garage/accessories/AccessoriesManager.h"
#include "garage/accessories/editor/AccessoriesGroupEditDialog.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/translation/Translation.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

namespace rz {

RZ_COMPONENT(SaveAcsGroupDialog);

int CharacterCount(std::string_view text) {
    // UTF-8 continuation bytes, whose top bits are 10, are skipped: "Añil" takes 5 bytes and
    // counts 4.
    return static_cast<int>(
        std::ranges::count_if(text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

std::optional<std::string> ProblemWithDesignName(int count, int limit) {
    if (count < 4) return Translate("Too short name, need more then 3 symbols");
    // Both ends are inclusive: with a limit of 30, counts from 4 to 30 pass.
    if (count > limit) return Translate("Reached symbols limit, need less then {0} symbols", limit);
    return {};
}

void SaveAcsGroupDialog::OnOpen(const Params&) {
    // Starts from an empty name, so saving before anything is typed ends in the message for a
    // short name.
    OnChangeValue("");
}

void SaveAcsGroupDialog::OnChangeValue(const std::string& value) {
    nameValue = value;
    symbolsCount = CharacterCount(value);
    symbolsCountText->SetTranslated("SYMBOLS: {0}/{1}", symbolsCount, limitSymbols);
}

// The records as they are now in the working copy, with the poses of the group editor.
void SaveAcsGroupDialog::SaveAcc() {
    if (const auto problem = ProblemWithDesignName(symbolsCount, limitSymbols)) {
        return Dialogs().OpenWith<MessageDialog>(*problem);
    }
    const Ref<AccessoriesGroupEditDialog> editor = Dialogs().GetOpenedDialog<AccessoriesGroupEditDialog>();
    if (!editor) return Close();
    std::vector<AccessoriesData> parts;
    // The group keeps the order of the selection, and a selected accessory whose uID is no longer
    // in the build is dropped.
    for (const AccessoriesData& chosen : editor->Selection()) {
        for (const AccessoriesData& record : TunedBuild().acesor) {
            if (record.uID == chosen.uID) parts.push_back(record);
        }
    }
    AccessoriesManager::ins->SaveGroup(nameValue, std::move(parts));
    Close();
}

} // namespace rz
