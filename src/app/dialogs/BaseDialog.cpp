/*
 * Takes a window from creation to destruction. OnAttach provides the canvas group that the later
 * steps rely on, OnCreate hides the window outside the layout scene, and Open activates it and
 * fades it in. Close runs the callbacks, fades out and destroys the object after a delay. Show,
 * Hide and FadeTo share one tween and kill it before they set the alpha, so that two fades never
 * compete.
 */
#include "app/dialogs/BaseDialog.h"

#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "data/settings/ISettingsAssistant.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/CanvasGroup.h"

namespace rz {
namespace {

// Longer than the default fade of 0.4 seconds, so that one ends first; a subclass with a fade of
// over 0.5 seconds is destroyed in the middle of it.
constexpr float destructionDelay = 0.5f;
// A scene in which windows are laid out side by side.
constexpr std::string_view layoutScene = "Dialogs";

} // namespace

void BaseDialog::OnAttach() {
    _canvasGroup = Object().GetOrAddComponent<CanvasGroup>();
}

void BaseDialog::OnCreate() {
    DeactivateDialogOnStart();
    _dialogManager = &Dialogs();
    _settingsAsisstant = &Settings();
    if (UIManager::ins) UIManager::ins->AnyChanged.Subscribe(this, &BaseDialog::UpdateView);
}

void BaseDialog::DeactivateDialogOnStart() {
    if (Scenes::ActiveName() != layoutScene) Hide(true);
}

void BaseDialog::Open(Action onClose, const Params& param) {
    Object().SetActive(true);
    OnClose = std::move(onClose);
    IsOpened = true;
    // Touches wait for the end of the fade, so a half-visible window cannot be pressed.
    FadeTo(1, [this] { _canvasGroup->takesTouches = true; });
    OnOpen(param);
}

void BaseDialog::Close() {
    // The flag is set before the callbacks run, so one that closes this dialog again returns here.
    if (std::exchange(isClosed, true)) return;
    // Each is guarded, so that a fault in one cannot leave the window on the screen.
    if (OnClose) Guard(OnClose);
    Guard([this] { OnDialogClose(); });
    _canvasGroup->takesTouches = false;
    FadeTo(0);
    StartRoutine(this, [this]() -> Routine {
        co_await UnscaledSeconds(destructionDelay);
        DestroyDialog();
    });
}

void BaseDialog::DestroyDialog() {
    Destroy(Object());
}

void BaseDialog::Show(bool withDisabling) {
    // A closed dialog is waiting for its destruction and must not reappear.
    if (isClosed) return;
    if (withDisabling) Object().SetActive(true);
    _fade.Kill();
    _canvasGroup->takesTouches = true;
    _canvasGroup->alpha = 1;
}

void BaseDialog::Hide(bool withDisabling) {
    if (withDisabling) Object().SetActive(false);
    _fade.Kill();
    _canvasGroup->takesTouches = false;
    _canvasGroup->alpha = 0;
}

void BaseDialog::FadeTo(float alpha, Action done) {
    _fade.Kill();
    if (_animationDuration > 0) {
        const auto set = [this](float value) { _canvasGroup->alpha = value; };
        // Starts from the present alpha, so a fade cut off at 0.3 turns round without a jump.
        _fade = TweenValue(this, _canvasGroup->alpha, alpha, _animationDuration, set).Unscaled().OnComplete(done);
        return;
    }
    // Without a duration the change is immediate, and `done` runs before this returns.
    _canvasGroup->alpha = alpha;
    if (done) done();
}

} // namespace rz
