#pragma once

#include "app/dialogs/Params.h"
#include "app/locators/IManager.h"

namespace rz {

// Every change of scene. A loading view covers the screen until the old scene is gone; open windows stay open.
//   Navigation().To("Garage").GoBundledScene();
class INavigationManager : public IManager {
public:
    // Also forgets the parameters of the last change.
    virtual INavigationManager& To(std::string sceneName) = 0;
    // Throws for a key that was given already.
    virtual INavigationManager& WithParam(const std::string& key, Param value) = 0;
    // To "Scenes/<name>" of the built-in resources, or to "Bundles/Scenes/<name>".
    virtual void Go() = 0;
    virtual void GoBundledScene() = 0;

    // Takes the loading views away, tells the player, and offers the way back to the garage.
    virtual void SceneFailed(const std::string& sceneName) = 0;

    bool HasParam(const std::string& key) const { return FindParam(key) != nullptr; }

    // None for an absent key; throws for a value of another kind.
    template <class T>
    std::optional<T> GetParam(const std::string& key) const {
        const Param* param = FindParam(key);
        if (!param || param->IsNull()) return {};
        if (std::optional<T> value = param->As<T>()) return value;
        throw Error("The navigation parameter {} is of another kind", key);
    }

private:
    virtual const Param* FindParam(const std::string& key) const = 0;
};

// The navigation manager of this run, from ManagerLocator.
INavigationManager& Navigation();

} // namespace rz
