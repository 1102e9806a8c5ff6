#pragma once

#include <array>

#include "content/sound/synth/Filter.h"

namespace rz::content {

// A room: diffusers, then eight delays that feed one another. Gives the echo only, left and right.
class Reverb {
public:
    // `seconds` until the echo has fallen by 60 dB.
    explicit Reverb(float seconds);

    std::array<float, 2> Step(float input);

private:
    struct Delay {
        Signal samples;
        size_t next = 0;
        float gain = 0;
        float dulled = 0;

        float Oldest() const { return samples[next]; }
        void Push(float sample);
    };

    Filter _rumble{220, 0.7f};
    std::array<Delay, 4> _diffusers;
    std::array<Delay, 8> _lines;
};

} // namespace rz::content
