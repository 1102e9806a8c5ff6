/*
 * Raises SpawnElement when any of the 64 latest samples reaches `amplitude`. After a beat at 10.0
 * with a delay of 0.7, the next can come only after 10.7.
 */
#include "audio/visualisers/MusicalItemsSpawnManager.h"

#include <algorithm>

#include "audio/music/MusicManager.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"
#include "platform/sound/AudioSource.h"

namespace rz {

RZ_COMPONENT(MusicalItemsSpawnManager);

void MusicalItemsSpawnManager::OnFrame() {
    if (!MusicManager::ins || !MusicManager::ins->IsPlaying()) return;
    // Without a listener it stops here, so no beat is spent and the delay does not start.
    if (Time::Now() <= lastTime || !SpawnElement.HasHandlers()) return;
    MusicManager::ins->source->GetOutputData(spectrum, 0);
    if (std::ranges::max(spectrum) < amplitude) return;
    lastTime = Time::Now() + delay;
    SpawnElement.Raise();
}

} // namespace rz
