/*
 * Finds the folder for pictures from the user's XDG settings, falling back to "Pictures" at home,
 * or in the data folder when there is no window or no HOME.
 */
#include "platform/device/Share.h"

#include <cstdlib>

#include "platform/core/Text.h"
#include "platform/device/Device.h"
#include "platform/scene/Engine.h"

namespace rz::Share {

Path PicturesFolder() {
    const char* home = std::getenv("HOME");
    if (!Engine::Current().Options().window || !home) return Device::DataFolder() / "Pictures";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // An empty variable counts as unset.
    const Path file = (config && *config ? Path(config) : Path(home) / ".config") / "user-dirs.dirs";
    return PicturesFolderOf(std::filesystem::exists(file) ? Files::Read(file) : "", home);
}

Path PicturesFolderOf(std::string_view userDirs, const Path& home) {
    for (const std::string_view line : Text::Split(userDirs, '\n')) {
        // XDG_PICTURES_DIR="$HOME/Images" splits into the name with its equals sign, the path, and
        // an empty rest. A commented line fails the comparison of names.
        const std::vector<std::string_view> pieces = Text::Split(line, '"');
        if (pieces.size() < 2 || Text::Trim(pieces[0]) != "XDG_PICTURES_DIR=") continue;
        if (const Path folder = Text::Replace(pieces[1], "$HOME", home.string()); folder.is_absolute()) return folder;
    }
    return home / "Pictures";
}

} // namespace rz::Share
