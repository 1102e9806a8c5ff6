#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Label;
class ProgressBar;

// Measures the disk for the download screen, and tries once whether it takes a file.
class CheckDiskspace : public Component {
public:
    void OnStart() override;

    void PrintStorageStats();
    // By the last measurement.
    bool CanBeDownloadedBundle(std::int64_t fileSizeMegabytes) const;
    static std::string MegabytesToText(std::int64_t megabytes);

private:
    Ref<Label> freeSpaceText;
    Ref<ProgressBar> busySpaceSlider;
    std::int64_t availableStorageSpace = 0;

    BOOST_DESCRIBE_CLASS(CheckDiskspace, (Component), (), (), (freeSpaceText, busySpaceSlider))
};

} // namespace rz
