#pragma once

#include <span>

#include "platform/reflect/Describe.h"

namespace rz {

enum class FFTWindow { Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };
BOOST_DESCRIBE_ENUM(FFTWindow, Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris)

// Magnitudes in equal bands from 0 to half the rate; a sine in the middle of a band gives its amplitude there.
// Takes twice as many samples as there are bands.
void ComputeSpectrum(std::span<const float> samples, FFTWindow window, std::span<float> bands);

} // namespace rz
