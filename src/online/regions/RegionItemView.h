#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Button;
class Label;
class PingIndicatorImage;
class SelectRegionDialog;

// A region can be chosen only while its relay answers.
class RegionItemView : public Component {
public:
    void Init(const std::string& code, const std::string& label, SelectRegionDialog& window);
    void UpdatePing(int milliseconds);
    // `awaited` while an answer may still come.
    void ShowNoPing(bool awaited);
    void Select();

private:
    std::string regionCode;
    // Negative while there is none.
    int ping = -1;
    Ref<Label> regionNameText;
    Ref<Label> pingText;
    Ref<PingIndicatorImage> indicatorPing;
    Ref<SelectRegionDialog> dialog;
    Ref<Button> _button;
    Ref<SceneObject> _unavailable;

    BOOST_DESCRIBE_CLASS(RegionItemView, (Component), (Select), (),
                         (regionCode, ping, regionNameText, pingText, indicatorPing, _button, _unavailable))
};

} // namespace rz
