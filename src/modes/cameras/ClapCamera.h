#pragma once

#include "platform/scene/Component.h"

namespace rz {

// The dance's camera: it cuts from one of the location's points to the next. With none, it stays where it is.
class ClapCamera : public Component {
public:
    void OnFrame() override;

    void Play();
    void ChangePos();

private:
    std::vector<Ref<SceneObject>> transforms;
    int counter = 0;
    double lastChange = 0;
    float interval = 4;

    BOOST_DESCRIBE_CLASS(ClapCamera, (Component), (), (), (counter, interval))
};

} // namespace rz
