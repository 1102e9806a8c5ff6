#include "data/sync/SyncManager.h"

#include "app/dialogs/IDialogManager.h"
#include "app/navigation/LoadingView.h"
#include "backend/account/SocialManager.h"
#include "backend/client/PhpRequest.h"
#include "backend/connectivity/InternetConnection.h"
#include "car/records/CarData.h"
#include "data/settings/ISettingsAssistant.h"
#include "data/sync/CloudDataDialog.h"
#include "data/sync/DeviceIDData.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/device/Device.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {
namespace {

void Tell(const SyncManager::Outcome& outcome, bool succeeded) {
    if (outcome) Guard([&] { outcome(succeeded); });
}

// Fire and forget, as the Parts have it; the answer is only logged.
template <class Request>
void SendReport(Request& request, std::string action, Owner owner) {
    request.WhenSuccess([action] { Log::Info("{}: done", action); })
        .WhenError([action](int status) { Log::Info("{}: refused ({})", action, status); })
        .Execute(owner);
}

// A guest's report goes too, without identity: it is the device's balance.
void ReportGold(std::optional<TransactionData> transaction, Owner owner) {
    const DeviceIDData report{
        Device::UniqueIdentifier(), Settings().Gold.Get(), {}, std::move(transaction), Calendar::Now().ticks};
    PhpRequest request("DeviceIDSendGoldData");
    request.WithTokenAndNickname().AddBytesData(ToJson(report).Write());
    SendReport(request, "DeviceIDSendGoldData", owner);
}

// Without identity: the count is of installs on every device, a guest's too.
void CountInstall(const std::string& action, const std::string& uID, Owner owner) {
    PhpRequest request(action);
    request.WithBody({{"uID", uID}});
    SendReport(request, action, owner);
}

} // namespace

RZ_COMPONENT(SyncManager);

void SyncManager::OnCreate() {
    if (ClaimSingleton(ins)) Object().KeepAcrossScenes();
}

void SyncManager::Autosync(bool loginSync) {
    if (!SocialManager::IsLoggedIn() || !InternetConnection::InternetStatus()) return;
    if (Settings().isFirstSync.Get()) {
        // During a change of scene there is one already, which is not ours to close.
        if (LoadingView::ins && !LoadingView::ins->IsClosed()) return DownloadCloudUserData();
        Dialogs().Open<LoadingView>();
        DownloadCloudUserData([](bool) { Dialogs().Close<LoadingView>(); });
    } else if (!loginSync) {
        UploadCloudUserData();
    }
}

// Uploads take turns, or an older set could arrive last. Those that have to wait go as one.
void SyncManager::UploadCloudUserData(Outcome succes) {
    _waitingUploads.push_back(std::move(succes));
    _waitingPlayer = SocialManager::PlayerID();
    if (!_uploading) UploadNext();
}

void SyncManager::UploadNext() {
    if (_waitingUploads.empty()) return;
    const std::string set = SyncDataSet::Collect().Write();
    const auto finish = [this, set, player = _waitingPlayer,
                         outcomes = std::exchange(_waitingUploads, {})](bool succeeded) {
        _uploading = false;
        if (succeeded) {
            // The cloud holds this set now, whatever the device manages to note of it.
            if (player == SocialManager::PlayerID()) TemporaySaveData(set);
            Guard([] { Settings().LastLocalSync.Set(Calendar::Now()); });
        }
        for (const Outcome& outcome : outcomes) Tell(outcome, succeeded);
        if (!_uploading) UploadNext();
    };
    _uploading = _waitingPlayer == SocialManager::PlayerID() &&
                 PhpRequest("UploadUserData")
                     .WithTokenAndNickname()
                     .AddBytesData(set)
                     .WhenComplete([finish](const PhpReply& reply) { finish(reply.IsSuccess()); })
                     .Execute(this);
    if (!_uploading) finish(false);
}

void SyncManager::UploadChangedUserCar(const CarData& carData, Outcome succes) {
    const bool sent = PhpRequest("UploadChangedUserCar")
                          .WithTokenAndNickname()
                          .WithBody({{"CarData", ToJson(carData).Write()}, {"GOLD", Settings().Gold.Get()}})
                          .WhenComplete([succes](const PhpReply& reply) { Tell(succes, reply.IsSuccess()); })
                          .Execute(this);
    if (!sent) Tell(succes, false);
}

void SyncManager::DownloadCloudUserData(Outcome succes) {
    const auto finish = [this, succes, asked = SocialManager::PlayerID()](const PhpResponse<std::string>& response) {
        const Reading reading = response.Status == 200 && asked == SocialManager::PlayerID()
                                    ? TemporaySaveData(response.Content)
                                    : Reading::Empty;
        // Nothing is known of the save then, least of all another player's.
        if (reading == Reading::Empty) _cloudUnreadable = false;
        Tell(succes, reading == Reading::Usable);
        // An unreadable save is offered too, or the player could never replace it.
        if (reading != Reading::Empty && Settings().isFirstSync.Get()) Dialogs().Open<CloudDataDialog>();
    };
    if (!PhpRequest<std::string>("DownloadUserDataTest")
             .Repeatable()
             .WithTokenAndNickname()
             .WhenComplete(finish)
             .Execute(this)) {
        Tell(succes, false);
    }
}

SyncManager::Reading SyncManager::TemporaySaveData(const std::string& json) {
    const std::string player = SocialManager::PlayerID();
    try {
        SyncDataSet set = SyncDataSet::Parse(json);
        if (set.IsEmpty()) return Reading::Empty;
        // What the set lacks keeps its last value, but never that of another account.
        simpleUserDataCloud = set.Summarise(player == _summarisedPlayer ? simpleUserDataCloud : SimpleUserData());
        downloadedUserData = std::move(set);
        _cloudUnreadable = false;
    } catch (const Error& error) {
        // What does not even begin as an object is no save but some other answer, such as a portal's page.
        if (!Text::Trim(json).starts_with('{')) {
            Log::Warning("The cloud save is not usable: {}", error.what());
            return Reading::Empty;
        }
        Log::Warning("The cloud save cannot be read: {}", error.what());
        // Nothing of an earlier copy may be shown, or applied, in its place.
        simpleUserDataCloud = {};
        downloadedUserData = {};
        _cloudUnreadable = true;
    }
    _summarisedPlayer = player;
    return _cloudUnreadable ? Reading::Unreadable : Reading::Usable;
}

void SyncManager::UploadDeviceIDData() {
    ReportGold({}, this);
}

void SyncManager::UploadTransaction(const std::string& transactionType, int gold) {
    ReportGold(TransactionData{transactionType, Calendar::Now().ticks, gold, Settings().Gold.Get()}, this);
}

void SyncManager::RateRim(const std::string& uIDcustomRim) {
    Log::Info("Rate rim: {}", uIDcustomRim);
    CountInstall("UpRimsRate", uIDcustomRim, this);
}

void SyncManager::RateAccGroup(const std::string& uID) {
    Log::Info("Rate acc: {}", uID);
    CountInstall("UpAcesorGrpRate", uID, this);
}

} // namespace rz
