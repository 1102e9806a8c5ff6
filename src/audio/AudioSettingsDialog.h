#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class Toggle;

// The effects switch holds at once, and the one for hydraulics from the next car on.
class AudioSettingsDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    void UpdateView() override;

    void SoundActive(bool val);
    void HydraulicSoundActive(bool val);
    // Nothing reads this setting, so the template has no switch for it.
    void GarageMusicActive(bool val);

private:
    Ref<Toggle> soundEffectsToggle;
    Ref<Toggle> HydraulicSoundsToggle;

    BOOST_DESCRIBE_CLASS(AudioSettingsDialog, (BasePopUpDialog), (GarageMusicActive), (),
                         (soundEffectsToggle, HydraulicSoundsToggle))
};

} // namespace rz
