#pragma once

#include "app/locators/Locator.h"

namespace rz {

// The assistants of this run: the settings facade, to which Settings() is the short way.
class AssistantLocator {
public:
    template <class T>
    static void RegisterAssistant(std::type_identity_t<std::unique_ptr<T>> assistant) {
        RequireInterface<T>();
        Current().Register(std::move(assistant), false);
    }

    template <class T>
    static T& Get() {
        RequireInterface<T>();
        return Current().Resolve<T>();
    }

private:
    static Locator& Current();
};

} // namespace rz
