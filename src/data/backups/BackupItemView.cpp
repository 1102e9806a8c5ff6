/*
 * Fills one row of the backup list and passes its snapshot on for loading. Init must run first, as
 * LoadBackup uses the name it keeps.
 */
#include "data/backups/BackupItemView.h"

#include "app/GameManager.h"
#include "data/backups/LocalBackupsCreator.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/translation/TimeText.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(BackupItemView);

void BackupItemView::Init(const std::string& name, const std::optional<PreviewUserData>& preview) {
    backupName = name;
    labelText->SetText(name);
    _preview->SetActive(preview.has_value());
    _damaged->SetActive(!preview);
    if (preview) {
        goldText->SetText(preview->goldCount);
        moneyAmount->SetText(preview->moneyCount);
        carsAmount->SetText(preview->carsAmount);
        levelText->SetText(preview->LevelCount);
    }
    // The time comes from the name, not the content, so a damaged snapshot has one too. The name
    // must be one that BackupTime accepts.
    const DateTime time = LocalBackupsCreator::BackupTime(name).value();
    timeText->SetText(TimeText::ShortDate(time) + " - " + TimeText::ShortTime(time));
}

void BackupItemView::LoadBackup() {
    GameManager::ins->LoadBackup(backupName);
}

} // namespace rz
