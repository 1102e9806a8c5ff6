#pragma once

#include "platform/scene/Component.h"

namespace rz {

// A part of a scene, not a window, that refreshes at each UIManager::Changed.
class BaseView : public Component {
public:
    // A subclass that overrides this calls it first.
    void OnStart() override;
    virtual void UpdateView() {}

private:
    BOOST_DESCRIBE_CLASS(BaseView, (Component), (), (), ())
};

} // namespace rz
