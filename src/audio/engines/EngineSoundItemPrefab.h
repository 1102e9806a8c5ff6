/*
 * Declares a list row that keeps a clip and a link back to its dialog, so that selecting it can
 * pass the clip on.
 */
#pragma once

#include "platform/scene/Component.h"

namespace rz {

class AudioClip;
class EngineSoundDialog;
class Label;

// A row of EngineSoundDialog.
class EngineSoundItemPrefab : public Component {
public:
    // The name of its clip.
    std::string id;

    void Init(EngineSoundDialog& owner, std::shared_ptr<AudioClip> sound, const std::string& title);
    void Select();
    // Only shows or hides the border; the dialog calls it on each row in turn once a sound is
    // selected.
    void OnSelect(bool selected) { border->SetActive(selected); }

private:
    std::shared_ptr<AudioClip> clip;
    Ref<EngineSoundDialog> dialog;
    Ref<SceneObject> border;
    Ref<Label> idText;
    Ref<Label> _title;

    BOOST_DESCRIBE_CLASS(EngineSoundItemPrefab, (Component), (id, Select), (), (border, idText, _title))
};

} // namespace rz
