/*
 * Keeps one instance alive across scenes and hands the chosen language to Translation.
 */
#include "app/language/LocalizationManager.h"

#include "platform/core/Log.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/translation/Translation.h"

namespace rz {

RZ_COMPONENT(LocalizationManager);

void LocalizationManager::OnCreate() {
    // Only the instance that claims `ins` is carried over to the next scene.
    if (ClaimSingleton(ins)) Object().KeepAcrossScenes();
}

void LocalizationManager::SelectLanguage(const std::string& langCode) {
    Log::Info("select language: {}", langCode);
    Translation::SetLanguage(langCode);
}

} // namespace rz
