/*
 * Subscribes once to the clicks of the whole interface and answers each with the same effect,
 * whichever widget it was.
 */
#include "audio/effects/UIButtonClickSound.h"

#include "audio/AudioManager.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Ui.h"

namespace rz {

RZ_COMPONENT(UIButtonClickSound);

void UIButtonClickSound::OnStart() {
    Ui::Clicked().Subscribe(this, [](Widget&) { AudioManager::Play(&AudioManager::sfxButtonClick); });
}

} // namespace rz
