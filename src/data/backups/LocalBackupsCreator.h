#pragma once

#include <optional>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Files.h"

namespace rz {

// A value that the snapshot lacks is the empty text.
struct PreviewUserData {
    std::string carsAmount;
    std::string goldCount;
    std::string moneyCount;
    std::string LevelCount;
};

// Encrypted snapshots of the sync data set, in "Backups/" under the data folder. A snapshot's name is its file's:
// the local time of its making in ticks, and ".dat".
namespace LocalBackupsCreator {

void Backup();
// Both throw an Error for a snapshot that cannot be read, and then nothing has changed.
void LoadBackup(const std::string& backupName);
PreviewUserData BackupPreview(const std::string& backupName);

// Newest first. Any other file in the folder is logged and left out.
std::vector<std::string> BackupNames();
// None for a name that is not a snapshot's.
std::optional<DateTime> BackupTime(const std::string& backupName);
// Those older than seven days.
void RemoveOldBackups();
Path GetBackupPath(const std::string& backupName);

} // namespace LocalBackupsCreator
} // namespace rz
