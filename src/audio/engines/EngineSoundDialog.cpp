/*
 * Fills a list with one row per engine sound and lets the player try them. A row's Select comes
 * back to SelectSound, which restarts the source at idle pitch, marks the rows and stores the id
 * in the tuned build. The throttle is a chain of two pitch tweens, which is ended before a new
 * push, a new sound or the closing.
 */
#include "audio/engines/EngineSoundDialog.h"

#include "audio/engines/EngineSoundItemPrefab.h"
#include "economy/checkout/ZanShopManager.h"
#include "platform/assets/Resources.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioSource.h"
#include "platform/templates/Template.h"
#include "platform/ui/ProgressBar.h"

namespace rz {
namespace {

constexpr const char* riseId = "ThrottleStart";
constexpr const char* fallId = "ThrottleEnd";
constexpr float holdSeconds = 2;
constexpr float fallSeconds = 1;

} // namespace

RZ_COMPONENT(EngineSoundDialog);

void EngineSoundDialog::OnOpen(const Params&) {
    for (const std::string& address : Resources::List("EngineSounds")) {
        const auto row = _rowPrefab->Instantiate(content).GetComponent<EngineSoundItemPrefab>();
        // The size before the push is this row's index, and a sound beyond the last title gets an
        // empty one.
        row->Init(*this, AudioClip::Load(address), sounds.size() < _titles.size() ? _titles[sounds.size()] : "");
        sounds.push_back(row);
        // Done after the push, since SelectSound marks only the rows already in the list.
        if (row->id == TunedBuild().soundEngine) row->Select();
    }
}

void EngineSoundDialog::OnDialogClose() {
    StopRevving();
    source->Stop();
}

void EngineSoundDialog::SelectSound(const std::string& id, std::shared_ptr<AudioClip> clip) {
    StopRevving();
    SetPitch(defaultpitch);
    source->clip = std::move(clip);
    source->Play();
    currentId = id;
    for (const auto& row : sounds) row->OnSelect(row->id == id);
    TunedBuild().soundEngine = id;
}

void EngineSoundDialog::PushTrottle() {
    StopRevving();
    // With the defaults the pitch takes 2 seconds to reach 2, stays for 2 and falls to 0.7 in 1. A
    // push midway rises from the pitch of that moment.
    TweenPitch(maxPitch, duration).Id(riseId).OnComplete([this] {
        TweenPitch(defaultpitch, fallSeconds).Id(fallId).Delay(holdSeconds);
    });
}

void EngineSoundDialog::StopRevving() {
    KillTweens(riseId);
    KillTweens(fallId);
}

Tween EngineSoundDialog::TweenPitch(float to, float seconds) {
    return TweenValue(this, source->pitch, to, seconds, [this](float pitch) { SetPitch(pitch); });
}

void EngineSoundDialog::SetPitch(float pitch) {
    source->pitch = pitch;
    // With the defaults, idle shows as 0.7 / 2 = 0.35 on the bar.
    _revs->SetValue(pitch / maxPitch);
}

} // namespace rz
