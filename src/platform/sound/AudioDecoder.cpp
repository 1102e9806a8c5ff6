/*
 * Wraps a libsndfile handle, fed from the disk or from bytes in memory, and turns its frames into
 * 16-bit samples of one or two channels. The constructor settles the format that Read relies on.
 * Read remembers where the last one ended, so reading straight on needs no seek.
 */
#include "platform/sound/AudioDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/core/Error.h"

namespace rz {
namespace {

// libsndfile keeps the reason of a failed opening in a global.
std::mutex openingMutex;

std::string Tag(SNDFILE* handle, int kind) {
    const char* text = sf_get_string(handle, kind);
    return text ? text : "";
}

} // namespace

// The read position and bytes behind libsndfile's virtual file calls, which get this struct back
// as `self`. Sharing the bytes keeps them alive as long as the decoder.
struct AudioDecoder::Memory {
    std::shared_ptr<const std::string> bytes;
    sf_count_t offset = 0;

    static Memory& Of(void* self) { return *static_cast<Memory*>(self); }
    static sf_count_t Size(void* self) { return std::ssize(*Of(self).bytes); }
    static sf_count_t Tell(void* self) { return Of(self).offset; }

    static sf_count_t Seek(sf_count_t distance, int from, void* self) {
        const sf_count_t base = from == SEEK_SET ? 0 : from == SEEK_CUR ? Tell(self) : Size(self);
        // Keeps the offset between 0 and the size. With 100 bytes and the offset at 90, a seek of
        // 20 from there is cut to 10 and ends at 100. Read depends on this, as std::string::copy
        // throws for a start beyond the end.
        return Of(self).offset = base + std::clamp(distance, -base, Size(self) - base);
    }

    static sf_count_t Read(void* to, sf_count_t count, void* self) {
        const auto copied = static_cast<sf_count_t>(Of(self).bytes->copy(static_cast<char*>(to), count, Tell(self)));
        Of(self).offset += copied;
        return copied;
    }
};

AudioDecoder::AudioDecoder(std::string file, std::shared_ptr<const std::string> bytes) : _file(std::move(file)) {
    SF_INFO info{};
    // Held until the constructor ends, so the reason read by sf_strerror below belongs to this
    // opening.
    const std::scoped_lock lock(openingMutex);
    if (bytes) {
        _memory = std::make_unique<Memory>(Memory{std::move(bytes)});
        SF_VIRTUAL_IO access{Memory::Size, Memory::Seek, Memory::Read, nullptr, Memory::Tell};
        _handle = sf_open_virtual(&access, SFM_READ, &info, _memory.get());
    } else {
        _handle = sf_open(_file.c_str(), SFM_READ, &info);
    }
    if (!_handle) throw Error("{}: cannot be read as a sound: {}", _file, sf_strerror(nullptr));
    if (info.frames <= 0 || info.frames == SF_COUNT_MAX || info.samplerate > 384000) {
        // The destructor does not run when a constructor throws, so the handle is closed here.
        sf_close(_handle);
        throw Error("{}: the sound is empty or damaged", _file);
    }
    _fileChannels = info.channels;
    _format = {info.samplerate, std::min(info.channels, 2), info.frames};
}

AudioDecoder::~AudioDecoder() {
    sf_close(_handle);
}

std::string AudioDecoder::Title() const {
    return Tag(_handle, SF_STR_TITLE);
}

std::string AudioDecoder::Artist() const {
    return Tag(_handle, SF_STR_ARTIST);
}

SampleBlock AudioDecoder::Read(std::int64_t firstFrame, std::int64_t frames) {
    // Starts as zeros, so whatever is not filled below stays silent, also when the seek fails.
    SampleBlock block(frames * _format.channels);
    if (firstFrame != _nextFrame && sf_seek(_handle, firstFrame, SEEK_SET) < 0) return block;

    // Read as floats: the library's own conversion wraps round where a lossy file overshoots.
    constexpr std::int64_t chunkFrames = 4096;
    std::vector<float> chunk(chunkFrames * _fileChannels);
    auto sample = block.begin();
    _nextFrame = firstFrame;
    // Ends when the wanted frames are used up, which makes the request 0, or when the file yields
    // no more.
    while (const auto read = sf_readf_float(_handle, chunk.data(), std::min(chunkFrames, frames))) {
        for (std::int64_t frame = 0; frame < read; ++frame) {
            for (int channel = 0; channel < _format.channels; ++channel) {
                // Steps by the file's own channel count and drops channels past the second. With
                // six channels, channel 1 of frame 2 is at 2 * 6 + 1 = 13.
                const float value = chunk[frame * _fileChannels + channel];
                *sample++ = static_cast<std::int16_t>(std::isnan(value) ? 0 : std::clamp(value, -1.0f, 1.0f) * 32767);
            }
        }
        frames -= read;
        _nextFrame += read;
    }
    // Still 0 only if the read began at frame 0 and got nothing.
    if (_nextFrame == 0) throw Error("{}: the sound is empty or damaged", _file);
    return block;
}

} // namespace rz
