#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Files.h"

namespace rz {

// Somewhere that assets are read from by address, such as "Prefabs/Dialogs/MessageDialog.xml".
// It is called from any thread.
class ResourceSource {
public:
    virtual ~ResourceSource() = default;

    virtual bool Contains(std::string_view address) const = 0;
    virtual std::string Read(std::string_view address) const = 0;
    // The addresses of all files under a folder, at any depth.
    virtual std::vector<std::string> List(std::string_view folder) const = 0;
};

// The mounted sources; of two that hold an address, the later one wins. The engine mounts the built-in
// resources, and the game its bundles. Usable from any thread.
namespace Resources {

// Replaces a source that was mounted under the same name.
void Mount(const std::string& name, std::shared_ptr<const ResourceSource> source);
void MountFolder(const std::string& name, const Path& folder);
void UnmountAll();

// An address is plain names with '/' between them; anything else is never found.
bool Exists(std::string_view address);
// Throws an Error that names the address.
std::string Read(std::string_view address);
// Sorted.
std::vector<std::string> List(std::string_view folder);

} // namespace Resources
} // namespace rz
