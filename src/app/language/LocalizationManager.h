#pragma once

#include "platform/scene/Component.h"

namespace rz {

// Lasts for the whole run, and switches the language. The translation remembers the choice.
class LocalizationManager : public Component {
public:
    static inline Ref<LocalizationManager> ins;

    void OnCreate() override;
    // One of Translation::Codes.
    void SelectLanguage(const std::string& langCode);

private:
    BOOST_DESCRIBE_CLASS(LocalizationManager, (Component), (SelectLanguage), (), ())
};

} // namespace rz
