/*
 * Measures whole signals and changes them in place: gain, mixing, fades, loudness and limiting.
 * The limiter works out a single gain curve first and then applies it to every channel, so the
 * balance between them stays as it was.
 */
#include "content/sound/synth/Signal.h"

#include <algorithm>

#include "content/sound/synth/Filter.h"

namespace rz::content {

float PeakOf(const Signal& signal) {
    float peak = 0;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Scale(Signal& signal, float gain) {
    for (float& sample : signal) sample *= gain;
}

void Normalize(Signal& signal, float peak) {
    if (const float found = PeakOf(signal); found > 0) Scale(signal, peak / found);
}

void MixInto(Signal& target, size_t offset, const Signal& source, float gain) {
    // An offset past the end gives a count of 0; without the inner min, the unsigned subtraction
    // would wrap to a huge number.
    const size_t count = std::min(source.size(), target.size() - std::min(offset, target.size()));
    for (size_t i = 0; i < count; ++i) target[offset + i] += source[i] * gain;
}

void FadeOut(Signal& signal, double seconds) {
    const size_t count = std::min(Samples(seconds), signal.size());
    for (size_t i = 0; i < count; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(count);
        signal[signal.size() - 1 - i] *= share * share;
    }
}

float LoudnessOf(const Signal& signal) {
    const size_t window = Samples(0.2);
    Filter rumble(90, 0.5f);
    Filter presence(1500, 0.5f);
    Signal energy(signal.size());
    double sum = 0;
    double loudest = 1e-12;
    for (size_t i = 0; i < signal.size(); ++i) {
        const float heard = rumble.Step(signal[i]).high;
        const float weighted = heard + 0.58f * (heard - presence.Step(heard).low);
        energy[i] = weighted * weighted;
        // `sum` covers the last 8820 samples: each new energy comes in as the one a window older
        // goes out. A shorter sound is still divided by the full window, so a brief click counts
        // as quiet.
        sum += energy[i] - (i >= window ? energy[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(10 * std::log10(loudest / window));
}

void Limit(const std::vector<Signal*>& channels, float ceiling, double releaseSeconds) {
    Signal gains(channels.front()->size(), 1);
    for (const Signal* channel : channels) {
        for (size_t i = 0; i < gains.size(); ++i)
            gains[i] = std::min(gains[i], ceiling / std::max(ceiling, std::abs((*channel)[i])));
    }
    const auto recover = [](auto first, auto last, double seconds) {
        const float rate = 1.0f / static_cast<float>(Samples(seconds));
        // The gain climbs by a fixed share of what it lacks to 1, but not above what the sample
        // needs. With ceiling 0.9, a peak of 1.8 needs 0.5.
        for (float gain = 1; first != last; ++first) *first = gain = std::min(*first, gain + (1 - gain) * rate);
    };
    // A release that runs backwards is an attack that starts early.
    recover(gains.rbegin(), gains.rend(), 0.002);
    // Each pass can lower a gain but not raise it, so the ceiling still holds after the second
    // one.
    recover(gains.begin(), gains.end(), releaseSeconds);
    for (Signal* channel : channels) {
        for (size_t i = 0; i < gains.size(); ++i) (*channel)[i] *= gains[i];
    }
}

} // namespace rz::content
