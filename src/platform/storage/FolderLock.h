#pragma once

#include "platform/core/Files.h"

namespace rz {

// Keeps a folder to one program for as long as this lives, or that program does. Makes the folder if need be, and
// throws an Error when another holds it.
class FolderLock {
public:
    explicit FolderLock(const Path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor;
};

} // namespace rz
