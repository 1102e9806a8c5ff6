#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace rz {

class CanvasGroup;

// A window that stays in its scene and only fades in and out. UIManager lists the open ones.
class UIWindowBase : public Component {
public:
    void OnAttach() override;
    void OnCreate() override;
    void Open();
    void Close();

private:
    void Fade(bool shown);

    Ref<CanvasGroup> canvasGroup;
    Tween _fade;

    BOOST_DESCRIBE_CLASS(UIWindowBase, (Component), (Open, Close), (), ())
};

} // namespace rz
