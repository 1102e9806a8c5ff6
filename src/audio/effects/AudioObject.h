#pragma once

#include "platform/scene/Component.h"

namespace rz {

class AudioClip;
class AudioSource;

// Plays one effect and destroys its object. However it goes, it lifts one block of its clip.
class AudioObject : public Component {
public:
    Ref<AudioSource> source;

    void Init(std::shared_ptr<AudioClip> aClip, float vol);
    void InvokeDestroy(float delay);
    void DestroyInvokeDelayed();

    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(AudioObject, (Component), (source, DestroyInvokeDelayed), (), ())
};

} // namespace rz
