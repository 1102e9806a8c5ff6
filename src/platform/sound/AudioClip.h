#pragma once

#include "platform/sound/AudioDecoder.h"

namespace rz {

// A sound, shared by all that play it. A short one is decoded whole; of a long one only the opening is, and the rest
// while it plays. Loading works on any thread, and throws an Error that names the file. Load music in the background.
class AudioClip {
public:
    // An address such as "Audio/car rumble.ogg".
    static std::shared_ptr<AudioClip> Load(std::string_view address);
    static std::shared_ptr<AudioClip> LoadFile(const Path& file);

    // Without `bytes`, `file` is on the disk.
    AudioClip(std::string file, std::shared_ptr<const std::string> bytes);

    // The file's name without its ending.
    std::string name;
    // From the file's tags; may be empty.
    std::string title;
    std::string artist;

    // In seconds.
    float Length() const { return static_cast<float>(_format.frames) / static_cast<float>(_format.rate); }
    const AudioFormat& Format() const { return _format; }
    bool IsStreamed() const { return BlockFrames() < _format.frames; }

    // The samples come in blocks of one length, but for the last.
    const SampleBlock& FirstBlock() const { return _firstBlock; }
    std::int64_t BlockFrames() const { return std::ssize(_firstBlock) / _format.channels; }
    std::unique_ptr<AudioDecoder> OpenDecoder() const;

private:
    std::string _file;
    std::shared_ptr<const std::string> _bytes;
    AudioFormat _format;
    SampleBlock _firstBlock;
};

} // namespace rz
