/*
 * Downloads bundles in a few parallel chains: StartNext sends a transfer, and its arrival hands
 * the file to a background check and starts the next one. _started gives out the indices, while
 * _finished counts the installed files and triggers the done callback at the last. A failed
 * transfer or check of a bundle ends in Fail, which cancels the transfers.
 */
#include "platform/bundles/BundleDownloader.h"

#include <utility>

#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/scene/Background.h"

namespace rz {
namespace {

constexpr int transfersAtOnce = 4;
constexpr double bytesPerMegabyte = 1 << 20;

} // namespace

void BundleDownloader::DownloadManifest(std::function<void(BundleManifest)> done, Failed failed) {
    const HttpRequest request{_baseUrl + std::string(BundleManifest::FileName)};
    _transfers.push_back(Web::Send(this, request, [done, failed](const HttpResponse& response) {
        if (!response.Ok()) return failed(response.error);
        BundleManifest manifest;
        try {
            manifest = BundleManifest::Parse(response.body);
        } catch (const Error&) {
            return failed("The manifest is damaged");
        }
        done(std::move(manifest));
    }));
}

void BundleDownloader::DownloadBundles(std::vector<BundleInfo> bundles, Path folder,
                                       std::function<void(const Progress&)> progress, Action done, Failed failed) {
    _bundles = std::move(bundles);
    _received.assign(_bundles.size(), 0);
    _folder = std::move(folder);
    _progress = std::move(progress);
    _done = std::move(done);
    _failed = std::move(failed);
    _startTime = std::chrono::steady_clock::now();
    // Shows zero progress before the first byte. Index 0 has to exist, which is why the list can't
    // be empty.
    Report(0, 0);
    for (int i = 0; i < transfersAtOnce; ++i) StartNext();
}

void BundleDownloader::StartNext() {
    if (_started == _bundles.size()) return;
    const size_t index = _started++;
    // The size limit comes from the manifest, and the random name keeps a half-written file from
    // passing for the bundle.
    const HttpRequest request{.url = _baseUrl + Text::Replace(_bundles[index].filename, " ", "%20"),
                              .timeoutSeconds = 0,
                              .maxBytes = static_cast<std::uint64_t>(_bundles[index].fileSize),
                              .saveTo = _folder / (NewGuid() + ".new")};
    const auto arrived = [this, index, file = request.saveTo](const HttpResponse& response) {
        if (!response.Ok()) return Fail(response.error);
        Report(index, _bundles[index].fileSize);
        Verify(index, file);
        StartNext();
    };
    _transfers.push_back(Web::Send(this, request, arrived, std::bind_front(&BundleDownloader::Report, this, index)));
}

void BundleDownloader::Verify(size_t index, const Path& arrived) {
    // Works on copies and not on the downloader's fields, because it runs in the background. The
    // check comes before the rename, so a damaged file never replaces an older one.
    const auto install = [bundle = _bundles[index], arrived, file = _folder / _bundles[index].filename] {
        if (!bundle.Matches(Files::Read(arrived))) {
            std::filesystem::remove(arrived);
            throw Error("{} arrived damaged", bundle.filename);
        }
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::rename(arrived, file);
    };
    const auto installed = [this] {
        // A failed install isn't counted, so done can't follow a failure.
        if (++_finished == _bundles.size()) std::exchange(_done, {})();
    };
    RunInBackground(this, install, installed, std::bind_front(&BundleDownloader::Fail, this));
}

// Stores one bundle's count and sums them all afresh. With bundles of 3 and 1 MB, of which 1.5 and
// 0.5 MB came in 2 seconds, the value is 0.5 and the speed 1 MB/s.
void BundleDownloader::Report(size_t index, std::uint64_t bytes) {
    _received[index] = bytes;
    double completed = 0;
    double total = 0;
    for (size_t i = 0; i < _bundles.size(); ++i) {
        completed += static_cast<double>(_received[i]) / bytesPerMegabyte;
        total += static_cast<double>(_bundles[i].fileSize) / bytesPerMegabyte;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _startTime).count();
    _progress({static_cast<float>(total > 0 ? completed / total : 0), static_cast<float>(completed),
               static_cast<float>(total), static_cast<float>(seconds > 0 ? completed / seconds : 0)});
}

void BundleDownloader::Fail(const std::string& reason) {
    CancelTransfers();
    // Taking the callback out first makes a later failure find it empty, so only one reason is
    // reported.
    if (const Failed failed = std::exchange(_failed, {})) failed(reason);
}

void BundleDownloader::CancelTransfers() {
    for (const Web::Id transfer : std::exchange(_transfers, {})) Web::Cancel(transfer);
}

} // namespace rz
