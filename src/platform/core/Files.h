#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rz {

using Path = std::filesystem::path;

// Bytes travel as std::string. Every failure is an Error that names the file. Usable from any thread.
namespace Files {

enum class Access { Everyone, OwnerOnly };

std::string Read(const Path& file);
// Writes aside, flushes and renames, so a crash leaves the old content or the new. Makes missing folders.
void Write(const Path& file, std::string_view bytes, Access access = Access::Everyone);

// Moves a damaged file to FILE.damaged-N, with the first N that is free, and returns that. Each file whose name is
// the file's and one of `companions` goes along, under the new name with the same ending.
Path SetAside(const Path& file, std::initializer_list<std::string_view> companions = {});

// The folder that the content builder filled, beside the running program's own.
Path ContentFolder();

// For tests of a full disk: while a folder is set, every write of a file or a database in it fails as it would with
// no space left. Reads, renames and removals go on. An empty path frees the disk again.
void SetFullDisk(const Path& folder);
Path FullDisk();
bool IsOnFullDisk(const Path& file);

} // namespace Files

// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path& Location() const { return _location; }
    Path operator/(const Path& name) const { return _location / name; }

private:
    Path _location;
};

} // namespace rz
