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

// Passes a call on to the system's file, unchanged.
template <auto method, class... Arguments>
auto Forward(sqlite3_file* file, Arguments... arguments) {
    return (Real(file)->pMethods->*method)(Real(file), arguments...);
}

// As the system's file answers when the disk has no room.
int Write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
    if (Files::IsOnFullDisk(reinterpret_cast<File*>(file)->name)) {
        errno = ENOSPC;
        return SQLITE_FULL;
    }
    return Forward<&sqlite3_io_methods::xWrite>(file, bytes, count, offset);
}

// A new shared index needs room on the disk, as the first connection of a start makes it.
int ShmMap(sqlite3_file* file, int page, int pageSize, int extend, void volatile** memory) {
    if (extend && Files::IsOnFullDisk(reinterpret_cast<File*>(file)->name)) {
        // SQLite asks the system for the reason with errno.
        errno = ENOSPC;
        return SQLITE_IOERR_SHMSIZE;
    }
    return Forward<&sqlite3_io_methods::xShmMap>(file, page, pageSize, extend, memory);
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
                   Forward<&sqlite3_io_methods::xClose>,
                   Forward<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
                   Write,
                   Forward<&sqlite3_io_methods::xTruncate, sqlite3_int64>,
                   Forward<&sqlite3_io_methods::xSync, int>,
                   Forward<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
                   Forward<&sqlite3_io_methods::xLock, int>,
                   Forward<&sqlite3_io_methods::xUnlock, int>,
                   Forward<&sqlite3_io_methods::xCheckReservedLock, int*>,
                   Forward<&sqlite3_io_methods::xFileControl, int, void*>,
                   Forward<&sqlite3_io_methods::xSectorSize>,
                   Forward<&sqlite3_io_methods::xDeviceCharacteristics>,
                   ShmMap,
                   Forward<&sqlite3_io_methods::xShmLock, int, int, int>,
                   Forward<&sqlite3_io_methods::xShmBarrier>,
                   Forward<&sqlite3_io_methods::xShmUnmap, int>,
                   Forward<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>,
                   Forward<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>};
        sqlite3_vfs_register(&vfs, 1);
    });
}

} // namespace rz
