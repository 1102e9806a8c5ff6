#pragma once

#include "platform/core/Files.h"

// Handing a picture to the player. A desktop has no chooser of apps, so it goes to the pictures folder.
namespace rz::Share {

// The user's, by XDG's rules. A run without a window has its own, in the data folder. Main thread only.
Path PicturesFolder();
// What a "user-dirs.dirs" file of this content names, or else "Pictures" in the home folder.
Path PicturesFolderOf(std::string_view userDirs, const Path& home);

} // namespace rz::Share
