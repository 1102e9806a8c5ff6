/*
 * Tests the raw bands instead of LevelOf, and calls Play at most once a frame, at the first band
 * that reaches `amplitude`.
 */
#include "audio/visualisers/MusicVisualizerParticles.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(MusicVisualizerParticles);

void MusicVisualizerParticles::Show() {
    for (int band = std::max(startRange, 0); band < std::min(endRange, BandCount); ++band) {
        if (spectrum[band] >= amplitude) return particles->Play();
    }
}

} // namespace rz
