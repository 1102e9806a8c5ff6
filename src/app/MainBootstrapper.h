#pragma once

#include <span>

#include "platform/scene/Component.h"

namespace rz {

class BaseBootstrapper : public Component {
public:
    void OnCreate() override { Initialize(); }

private:
    virtual void Initialize() = 0;

    BOOST_DESCRIBE_CLASS(BaseBootstrapper, (Component), (), (), ())
};

// The first thing to wake in "LoadingScreen". It registers the windows and the services, outlives its scene to finish
// the start a second later, and then goes.
class MainBootstrapper : public BaseBootstrapper {
public:
    static constexpr int ExecutionOrder = -1000;

    // Whether a loading view is up, so that the back key is ignored.
    static bool blockAllInput();
    // Every class of window that can be opened.
    static std::span<const std::string_view> DialogNames();
    static void RegisterServices(Ref<SceneObject> dialogsParent);

private:
    void Initialize() override;
    void Delayed();

    Ref<SceneObject> _dialogsParent;

    BOOST_DESCRIBE_CLASS(MainBootstrapper, (BaseBootstrapper), (), (), (_dialogsParent, Delayed))
};

} // namespace rz
