#include "audio/music/MusicManager.h"

#include "platform/scene/RegisterComponent.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioSource.h"

namespace rz {

RZ_COMPONENT(MusicManager);

void MusicManager::OnCreate() {
    ClaimSingleton(ins);
}

bool MusicManager::IsPlaying() const {
    return source && source->IsPlaying();
}

std::string MusicManager::CurrentTrackName() const {
    return source && source->clip ? source->clip->name : "";
}

} // namespace rz
