#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace rz {

class AudioSource;

// Starts its source again and again, a chance number of whole seconds apart.
class TramSound : public Component {
public:
    Ref<AudioSource> source;
    int secondsFrom = 2;
    // Never drawn.
    int secondsTo = 5;

    void OnStart() override;
    void OnDisable() override;

private:
    Routine Repeat();

    BOOST_DESCRIBE_CLASS(TramSound, (Component), (source, secondsFrom, secondsTo), (), ())
};

} // namespace rz
