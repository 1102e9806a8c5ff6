#pragma once

#include "car/records/CarData.h"
#include "platform/scene/Component.h"

namespace rz {

class BaseCarController;
class CarSettings;
class Texture;

struct BotCustomParams {
    // Also the name of its picture.
    std::string id;
    std::string Name;
    std::string CarGarageID;
};
BOOST_DESCRIBE_STRUCT(BotCustomParams, (), (id, Name, CarGarageID))

// The roster of rivals and their cars, for the whole run.
class BotsManager : public Component {
public:
    using CarCallback = std::function<void(CarSettings&)>;

    static inline Ref<BotsManager> ins;

    std::vector<BotCustomParams> bots;
    std::vector<CarData> botsCars;
    BotCustomParams currentActiveBotParams;
    Ref<BaseCarController> currentActiveBot;

    void OnCreate() override;

    // These throw for what the roster lacks.
    const BotCustomParams& GetBotInfo(std::string_view botID) const;
    const BotCustomParams& GetRandomBotInfo() const;
    const CarData& GetCarByGarageID(std::string_view GarageID) const;
    // Null when it has none.
    static std::shared_ptr<Texture> GetBotAvatar(std::string_view botID);

    void InstantiateBot(std::string_view id, Vector3 spawnPos, Quaternion spawnRotation, CarCallback onSucces = {},
                        Action onFailed = {});
    static void InstantiateOnlineOpponent(const CarData& car, Vector3 spawnPos, Quaternion spawnRotation,
                                          CarCallback onSucces = {}, Action onFailed = {});

private:
    BOOST_DESCRIBE_CLASS(BotsManager, (Component), (bots, botsCars, currentActiveBotParams, currentActiveBot), (), ())
};

} // namespace rz
