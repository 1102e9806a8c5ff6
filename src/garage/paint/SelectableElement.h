#pragma once

#include "car/records/CarPaintParam.h"
#include "platform/scene/Component.h"

namespace rz {

// On the button of a part that can be painted. It hides a second colour that nothing on the car takes.
class SelectableElement : public Component {
public:
    void OnStart() override;

private:
    CarPartType partType = CarPartType::NONE;

    BOOST_DESCRIBE_CLASS(SelectableElement, (Component), (), (), (partType))
};

} // namespace rz
