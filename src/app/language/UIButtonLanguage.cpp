#include "app/language/LocalizationManager.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/translation/Translation.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Toggle.h"

namespace rz {

// A click switches to its language. On a Toggle, it also shows whether that is the current one.
class UIButtonLanguage : public Component, public PointerHandler {
public:
    void OnEnable() override {
        if (const auto toggle = GetComponent<Toggle>()) toggle->SetOn(Translation::Language() == languageCode);
    }

    void OnPointerClick(const PointerEvent&) override { LocalizationManager::ins->SelectLanguage(languageCode); }

private:
    std::string languageCode;

    BOOST_DESCRIBE_CLASS(UIButtonLanguage, (Component), (), (), (languageCode))
};

RZ_COMPONENT(UIButtonLanguage);

} // namespace rz
