#include "platform/core/Log.h"
#include "platform/device/Configuration.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/storage/Config.h"

namespace rz {
namespace {

constexpr ConfigKey<bool> logKeys{"input.logKeys", false};

} // namespace

// A developer's aid that logs the keys' names. What is typed into a field stays out of the log.
class KeySettingsManager : public Component {
public:
    void OnCreate() override { SetEnabled(Configuration().Get(logKeys)); }

    void OnFrame() override {
        for (const InputEvent& event : Input::Events()) {
            if (event.kind == InputEvent::Kind::KeyDown && Input::KeyPressed(event.text)) Log::Info("{}", event.text);
        }
    }

private:
    BOOST_DESCRIBE_CLASS(KeySettingsManager, (Component), (), (), ())
};

RZ_COMPONENT(KeySettingsManager);

} // namespace rz
