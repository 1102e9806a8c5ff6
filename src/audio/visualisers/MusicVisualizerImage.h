#pragma once

#include "audio/visualisers/MusicReader.h"

namespace rz {

class Image;

// Fills the images on and under its object with the music.
class MusicVisualizerImage : public MusicReader {
public:
    void OnStart() override;

private:
    void Show() override;

    std::vector<Ref<Image>> images;

    BOOST_DESCRIBE_CLASS(MusicVisualizerImage, (MusicReader), (), (), (images))
};

} // namespace rz
