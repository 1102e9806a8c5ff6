#pragma once

#include <map>
#include <span>

#include "platform/sound/AudioClip.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace rz {

// An OpenAL device with its context, shared by the mixer and its channels. There is one at a time. It may be opened
// on any thread, and is then used from the main one.
class SoundDevice {
public:
    static constexpr int Rate = 44100;

    // Null when there is no sound card.
    static std::shared_ptr<SoundDevice> OpenSoundCard();
    // One that plays only as far as Render asks.
    static std::shared_ptr<SoundDevice> OpenLoopback();

    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    // Left and right in turn.
    std::vector<float> Render(int frames);
    bool IsConnected() const;

    // The caller deletes the buffer.
    static unsigned Upload(std::span<const std::int16_t> samples, const AudioFormat& format);
    // The buffer of a clip that is not streamed; it lasts at least as long as the clip.
    unsigned BufferOf(const std::shared_ptr<const AudioClip>& clip);

private:
    SoundDevice(ALCdevice_struct* device, ALCcontext_struct* context) : _device(device), _context(context) {}
    static std::shared_ptr<SoundDevice> Start(ALCdevice_struct* device, const int* attributes);

    ALCdevice_struct* _device;
    ALCcontext_struct* _context;
    std::map<std::weak_ptr<const AudioClip>, unsigned, std::owner_less<>> _buffers;
};

} // namespace rz
