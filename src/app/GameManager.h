#pragma once

#include "app/Version.h"
#include "platform/scene/Component.h"

namespace rz {

class Camera;

// Lasts from "LoadingScreen" to the end of the run. It starts the change to the garage, and keeps the rules of levels
// and of the daily check.
class GameManager : public Component {
public:
    static inline Ref<GameManager> ins;
    static constexpr std::string_view BundleVersion = Version::Game;
    static constexpr std::string_view ServerVersion = Version::Protocol;

    int maxLevel = 150;
    bool carInGarageCanMove = false;
    // The touch pad that turns the garage's camera.
    Ref<SceneObject> cameraOrbitTouchZone;
    Event<> OnChangeGraphicsSettings;

    void OnAttach() override { CalculateExpirienceForLevels(); }
    void OnCreate() override;
    void OnStart() override;

    // Experience that equals a threshold still belongs to the level below it.
    int GetCurrentLevel() const;
    int GetCurrentLevelByExp(int exp) const;
    // -1 at the top level.
    int GetExpForNextLevel() const;
    int GetPreviousLevelExp() const;
    void GiveExperience(int exp);

    // The daily bonus and backup, when more than a day has passed since the last.
    void CheckLastLanunch();
    // Asks first.
    void LoadBackup(const std::string& backupName);
    // Without asking, then shows the main menu; a backup that cannot be read changes nothing, and says so.
    void RestoreBackup(const std::string& backupName);

    void ShowFPS(bool isShowingFPS);
    void GraphicSettingsChanged() { OnChangeGraphicsSettings.Raise(); }
    // The camera for previews inside windows.
    Ref<Camera> UI3DCamera(bool active);
    void SetTouchZoneState(bool active);
    void OpenGarageInvoke(float invokeTime);

private:
    void CalculateExpirienceForLevels();

    int baseXpForStart = 1024;
    int percentMultpler = 13;
    float xpMultipler = 1.5f;
    // What each level starts above, from level 1.
    std::vector<int> levelsExp;
    Ref<Camera> UICameraFor3D;
    Ref<SceneObject> fpsDisplay;

    BOOST_DESCRIBE_CLASS(GameManager, (Component),
                         (maxLevel, carInGarageCanMove, cameraOrbitTouchZone, SetTouchZoneState, OpenGarageInvoke), (),
                         (levelsExp, UICameraFor3D, fpsDisplay))
};

} // namespace rz
