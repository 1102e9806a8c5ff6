/*
 * Writes and reads zip archives through libzip. Pack builds an archive in a temporary folder and
 * returns its bytes, while Read takes a single entry out of an archive on disk. Both get their
 * handle from Open, which turns the library's error codes into Errors and has an abandoned archive
 * discarded.
 */
#include "platform/bundles/BundleFile.h"

#include <zip.h>

#include <memory>

#include "platform/core/Error.h"

namespace rz::BundleFile {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// 256 MiB. Read refuses a larger entry before it allocates, since the size is whatever the archive
// states.
constexpr zip_uint64_t largestAsset = 256 << 20;
constexpr zip_uint32_t deflateLevel = 3;
// 1980-01-01, the earliest that the format holds.
constexpr zip_uint16_t fixedDate = 1 << 5 | 1;

Archive Open(const Path& file, int flags) {
    int code = 0;
    Archive archive(zip_open(file.c_str(), flags, &code), zip_discard);
    if (archive) return archive;
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw Error("{}: {}", file.string(), reason);
}

// These formats are compressed already, so deflating them again would save next to nothing.
bool IsCompressed(std::string_view address) {
    return address.ends_with(".png") || address.ends_with(".jpg") || address.ends_with(".mp3") ||
           address.ends_with(".ogg");
}

} // namespace

std::string Pack(const std::map<std::string, std::string>& assets) {
    const TemporaryFolder folder;
    Archive archive = Open(folder / "bundle", ZIP_CREATE);
    for (const auto& [address, bytes] : assets) {
        // The 0 leaves the bytes with the caller. libzip reads them in zip_close, so the map must
        // live until then.
        zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive.get(), address.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // zip_file_add takes over the source only when it succeeds.
            zip_source_free(source);
            throw Error("Cannot pack {}: {}", address, zip_strerror(archive.get()));
        }
        // A fixed time, together with the map's sorted order, keeps the bytes equal from one run
        // to the next.
        zip_file_set_dostime(archive.get(), index, 0, fixedDate, 0);
        zip_set_file_compression(archive.get(), index, IsCompressed(address) ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                 deflateLevel);
    }
    if (zip_close(archive.get()) != 0) throw Error("Cannot pack a bundle: {}", zip_strerror(archive.get()));
    // zip_close has freed the handle; without the release, zip_discard would free it again.
    std::ignore = archive.release();
    return Files::Read(folder / "bundle");
}

std::string Read(const Path& file, const std::string& address) {
    const Archive archive = Open(file, ZIP_RDONLY);
    const auto failure = [&](std::string_view reason) { return Error("{}: {}: {}", file.string(), address, reason); };

    zip_stat_t entry;
    if (zip_stat(archive.get(), address.c_str(), 0, &entry) != 0) throw failure(zip_strerror(archive.get()));
    if (entry.size > largestAsset) throw failure("too large");
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> stream(zip_fopen_index(archive.get(), entry.index, 0),
                                                                    zip_fclose);
    if (!stream) throw failure(zip_strerror(archive.get()));

    // The checksum is compared only by a read that meets the end.
    std::string bytes(entry.size, '\0');
    char beyond = 0;
    // For a 10-byte entry the first read must give 10 and the second 0; a wrong checksum gives -1.
    if (zip_fread(stream.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(stream.get(), &beyond, 1) != 0) {
        throw failure("damaged");
    }
    return bytes;
}

} // namespace rz::BundleFile
