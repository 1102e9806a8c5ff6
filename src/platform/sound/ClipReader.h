#pragma once

#include <map>

#include "platform/core/Ref.h"
#include "platform/sound/AudioClip.h"

namespace rz {

// The samples of a clip around one play position. Workers decode a streamed clip a few blocks ahead.
class ClipReader final : public Tracked {
public:
    explicit ClipReader(std::shared_ptr<const AudioClip> clip) : _clip(std::move(clip)) {}

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }

    // Asks for the blocks that follow this frame, and forgets the others.
    void Follow(std::int64_t frame, bool loop);
    // The block that holds the frame; null until it is decoded.
    const SampleBlock* BlockAt(std::int64_t frame) const;
    // -1 to 1; silence where nothing is decoded.
    float Sample(std::int64_t frame, int channel) const;
    // The file could not be read any more. The reason has been logged.
    bool HasFailed() const { return _failed; }

private:
    using Blocks = std::map<std::int64_t, SampleBlock>;

    void Decode(std::vector<std::int64_t> indices);

    std::shared_ptr<const AudioClip> _clip;
    // Opened and used by the one job that is under way.
    std::shared_ptr<std::unique_ptr<AudioDecoder>> _decoder;
    Blocks _blocks;
    bool _decoding = false;
    bool _failed = false;
};

} // namespace rz
