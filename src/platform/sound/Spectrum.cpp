/*
 * Turns samples into band magnitudes with a real FFT, after fading them by a window from Weight.
 */
#include "platform/sound/Spectrum.h"

#include <kiss_fftr.h>

#include <cmath>
#include <vector>

#include "platform/core/Math.h"

namespace rz {
namespace {

// `t` runs from 0 to 1.
float Weight(FFTWindow window, float t) {
    const auto wave = [t](float cycles) { return std::cos(2 * Pi * cycles * t); };
    switch (window) {
        case FFTWindow::Rectangular: break;
        case FFTWindow::Triangle: return 1 - std::abs(2 * t - 1);
        case FFTWindow::Hamming: return 0.54f - 0.46f * wave(1);
        case FFTWindow::Hanning: return 0.5f - 0.5f * wave(1);
        case FFTWindow::Blackman: return 0.42f - 0.5f * wave(1) + 0.08f * wave(2);
        case FFTWindow::BlackmanHarris: return 0.35875f - 0.48829f * wave(1) + 0.14128f * wave(2) - 0.01168f * wave(3);
    }
    return 1;
}

} // namespace

void ComputeSpectrum(std::span<const float> samples, FFTWindow window, std::span<float> bands) {
    if (bands.empty()) return;
    std::vector<float> weighted(bands.size() * 2);
    float total = 0;
    for (size_t i = 0; i < weighted.size(); ++i) {
        const float weight = Weight(window, static_cast<float>(i) / static_cast<float>(weighted.size()));
        weighted[i] = samples[i] * weight;
        total += weight;
    }
    // Real input of n samples gives n / 2 + 1 bins; the last, at half the rate, has no band.
    std::vector<kiss_fft_cpx> bins(bands.size() + 1);
    kiss_fftr_cfg plan = kiss_fftr_alloc(static_cast<int>(weighted.size()), 0, nullptr, nullptr);
    kiss_fftr(plan, weighted.data(), bins.data());
    kiss_fftr_free(plan);
    // A sine is split between a bin and its mirror image, hence the doubling except at bin 0;
    // dividing by the total weight undoes the window. With 8 unweighted samples, one full cycle of
    // amplitude 1 gives 4 in bin 1, and 4 * 2 / 8 = 1.
    for (size_t i = 0; i < bands.size(); ++i) bands[i] = std::hypot(bins[i].r, bins[i].i) * (i ? 2 : 1) / total;
}

} // namespace rz
