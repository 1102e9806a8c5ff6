#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Image;
class Label;

// The name tag over a car. It faces the camera, and keeps its first child at one size on the screen.
class BillboardNickname : public Component {
public:
    // After the camera has moved.
    static constexpr int ExecutionOrder = 1000;

    float objectScale = 1;

    void SetupName(const std::string& newName, const std::string& club, const std::string& avatar,
                   const std::string& playerID);

    void OnStart() override { initialScale = Object().Child(0).LocalScale(); }
    void OnLateFrame() override;

private:
    Vector3 initialScale{1};
    Ref<Label> userName;
    Ref<Label> clubName;
    Ref<SceneObject> clubPanel;
    Ref<Image> avatarImg;

    BOOST_DESCRIBE_CLASS(BillboardNickname, (Component), (objectScale), (), (userName, clubName, clubPanel, avatarImg))
};

} // namespace rz
