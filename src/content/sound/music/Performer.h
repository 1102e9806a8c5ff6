#pragma once

#include <map>

#include "content/sound/music/Score.h"

namespace rz::content {

// Makes the notes of one Drum or Instrument. Each pitch is synthesised once, and then cut to length.
class Performer {
public:
    explicit Performer(const Markup& patch);

    // Peaks at 1. A drum rings out however short the note is, and has a few different strokes.
    Signal Play(int pitch, int slideFromPitch, double seconds);

private:
    Attributes _patch;
    bool _isDrum;
    int _strokes = 0;
    std::map<std::pair<int, int>, Signal> _made;
};

} // namespace rz::content
