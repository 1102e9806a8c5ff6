/*
 * Holds a folder for one process through a lock on a file in it; the system drops the lock when
 * the process ends, even by a crash, so a leftover file blocks nobody.
 */
#include "platform/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/core/Error.h"

namespace rz {

FolderLock::FolderLock(const Path& folder) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    _descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_descriptor < 0) {
        // An earlier failure to make the folder is the real cause, so it is reported before that
        // of open.
        if (!failure) failure = {errno, std::generic_category()};
        throw Error("Cannot use the folder {}: {}", folder.string(), failure.message());
    }
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        close(_descriptor);
        throw Error("Another copy is already running on the folder {}; close it, or choose another", folder.string());
    }
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

} // namespace rz
