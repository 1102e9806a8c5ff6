#pragma once

#include <chrono>
#include <functional>

#include "platform/bundles/BundleManifest.h"
#include "platform/core/Event.h"
#include "platform/web/Web.h"

namespace rz {

// Fetches one version's manifest and bundles. Its transfers and callbacks end with it.
class BundleDownloader : public Tracked {
public:
    struct Progress {
        // 0 to 1.
        float value = 0;
        float completedMegabytes = 0;
        float totalMegabytes = 0;
        float megabytesPerSecond = 0;
    };
    using Failed = std::function<void(const std::string& reason)>;

    // The address ends in "/".
    explicit BundleDownloader(std::string baseUrl) : _baseUrl(std::move(baseUrl)) {}
    ~BundleDownloader() override { CancelTransfers(); }

    void DownloadManifest(std::function<void(BundleManifest)> done, Failed failed);
    // A file takes its place in the folder only when it is whole and is the one that its record describes. The
    // first failure stops the rest. For one call, with at least one bundle.
    void DownloadBundles(std::vector<BundleInfo> bundles, Path folder, std::function<void(const Progress&)> progress,
                         Action done, Failed failed);

private:
    void StartNext();
    void Verify(size_t index, const Path& arrived);
    void Report(size_t index, std::uint64_t bytes);
    void Fail(const std::string& reason);
    void CancelTransfers();

    std::string _baseUrl;
    std::vector<Web::Id> _transfers;
    std::vector<BundleInfo> _bundles;
    std::vector<std::uint64_t> _received;
    Path _folder;
    size_t _started = 0;
    size_t _finished = 0;
    std::chrono::steady_clock::time_point _startTime;
    std::function<void(const Progress&)> _progress;
    Action _done;
    Failed _failed;
};

} // namespace rz
