#pragma once

#include <array>

#include "platform/scene/Component.h"
#include "platform/sound/Spectrum.h"

namespace rz {

// The base of the visualisers. It reads the music once a frame, and leaves the picture alone while none plays.
class MusicReader : public Component {
public:
    static constexpr int BandCount = 64;

    // The latest samples instead of their spectrum.
    bool UseOutputData = false;
    FFTWindow MyFFTWindow = FFTWindow::Triangle;

    void OnFrame() override;

protected:
    virtual void Show() = 0;
    // How high one of `count` bars stands; 0 for a bar that has no band.
    float LevelOf(int index, int count) const;

    std::array<float, BandCount> spectrum{};

private:
    float MiddleValueById(int index, int count) const;

    BOOST_DESCRIBE_CLASS(MusicReader, (Component), (UseOutputData, MyFFTWindow), (), ())
};

} // namespace rz
