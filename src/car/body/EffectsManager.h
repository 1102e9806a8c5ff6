#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Template;

// Holds the templates of the cars' effects, for the whole run.
class EffectsManager : public Component {
public:
    static inline Ref<EffectsManager> ins;

    std::shared_ptr<Template> sparks;

    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(EffectsManager, (Component), (sparks), (), ())
};

} // namespace rz
