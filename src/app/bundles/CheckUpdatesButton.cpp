#include "app/bundles/BundlesBootstraper.h"
#include "backend/connectivity/InternetConnection.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

// Shown only to a player who went on without the update.
class CheckUpdatesButton : public Component {
public:
    void OnStart() override { Object().SetActive(!BundlesBootstraper::ins->IsUpdatesChecked()); }

    void CheckUpdates() {
        if (!InternetConnection::CheckInternetStatusWithShowDialog(true)) return;
        BundlesBootstraper::ins->CheckUpdatesIfItsOfflineMode();
    }

private:
    BOOST_DESCRIBE_CLASS(CheckUpdatesButton, (Component), (CheckUpdates), (), ())
};

RZ_COMPONENT(CheckUpdatesButton);

} // namespace rz
