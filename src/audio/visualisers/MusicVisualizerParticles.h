#pragma once

#include "audio/visualisers/MusicReader.h"

namespace rz {

class ParticleSystem;

// Starts a particle effect whenever one of a range of bands is loud.
class MusicVisualizerParticles : public MusicReader {
public:
    int startRange = 0;
    // Not included.
    int endRange = 1;
    Ref<ParticleSystem> particles;
    float amplitude = 0.22f;

private:
    void Show() override;

    BOOST_DESCRIBE_CLASS(MusicVisualizerParticles, (MusicReader), (startRange, endRange, particles, amplitude), (), ())
};

} // namespace rz
