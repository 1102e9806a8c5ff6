/*
 * Reads and replaces whole files, moves damaged ones aside and makes temporary folders. Write
 * fills a new file next to the target and renames it over the old one, so a failure before the
 * rename leaves the old content in place. System call failures become an Error through errno,
 * which must stay untouched until Failure reads it. The pretended full disk is one folder shared
 * by the whole process, and Write asks about it before putting down any bytes.
 */
#include "platform/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <mutex>

#include "platform/core/Error.h"

namespace rz {
namespace {

struct Descriptor {
    int number;

    // A negative number means that opening failed, so there is nothing to close.
    ~Descriptor() {
        if (number >= 0) close(number);
    }
};

Error Failure(std::string_view verb, const Path& file) {
    return Error("Cannot {} {}: {}", verb, file.string(), std::generic_category().message(errno));
}

struct FullDiskState {
    // So that a write on a sound disk takes no lock.
    std::atomic<bool> any = false;
    std::mutex mutex;
    Path folder;
};

FullDiskState& FullDiskHeld() {
    static FullDiskState state;
    return state;
}

// One write may take only part of the bytes, so the rest is offered again until none is left. An
// interrupted call is repeated.
bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

} // namespace

std::string Files::Read(const Path& file) {
    const Descriptor source{open(file.c_str(), O_RDONLY | O_CLOEXEC)};
    struct stat status{};
    if (source.number < 0 || fstat(source.number, &status) != 0) throw Failure("read", file);

    std::string bytes;
    // Only a regular file reports a useful size. It just saves reallocations, since the loop reads
    // to the end whatever the size said.
    if (S_ISREG(status.st_mode)) bytes.reserve(status.st_size);
    char chunk[1 << 16];
    // Zero ends the loop at the end of the file; -1 counts as true and enters the body, where an
    // interruption is retried.
    while (const ssize_t count = read(source.number, chunk, sizeof chunk)) {
        if (count < 0 && errno != EINTR) throw Failure("read", file);
        if (count > 0) bytes.append(chunk, count);
    }
    return bytes;
}

void Files::Write(const Path& file, std::string_view bytes, Access access) {
    const Path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);

    // In the target's own folder, because a rename cannot cross file systems.
    std::string aside = folder / ".writing-XXXXXX";
    const Descriptor target{mkostemp(aside.data(), O_CLOEXEC)};
    if (target.number < 0) throw Failure("write", file);
    const bool full = !bytes.empty() && IsOnFullDisk(file);
    if (full) errno = ENOSPC;
    // The order matters: mode and bytes are complete and flushed before the rename makes them
    // visible under the real name.
    if (full || fchmod(target.number, access == Access::OwnerOnly ? 0600 : 0644) != 0 ||
        !WriteAll(target.number, bytes) || fsync(target.number) != 0 || rename(aside.c_str(), file.c_str()) != 0) {
        // unlink may overwrite errno, and the message needs the first failure.
        const int reason = errno;
        unlink(aside.c_str());
        errno = reason;
        throw Failure("write", file);
    }
    // The rename itself lasts only once the folder is flushed.
    const Descriptor listing{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (listing.number >= 0) fsync(listing.number);
}

void Files::SetFullDisk(const Path& folder) {
    FullDiskState& state = FullDiskHeld();
    const std::scoped_lock lock(state.mutex);
    state.folder = folder.empty() ? Path() : std::filesystem::absolute(folder).lexically_normal();
    // A trailing slash leaves an empty last component that no file's path would match, so
    // "/tmp/full/" becomes "/tmp/full".
    if (!state.folder.empty() && !state.folder.has_filename()) state.folder = state.folder.parent_path();
    state.any = !state.folder.empty();
}

Path Files::FullDisk() {
    FullDiskState& state = FullDiskHeld();
    const std::scoped_lock lock(state.mutex);
    return state.folder;
}

bool Files::IsOnFullDisk(const Path& file) {
    FullDiskState& state = FullDiskHeld();
    if (!state.any) return false;
    const std::scoped_lock lock(state.mutex);
    // Asked again under the lock, as the folder may have been cleared since the check of the flag.
    // An empty path would count as a prefix of every file.
    if (state.folder.empty()) return false;
    const Path place = std::filesystem::absolute(file).lexically_normal();
    // Compares whole components: "/tmp/full" covers "/tmp/full/a" but not "/tmp/fuller/a".
    const auto [end, rest] = std::ranges::mismatch(state.folder, place);
    return end == state.folder.end();
}
Path Files::SetAside(const Path& file, std::initializer_list<std::string_view> companions) {
    Path aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    // The file itself last, so that what is left behind is never a file without its companions.
    for (const std::string_view ending : companions) {
        const Path companion = file.string() + std::string(ending);
        if (std::filesystem::exists(companion))
            std::filesystem::rename(companion, aside.string() + std::string(ending));
    }
    std::filesystem::rename(file, aside);
    return aside;
}

Path Files::ContentFolder() {
    // A program at /opt/game/bin/run gets /opt/game/content. Worked out once, on the first call.
    static const Path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    return folder;
}

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "ruziruza-XXXXXX";
    if (!mkdtemp(name.data())) throw Failure("make", name);
    _location = name;
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal is ignored.
    std::error_code ignored;
    std::filesystem::remove_all(_location, ignored);
}

} // namespace rz
