#pragma once

#include "app/locators/Locator.h"

namespace rz {

// The managers of this run. Each interface's header has a short way here, such as Dialogs() and Wallet().
class ManagerLocator {
public:
    template <class T>
    static void RegisterManager(std::type_identity_t<std::unique_ptr<T>> manager, bool single) {
        RequireInterface<T>();
        Current().Register(std::move(manager), single);
    }

    template <class T>
    static T& Get() {
        RequireInterface<T>();
        return Current().Resolve<T>();
    }

    // Null until the bootstrap has run.
    template <class T>
    static T* Find() {
        RequireInterface<T>();
        return Current().Find<T>();
    }

private:
    static Locator& Current();
};

} // namespace rz
