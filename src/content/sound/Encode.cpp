/*
 * Writes separate channels to one sound file through libsndfile, interleaving them block by block.
 * A failure to open or write throws an Error that names the file.
 */
#include "content/sound/Encode.h"

#include <sndfile.h>

#include <memory>

#include "platform/core/Error.h"

namespace rz::content {

void EncodeSound(const Path& file, const std::vector<std::span<const float>>& channels, int rate,
                 const std::string& title) {
    const bool mp3 = file.extension() == ".mp3";
    SF_INFO info{.samplerate = rate, .channels = static_cast<int>(channels.size())};
    // The ending is compared exactly, and whatever is neither .mp3 nor .ogg becomes a 16-bit WAV.
    info.format = mp3                          ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III
                  : file.extension() == ".ogg" ? SF_FORMAT_OGG | SF_FORMAT_VORBIS
                                               : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // Closes the file on every way out, also when a write throws.
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> out(sf_open(file.c_str(), SFM_WRITE, &info), sf_close);
    if (!out) throw Error("Cannot write {}: {}", file.string(), sf_strerror(nullptr));
    double compression = mp3 ? 0.4 : 0.3;
    // The level and the title must be set before the first samples are written.
    sf_command(out.get(), SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    if (!title.empty()) sf_set_string(out.get(), SF_STR_TITLE, title.c_str());

    // The encoders take their working space from the stack, so one big write would crash.
    constexpr size_t chunkFrames = 4096;
    // The first channel's length stands for all, so there must be at least one channel and none
    // may be shorter.
    const size_t frames = channels.front().size();
    std::vector<float> chunk;
    for (size_t first = 0; first < frames; first += chunkFrames) {
        chunk.clear();
        for (size_t frame = first; frame < std::min(frames, first + chunkFrames); ++frame) {
            for (const auto& channel : channels) chunk.push_back(channel[frame]);
        }
        // The count is in samples, not frames: a full stereo chunk has 8192.
        if (sf_write_float(out.get(), chunk.data(), std::ssize(chunk)) != std::ssize(chunk))
            throw Error("Cannot write {}: {}", file.string(), sf_strerror(out.get()));
    }
}

} // namespace rz::content
