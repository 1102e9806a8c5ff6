#pragma once

#include "platform/scene/Component.h"

namespace rz {

class ButtonPosSaver;

// Over the editable copies of some controls. A pinch resizes the one that was touched last.
class ButtonPosSizeController : public Component {
public:
    void OnFrame() override;

    void Select(ButtonPosSaver& button);
    void SaveAllButtons();
    // Stores nothing.
    void SetupDefaults();

private:
    // Also those that the steering type hides, so that a reset reaches them.
    std::vector<Ref<ButtonPosSaver>> Buttons() const;

    Ref<ButtonPosSaver> selectedButton;

    BOOST_DESCRIBE_CLASS(ButtonPosSizeController, (Component), (SetupDefaults), (), (selectedButton))
};

} // namespace rz
