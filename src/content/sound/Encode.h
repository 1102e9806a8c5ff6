#pragma once

#include <span>
#include <vector>

#include "platform/core/Files.h"

namespace rz::content {

// Writes one or two channels of equal length as Ogg, MP3 or WAV, by the file's ending.
void EncodeSound(const Path& file, const std::vector<std::span<const float>>& channels, int rate,
                 const std::string& title = {});

} // namespace rz::content
