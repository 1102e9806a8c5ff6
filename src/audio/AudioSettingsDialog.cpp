/*
 * Shows two sound settings as toggles and writes each change back. The toggles are filled from the
 * settings first and only then subscribed to the handlers.
 */
#include "audio/AudioSettingsDialog.h"

#include "audio/AudioManager.h"
#include "data/settings/ISettingsAssistant.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Toggle.h"

namespace rz {

RZ_COMPONENT(AudioSettingsDialog);

void AudioSettingsDialog::OnOpen(const Params&) {
    UpdateView();
    soundEffectsToggle->changed.Subscribe(this, &AudioSettingsDialog::SoundActive);
    HydraulicSoundsToggle->changed.Subscribe(this, &AudioSettingsDialog::HydraulicSoundActive);
}

void AudioSettingsDialog::UpdateView() {
    // Set without notice, so that refreshing the view does not write the settings again.
    soundEffectsToggle->SetOnWithoutNotify(Settings().sfx.Get());
    HydraulicSoundsToggle->SetOnWithoutNotify(Settings().hydraulicSound.Get());
}

void AudioSettingsDialog::SoundActive(bool val) {
    // The manager reads the setting only in its OnStart, so its flag is changed here too.
    if (AudioManager::ins) AudioManager::ins->isEnabledSfx = val;
    Settings().sfx.Set(val);
}

void AudioSettingsDialog::HydraulicSoundActive(bool val) {
    Settings().hydraulicSound.Set(val);
}

void AudioSettingsDialog::GarageMusicActive(bool val) {
    Settings().PlayMusicInGarage.Set(val);
}

} // namespace rz
