#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/locators/IManager.h"
#include "data/settings/Setting.h"
#include "platform/core/Event.h"
#include "platform/scene/Time.h"

namespace rz {

struct AccGrpData;
struct CarData;
struct CarTuningData;
struct LastHoppingData;
struct OwedCarPrize;
struct PlayerModel;
struct RimData;
struct SimpleCarData;
struct UIButtonSizeAndPos;
struct UserAchievement;
enum class ZantrelGameUIButtons;

// Every stored setting and progress value. These keys, types and defaults are the format of a player's save.
//   Settings().DanceCount.Set(Settings().DanceCount.Get() + 1);
class ISettingsAssistant : public IAssistant {
protected:
    explicit ISettingsAssistant(ISettingsManager& store) : _store(store) {}

    static void PlayCoinSound();

    ISettingsManager& _store;

public:
    // Progress
    Setting<int> Gold{_store, "GOLD", 0, PlayCoinSound};
    Setting<int> Money{_store, "MONEY", 5000, PlayCoinSound};
    Setting<int> Respect{_store, "RESPECT", 1};
    Setting<int> Experience{_store, "USER_EXPERIENCE"};
    Setting<int> HoppingWinsCount{_store, "HOPPING_WINS_COUNT"};
    Setting<int> HoppingLoseCount{_store, "HOPPING_LOSE_COUNT"};
    Setting<int> DanceCount{_store, "DANCE_COUNT"};
    Setting<float> FullDanceTime{_store, "FULL_DANCE_TIME"};
    Setting<float> TotalTimeInGame{_store, "TOTAL_TIME_IN_GAME"};
    Setting<float> LastSessionLengh{_store, "LAST_SESSION_LENGHT_TIME"};
    Setting<int> PlayDaysCount{_store, "PLAY_DAYS_COUNT"};
    RecordSetting<LastHoppingData> LastHopping{_store, "LAST_HOPPING"};

    // Garage
    RecordSetting<std::vector<SimpleCarData>> SimpleGarageCarsList{_store, "GARAGE_CARS_LIST"};
    Setting<int> CurrentSlectedCarNumber{_store, "CURRENT_SELECTED_CAR"};
    RecordSetting<CarData> TuningCopy{_store, "TUNING_COPY_CAR"};
    // The garage as older builds kept it.
    RecordSetting<std::vector<CarData>> GarageCars{_store, "GARAGE_CARS"};
    RecordSetting<std::vector<RimData>> AllRims{_store, "ALL_RIMS"};
    RecordSetting<std::vector<AccGrpData>> AllAccGroups{_store, "ALL_ACCESSOR_GROUPS"};
    Setting<bool> HasGift25LvlCar{_store, "CAR_GIFT_25_LEVEL"};
    // Set once the older garage has been moved to a key a car.
    Setting<bool> isNewCarSaves{_store, "IS_NEW_CAR_SAVES"};

    // Sound
    Setting<bool> sfx{_store, "SFX", true};
    Setting<bool> hydraulicSound{_store, "HYDRAULIC_SOUND", true};
    Setting<bool> isEnabledSounds{_store, "IS_ENABLED_SOUNDS", true};
    Setting<bool> isEnabledMusic{_store, "IS_ENABLED_MUSIC", true};
    Setting<bool> PlayMusicInGarage{_store, "PLAY_MUSIC_IN_GARAGE", true};
    Setting<int> MusicPlayerCategory{_store, "MUSIC_PLAYER_CATEGORY", 1};
    RecordSetting<std::vector<std::string>> UserMusicPatches{_store, "USER_MUSIC_PATCHES"};

    // Graphics
    Setting<bool> isEnabledSparks{_store, "IS_ENABLED_SPARKS", true};
    Setting<bool> isEnabledPostEffects{_store, "IS_ENABLED_POSTEFFECTS"};
    Setting<bool> isShowingFPS{_store, "SHOW_FPS"};
    Setting<int> GraphicsQuality{_store, "GRAPHICS_QUALITY"};
    Setting<int> QualityVSync{_store, "QUALITY_VSYNC"};
    Setting<int> QualityAntialiasing{_store, "QUALITY_ANTIALIASING"};
    Setting<int> QualityTextures{_store, "QUALITY_TEXTURES"};
    Setting<int> QualityShadows{_store, "QUALITY_SHADOWS"};
    Setting<int> QualityShadowsResolution{_store, "QUALITY_SHADOWS_RESOLUTION"};
    Setting<int> QualityRealtimeReflections{_store, "QUALITY_REALTIME_REFLECTIONS"};
    Setting<int> CamFarDistanse{_store, "CAMERA_RANGE_DISTANSE", 600};

