/*
 * Collects the images once at the start and fills each by its place among them, so the number of
 * images is the number of bars.
 */
#include "audio/visualisers/MusicVisualizerImage.h"

#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Image.h"

namespace rz {

RZ_COMPONENT(MusicVisualizerImage);

void MusicVisualizerImage::OnStart() {
    images = Object().GetComponentsInChildren<Image>();
}

void MusicVisualizerImage::Show() {
    const auto count = static_cast<int>(images.size());
    for (int i = 0; i < count; ++i) images[i]->SetFill(LevelOf(i, count));
}

} // namespace rz
