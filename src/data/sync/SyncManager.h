#pragma once

#include "data/sync/SyncDataSet.h"
#include "platform/scene/Component.h"

namespace rz {

struct CarData;

// Mirrors the player's progress to the backend, for the whole run. There is no merge: one side replaces the other,
// and after a login nothing is uploaded until the player has chosen a side.
class SyncManager : public Component {
public:
    using Outcome = std::function<void(bool succeeded)>;

    static inline Ref<SyncManager> ins;

    // Of what the cloud holds: the last usable download, or the last upload.
    SimpleUserData simpleUserDataCloud;

    void OnCreate() override;

    // Call it after a change that is worth keeping. With `loginSync` it only settles a first sync.
    void Autosync(bool loginSync);
    // These always call back, at once when offline; wrap the callback in Owned. During a first sync a usable
    // download opens the cloud window.
    void UploadCloudUserData(Outcome succes = {});
    void DownloadCloudUserData(Outcome succes = {});
    // One car of the cloud save, with the gold balance.
    void UploadChangedUserCar(const CarData& carData, Outcome succes);
    const SyncDataSet& DownloadedUserData() const { return downloadedUserData; }
    // The last answer to a download was a save that this game cannot read. The player may only replace it, or keep
    // it.
    bool CloudIsUnreadable() const { return _cloudUnreadable; }
    // All of it, or none of it and throws an Error.
    void SaveDownloadedData() const { downloadedUserData.Apply(); }

    // Reports, whose replies nobody reads.
    void UploadDeviceIDData();
    void UploadTransaction(const std::string& transactionType, int gold);
    void RateRim(const std::string& uIDcustomRim);
    void RateAccGroup(const std::string& uID);

private:
    // Empty too for an answer that is not a save at all.
    enum class Reading { Usable, Empty, Unreadable };

    void UploadNext();
    // Anything but Usable changes nothing of the download.
    Reading TemporaySaveData(const std::string& json);

    SyncDataSet downloadedUserData;
    // Whose summary it is.
    std::string _summarisedPlayer;
    bool _cloudUnreadable = false;
    bool _uploading = false;
    std::vector<Outcome> _waitingUploads;
    std::string _waitingPlayer;

    BOOST_DESCRIBE_CLASS(SyncManager, (Component), (), (), ())
};

} // namespace rz
