/*
 * Changes the sound that a patch has built up so far: filters, resonators, distortion, gain curves
 * and a room. A table pairs tags with attributes and functions, as for the generators. Filters,
 * resonators and the room go through Run, which takes care of loops for them, while the others
 * multiply or bend the samples directly.
 */
#include <utility>

#include "content/sound/synth/Reverb.h"
#include "content/sound/synth/Steps.h"

namespace rz::content {
namespace {

// Runs something with a memory over the signal. A loop first goes through once unheard, so that its end rings on
// into its beginning.
template <class Process>
void Run(const Take& take, Signal& signal, Process process) {
    // The results of this pass are thrown away and the signal is untouched. What counts is the
    // state it leaves behind, so `process` must keep its memory from call to call.
    for (size_t i = 0; take.loop && i < signal.size(); ++i) process(signal[i], i);
    for (size_t i = 0; i < signal.size(); ++i) signal[i] = process(signal[i], i);
}

template <float Filter::Outputs::* output>
void ApplyFilter(const Attributes& step, Take& take, Signal& signal) {
    const Signal hertz = FrequencyOf(step, take);
    Filter filter(hertz.front(), step.Number("q", 0.7f));
    Run(take, signal, [&](float sample, size_t i) {
        // Tuning computes a tangent, so a moving frequency is followed in steps of 16 samples,
        // about 0.4 ms.
        if (i % 16 == 0) filter.Tune(hertz[i]);
        return filter.Step(sample).*output;
    });
}

// Each mode is a frequency, the seconds in which it falls to a third, and a gain.
void Resonate(const std::vector<std::vector<float>>& modes, const Take& take, Signal& signal) {
    Signal sum(signal.size());
    for (const auto& mode : modes) {
        const double angle = 2 * std::numbers::pi * mode[0] * take.tune / SampleRate;
        if (angle > 3) continue;
        const double radius = std::exp(-1.0 / (mode[1] * SampleRate));
        const double turn = 2 * radius * std::cos(angle);
        double last = 0;
        double before = 0;
        Signal ringing = signal;
        Run(take, ringing, [&](float sample, size_t) {
            // The new sample is worked out from the old values first; then `last` takes it and
            // hands its own old value to `before`.
            before = std::exchange(last, sample + NoiseFloor + turn * last - radius * radius * before);
            return static_cast<float>(last);
        });
        // A single blow makes this resonator swing to about 1 / sin(angle), so without the factor
        // low modes would drown the high ones.
        MixInto(sum, 0, ringing, mode[2] * static_cast<float>(std::sin(angle)));
    }
    signal = std::move(sum);
}

void ApplyRing(const Attributes& step, Take& take, Signal& signal) {
    Resonate(step.Rows("modes", 3), take, signal);
}

// Sheet metal: modes at chance frequencies, of which the high ones die first.
void ApplyPlate(const Attributes& step, Take& take, Signal& signal) {
    const float count = step.Number("modes");
    const float lowest = step.Number("from");
    std::vector<std::vector<float>> modes;
    for (float i = 0; i < count; ++i) {
        // Each mode falls at random within its own slice of pitch: four modes from 100 to 1600 Hz
        // get an octave each, the first between 100 and 200.
        const float ratio = std::pow(step.Number("to") / lowest, (i + take.random.Value()) / count);
        const float seconds = step.Number("decay") * take.random.Range(0.5f, 1.2f) / std::pow(ratio, 0.35f);
        modes.push_back({lowest * ratio, seconds, take.random.Range(0.4f, 1.0f) * (take.random.Next() % 2 ? 1 : -1)});
    }
    Resonate(modes, take, signal);
}

// A string, or with negative feedback a pipe with an open end.
void ApplyComb(const Attributes& step, Take& take, Signal& signal) {
    const float feedback = step.Number("feedback");
    const float damping = step.Number("damping", 0.3f);
    // The damping filter is part of the way round.
    const float delay = std::max(1.0f, SampleRate / FrequencyOf(step, take).front() - damping / (1 - damping));
    // At 441 Hz the way round is 100 samples; damping 0.3 accounts for 0.43 of them, which leaves
    // 99.57. The line gets 100 cells, and reading 0.57 of the way from the newer cell to the
    // oldest keeps the pitch true. The frequency is taken once, from the start of its curve, so a
    // glide does not bend the comb.
    Signal line(static_cast<size_t>(delay) + 1);
    const float fraction = delay - std::floor(delay);
    size_t oldest = 0;
    float dulled = 0;
    Run(take, signal, [&](float sample, size_t) {
        const size_t newer = oldest + 1 == line.size() ? 0 : oldest + 1;
        dulled += (1 - damping) * (line[newer] + (line[oldest] - line[newer]) * fraction - dulled);
        return line[std::exchange(oldest, newer)] = sample + NoiseFloor + feedback * dulled;
    });
}

void ApplyDrive(const Attributes& step, Take&, Signal& signal) {
    // Sets the peak first, so that `amount` means the same whatever came before. The curve then
    // bends toward 1 without reaching it: 0.1 hardly changes and 3 becomes 0.95.
    Normalize(signal, step.Number("amount"));
    for (float& sample : signal) sample /= std::sqrt(1 + sample * sample);
}

void ApplyEnvelope(const Attributes& step, Take& take, Signal& signal) {
    const Signal gain = step.Curve("gain", take.length, {});
    for (size_t i = 0; i < signal.size(); ++i) signal[i] *= gain[i];
}

void ApplyDecay(const Attributes& step, Take&, Signal& signal) {
    // The added 1 keeps an attack of 0 from dividing by zero.
    const float attack = 1 + step.Number("attack", 0.0005f) * SampleRate;
    const float factor = std::exp(-1 / (step.Number("seconds") * SampleRate));
    float gain = 1;
    // Below a millionth the gain becomes 0, so that it does not creep on through slow denormal
    // numbers.
    for (size_t i = 0; i < signal.size(); ++i, gain = gain > 1e-6f ? gain * factor : 0)
        signal[i] *= gain * std::min(1.0f, i / attack);
}

void ApplyTremolo(const Attributes& step, Take&, Signal& signal) {
    const float rate = step.Number("hz") / SampleRate;
    const float depth = step.Number("depth");
    for (size_t i = 0; i < signal.size(); ++i) signal[i] *= 1 + depth * Sine(rate * i);
}

void ApplyFlutter(const Attributes& step, Take& take, Signal& signal) {
    const Signal wander = Wander(step.Number("hz"), take);
    const float depth = step.Number("depth");
    for (size_t i = 0; i < signal.size(); ++i) signal[i] *= 1 + depth * wander[i];
}

void ApplyRoom(const Attributes& step, Take& take, Signal& signal) {
    Reverb reverb(step.Number("seconds"));
    const float mix = step.Number("mix");
    // A patch has one channel, so the left echo is used and the right one dropped.
    Run(take, signal, [&](float sample, size_t) { return sample + mix * reverb.Step(sample)[0]; });
}

constexpr PatchStep shapers[] = {
    {"Lowpass", "hz ratio q", ApplyFilter<&Filter::Outputs::low>},
    {"Bandpass", "hz ratio q", ApplyFilter<&Filter::Outputs::band>},
    {"Highpass", "hz ratio q", ApplyFilter<&Filter::Outputs::high>},
    {"Ring", "modes", ApplyRing},
    {"Plate", "modes from to decay", ApplyPlate},
    {"Comb", "hz ratio feedback damping", ApplyComb},
    {"Drive", "amount", ApplyDrive},
    {"Envelope", "gain", ApplyEnvelope},
    {"Decay", "seconds attack", ApplyDecay},
    {"Tremolo", "hz depth", ApplyTremolo},
    {"Flutter", "hz depth", ApplyFlutter},
    {"Room", "seconds mix", ApplyRoom},
};

} // namespace

std::span<const PatchStep> Shapers() {
    return shapers;
}

} // namespace rz::content
