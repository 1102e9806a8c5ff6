#pragma once

#include "platform/scene/Component.h"

namespace rz {

class AudioSource;

// The music player of a scene.
class MusicManager : public Component {
public:
    static inline Ref<MusicManager> ins;

    Ref<AudioSource> source;

    bool IsPlaying() const;
    // Empty while there is none.
    std::string CurrentTrackName() const;

    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(MusicManager, (Component), (source), (), ())
};

} // namespace rz
