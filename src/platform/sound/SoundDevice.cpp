/*
 * Opens an OpenAL device with its context, for a sound card or for rendering into memory, and
 * keeps the buffers of clips that are played whole. Both openers go through Start, which closes
 * the device again if it gets no context. Uploading and deleting buffers need the context that
 * Start makes current.
 */
#include "platform/sound/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace rz {

std::shared_ptr<SoundDevice> SoundDevice::OpenSoundCard() {
    return Start(alcOpenDevice(nullptr), nullptr);
}

std::shared_ptr<SoundDevice> SoundDevice::OpenLoopback() {
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, Rate, 0};
    return Start(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::shared_ptr<SoundDevice> SoundDevice::Start(ALCdevice* device, const int* attributes) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    // Sources work out their own roll-off.
    alDistanceModel(AL_NONE);
    return std::shared_ptr<SoundDevice>(new SoundDevice(device, context));
}

SoundDevice::~SoundDevice() {
    // Buffers need the current context, and a context must be neither current when it is destroyed
    // nor alive when its device closes, which fixes this order.
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

std::vector<float> SoundDevice::Render(int frames) {
    std::vector<float> samples(static_cast<size_t>(frames) * 2);
    alcRenderSamplesSOFT(_device, samples.data(), frames);
    return samples;
}

bool SoundDevice::IsConnected() const {
    // Stays true if the device cannot answer.
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(_device, ALC_CONNECTED, 1, &connected);
    return connected;
}

unsigned SoundDevice::Upload(std::span<const std::int16_t> samples, const AudioFormat& format) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), format.rate);
    return buffer;
}

// Keys compare by owner, and an expired one keeps its control block, so a new clip at an old
// address cannot match it. Dead entries are cleared only when another clip is to be uploaded.
unsigned SoundDevice::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    if (const auto found = _buffers.find(clip); found != _buffers.end()) return found->second;
    std::erase_if(_buffers, [](const auto& entry) {
        if (!entry.first.expired()) return false;
        alDeleteBuffers(1, &entry.second);
        return true;
    });
    return _buffers[clip] = Upload(clip->FirstBlock(), clip->Format());
}

} // namespace rz
