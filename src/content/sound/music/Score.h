#pragma once

#include "content/sound/synth/Attributes.h"

namespace rz::content {

// A piece of music with its phrases laid out in time; docs/sound.md has the notation. A step is a sixteenth note.
struct Score {
    static constexpr int StepsPerBar = 16;

    struct Note {
        int step = 0;
        int length = 1;
        // MIDI numbers; a drum has the one pitch 0.
        std::vector<int> pitches;
        float velocity = 1;
        // Glides in from the note before.
        bool slides = false;
    };

    struct Track {
        std::string name;
        // A Drum or an Instrument of the band.
        const Markup* patch = nullptr;
        float gain = 1;
        float pan = 0;
        // How far apart the notes of a chord are, from left to right and in seconds.
        float spread = 0;
        float strum = 0;
        float reverb = 0;
        float echo = 0;
        // Stands out above the rest of the mix, for the beat detector.
        bool isBeat = false;
        std::vector<Note> notes;
    };

    // A stretch in which all but the beat goes through a moving low-pass filter.
    struct Sweep {
        int firstStep;
        int endStep;
        float fromHertz;
        float toHertz;
    };

    // The band must outlive the score. Throws an Error with the file and line.
    static Score Read(const Markup& song, const Markup& band);

    double SecondsAt(int step) const;

    float tempo = 0;
    // How late every second step is, as a share of a step.
    float swing = 0;
    float roomSeconds = 0;
    int steps = 0;
    std::vector<Track> tracks;
    std::vector<Sweep> sweeps;
};

} // namespace rz::content
