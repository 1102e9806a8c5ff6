/*
 * Adds raw sound to a patch's signal: tones, noise, ticks, blows and engine puffs. A table pairs
 * each tag with the attributes it may carry and the function that plays it. The pitched functions
 * share Oscillate, which gets its pace from PhaseSteps and asks a small wave function for each
 * sample. Results are added to the signal and not assigned, so several generators in a row stack
 * up.
 */
#include <algorithm>
#include <numeric>

#include "content/sound/synth/Steps.h"

namespace rz::content {
namespace {

// A small change of pitch, as a ratio, for each semitone.
constexpr float semitone = 0.0578f;

// Rounds off the jump at the start of each cycle, which would otherwise alias.
float Saw(float phase, float step) {
    // Both curves reach 0 at the jump, where the bare ramp 2 * phase - 1 would drop from 1 to -1.
    // Each curve is one `step` wide, so it covers one sample on either side.
    if (phase < step) return 2 * phase - (2 - phase / step) * phase / step;
    const float left = (phase - 1) / step;
    return 2 * phase - 1 - (left > -1 ? (left + 1) * (left + 1) : 0);
}

// In cycles a sample.
Signal PhaseSteps(const Attributes& step, Take& take) {
    Signal steps = FrequencyOf(step, take);
    Scale(steps, 1.0f / SampleRate);
    // A slideFrom of 0.5 starts an octave low. The distance shrinks to about a third every 0.035
    // seconds, and the loop ends once it is negligible.
    float slide = take.slideFrom - 1;
    for (size_t i = 0; i < steps.size() && std::abs(slide) > 1e-5f; ++i, slide *= 1 - 1.0f / Samples(0.035))
        steps[i] *= 1 + slide;
    if (step.Has("vibrato")) {
        const Signal depth = step.Curve("vibrato", take.length, {});
        const float rate = step.Number("vibratoHz", 5.5f) / SampleRate;
        for (size_t i = 0; i < steps.size(); ++i) steps[i] *= 1 + semitone * depth[i] * Sine(rate * i);
    }
    if (step.Has("drift")) {
        const Signal drift = Wander(step.Number("driftHz", 3), take);
        const float depth = semitone * step.Number("drift");
        for (size_t i = 0; i < steps.size(); ++i) steps[i] *= 1 + depth * drift[i];
    }
    // A loop needs a whole number of cycles, or it clicks where it joins: 220.4 cycles are slowed
    // down to 220. This comes last because slide, vibrato and drift all change the count.
    if (take.loop) {
        const double cycles = std::accumulate(steps.begin(), steps.end(), 0.0);
        Scale(steps, static_cast<float>(std::round(cycles) / cycles));
    }
    return steps;
}

template <class Wave>
void Oscillate(const Attributes& step, Take& take, Signal& signal, Wave wave) {
    const Signal steps = PhaseSteps(step, take);
    const Signal gain = step.Curve("gain", take.length, 1);
    double cycles = step.Number("phase", 0);
    for (size_t i = 0; i < signal.size(); cycles += steps[i++]) signal[i] += gain[i] * wave(cycles, steps[i], i);
}

float Fraction(double cycles) {
    return static_cast<float>(cycles - static_cast<double>(static_cast<std::int64_t>(cycles)));
}

void AddSine(const Attributes& step, Take& take, Signal& signal) {
    const Signal depth = step.Curve("fm", take.length, 0);
    const double ratio = step.Number("fmRatio", 1);
    Oscillate(step, take, signal, [&](double cycles, float, size_t i) {
        constexpr float turnsPerRadian = 0.159155f;
        return Sine(Fraction(cycles) +
                    (depth[i] != 0 ? turnsPerRadian * depth[i] * Sine(Fraction(cycles * ratio)) : 0));
    });
}

void AddSaw(const Attributes& step, Take& take, Signal& signal) {
    // Half a cycle on, the ramp passes through 0, so a note that begins at phase 0 does not start
    // with a jump.
    Oscillate(step, take, signal, [](double cycles, float pace, size_t) { return Saw(Fraction(cycles + 0.5), pace); });
}

void AddSquare(const Attributes& step, Take& take, Signal& signal) {
    const Signal width = step.Curve("width", take.length, 0.5f);
    Oscillate(step, take, signal, [&](double cycles, float pace, size_t i) {
        // The two ramps cancel and leave two levels: 1 and -1 at width 0.5, or 1.5 and -0.5 at
        // width 0.25, so that the mean stays 0.
        return Saw(Fraction(cycles), pace) - Saw(Fraction(cycles + width[i]), pace);
    });
}

void AddNoise(const Attributes& step, Take& take, Signal& signal) {
    const Signal gain = step.Curve("gain", take.length, 1);
    for (size_t i = 0; i < signal.size(); ++i) {
        if (gain[i] != 0) signal[i] += gain[i] * take.random.Range(-1.0f, 1.0f);
    }
}

// Many small ticks and a few big ones.
void AddCrackle(const Attributes& step, Take& take, Signal& signal) {
    const Signal density = step.Curve("perSecond", take.length, {});
    for (size_t i = 0; i < signal.size(); ++i) {
        if (take.random.Value() * SampleRate >= density[i]) continue;
        const float size = take.random.Range(-1.0f, 1.0f);
        signal[i] += size * size * size;
    }
}

// One blow; the longer, the softer the hammer.
void AddStrike(const Attributes& step, Take&, Signal& signal) {
    // The blow is half a turn of a sine. A single sample would sit on its zero and be silent,
    // hence at least two.
    const size_t length = std::max<size_t>(2, Samples(step.Number("seconds")));
    for (size_t i = 0; i < std::min(length, signal.size()); ++i) signal[i] += Sine(0.5f * i / length);
}

// The puffs of one bank of cylinders. `order` has the strength of each firing of the engine's two turns.
void AddExhaust(const Attributes& step, Take& take, Signal& signal) {
    const auto order = step.Numbers("order", 1);
    const float uneven = step.Number("uneven", 0);
    const float rasp = step.Number("rasp", 0);
    const auto width = static_cast<float>(Samples(step.Number("puff")));
    // A cycle is two turns, so 3000 rpm makes 25 a second; with four strengths in `order`, that is
    // 100 firings. Rounding fits whole cycles into the take, so that a loop keeps its rhythm
    // across the join.
    const auto cycles = std::lround(step.Number("rpm") / 120 * static_cast<float>(take.length) / SampleRate);
    const size_t firings = cycles * order.size();
    for (size_t firing = 0; firing < firings; ++firing) {
        const float strength = order[firing % order.size()] * (1 + uneven * take.random.Range(-1.0f, 1.0f));
        const float late = 0.3f * uneven * take.random.Value();
        const auto start = static_cast<size_t>((firing + late) * static_cast<double>(take.length) / firings);
        for (float i = 0; strength > 0 && i < 8 * width; ++i) {
            const float pressure = strength * (1 - std::exp(-8 * i / width)) * std::exp(-i / width);
            // Wraps round, so the last puffs ring on into the start, whether or not the take is a
            // loop.
            signal[(start + static_cast<size_t>(i)) % take.length] +=
                pressure * (1 + rasp * take.random.Range(-1.0f, 1.0f));
        }
    }
}

// An attribute that a function reads must be listed here too, or the Attributes constructor
// rejects an element that carries it.
constexpr PatchStep generators[] = {
    {"Sine", "hz ratio gain phase vibrato vibratoHz drift driftHz fm fmRatio", AddSine},
    {"Saw", "hz ratio gain phase vibrato vibratoHz drift driftHz", AddSaw},
    {"Square", "hz ratio gain phase vibrato vibratoHz drift driftHz width", AddSquare},
    {"Noise", "gain", AddNoise},
    {"Crackle", "perSecond", AddCrackle},
    {"Strike", "seconds", AddStrike},
    {"Exhaust", "rpm order puff uneven rasp", AddExhaust},
};

} // namespace

std::span<const PatchStep> Generators() {
    return generators;
}

} // namespace rz::content
