#include "platform/storage/FullDiskVfs.h"

#include <sqlite3.h>

#include <cerrno>
#include <mutex>

#include "platform/core/Files.h"

namespace rz {
namespace {

// The system's own file, with our methods in front of it. SQLite hands out the memory for both.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
    // SQLite keeps it until the file is closed.
    const char* name;
};

sqlite3_vfs* standard = nullptr;
sqlite3_vfs vfs{};
sqlite3_io_methods methods{};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->real;
}

int Close(sqlite3_file* file) {
    return Real(file)->pMethods->xClose(Real(file));
}

int Read(sqlite3_file* file, void* bytes, int count, sqlite3_int64 offset) {
    return Real(file)->pMethods->xRead(Real(file), bytes, count, offset);
}

// As the system's file answers when the disk has no room.
int Write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
    if (Files::IsOnFullDisk(reinterpret_cast<File*>(file)->name)) {
        errno = ENOSPC;
        return SQLITE_FULL;
    }
    return Real(file)->pMethods->xWrite(Real(file), bytes, count, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Real(file)->pMethods->xTruncate(Real(file), size);
}

int Sync(sqlite3_file* file, int flags) {
    return Real(file)->pMethods->xSync(Real(file), flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}

int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}

int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}

int CheckReservedLock(sqlite3_file* file, int* held) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), held);
}

int FileControl(sqlite3_file* file, int operation, void* argument) {
    return Real(file)->pMethods->xFileControl(Real(file), operation, argument);
}

int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}

int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}

// A new shared index needs room on the disk, as the first connection of a start makes it.
int ShmMap(sqlite3_file* file, int page, int pageSize, int extend, void volatile** memory) {
    if (extend && Files::IsOnFullDisk(reinterpret_cast<File*>(file)->name)) {
        // SQLite asks the system for the reason with errno.
        errno = ENOSPC;
        return SQLITE_IOERR_SHMSIZE;
    }
    return Real(file)->pMethods->xShmMap(Real(file), page, pageSize, extend, memory);
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
}

void ShmBarrier(sqlite3_file* file) {
    Real(file)->pMethods->xShmBarrier(Real(file));
}

int ShmUnmap(sqlite3_file* file, int remove) {
    return Real(file)->pMethods->xShmUnmap(Real(file), remove);
}

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int count, void** memory) {
    return Real(file)->pMethods->xFetch(Real(file), offset, count, memory);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* memory) {
    return Real(file)->pMethods->xUnfetch(Real(file), offset, memory);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* opened, int flags, int* outFlags) {
    auto* file = reinterpret_cast<File*>(opened);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->base.pMethods = nullptr;
    file->name = name ? name : "";
    const int result = standard->xOpen(standard, name, file->real, flags, outFlags);
    if (file->real->pMethods) file->base.pMethods = &methods;
    return result;
}

} // namespace

void UseFullDiskVfs() {
    static std::once_flag once;
    std::call_once(once, [] {
        standard = sqlite3_vfs_find(nullptr);
        vfs = *standard;
        vfs.szOsFile = static_cast<int>(sizeof(File)) + standard->szOsFile;
        vfs.zName = "rz-full-disk";
        vfs.xOpen = Open;
        methods = {3,
                   Close,
                   Read,
                   Write,
                   Truncate,
                   Sync,
                   FileSize,
                   Lock,
                   Unlock,
                   CheckReservedLock,
                   FileControl,
                   SectorSize,
                   DeviceCharacteristics,
                   ShmMap,
                   ShmLock,
                   ShmBarrier,
                   ShmUnmap,
                   Fetch,
                   Unfetch};
        sqlite3_vfs_register(&vfs, 1);
    });
}

} // namespace rz
