/*
 * Plays generated sound through the scene's music source and checks what sliders, filled images
 * and particle systems make of it. Play writes the wave to a file and builds the source that
 * starts it, and both tests call it before they build a visualiser. RunFrames then gives the
 * visualisers time to read the sound before the values are compared.
 */
#include "audio/visualisers/MusicVisualizer.h"
#include "content/sound/Encode.h"
#include "platform/render/ParticleSystem.h"
#include "platform/sound/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

class VisualisersTest : public EngineTest {
protected:
    AudioSource& Play(float (*wave)(float sample)) {
        std::vector<float> samples(44100);
        // The wave gets the sample's index, not a time; 44100 samples at a rate of 44100 last one
        // second.
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = wave(static_cast<float>(i));
        content::EncodeSound(resourceFolder / "Music.wav", {samples}, 44100);
        return *Build("<AudioSource clip='Music.wav' playOnAwake='true' component='MusicManager' source='#'/>")
                    .GetComponent<AudioSource>();
    }
};

TEST_F(VisualisersTest, BarsAverageTheSamplesAndHoldStillInAPause) {
    AudioSource& music = Play([](float) { return 0.5f; });
    SceneObject& row = Build("<Row component='MusicVisualizer' maxRow='8' UseOutputData='true'><Slider/></Row>");
    RunFrames(3);
    music.Pause();
    RunFrames(3);
    std::vector<float> heights;
    for (const auto& slider : row.GetComponentsInChildren<Slider>()) heights.push_back(slider->Value());
    // The bar that was copied stands first and shows the last band; later bands run off the end of the samples.
    EXPECT_THAT(heights,
                testing::Pointwise(testing::FloatNear(0.002f), {0.071f, 0.f, 0.5f, 0.5f, 0.5f, 0.5f, 0.3f, 0.167f}));
}

TEST_F(VisualisersTest, OnlyTheBandOfAToneAnswersAndRangesAreClamped) {
    // Three whole cycles fit in 128 samples, about 1034 Hz, so the tone sits in one narrow band.
    Play([](float sample) { return 0.6f * std::sin(2 * Pi * sample * 3 / 128); });
    std::string bars;
    for (int i = 0; i < 70; ++i) bars += "<Image/>";
    const auto images =
        Build("<Image component='MusicVisualizerImage'>" + bars + "</Image>").GetComponentsInChildren<Image>();
    const auto burst = [&](int start, int end) {
        return Build(fmt::format("<ParticleSystem component='MusicVisualizerParticles' particles='#' startRange='{}' "
                                 "endRange='{}'/>",
                                 start, end))
            .GetComponent<ParticleSystem>();
    };
    // Both ranges run past the ends. This one still holds the tone's band 3, the next starts above
    // it at 6.
    const auto low = burst(-5, 4);
    const auto high = burst(6, 500);
    RunFrames(3);
    EXPECT_NEAR(images[3]->Fill(), 0.6, 0.02);
    EXPECT_LT(images[9]->Fill(), 0.02);
    // Index 70 exists because the outer image is listed along with its 70 bars.
    EXPECT_EQ(images[70]->Fill(), 0);
    EXPECT_TRUE(low->IsPlaying());
    EXPECT_FALSE(high->IsPlaying());
}

} // namespace
} // namespace rz
