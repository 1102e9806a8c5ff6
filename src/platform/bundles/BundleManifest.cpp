/*
 * Turns the manifest's JSON into records, refuses those that the download and store code can't
 * work with, and checks file contents against a record.
 */
#include "platform/bundles/BundleManifest.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Encoding.h"
#include "platform/json/JsonMapping.h"

namespace rz {
namespace {

bool IsBundleFileName(std::string_view filename) {
    // The prefix test also keeps out "manifest.dat.bak", which BundleStore writes beside the
    // manifest.
    return !filename.empty() && !filename.starts_with(BundleManifest::FileName) &&
           std::ranges::all_of(Text::Split(filename, '/'), Text::IsPlainName);
}

} // namespace

bool BundleInfo::Matches(std::string_view bytes) const {
    // The size goes first, which spares hashing a file of the wrong length. The hash has to be in
    // the letter case that ToHex writes.
    return std::ssize(bytes) == fileSize && Crypto::ToHex(Crypto::Sha256(bytes)) == hash;
}

BundleManifest BundleManifest::Parse(std::string_view json) {
    const auto manifest = FromJson<BundleManifest>(Json::Parse(json));
    if (!manifest || manifest->bundles.empty()) throw Error("The manifest lists no bundles");
    for (const BundleInfo& bundle : manifest->bundles) {
        // A negative size would become a huge limit when the downloader casts it to unsigned.
        if (!IsBundleFileName(bundle.filename) || bundle.fileSize < 0) throw Error("The manifest has a bad record");
    }
    return *manifest;
}

BundleManifest BundleManifest::Load(const Path& file) {
    const std::string json = Files::Read(file);
    try {
        return Parse(json);
    } catch (const Error& error) {
        throw Error("{}: {}", file.string(), error.what());
    }
}

std::string BundleManifest::Write() const {
    return ToJson(*this).Write();
}

} // namespace rz
