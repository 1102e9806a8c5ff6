/*
 * Fills a label with the bundle version once, on creation, through a translated text whose {0}
 * takes the version.
 */
#include "app/GameManager.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"

namespace rz {

class VersionText : public Component {
public:
    void OnCreate() override { versionText->SetTranslated("VERSION: {0}", GameManager::BundleVersion); }

private:
    Ref<Label> versionText;

    BOOST_DESCRIBE_CLASS(VersionText, (Component), (), (), (versionText))
};

RZ_COMPONENT(VersionText);

} // namespace rz
