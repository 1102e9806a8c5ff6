/*
 * Declares the facade's implementation over the settings store. It inherits the single-value
 * settings and adds the operations keyed by an id, along with the key lists for synchronisation.
 * Code that holds only the interface cannot reach the rim methods or those lists.
 */
#pragma once

#include "data/settings/ISettingsAssistant.h"

namespace rz {

// A declaration is enough to name the vector below; callers that use its elements need the full
// type.
struct RimsPartData;

class SettingsAssistant final : public ISettingsAssistant {
public:
    // The store must be registered first.
    SettingsAssistant();

    // The keys that the cloud and the backups carry as they are stored.
    static std::vector<std::string> SyncBoolKeys() { return {"CAR_GIFT_25_LEVEL", "ADS_IS_ACTIVE"}; }
    // These literals repeat the keys in ISettingsAssistant and are grouped by the type of their
    // Setting. Renaming a key or changing its type there means changing it here too.
    static std::vector<std::string> SyncIntKeys() { return {"MONEY", "GOLD", "RESPECT", "USER_EXPERIENCE"}; }
    static std::vector<std::string> SyncStringKeys() { return {"FB_ID"}; }

    bool IsGarageID(const std::string& GarageID) const override;
    std::optional<CarData> GetCarData(const std::string& GarageID) const override;
    void SetCarData(const std::string& GarageID, const CarData& data) override;
    std::optional<CarTuningData> LoadCarBuild(const std::string& carGarageID) const override;
    void SaveCarBuild(const std::string& carGarageID, const CarTuningData& tuning) override;
    bool IsOpenedLocation(const std::string& locationID) const override;
    void SetOpenedLocation(const std::string& locationID) override;
    bool IsOpenedCar(const std::string& carID) const override;
    void SetOpenedCar(const std::string& carID) override;
    UserAchievement GetAchievement(const std::string& achievementID) const override;
    void SetAchievement(const std::string& achievementID, const UserAchievement& achievement) override;
    // Keeps the stored progress.
    void ClaimAchievement(const std::string& achievementID) override;
    float GetProgressAchievement(const std::string& achievementID) const override;
    // Keeps the stored claim.
    void SetProgressAchievement(const std::string& achievementID, float progress) override;
    std::optional<UIButtonSizeAndPos> GetUIButtonPos(ZantrelGameUIButtons buttonID) const override;
    void SetUIButtonPos(ZantrelGameUIButtons buttonID, const UIButtonSizeAndPos& pos) override;
    void AddRecentlyPlayedWithUser(const std::string& playerID) override;
    void Transact(const Action& writes) override;

    // Changes AllRims alone; the parts list under the rim's own key stays.
    void RemoveRimByUID(const std::string& rimID);
    std::vector<RimsPartData> GetRimsPartsList(const std::string& rimID) const;
    float MidleDanceTime() const;
};

} // namespace rz
