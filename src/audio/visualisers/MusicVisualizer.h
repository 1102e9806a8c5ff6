#pragma once

#include "audio/visualisers/MusicReader.h"

namespace rz {

class Slider;

// A row of sliders that move with the music.
class MusicVisualizer : public MusicReader {
public:
    int maxRow = 8;
    // Makes the bars from copies of its first child.
    bool spawnRaws = true;
    std::vector<Ref<Slider>> sliders;

    void GetChildSliders();

    void OnStart() override;

private:
    void Show() override;

    BOOST_DESCRIBE_CLASS(MusicVisualizer, (MusicReader), (maxRow, spawnRaws, sliders, GetChildSliders), (), ())
};

} // namespace rz
