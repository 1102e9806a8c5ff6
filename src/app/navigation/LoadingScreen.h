#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Canvas;
class Label;

// The lasting overlay that long work shows and hides, across changes of scene.
class LoadingScreen : public Component {
public:
    static inline Ref<LoadingScreen> ins;

    void OnCreate() override;

    void Show();
    // Also takes the waiting text away.
    void Hide();
    void ShowWithDelay(float delay);
    void ShowWaitText(const std::string& text);
    void HideWaitText();

private:
    Ref<Canvas> loadingScreen;
    Ref<Label> waitTextLabel;

    BOOST_DESCRIBE_CLASS(LoadingScreen, (Component), (Show, Hide), (), (loadingScreen, waitTextLabel))
};

} // namespace rz
