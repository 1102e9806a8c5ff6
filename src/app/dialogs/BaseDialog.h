#pragma once

#include "app/dialogs/IDialog.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace rz {

class CanvasGroup;
class IDialogManager;
class ISettingsAssistant;

// A window: the root component of a template, of which the dialog manager makes a new copy for every opening. It
// fades in real time, so it works in a paused game, and is destroyed half a second after it closes.
class BaseDialog : public Component, public IDialog {
public:
    // The back key passes over it.
    bool isForseEnabled = false;
    bool IsOpened = false;

    // For the dialog manager.
    void Open(Action onClose, const Params& param) final;
    // Runs the opener's callback, then OnDialogClose. A second call does nothing.
    void Close() final;
    bool IsClosed() const { return isClosed; }

    // Runs at once, not after the fade.
    virtual void OnOpen(const Params& /*param*/) {}
    // Runs at each UIManager::Changed.
    virtual void UpdateView() {}
    virtual void BackButtonActions() { Close(); }
    virtual void OnDialogClose() {}

    // Takes it off the screen and brings it back while it stays open.
    void Show(bool withDisabling);
    void Hide(bool withDisabling);

    void OnAttach() override;
    // A subclass that overrides this calls it first.
    void OnCreate() override;

protected:
    Ref<CanvasGroup> _canvasGroup;
    float _animationDuration = 0.4f;
    // The same as Dialogs() and Settings().
    IDialogManager* _dialogManager = nullptr;
    ISettingsAssistant* _settingsAsisstant = nullptr;

private:
    void DeactivateDialogOnStart();
    void FadeTo(float alpha, Action done = {});
    void DestroyDialog();

    Action OnClose;
    bool isClosed = false;
    Tween _fade;

    BOOST_DESCRIBE_CLASS(BaseDialog, (Component), (isForseEnabled, IsOpened, Close, BackButtonActions),
                         (_animationDuration), (isClosed))
};

// The back key goes to the pop-up that was opened last.
class BasePopUpDialog : public BaseDialog {
    BOOST_DESCRIBE_CLASS(BasePopUpDialog, (BaseDialog), (), (), ())
};

class BasePanelDialog : public BaseDialog {
    BOOST_DESCRIBE_CLASS(BasePanelDialog, (BaseDialog), (), (), ())
};

} // namespace rz
