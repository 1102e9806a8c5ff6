#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Files.h"

// What the game asks of the machine that it runs on. A run without a window leaves the desktop alone. Main thread
// only. For the network, see platform/net/Reachability.h.
namespace rz::Device {

// Where everything that outlasts the run is kept.
const Path& DataFolder();
// Random, and kept in the data folder: it tells nothing about the machine.
std::string UniqueIdentifier();
// Such as "Linux 6.1 x86_64".
std::string OperatingSystem();

int SystemMemoryMegabytes();

// For a report to support.
struct Description {
    std::string language;
    std::string platform;
    std::string model;
    std::string graphics;
};
Description Describe();

// A desktop has nobody to ask, so a request is granted.
bool HasPermission(const std::string& permission);
void RequestPermission(const std::string& permission);

// Whether a link is of a kind that the system has a program for: a web or mail link.
bool CanOpenUrl(std::string_view url);
// Hands such a link to that program. False for a link of any other kind, or when that failed.
bool OpenUrl(const std::string& url);
// Those of this run.
const std::vector<std::string>& OpenedUrls();

std::string ClipboardText();
void SetClipboardText(const std::string& text);

void KeepScreenAwake(bool awake);

// Of the disk that holds the data folder, in whole megabytes.
struct StorageSpace {
    std::int64_t total = 0;
    std::int64_t available = 0;
    std::int64_t busy = 0;
};
StorageSpace MeasureStorage();

} // namespace rz::Device
