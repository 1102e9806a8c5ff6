#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Image;
class Label;
class Texture;

// The picture and, if it has the label, the name of one side of a duel.
class ProfilePanelView : public Component {
public:
    bool isUser = false;
    bool isHoppingOponent = false;
    bool updateInAwake = false;

    void OnStart() override;
    // The arguments are shown only by a panel that is neither the player's nor the opponent's.
    void UpdateSocialInfo(std::shared_ptr<Texture> avatar = {}, const std::string& name = {});

private:
    void Show(std::shared_ptr<Texture> avatar, const std::string& name);
    void ShowPlayer(const std::string& socialId, const std::string& name);

    Ref<Image> defaultImage;
    Ref<Image> socialImage;
    Ref<Label> nameText;

    BOOST_DESCRIBE_CLASS(ProfilePanelView, (Component), (isUser, isHoppingOponent, updateInAwake), (),
                         (defaultImage, socialImage, nameText))
};

} // namespace rz
