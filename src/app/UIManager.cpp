/*
 * Routes messages, back keys and button commands to the dialogs, and switches the canvases of the
 * interface states. Plain messages open a dialog at once, while queued ones wait in a deque that
 * is tried on arrival and again every frame. A failed write of the preferences takes the same path
 * as other errors, but also leaves a flag that makes the next OnFrame raise the change event.
 */
#include "app/UIManager.h"

#include <algorithm>
#include <boost/describe/enum_from_string.hpp>

#include "app/dialogs/IDialogManager.h"
#include "app/dialogs/UIWindowBase.h"
#include "app/locators/ManagerLocator.h"
#include "app/messages/MessageDialog.h"
#include "app/messages/SuccesOrErrorDialog.h"
#include "app/navigation/INavigationManager.h"
#include "garage/hub/GarageSelectCarDialog.h"
#include "online/room/GameManagerNetwork.h"
#include "platform/input/Input.h"
#include "platform/preferences/Preferences.h"
#include "platform/scene/Engine.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"
#include "platform/translation/Translation.h"
#include "platform/ui/Canvas.h"

namespace rz {

RZ_COMPONENT(UIManager);

void UIManager::OnCreate() {
    if (!ClaimSingleton(ins)) return;
    Object().KeepAcrossScenes();
    if (!uiStatesObject) return;
    for (SceneObject* child : uiStatesObject->Children()) {
        UIState state{};
        // A child named "GARAGE" is filed under UIState::GARAGE, and one whose name is no state is
        // passed over. Of two children with the same name the first is kept, as emplace does not
        // overwrite.
        if (boost::describe::enum_from_string(child->name.c_str(), state)) {
            uistates.emplace(state, child->GetComponent<Canvas>());
        }
    }
}

void UIManager::OnStart() {
    Service<Preferences>().writeFailed.Subscribe(this, [this] {
        ShowErrorMessage("Your progress could not be saved. Free some storage space and try again.");
        _writeFailed = true;
    });
}

void UIManager::OnFrame() {
    // Only once the failed write has been undone do the windows read what is true again.
    if (std::exchange(_writeFailed, false)) Changed();
    // Stays above the back key test, whose early return ends most frames.
    ShowQueuedMessage();
    constexpr std::string_view backKeys[] = {"Escape", "Home", "Backspace"};
    if (std::ranges::none_of(backKeys, Input::KeyReleased)) return;
    if (IDialogManager* dialogs = ManagerLocator::Find<IDialogManager>()) dialogs->Escape();
}

void UIManager::ShowMessage(const std::string& message, bool internet, Action onClose) {
    Dialogs().Open<MessageDialog>(internet, std::move(onClose), {message});
}

void UIManager::QueueMessage(std::string message, std::shared_ptr<Texture> picture) {
    _queuedMessages.emplace_back(std::move(message), std::move(picture));
    ShowQueuedMessage();
}

void UIManager::ShowQueuedMessage() {
    // One message is shown at a time: the rest stay queued until a later frame finds no
    // MessageDialog open.
    if (_queuedMessages.empty() || Dialogs().DialogIsOpened<MessageDialog>()) return;
    // Moved into locals before pop_front destroys the element they came from.
    const auto [message, picture] = std::move(_queuedMessages.front());
    _queuedMessages.pop_front();
    Dialogs().OpenWith<MessageDialog>(message, picture);
}

void UIManager::ShowSuccesMessage(const std::string& message, bool internet, Action onClose) {
    Dialogs().Open<SuccesOrErrorDialog>(internet, std::move(onClose), {message, true});
}

void UIManager::ShowErrorMessage(const std::string& message, bool internet, Action onClose) {
    Dialogs().Open<SuccesOrErrorDialog>(internet, std::move(onClose), {message, false});
}

void UIManager::ShowErrorMessageWithTime(double seconds, const std::string& message) {
    // The clamp turns negative times into 0 and keeps huge ones within the range of the cast. For
    // example, 93784 seconds are 1563 minutes, shown as 1 day, 2 hours and 3 minutes. Parts that
    // are 0 are left out, so below one minute only the message remains.
    const auto minutes = static_cast<long long>(std::clamp(seconds, 0.0, 1e12) / 60);
    std::string text = Translate(message) + ' ';
    for (const auto& [key, count] : {std::pair("{0} Days ", minutes / 60 / 24),
                                     {"{0} Hours ", minutes / 60 % 24},
                                     {"{0} Minutes ", minutes % 60}}) {
        if (count > 0) text += Translate(key, count);
    }
    ShowErrorMessage(text);
}

void UIManager::ShowErrorMessageAndGoToGarage(const std::string& message, bool internet) {
    ShowErrorMessage(message, internet, Owned(this, [this] { GoToGarage(); }));
}

void UIManager::GoToGarage() {
    GameManagerNetwork::GoOffline();
    Time::SetScale(1);
    Navigation().To("Garage").GoBundledScene();
    uiparams = UIParams::GARAGE;
    // Closing comes before opening, or the car selection would be closed along with the rest.
    Dialogs().CloseAllDialogs();
    Dialogs().Open<GarageSelectCarDialog>();
}

void UIManager::ShowState(UIState newState) {
    for (const auto& [state, canvas] : uistates) {
        if (canvas) canvas->SetEnabled(state == newState);
    }
}

void UIManager::LoadingCarCanvasActive(bool isActive) {
    if (loadingCarCanvas) loadingCarCanvas->Object().SetActive(isActive);
}

void UIManager::CloseLastOpenedWindow() {
    // Empty references are removed first, so that back() is a window that can be closed.
    std::erase(openedWindows, Ref<UIWindowBase>());
    if (!openedWindows.empty()) openedWindows.back()->Close();
}

void UIManager::OnClick(const std::string& cmd) {
    // The name is looked up among the described methods. "CloseLastOpenedWindow" runs, while
    // "ShowState" does nothing because it takes an argument, and so does an unknown name.
    const Method* method = TypeOf<UIManager>().FindMethod(cmd);
    if (method && method->arity == 0) method->call(this, {});
}

} // namespace rz
