/*
 * Sets one slider per bar from LevelOf. The sliders are either spawned in OnStart or, without
 * spawnRaws, those already in the list.
 */
#include "audio/visualisers/MusicVisualizer.h"

#include "platform/scene/Clone.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Slider.h"

namespace rz {

RZ_COMPONENT(MusicVisualizer);

void MusicVisualizer::GetChildSliders() {
    sliders = Object().GetComponentsInChildren<Slider>();
}

void MusicVisualizer::OnStart() {
    maxRow = std::min(maxRow, BandCount);
    if (!spawnRaws) return;
    const Ref<Slider> first = Object().Child(0).GetComponent<Slider>();
    // For 8 rows this makes 7 copies, bars 0 to 6; the original child becomes bar 7.
    for (int i = 1; i < maxRow; ++i) sliders.push_back(Clone(first, Object()));
    sliders.push_back(first);
}

void MusicVisualizer::Show() {
    for (int i = 0; i < maxRow && i < std::ssize(sliders); ++i) sliders[i]->SetValue(LevelOf(i, maxRow));
}

} // namespace rz
