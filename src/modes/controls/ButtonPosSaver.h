#pragma once

#include "modes/controls/UIButtonSizeAndPos.h"
#include "platform/scene/Component.h"

namespace rz {

// The frame of a control that the player can move and resize; its widget has a fixed size. The stored position is
// the way from the template's place, so a layout keeps to its corners on any screen. A size scales the whole control.
class ButtonPosSaver : public Component {
public:
    void OnCreate() override;
    void OnStart() override { LoadButtonPos(); }
    void OnFrame() override;

    void LoadButtonPos();
    // A control that has not started yet keeps what is stored for it.
    void SaveButtonPosAndSize();
    void SetDefaultPosAndSize() { Place({}, 1); }
    void SetupSize(float factor);
    void MoveBy(Vector2 screenPixels);
    void ShowSelected(bool selected);

private:
    Vector2 DefaultSize() const;
    void Place(Vector2 position, float scale);

    ZantrelGameUIButtons buttonType = ZantrelGameUIButtons::NONE;
    // An editable copy: it is dragged, and what is in it takes no touches.
    bool isSaver = false;
    Vector2 _screenSize;
    bool _placed = false;

    BOOST_DESCRIBE_CLASS(ButtonPosSaver, (Component), (), (), (buttonType, isSaver))
};

} // namespace rz
