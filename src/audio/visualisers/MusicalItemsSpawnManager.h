#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace rz {

// The beat detector: a loud sample of the music is a beat, but none follows another within `delay`.
class MusicalItemsSpawnManager : public Component {
public:
    float amplitude = 0.22f;
    float delay = 0.7f;

    Event<> SpawnElement;

    void OnFrame() override;

private:
    std::array<float, 64> spectrum{};
    // No beat is raised before this game time.
    double lastTime = 0;

    BOOST_DESCRIBE_CLASS(MusicalItemsSpawnManager, (Component), (amplitude, delay), (), ())
};

} // namespace rz
