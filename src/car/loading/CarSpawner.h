#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace rz {

class Template;

using CarLoaded = std::function<void(const Template&)>;

// Runs the load of one CarFabric, on an object of its own that goes when the load ends.
class CarSpawner : public Component {
public:
    void Init(const std::string& carID, CarLoaded carLoadedCallback, Action failedCallback);
    void CancelSpawn();

private:
    void Fail(const std::string& reason);

    std::string carID;
    CarLoaded carLoadedCallback;
    Action _failedCallback;

    BOOST_DESCRIBE_CLASS(CarSpawner, (Component), (), (), (carID))
};

} // namespace rz
