#pragma once

#include <span>

#include "platform/sound/SoundChannel.h"

namespace rz {

// One playing of a clip. Its position follows the device if there is one, and the engine's unscaled clock if not.
class Voice {
public:
    explicit Voice(std::shared_ptr<const AudioClip> clip) : _reader(std::move(clip)) {}

    const AudioClip* Clip() const { return _reader.Clip().get(); }
    float Seconds() const;
    void Seek(float seconds);
    // Gives up its channel until the next Advance.
    void Silence() { _channel.reset(); }

    // Once a frame. False when the clip has ended.
    bool Advance(const Mix& mix, const std::shared_ptr<SoundDevice>& device);
    // The samples up to its position, at the output rate.
    void ReadRecent(std::span<float> samples, int channel) const;

private:
    ClipReader _reader;
    std::unique_ptr<SoundChannel> _channel;
    double _frame = 0;
    float _pitch = 1;
};

} // namespace rz
