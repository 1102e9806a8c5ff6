/*
 * Keeps a small window of decoded blocks around the play position of a streamed clip. Follow drops
 * the blocks outside it and sends a worker for the missing ones, whose results are merged into
 * _blocks when they come back. Block 0 is not kept here, as the clip itself holds it.
 */
#include "platform/sound/ClipReader.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/Background.h"

namespace rz {
namespace {

// The music plays on through a stall of the main thread that is shorter than these.
constexpr int blocksAhead = 3;

} // namespace

void ClipReader::Follow(std::int64_t frame, bool loop) {
    // One job at a time, since jobs share the decoder. After a failure no more are sent.
    if (!_clip->IsStreamed() || _decoding || _failed) return;
    // Rounds up: 100000 frames in blocks of 44100 make 3 blocks, and 88200 make exactly 2.
    const std::int64_t count = (_clip->Format().frames - 1) / _clip->BlockFrames() + 1;
    const std::int64_t current = frame / _clip->BlockFrames();
    Blocks kept;
    std::vector<std::int64_t> missing;
    for (std::int64_t step = current - 1; step <= current + blocksAhead; ++step) {
        // With 20 blocks, a loop at block 19 looks at 18, 19, 0, 1 and 2. A streamed clip has at
        // least 13 blocks, so the five steps do not meet the same block twice.
        const std::int64_t index = loop ? step % count : step;
        if (index <= 0 || index >= count) continue;
        if (_blocks.contains(index)) {
            kept.insert(_blocks.extract(index));
        } else if (step >= current) {
            missing.push_back(index);
        }
    }
    _blocks = std::move(kept);
    if (!missing.empty()) Decode(std::move(missing));
}

void ClipReader::Decode(std::vector<std::int64_t> indices) {
    if (!_decoder) _decoder = std::make_shared<std::unique_ptr<AudioDecoder>>();
    _decoding = true;
    // The job holds the clip and the decoder by shared pointers, not through `this`, so both last
    // until it is done.
    RunInBackground(
        this,
        [clip = _clip, shared = _decoder, indices = std::move(indices)] {
            std::unique_ptr<AudioDecoder>& decoder = *shared;
            if (!decoder) decoder = clip->OpenDecoder();
            // Sample finds its place by the clip's channel count, so blocks with another count
            // would be misread.
            if (decoder->Format().channels != clip->Format().channels) throw Error("{} has changed", clip->name);
            Blocks blocks;
            for (const std::int64_t index : indices) {
                const std::int64_t first = index * clip->BlockFrames();
                // The last block may be shorter: of 100000 frames, block 2 starts at 88200 and has
                // 11800.
                blocks[index] = decoder->Read(first, std::min(clip->BlockFrames(), clip->Format().frames - first));
            }
            return blocks;
        },
        [this](Blocks blocks) {
            _blocks.merge(blocks);
            _decoding = false;
        },
        [this](const std::string& reason) {
            Log::Error("{}", reason);
            _failed = true;
        });
}

const SampleBlock* ClipReader::BlockAt(std::int64_t frame) const {
    if (frame < 0 || frame >= _clip->Format().frames) return nullptr;
    if (frame < _clip->BlockFrames()) return &_clip->FirstBlock();
    const auto found = _blocks.find(frame / _clip->BlockFrames());
    return found != _blocks.end() ? &found->second : nullptr;
}

float ClipReader::Sample(std::int64_t frame, int channel) const {
    const SampleBlock* block = BlockAt(frame);
    if (!block) return 0;
    const int channels = _clip->Format().channels;
    // Samples are interleaved: in stereo blocks of 44100 frames, channel 1 of frame 44103 is at 3
    // * 2 + 1 = 7. The clamp lets a mono clip answer for either channel.
    return static_cast<float>(
               (*block)[frame % _clip->BlockFrames() * channels + std::clamp(channel, 0, channels - 1)]) /
           32767;
}

} // namespace rz
