/*
 * Plays a clip through an OpenAL source. Update sets the mix and moves playback along in one of
 * two ways: a whole clip sits in a buffer that the device keeps, while a streamed one passes
 * through a short queue of buffers that the channel makes and deletes. Both report the clip frame
 * reached, or none at the end.
 */
#include "platform/sound/SoundChannel.h"

#include <AL/al.h>
#include <AL/alext.h>

#include "platform/sound/SoundDevice.h"

namespace rz {
namespace {

constexpr size_t longestQueue = 4;

} // namespace

std::unique_ptr<SoundChannel> SoundChannel::Open(std::shared_ptr<SoundDevice> device, const ClipReader& reader,
                                                 std::int64_t frame) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (!source) return nullptr;
    return std::unique_ptr<SoundChannel>(new SoundChannel(std::move(device), reader, source, frame));
}

SoundChannel::SoundChannel(std::shared_ptr<SoundDevice> device, const ClipReader& reader, unsigned source,
                           std::int64_t frame)
    : _device(std::move(device)), _reader(reader), _source(source), _nextFrame(frame) {
    alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, reader.Clip()->Format().channels == 2);
}

SoundChannel::~SoundChannel() {
    // The source goes first, because OpenAL refuses to delete a buffer that is still attached to
    // one.
    alDeleteSources(1, &_source);
    for (const Queued& queued : _queue) alDeleteBuffers(1, &queued.buffer);
}

std::optional<std::int64_t> SoundChannel::Update(const Mix& mix) {
    alSourcef(_source, AL_GAIN, mix.gain);
    alSourcef(_source, AL_PITCH, mix.pitch);
    // OpenAL's listener looks down -Z.
    alSource3f(_source, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
    return _reader.Clip()->IsStreamed() ? UpdateStream(mix.loop) : UpdateWhole(mix.loop);
}

std::optional<std::int64_t> SoundChannel::UpdateWhole(bool loop) {
    alSourcei(_source, AL_LOOPING, loop);
    if (Ask(AL_SOURCE_STATE) == AL_INITIAL) {
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(_device->BufferOf(_reader.Clip())));
        alSourcei(_source, AL_SAMPLE_OFFSET, static_cast<ALint>(_nextFrame));
        alSourcePlay(_source);
    }
    // The offset is read before the state: the other way round, a clip that ended in between would
    // report 0.
    const int frame = Ask(AL_SAMPLE_OFFSET);
    if (Ask(AL_SOURCE_STATE) == AL_STOPPED) return {};
    return frame;
}

std::optional<std::int64_t> SoundChannel::UpdateStream(bool loop) {
    const AudioClip& clip = *_reader.Clip();
    const AudioFormat& format = clip.Format();
    // Asked first: a source that runs dry in between must not play its old blocks again.
    const bool playing = Ask(AL_SOURCE_STATE) == AL_PLAYING;
    for (int played = Ask(AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(_source, 1, &_queue.front().buffer);
        alDeleteBuffers(1, &_queue.front().buffer);
        _queue.pop_front();
    }
    while (_queue.size() < longestQueue) {
        if (loop) _nextFrame %= format.frames;
        const SampleBlock* block = _reader.BlockAt(_nextFrame);
        if (!block) break;
        // Playback may start inside a block: with blocks of 1000 stereo frames and frame 2500,
        // this skips 500 * 2 samples, and the next frame becomes 3000.
        const auto samples = std::span(*block).subspan(_nextFrame % clip.BlockFrames() * format.channels);
        _queue.push_back({SoundDevice::Upload(samples, format), _nextFrame});
        alSourceQueueBuffers(_source, 1, &_queue.back().buffer);
        _nextFrame += std::ssize(samples) / format.channels;
    }
    // An empty queue before the last frame means that the next block is not ready yet, not that
    // the clip has ended.
    if (_queue.empty()) return _nextFrame < format.frames ? std::optional(_nextFrame) : std::nullopt;
    if (!playing) alSourcePlay(_source);
    // The offset counts from the front of the queue, which may cross the loop point: 900 + 150 in
    // a clip of 1000 frames is frame 50.
    return (_queue.front().firstFrame + Ask(AL_SAMPLE_OFFSET)) % format.frames;
}

int SoundChannel::Ask(int property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
}

} // namespace rz
