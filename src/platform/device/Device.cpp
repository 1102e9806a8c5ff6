/*
 * Answers questions about the machine through SDL, the C library and the file system. Granted
 * permissions, opened links and the clipboard of a run without a window live in the DeviceState
 * service. Calls that would reach the desktop ask OnDesktop first, and otherwise use or change
 * that state alone.
 */
#include "platform/device/Device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/gl/Gl.h"
#include "platform/scene/Engine.h"

namespace rz::Device {
namespace {

struct DeviceState {
    std::set<std::string> permissions;
    std::vector<std::string> openedUrls;
    std::string clipboard;
};

bool OnDesktop() {
    // The window option alone is not enough: SDL's clipboard, link and screen saver calls here
    // wait until its video part has started.
    return Engine::Current().Options().window && SDL_WasInit(SDL_INIT_VIDEO);
}

std::string GraphicsName() {
    // Asked for first because glGetString needs a current GL context.
    Service<Gpu>();
    const GLubyte* name = glGetString(GL_RENDERER);
    return name ? reinterpret_cast<const char*>(name) : "Unknown";
}

} // namespace

const Path& DataFolder() {
    return Engine::Current().Options().dataFolder;
}

std::string UniqueIdentifier() {
    const Path file = DataFolder() / "device-id";
    std::string id = std::filesystem::exists(file) ? Files::Read(file) : "";
    // Covers a first run, with no file, as well as a file with unfit content: even a line break at
    // the end leads to a new id.
    if (!Text::IsPlainName(id)) {
        id = Text::Replace(NewGuid(), "-", "");
        Files::Write(file, id);
    }
    return id;
}

std::string OperatingSystem() {
    utsname system{};
    uname(&system);
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

int SystemMemoryMegabytes() {
    return SDL_GetSystemRAM();
}

Description Describe() {
    // SDL returns the list and its strings as one allocation, so a single SDL_free releases it.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    std::string model;
    // If the file cannot be read, the model stays empty and "PC" takes its place.
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    return {locales && locales->language ? locales->language : "Unknown", SDL_GetPlatform(),
            model.empty() ? "PC" : model, GraphicsName()};
}

bool HasPermission(const std::string& permission) {
    return Service<DeviceState>().permissions.contains(permission);
}

void RequestPermission(const std::string& permission) {
    Service<DeviceState>().permissions.insert(permission);
}

bool CanOpenUrl(std::string_view url) {
    // A store app's own links have no program on a desktop.
    constexpr std::string_view schemes[] = {"http://", "https://", "mailto:"};
    return std::ranges::any_of(schemes, [&](std::string_view scheme) { return url.starts_with(scheme); });
}

bool OpenUrl(const std::string& url) {
    if (!CanOpenUrl(url)) {
        Log::Warning("A link of a kind that nothing here opens was not opened");
        return false;
    }
    // Recorded before the attempt, so the list also holds links that failed to open and those of a
    // run without a window, where this counts as success.
    Service<DeviceState>().openedUrls.push_back(url);
    if (!OnDesktop() || SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Cannot open a link: {}", SDL_GetError());
    return false;
}

const std::vector<std::string>& OpenedUrls() {
    return Service<DeviceState>().openedUrls;
}

std::string ClipboardText() {
    if (!OnDesktop()) return Service<DeviceState>().clipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboardText(const std::string& text) {
    // Kept in both cases, but ClipboardText reads this copy only when there is no desktop.
    Service<DeviceState>().clipboard = text;
    if (OnDesktop()) SDL_SetClipboardText(text.c_str());
}

void KeepScreenAwake(bool awake) {
    if (OnDesktop()) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

StorageSpace MeasureStorage() {
    // Shifting by 20 divides by 1048576 and rounds down.
    const auto megabytes = [](std::uintmax_t bytes) { return static_cast<std::int64_t>(bytes >> 20); };
    const auto space = std::filesystem::space(DataFolder());
    // Busy is all that this user cannot write to, including what the file system reserves.
    return {megabytes(space.capacity), megabytes(space.available), megabytes(space.capacity - space.available)};
}

} // namespace rz::Device
