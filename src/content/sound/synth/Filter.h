#pragma once

#include <algorithm>
#include <numbers>

#include "content/sound/synth/Signal.h"

namespace rz::content {

// Added to what goes round a feedback loop, which would otherwise die away into very slow denormal numbers.
inline constexpr float NoiseFloor = 1e-15f;

// A state-variable filter of 12 dB an octave, which may be retuned while it runs.
class Filter {
public:
    struct Outputs {
        float low;
        float band;
        float high;
    };

    Filter(float hertz, float q) : _damping(1 / q) { Tune(hertz); }

    void Tune(float hertz) {
        _slope = std::tan(std::numbers::pi_v<float> * std::clamp(hertz / SampleRate, 1e-4f, 0.47f));
        _scale = 1 / (1 + _slope * (_slope + _damping));
    }

    Outputs Step(float input) {
        const float high = (input + NoiseFloor - (_damping + _slope) * _band - _low) * _scale;
        const float band = _slope * high + _band;
        const float low = _slope * band + _low;
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        return {low, band * _damping, high};
    }

private:
    float _damping;
    float _slope = 0;
    float _scale = 0;
    float _band = 0;
    float _low = 0;
};

} // namespace rz::content
