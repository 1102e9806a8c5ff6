#pragma once

#include "car/records/SimpleCarData.h"
#include "platform/scene/Component.h"

namespace rz {

class Image;
class Label;

// A car of the garage to copy from. Only one that the player built can be chosen.
class MyCarItemForClone : public Component {
public:
    void Init(const SimpleCarData& entry);
    void SelectCar();

private:
    SimpleCarData carData;
    bool canClone = false;
    Ref<Image> carImage;
    Ref<Label> carNameText;
    Ref<SceneObject> cantClone;

    BOOST_DESCRIBE_CLASS(MyCarItemForClone, (Component), (SelectCar), (),
                         (carData, canClone, carImage, carNameText, cantClone))
};

} // namespace rz
