#include "app/dialogs/IDialogManager.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/PointerHandler.h"

namespace rz {

// A click is a press of the back key.
class UIBackButton : public Component, public PointerHandler {
public:
    void OnPointerClick(const PointerEvent&) override { Dialogs().Escape(); }

private:
    BOOST_DESCRIBE_CLASS(UIBackButton, (Component), (), (), ())
};

RZ_COMPONENT(UIBackButton);

} // namespace rz
