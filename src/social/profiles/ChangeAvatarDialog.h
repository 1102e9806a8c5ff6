#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class ChangeAvatarDialog;
class Image;

// One picture to choose.
class ChangeAvatarView : public Component {
public:
    std::string id;

    void Init(const std::string& avatarID, ChangeAvatarDialog& picker);
    void Select();

private:
    Ref<Image> image;
    Ref<ChangeAvatarDialog> dialog;

    BOOST_DESCRIBE_CLASS(ChangeAvatarView, (Component), (id, Select), (), (image))
};

// Every picture of "Avatars"; a tap makes it the player's.
class ChangeAvatarDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    void ChangeAvatar(const std::string& avatarID);

private:
    Ref<ChangeAvatarView> cellTemplate;
    Ref<SceneObject> content;
    bool _sending = false;

    BOOST_DESCRIBE_CLASS(ChangeAvatarDialog, (BasePopUpDialog), (), (), (cellTemplate, content))
};

} // namespace rz
