/*
 * Fades a window of the scene in and out and keeps UIManager's list of open windows in step. The
 * list changes at once, while the fade and the touches follow over a second.
 */
#include "app/dialogs/UIWindowBase.h"

#include "app/UIManager.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/CanvasGroup.h"

namespace rz {

RZ_COMPONENT(UIWindowBase);

void UIWindowBase::OnAttach() {
    canvasGroup = Object().GetOrAddComponent<CanvasGroup>();
}

void UIWindowBase::OnCreate() {
    canvasGroup->alpha = 0;
    canvasGroup->takesTouches = false;
}

void UIWindowBase::Open() {
    Fade(true);
    UIManager::ins->openedWindows.emplace_back(this);
}

void UIWindowBase::Close() {
    Fade(false);
    // Removes every entry of this window, so one Close makes up for two calls of Open.
    std::erase(UIManager::ins->openedWindows, this);
}

void UIWindowBase::Fade(bool shown) {
    constexpr float seconds = 1;
    _fade.Kill();
    // As the target alpha, `shown` becomes 1 or 0.
    _fade = TweenValue(this, canvasGroup->alpha, shown, seconds, [this](float alpha) { canvasGroup->alpha = alpha; });
    _fade.OnComplete([this, shown] { canvasGroup->takesTouches = shown; });
}

} // namespace rz
