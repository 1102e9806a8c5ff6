/*
 * Writes, lists, previews, restores and removes encrypted snapshots of the sync data. The file
 * name carries the time, so listing, sorting and expiry work without decrypting anything. Reading
 * and writing share one cipher, and snapshot paths go through GetBackupPath.
 */
#include "data/backups/LocalBackupsCreator.h"

#include <algorithm>

#include "app/GameManager.h"
#include "data/sync/RestoredSave.h"
#include "data/sync/SyncDataSet.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/crypto/Cipher.h"
#include "platform/device/Configuration.h"
#include "platform/device/Device.h"
#include "platform/scene/Time.h"

namespace rz::LocalBackupsCreator {
namespace {

// Snapshots are read with the key that wrote them, so a changed key leaves the existing ones
// unreadable.
constexpr ConfigText encryptKey{"backups.encryptKey", "48207391562048571930648215739064"};
constexpr std::string_view extension = ".dat";
constexpr std::int64_t keptTicks = 7 * DateTime::TicksPerDay;

Crypto::Cipher BackupCipher() {
    return {Crypto::Cipher::Kind::AesEcb, Configuration().Get(encryptKey), {}, Crypto::Cipher::Padding::Iso10126};
}

Path Folder() {
    return Device::DataFolder() / "Backups";
}

SyncDataSet Read(const std::string& backupName) {
    return SyncDataSet::Parse(BackupCipher().Decrypt(Files::Read(GetBackupPath(backupName))));
}

} // namespace

void Backup() {
    Files::Write(GetBackupPath(fmt::format("{}{}", Calendar::Now().ticks, extension)),
                 BackupCipher().Encrypt(SyncDataSet::Collect().Write()));
}

void LoadBackup(const std::string& backupName) {
    // Read decrypts and parses the whole file before Apply starts, so a failure there comes before
    // any change.
    RestoredSave::Apply(Read(backupName));
}

PreviewUserData BackupPreview(const std::string& backupName) {
    const SyncDataSet set = Read(backupName);
    const std::optional<int> cars = set.CarsCount();
    // A missing experience counts as 0 and still gives a level; one that is not a number gives the
    // empty text.
    const auto experience = Text::ToNumber<int>(set.GetValue("USER_EXPERIENCE").value_or("0"));
    return {cars ? std::to_string(*cars) : "", set.GetValue("GOLD").value_or(""), set.GetValue("MONEY").value_or(""),
            experience ? std::to_string(GameManager::ins->GetCurrentLevelByExp(*experience)) : ""};
}

std::vector<std::string> BackupNames() {
    std::vector<std::string> names;
    // Taking an error code instead of an exception makes a folder that does not exist yet an empty
    // list.
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), missing)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file(missing) && BackupTime(name)) {
            names.push_back(name);
        } else {
            Log::Warning("{} is not a backup", entry.path().string());
        }
    }
    // Sorted by time and not as text, which would put "9.dat" above "10.dat".
    std::ranges::sort(names, std::greater(), BackupTime);
    return names;
}

// "12.dat" gives 12 ticks; "12.txt", "x.dat" and "-1.dat" give none.
std::optional<DateTime> BackupTime(const std::string& backupName) {
    if (!backupName.ends_with(extension)) return {};
    const auto ticks = Text::ToNumber<std::int64_t>(backupName.substr(0, backupName.size() - extension.size()));
    if (!ticks || *ticks < 0 || *ticks > DateTime::MaxTicks) return {};
    return DateTime{*ticks, DateTime::Kind::Local};
}

void RemoveOldBackups() {
    for (const std::string& name : BackupNames()) {
        // A snapshot of exactly seven days is kept, as is one dated in the future, whose age is
        // negative. One failed removal does not stop the others.
        if (Calendar::Now().ticks - BackupTime(name)->ticks <= keptTicks) continue;
        std::error_code failure;
        std::filesystem::remove(GetBackupPath(name), failure);
        if (failure) Log::Error("RemoveOldBackups something went wrong: {}: {}", name, failure.message());
    }
}

Path GetBackupPath(const std::string& backupName) {
    if (!Text::IsPlainName(backupName)) throw Error("The name of a backup must be a plain name");
    return Folder() / backupName;
}

} // namespace rz::LocalBackupsCreator
