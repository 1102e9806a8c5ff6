#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Files.h"

struct sf_private_tag;

namespace rz {

// Interleaved, with one or two channels.
using SampleBlock = std::vector<std::int16_t>;

struct AudioFormat {
    int rate = 0;
    int channels = 0;
    std::int64_t frames = 0;
};

// Reads a WAV, Ogg, FLAC or MP3 file. One thread at a time may use it. Failures are Errors that name the file.
class AudioDecoder {
public:
    // Without `bytes`, `file` is read from the disk as it is needed.
    AudioDecoder(std::string file, std::shared_ptr<const std::string> bytes);
    AudioDecoder(const AudioDecoder&) = delete;
    AudioDecoder& operator=(const AudioDecoder&) = delete;
    ~AudioDecoder();

    const AudioFormat& Format() const { return _format; }
    std::string Title() const;
    std::string Artist() const;

    // What the file lacks is silence, as the length of an MP3 may be a guess.
    SampleBlock Read(std::int64_t firstFrame, std::int64_t frames);

private:
    struct Memory;

    std::string _file;
    std::unique_ptr<Memory> _memory;
    sf_private_tag* _handle = nullptr;
    AudioFormat _format;
    int _fileChannels = 0;
    std::int64_t _nextFrame = 0;
};

} // namespace rz
