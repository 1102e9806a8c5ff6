/*
 * Opens a sound once to read its tags, format and first block, and hands out further decoders for
 * the rest. Addresses go through AssetCache, while LoadFile makes a new clip at each call.
 */
#include "platform/sound/AudioClip.h"

#include "platform/assets/AssetCache.h"
#include "platform/assets/Resources.h"

namespace rz {
namespace {

constexpr std::int64_t longestWholeSeconds = 12;

const AssetCache::Preloader oggPreloader(".ogg", AudioClip::Load);
const AssetCache::Preloader mp3Preloader(".mp3", AudioClip::Load);

} // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view address) {
    return AssetCache::Get<AudioClip>(address, [&] {
        return std::make_shared<AudioClip>(std::string(address),
                                           std::make_shared<std::string>(Resources::Read(address)));
    });
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const Path& file) {
    return std::make_shared<AudioClip>(file, nullptr);
}

AudioClip::AudioClip(std::string file, std::shared_ptr<const std::string> bytes)
    : name(Path(file).stem()), _file(std::move(file)), _bytes(std::move(bytes)) {
    const auto decoder = OpenDecoder();
    title = decoder->Title();
    artist = decoder->Artist();
    _format = decoder->Format();
    // At 44100 Hz the limit is 529200 frames. A clip up to that length is read whole; a longer one
    // gets a first block of 44100 frames, one second, which also sets its block length.
    _firstBlock = decoder->Read(0, _format.frames > longestWholeSeconds * _format.rate ? _format.rate : _format.frames);
    // A streamed clip keeps its encoded bytes, as OpenDecoder needs them again.
    if (!IsStreamed()) _bytes.reset();
}

std::unique_ptr<AudioDecoder> AudioClip::OpenDecoder() const {
    return std::make_unique<AudioDecoder>(_file, _bytes);
}

} // namespace rz
