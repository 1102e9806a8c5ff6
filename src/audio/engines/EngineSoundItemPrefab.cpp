/*
 * Ties one clip to a row, which shows its name and hands it to the dialog when selected.
 */
#include "audio/engines/EngineSoundItemPrefab.h"

#include "audio/engines/EngineSoundDialog.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/sound/AudioClip.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(EngineSoundItemPrefab);

void EngineSoundItemPrefab::Init(EngineSoundDialog& owner, std::shared_ptr<AudioClip> sound, const std::string& title) {
    dialog = owner;
    clip = std::move(sound);
    // Read from the member, as the parameter has been moved from.
    id = clip->name;
    idText->SetText(id);
    _title->SetTranslated(title);
}

void EngineSoundItemPrefab::Select() {
    dialog->SelectSound(id, clip);
}

} // namespace rz
