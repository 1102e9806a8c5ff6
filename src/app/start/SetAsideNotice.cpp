/*
 * Turns what the start found damaged into messages for the player. Damaged preferences come first:
 * the player is offered a readable backup, or is told where to restore one if none can be read.
 * The notice about the built-in server travels along as a follow-up action, so that the two do not
 * compete; with sound preferences it is given at once.
 */
#include "app/start/SetAsideNotice.h"

#include <algorithm>

#include "app/Game.h"
#include "app/GameManager.h"
#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "app/menu/SequrityTermsDialog.h"
#include "app/messages/AreYouSureDialog.h"
#include "data/backups/LocalBackupsCreator.h"
#include "platform/core/Log.h"
#include "platform/preferences/Preferences.h"
#include "platform/translation/TimeText.h"
#include "platform/translation/Translation.h"

namespace rz {
namespace {

// Takes the first name, in the order of BackupNames, whose preview reads without an Error. Damaged
// ones are logged and passed over, and the result is empty if none is left.
std::optional<std::string> NewestReadableBackup() {
    for (const std::string& name : LocalBackupsCreator::BackupNames()) {
        try {
            LocalBackupsCreator::BackupPreview(name);
            return name;
        } catch (const Error& error) {
            Log::Warning("The backup {} is damaged: {}", name, error.what());
        }
    }
    return {};
}

void TellOfServer(const std::vector<Path>& setAside) {
    if (setAside.empty()) return;
    for (const Path& file : setAside)
        Log::Warning("A damaged file of the built-in server is kept as {}", file.string());
    // One match is enough to choose the graver message, even if a certificate was set aside too.
    // The prefix also covers names with an ending after server.db.
    const bool records = std::ranges::any_of(
        setAside, [](const Path& file) { return file.filename().string().starts_with("server.db"); });
    UIManager::ins->QueueMessage(records ? "The records of the game's own server were damaged and have been set "
                                           "aside. Your progress on this device is kept, but accounts and cloud "
                                           "saves made in this game start anew."
                                         : "A damaged certificate of the game's own server has been set aside, "
                                           "and a new one made. Nothing is lost.");
}

void TellOfStore(Action then) {
    const std::optional<std::string> backup = NewestReadableBackup();
    if (!backup) {
        UIManager::ins->ShowErrorMessage(
            "Your saved progress was damaged and has been set aside. You can restore a backup or a cloud save in the "
            "settings.",
            false, std::move(then));
        return;
    }
    // A restore closes every window, and must not take the terms along unaccepted.
    SequrityTermsDialog::AfterAccepted(GameManager::ins, [name = *backup, then = std::move(then)] {
        // Runs only after the terms are accepted, so the name was copied into the closure rather
        // than referred to.
        const DateTime time = LocalBackupsCreator::BackupTime(name).value();
        const std::string question = Translate(
            "Your saved progress was damaged and has been set aside. Restore the backup of {0}? You can also "
            "restore one later in the settings.",
            TimeText::ShortDate(time) + " " + TimeText::ShortTime(time));
        Dialogs().Open<AreYouSureDialog>(false, then, {question, [name] { GameManager::ins->RestoreBackup(name); }});
    });
}

} // namespace

void TellWhatWasSetAside() {
    std::vector<Path> server = Service<DamagedServerFiles>().setAside;
    if (!Service<Preferences>().DamagedFile()) return TellOfServer(server);
    // The list is captured by value, because the action can run after this function has returned.
    // TellOfServer does nothing with an empty list, so no check is needed here.
    TellOfStore([server] { TellOfServer(server); });
}

} // namespace rz
