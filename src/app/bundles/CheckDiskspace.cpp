/*
 * Tries once, in the background, whether a test file can be written, then measures the storage and
 * shows it on a label and a bar. The outcome of the test goes only to the log. The measurement is
 * kept, and CanBeDownloadedBundle answers from it, so PrintStorageStats has to run before that
 * answer means anything.
 */
#include "app/bundles/CheckDiskspace.h"

#include <fstream>

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/Background.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"

namespace rz {
namespace {

constexpr std::int64_t megabytesPerGigabyte = 1024;
// 4 * 1,048,576 = 4,194,304 characters.
constexpr size_t testFileSize = 4 << 20;

void WriteAndDelete(const Path& file) {
    std::error_code failure;
    // With an error code nothing is thrown here; a folder that could not be made shows as a stream
    // that fails to open.
    std::filesystem::create_directories(file.parent_path(), failure);
    // The stream is a temporary, so the file is closed again before the removal below.
    if (std::ofstream(file) << std::string(testFileSize, 'A')) {
        Log::Info("===== FILE ADDED!!! (Test File is around 3-4 MB) =====");
    }
    Log::Info("{}", std::filesystem::remove(file, failure)
                        ? "===== FILE DELETED!!! ====="
                        : "===== File not found: most likely also failed on create =====");
}

} // namespace

RZ_COMPONENT(CheckDiskspace);

void CheckDiskspace::OnStart() {
    RunInBackground(
        this, [file = Device::DataFolder() / "TestDiskUtils/Test.txt"] { WriteAndDelete(file); },
        [this] { PrintStorageStats(); });
}

void CheckDiskspace::PrintStorageStats() {
    const Device::StorageSpace space = Device::MeasureStorage();
    availableStorageSpace = space.available;
    Log::Info("AVAILABLE  =- {}, BUSY =- {}, TOTAL =- {}", MegabytesToText(space.available),
              MegabytesToText(space.busy), MegabytesToText(space.total));
    freeSpaceText->SetTranslated("{0} free of {1}", MegabytesToText(space.available), MegabytesToText(space.total));
    // A total of 0 gives an empty bar instead of a division by zero; 96 busy of 128 gives 0.75.
    busySpaceSlider->SetValue(space.total > 0 ? static_cast<float>(space.busy) / static_cast<float>(space.total) : 0);
}

bool CheckDiskspace::CanBeDownloadedBundle(std::int64_t fileSizeMegabytes) const {
    // Before the first measurement the available space counts as 0.
    return availableStorageSpace >= fileSizeMegabytes;
}

std::string CheckDiskspace::MegabytesToText(std::int64_t megabytes) {
    // Whole gigabytes only: 1023 gives "1023 MB", 1536 gives "1 GB".
    return megabytes >= megabytesPerGigabyte ? fmt::format("{} GB", megabytes / megabytesPerGigabyte)
                                             : fmt::format("{} MB", megabytes);
}

} // namespace rz
