/*
 * Refills `spectrum` from the music source each frame and then calls the subclass's Show, which
 * turns it into a picture, mostly through LevelOf.
 */
#include "audio/visualisers/MusicReader.h"

#include <numeric>

#include "audio/music/MusicManager.h"
#include "platform/sound/AudioSource.h"

namespace rz {

void MusicReader::OnFrame() {
    if (!MusicManager::ins || !MusicManager::ins->IsPlaying()) return;
    if (UseOutputData) {
        MusicManager::ins->source->GetOutputData(spectrum, 0);
    } else {
        MusicManager::ins->source->GetSpectrumData(spectrum, 0, MyFFTWindow);
    }
    Show();
}

float MusicReader::LevelOf(int index, int count) const {
    // In spectrum mode a bar is simply the band of its own number, so 8 bars show the first 8 of
    // 64 bands.
    if (UseOutputData) return MiddleValueById(index, count);
    return index < BandCount ? spectrum[index] : 0;
}

// With 8 bars, bar 3 starts at 3 * 8 = 24 and sums samples 24 to 47, divided by 24. Bar 0 starts
// at 0 and returns early, which also avoids dividing by zero.
float MusicReader::MiddleValueById(int index, int count) const {
    const int start = index * (BandCount / count);
    if (start == 0) return 0;
    const float sum =
        std::accumulate(spectrum.begin() + start, spectrum.begin() + std::min(2 * start, BandCount), 0.0f);
    return sum / static_cast<float>(start);
}

} // namespace rz
