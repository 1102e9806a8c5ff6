#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class Label;

// Covers the screen, and blocks the back key, during a wait. Navigation makes one in the scene that is being left;
// a wait within a scene opens and closes one through the dialog manager. A second one destroys itself.
class LoadingView : public BaseDialog {
public:
    static inline Ref<LoadingView> ins;

    void OnCreate() override;
    void ShowWaitText(const std::string& text);

private:
    Ref<Label> waitingLabel;

    BOOST_DESCRIBE_CLASS(LoadingView, (BaseDialog), (), (), (waitingLabel))
};

} // namespace rz
