#include "app/Links.h"
#include "app/dialogs/BaseDialog.h"
#include "platform/scene/Engine.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

// An update that cannot be put off. No version has needed one, so it has no template yet.
class CheckGameVersionDialog : public BaseDialog {
public:
    void Download() { Links::Open(Links::Store); }
    void Quit() { Engine::Current().Quit(); }
    void BackButtonActions() override {}

private:
    BOOST_DESCRIBE_CLASS(CheckGameVersionDialog, (BaseDialog), (Download, Quit), (), ())
};

RZ_COMPONENT(CheckGameVersionDialog);

} // namespace rz
