/*
 * Keeps the position of one playing clip and moves it each frame, by the channel's report when one
 * is open and by the clock otherwise. Seek and Silence drop the channel, and the next Advance with
 * a device opens another at the kept position.
 */
#include "platform/sound/Voice.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Time.h"
#include "platform/sound/SoundDevice.h"

namespace rz {

float Voice::Seconds() const {
    return static_cast<float>(_frame / Clip()->Format().rate);
}

void Voice::Seek(float seconds) {
    const AudioFormat& format = Clip()->Format();
    _frame = seconds > 0 ? std::min<double>(static_cast<double>(seconds) * format.rate, format.frames - 1) : 0;
    Silence();
}

bool Voice::Advance(const Mix& mix, const std::shared_ptr<SoundDevice>& device) {
    if (_reader.HasFailed()) return false;
    const auto start = static_cast<std::int64_t>(_frame);
    _pitch = mix.pitch;
    _reader.Follow(start, mix.loop);

    if (!device) Silence();
    // Open may find no free source; the clock then carries the position, and the next call tries
    // again.
    if (device && !_channel) _channel = SoundChannel::Open(device, _reader, start);
    if (_channel) {
        const auto reached = _channel->Update(mix);
        if (reached) _frame = static_cast<double>(*reached);
        return reached.has_value();
    }

    // Like a device, it waits for a block that is still being decoded.
    if (!_reader.BlockAt(start)) return true;
    const auto frames = static_cast<double>(Clip()->Format().frames);
    _frame += static_cast<double>(Time::UnscaledDelta()) * mix.pitch * Clip()->Format().rate;
    if (mix.loop) _frame = std::fmod(_frame, frames);
    return _frame < frames;
}

void Voice::ReadRecent(std::span<float> samples, int channel) const {
    // Clip frames for each output sample: a rate of 22050 at pitch 1 gives 0.5.
    const double step = static_cast<double>(_pitch) * Clip()->Format().rate / SoundDevice::Rate;
    double position = _frame - step * static_cast<double>(samples.size());
    for (float& sample : samples) {
        // Floor and not a plain cast, since the position may be below 0: -0.25 gives frame -1 and
        // fraction 0.75.
        const double whole = std::floor(position);
        const auto frame = static_cast<std::int64_t>(whole);
        sample = Lerp(_reader.Sample(frame, channel), _reader.Sample(frame + 1, channel),
                      static_cast<float>(position - whole));
        position += step;
    }
}

} // namespace rz
