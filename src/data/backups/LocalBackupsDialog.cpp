/*
 * Shows the backup switch and one row for each snapshot. A snapshot that cannot be previewed still
 * gets its row, with an empty preview.
 */
#include "data/backups/LocalBackupsDialog.h"

#include "data/backups/BackupItemView.h"
#include "data/backups/LocalBackupsCreator.h"
#include "data/settings/ISettingsAssistant.h"
#include "platform/core/Log.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"
#include "platform/ui/Toggle.h"

namespace rz {

RZ_COMPONENT(LocalBackupsDialog);

void LocalBackupsDialog::OnOpen(const Params&) {
    // Set without notice, so that showing the stored value is not taken for a change by the
    // player.
    toggleBackups->SetOnWithoutNotify(Settings().activeLocalBackups.Get());
    LoadBackups();
}

void LocalBackupsDialog::SetupBackups(bool val) {
    Settings().activeLocalBackups.Set(val);
}

void LocalBackupsDialog::LoadBackups() {
    for (const std::string& name : LocalBackupsCreator::BackupNames()) {
        // A damaged one is listed too, so that the player knows it is there and why it cannot help.
        std::optional<PreviewUserData> preview;
        // Caught inside the loop, so one damaged snapshot does not end the list.
        try {
            preview = LocalBackupsCreator::BackupPreview(name);
        } catch (const Error& error) {
            Log::Warning("The backup {} is damaged: {}", name, error.what());
        }
        Instantiate("Prefabs/Views/BackupItemView", content).GetComponent<BackupItemView>()->Init(name, preview);
        // Reached only when there is a snapshot; otherwise the object stays as it was.
        _empty->SetActive(false);
    }
}

} // namespace rz
