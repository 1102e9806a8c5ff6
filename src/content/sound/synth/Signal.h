#pragma once

#include <cmath>
#include <vector>

namespace rz::content {

// One channel of sound, or a control with a value for every sample.
using Signal = std::vector<float>;

inline constexpr int SampleRate = 44100;

inline size_t Samples(double seconds) {
    return seconds > 0 ? static_cast<size_t>(std::lround(seconds * SampleRate)) : 0;
}

inline float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

// Of an angle in turns. Right to 0.1 %, and several times faster than the library's.
inline float Sine(float turns) {
    float t = turns - static_cast<float>(static_cast<int>(turns));
    t = 1 - 2 * (t < 0 ? t + 1 : t);
    const float parabola = 4 * t * (1 - std::abs(t));
    return parabola * (0.775f + 0.225f * std::abs(parabola));
}

float PeakOf(const Signal& signal);
void Scale(Signal& signal, float gain);
// Silence stays silence.
void Normalize(Signal& signal, float peak = 1);
// What would fall past the end is dropped.
void MixInto(Signal& target, size_t offset, const Signal& source, float gain);
void FadeOut(Signal& signal, double seconds);

// In decibels: the loudest fifth of a second, weighted roughly as the ear is.
float LoudnessOf(const Signal& signal);
// Turns all channels down together, smoothly and just in time, so that none passes the ceiling.
void Limit(const std::vector<Signal*>& channels, float ceiling, double releaseSeconds);

} // namespace rz::content
