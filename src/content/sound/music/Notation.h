#pragma once

#include <map>

#include "content/sound/music/Score.h"

namespace rz::content {

using Chords = std::map<std::string, std::vector<int>, std::less<>>;

// Some bars of one track.
struct Line {
    std::vector<Score::Note> notes;
    int steps = 0;
};

// These throw an Error that quotes the mistake.
int ParsePitch(std::string_view name);
void AppendDrumBar(Line& line, std::string_view bar);
void AppendNoteBar(Line& line, std::string_view bar, const Chords& chords);

} // namespace rz::content
