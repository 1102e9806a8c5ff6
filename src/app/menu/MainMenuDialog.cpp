/*
 * Runs the first window: opening it settles what is left from earlier visits, converts an old
 * garage if needed and then refreshes the login button. Its buttons open the next window first and
 * close this one after. The way back from the settings is a routine that outlives this window. The
 * back key is read frame by frame, because the window's ordinary back action is empty.
 */
#include "app/menu/MainMenuDialog.h"

#include "app/GameManager.h"
#include "app/MainBootstrapper.h"
#include "app/dialogs/IDialogManager.h"
#include "app/language/SelectLanguageDialog.h"
#include "app/menu/SettingsDialog.h"
#include "app/navigation/LoadingScreen.h"
#include "audio/music/MusicManager.h"
#include "backend/account/SocialManager.h"
#include "backend/client/PendingRequests.h"
#include "backend/connectivity/InternetConnection.h"
#include "car/records/CarData.h"
#include "car/records/SimpleCarData.h"
#include "data/settings/ISettingsAssistant.h"
#include "data/sync/Repayment.h"
#include "data/sync/RestoredSave.h"
#include "data/sync/SyncManager.h"
#include "economy/gifts/SelectGiftDialog.h"
#include "garage/hub/GarageSelectCarDialog.h"
#include "platform/account/SocialNetwork.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Routine.h"
#include "social/trading/CarTradingManager.h"

namespace rz {
namespace {

// The longest gap between two back presses that still counts as a pair, and so also how long the
// hint stays up.
constexpr double doubleBackSeconds = 1;

// Whoever closed the settings may have opened something else, so that is known only a frame later.
Routine ReturnFromSettings() {
    co_await NextFrame();
    co_await Until([] { return !Dialogs().DialogIsOpened<SelectLanguageDialog>(); });
    // The menu comes back only if nothing else is open and input is not blocked; otherwise it
    // would land on top of the window that took over.
    if (Dialogs().OpenedDialogs().empty() && !MainBootstrapper::blockAllInput()) Dialogs().Open<MainMenuDialog>();
}

} // namespace

RZ_COMPONENT(MainMenuDialog);

void MainMenuDialog::OnOpen(const Params&) {
    // On a slow start the terms are open already, and must stay in front.
    Object().SetAsFirstSibling();
    SocialManager::ins->loadUser();
    SocialManager::ins->CheckCarsForRemove();
    GameManager::ins->CheckLastLanunch();
    PendingRequests::Resume();
    RestoredSave::Settle();
    Repayment::BuildCarPrizes();
    if (CarTradingManager::ins) CarTradingManager::ins->TakeSalesPay();
    // An empty list means either an empty garage or one in the older form; ResaveCars tells them
    // apart.
    if (Settings().SimpleGarageCarsList.Get().empty()) ResaveCars();
    SyncManager::ins->UploadDeviceIDData();
    if (MusicManager::ins) MusicManager::ins->Pause();
    UpdateView();
}

void MainMenuDialog::UpdateView() {
    connectButton->SetActive(!SocialNetwork::IsLoggedIn());
}

// Copies each car to its own record and lists the car and garage IDs in SimpleGarageCarsList. An
// empty garage returns before the flag is set, so the check is made again at the next opening.
void MainMenuDialog::ResaveCars() {
    if (Settings().isNewCarSaves.Get()) return;
    const std::vector<CarData> cars = Settings().GarageCars.Get();
    if (cars.empty()) return;

    LoadingScreen::ins->Show();
    LoadingScreen::ins->ShowWaitText("Reorganization inventory, please wait. ");
    Guard([&] {
        Settings().Transact([&] {
            std::vector<SimpleCarData> garage;
            for (CarData car : cars) {
                // A car that already has a valid garage ID keeps it, so only the others get a new
                // key. The loop works on a copy because the ID may change.
                if (!Settings().IsGarageID(car.GarageID)) car.GarageID = NewGarageID("car");
                Settings().SetCarData(car.GarageID, car);
                garage.push_back({car.carID, car.GarageID});
            }
            Settings().SimpleGarageCarsList.Set(garage);
            // Set in the same Transact call as the cars and the list, as it stops any later
            // conversion.
            Settings().isNewCarSaves.Set(true);
        });
    });
    LoadingScreen::ins->Hide();
}

// With presses at 10.0 and 10.8 seconds the gap is 0.8, so the second one quits. With presses at
// 10.0 and 11.5 the gap is 1.5, so the second one starts a new pair. The key is ignored while the
// gift window is open.
void MainMenuDialog::OnFrame() {
    const auto awaitsSecondPress = [this] { return Time::Now() - doubleClickStart <= doubleBackSeconds; };
    if (Input::KeyReleased("Escape") && !IsClosed() && !Dialogs().DialogIsOpened<SelectGiftDialog>()) {
        const bool second = awaitsSecondPress();
        doubleClickStart = second ? -1 : Time::Now();
        if (second) Engine::Current().Quit();
    }
    // Set in every frame, as no event marks the moment when the second runs out.
    _quitHint->SetActive(awaitsSecondPress());
}

void MainMenuDialog::OpenGarage() {
    Dialogs().Open<GarageSelectCarDialog>();
    Close();
}

void MainMenuDialog::OpenSettings() {
    // The routine belongs to GameManager because this window closes at once and could not carry it
    // until the settings are closed.
    Dialogs().Open<SettingsDialog>(false, [] { StartRoutine(GameManager::ins, ReturnFromSettings()); });
    Close();
}

void MainMenuDialog::LoginToFB() {
    if (!InternetConnection::CheckInternetStatusWithShowDialog(true)) return;
    // The callback uses `this`, so it is tied to this window through Owned.
    SocialManager::ins->FacebookLogin(Owned(this, [this] { OpenGarage(); }));
}

} // namespace rz
