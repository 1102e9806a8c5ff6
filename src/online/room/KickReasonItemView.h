/*
 * Declares the row that offers one reason for a kick and reports the choice to its dialog.
 */
#pragma once

#include "platform/scene/Component.h"

namespace rz {

class KickReasonDialog;
class Label;
class TextField;

// A stock reason, or the player's own, which is stored.
class KickReasonItemView : public Component {
public:
    // Assigned by the dialog after Init, and needed by SelectReason.
    Ref<KickReasonDialog> dialog;

    // For the player's own row newReason is ignored in favour of the stored one.
    void Init(const std::string& newReason, bool mine);
    void EditMyReason();
    void SaveMyReason();
    void SelectReason();

private:
    void ShowEditor(bool editing);

    // What the row shows; for a stock row also what is sent.
    std::string reason;
    bool isMyReason = false;
    Ref<Label> resonText;
    Ref<SceneObject> editPanel;
    Ref<SceneObject> editButton;
    Ref<TextField> inputMyReason;
    Ref<SceneObject> _choice;

    BOOST_DESCRIBE_CLASS(KickReasonItemView, (Component), (EditMyReason, SaveMyReason, SelectReason), (),
                         (resonText, editPanel, editButton, inputMyReason, _choice))
};

} // namespace rz
