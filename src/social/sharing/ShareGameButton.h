#pragma once

#include "platform/scene/Component.h"

namespace rz {

class CanvasGroup;

// Takes a picture of the screen without its controls, keeps it in the data folder and puts a copy among the user's
// pictures.
class ShareGameButton : public Component {
public:
    bool isProcessing = false;

    void Share();

private:
    void ShowControls(bool shown);

    // Either may be absent: what is only in the picture, and what is left out of it.
    Ref<CanvasGroup> finishPanel;
    Ref<CanvasGroup> workPanel;

    BOOST_DESCRIBE_CLASS(ShareGameButton, (Component), (isProcessing, Share), (), (finishPanel, workPanel))
};

} // namespace rz
