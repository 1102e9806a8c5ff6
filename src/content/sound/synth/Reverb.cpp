/*
 * Turns one channel into a stereo echo, sample by sample. Low rumble is cut, four all-pass delays
 * in a row smear the sound, and eight longer delays then feed one another, with alternate ones
 * going left and right.
 */
#include "content/sound/synth/Reverb.h"

namespace rz::content {

Reverb::Reverb(float seconds) {
    // Primes, so that no two echoes keep meeting.
    constexpr std::array diffuserLengths{149, 223, 379, 557};
    constexpr std::array lineLengths{1153, 1399, 1657, 1913, 2237, 2591, 2927, 3373};
    for (size_t i = 0; i < _diffusers.size(); ++i) _diffusers[i] = {Signal(diffuserLengths[i]), 0, 0.65f};
    // A longer line loses more at each pass, so that the lines fade at one pace: with `seconds` 1,
    // 1153 samples cost 1.6 dB and 3373 cost 4.6 dB.
    for (size_t i = 0; i < _lines.size(); ++i)
        _lines[i] = {Signal(lineLengths[i]), 0, FromDecibels(-60.0f * lineLengths[i] / (seconds * SampleRate))};
}

void Reverb::Delay::Push(float sample) {
    samples[next] = sample + NoiseFloor;
    if (++next == samples.size()) next = 0;
}

std::array<float, 2> Reverb::Step(float input) {
    input = _rumble.Step(input).high;
    for (Delay& diffuser : _diffusers) {
        const float oldest = diffuser.Oldest();
        const float fed = input + diffuser.gain * oldest;
        diffuser.Push(fed);
        input = oldest - diffuser.gain * fed;
    }
    float sum = 0;
    for (Delay& line : _lines) sum += line.dulled += 0.62f * (line.Oldest() * line.gain - line.dulled);
    std::array<float, 2> echo{};
    for (size_t i = 0; i < _lines.size(); ++i) {
        const float sign = i & 2 ? -1 : 1;
        // Taking a quarter of the sum from eight shuffled outputs mixes them without adding or
        // losing energy, so the decay is left to the gains and the dulling.
        _lines[i].Push(sign * input + _lines[(i + 3) % _lines.size()].dulled - sum / 4);
        echo[i % 2] += 0.35f * sign * _lines[i].dulled;
    }
    return echo;
}

} // namespace rz::content
