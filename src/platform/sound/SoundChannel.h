#pragma once

#include <deque>
#include <optional>

#include "platform/core/Math.h"
#include "platform/sound/ClipReader.h"

namespace rz {

class SoundDevice;

// How a clip is to sound in this frame.
struct Mix {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    // From the listener, in the listener's own axes; zero for a sound that has no place.
    Vector3 direction;
};

// An OpenAL source that plays a clip from a given frame on. The reader must outlive it.
class SoundChannel {
public:
    // Null when the device has no source left.
    static std::unique_ptr<SoundChannel> Open(std::shared_ptr<SoundDevice> device, const ClipReader& reader,
                                              std::int64_t frame);
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;
    ~SoundChannel();

    // Gives the frame that the device has reached, or none once the clip has ended.
    std::optional<std::int64_t> Update(const Mix& mix);

private:
    SoundChannel(std::shared_ptr<SoundDevice> device, const ClipReader& reader, unsigned source, std::int64_t frame);

    std::optional<std::int64_t> UpdateWhole(bool loop);
    std::optional<std::int64_t> UpdateStream(bool loop);
    int Ask(int property) const;

    struct Queued {
        unsigned buffer;
        std::int64_t firstFrame;
    };

    std::shared_ptr<SoundDevice> _device;
    const ClipReader& _reader;
    unsigned _source;
    std::deque<Queued> _queue;
    // The first frame that the device has not been given.
    std::int64_t _nextFrame;
};

} // namespace rz