    // Controls
    Setting<float> CamInterfaceTransparency{_store, "CAM_INTERFACE_TRANSPARENCY", 1};
    Setting<float> CamJoysticSensMove{_store, "CAM_JOYSTIC_SENS_MOVE", 0.5f};
    Setting<float> CamJoysticSensRotate{_store, "CAM_JOYSTIC_SENS_ROTATE", 0.5f};
    Setting<float> CamJoysticSensExtra{_store, "CAM_JOYSTIC_SENS_EXTRA", 0.5f};
    Setting<int> SteerType{_store, "STEER_TYPE"};
    Setting<float> AccelerometerSensetivity{_store, "ACCELEROMETER_SENS", 1};

    // Account
    Setting<std::string> Facebook_ID{_store, "FB_ID"};
    RecordSetting<PlayerModel> FBPlayerData{_store, "FB_PLAYER_DATA"};
    Setting<std::string> nickname{_store, "PLATFORM_NICKNAME"};
    Setting<std::string> Network_Nickname{_store, "NETWORK_NICKNAME"};
    Setting<bool> IsConnectedToGooglePlayServices{_store, "GOOGLE_PLAY_SERVICES_FIRST_LOGIN"};
    RecordSetting<std::vector<std::string>> RecentlyPlayedWith{_store, "RECENTLY_PLAYED_WITH"};
    Setting<std::string> myKickReason{_store, "MY_KICK_REASON", "..."};
    Setting<bool> isFirstSync{_store, "FIRST_SYNC", true};
    // The highest id of an offer that the wallet has paid for, which travels with the cloud save.
    Setting<int> TradeOffersPaid{_store, "TRADE_OFFERS_PAID"};
    // The trade marks of a restored backup that the server has not settled yet, as JSON; empty when settled.
    Setting<std::string> RestoreToSettle{_store, "RESTORE_TO_SETTLE"};
    // The cars of codes that a settlement handed back and that are not built yet; kept on this device only.
    RecordSetting<std::vector<OwedCarPrize>> CarPrizesToBuild{_store, "CAR_PRIZES_TO_BUILD"};
    Setting<DateTime> LastLocalSync{_store, "LAST_LOCAL_SYNC"};
    Setting<bool> activeLocalBackups{_store, "ACTIVE_LOCAL_BACKUPS", true};

    // Start-up and offers
    Setting<bool> isAcceptedTerms{_store, "TERMS_OF_USE"};
    Setting<bool> IsFirstRun{_store, "IsFirstRun", true};
    Setting<bool> FirstPrize{_store, "FIRST_PRIZE", true};
    Setting<DateTime> LastLaunchTime{_store, "LAST_LAUNCH_TIME", Calendar::Now};
    Setting<bool> RateUsShowed{_store, "RATE_US_SHOWED"};
    Setting<bool> adsIsActive{_store, "ADS_IS_ACTIVE", true};
    Setting<DateTime> lastShowAdsTime{_store, "LAST_SHOW_ADS_TIME"};
    Setting<int> CurrentExclusiveNumber{_store, "CURRENT_EXCLUSIVE_NUMBER"};
    Setting<DateTime> ExclusiveEndTime{_store, "EXCLUSIVE_END_TIME"};

    // A car is kept under its garage id alone, and ids come from outside too. So an id must be a plain name, and
    // must not be the key of anything else. SetCarData throws for any other.
    virtual bool IsGarageID(const std::string& GarageID) const = 0;
    virtual std::optional<CarData> GetCarData(const std::string& GarageID) const = 0;
    virtual void SetCarData(const std::string& GarageID, const CarData& data) = 0;
    virtual std::optional<CarTuningData> LoadCarBuild(const std::string& carGarageID) const = 0;
    virtual void SaveCarBuild(const std::string& carGarageID, const CarTuningData& tuning) = 0;

    virtual bool IsOpenedLocation(const std::string& locationID) const = 0;
    virtual void SetOpenedLocation(const std::string& locationID) = 0;
    virtual bool IsOpenedCar(const std::string& carID) const = 0;
    virtual void SetOpenedCar(const std::string& carID) = 0;

    virtual UserAchievement GetAchievement(const std::string& achievementID) const = 0;
    virtual void SetAchievement(const std::string& achievementID, const UserAchievement& achievement) = 0;
    virtual void ClaimAchievement(const std::string& achievementID) = 0;
    virtual float GetProgressAchievement(const std::string& achievementID) const = 0;
    virtual void SetProgressAchievement(const std::string& achievementID, float progress) = 0;

    virtual std::optional<UIButtonSizeAndPos> GetUIButtonPos(ZantrelGameUIButtons buttonID) const = 0;
    virtual void SetUIButtonPos(ZantrelGameUIButtons buttonID, const UIButtonSizeAndPos& pos) = 0;

    virtual void AddRecentlyPlayedWithUser(const std::string& playerID) = 0;

    // Stores all that `writes` sets, or nothing if it throws or the game is killed: a price and its goods, say.
    virtual void Transact(const Action& writes) = 0;
};

// The facade of this run, from AssistantLocator.
ISettingsAssistant& Settings();

} // namespace rz
