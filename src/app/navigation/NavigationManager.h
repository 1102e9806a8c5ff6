/*
 * Holds the state of one navigation: To picks the scene, WithParam adds to it, and Go or
 * GoBundledScene loads it.
 */
#pragma once

#include <map>

#include "app/navigation/INavigationManager.h"

namespace rz {

class NavigationManager final : public INavigationManager {
public:
    INavigationManager& To(std::string sceneName) override;
    INavigationManager& WithParam(const std::string& key, Param value) override;
    void Go() override;
    void GoBundledScene() override;
    void SceneFailed(const std::string& sceneName) override;

private:
    const Param* FindParam(const std::string& key) const override;
    void OfferTheGarageAgain();

    std::string _currentScene;
    // Stays readable after the load starts, until the next To.
    std::map<std::string, Param> _naviagationParams;
};

} // namespace rz
