#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Label;

// Covers the game once a ban is known, for the rest of the run.
class BanWindow : public Component {
public:
    static inline Ref<BanWindow> ins;

    void OnCreate() override;

    // `banTime` is the seconds that are left.
    void ShowBanWindow(std::int64_t banTime, const std::string& banReason);
    void Quit();

private:
    Ref<SceneObject> canvas;
    Ref<Label> banReasonText;
    Ref<Label> timeUntilunblockText;

    BOOST_DESCRIBE_CLASS(BanWindow, (Component), (Quit), (), (canvas, banReasonText, timeUntilunblockText))
};

} // namespace rz
