/*
 * Encodes sine tones to sound files, plays them through an AudioSource and measures the outcome.
 * Without a device the source still keeps time, which is checked by running frames alone. Listen
 * attaches a loopback device and collects what would reach the speakers, so pitch can be counted
 * in cycles and place judged by the peaks of left and right.
 */
#include "platform/sound/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "content/sound/Encode.h"
#include "platform/scene/Time.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/SoundDevice.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

using testing::HasSubstr;
constexpr int rate = SoundDevice::Rate;

std::vector<float> Sine(double hertz, double seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(2 * M_PI * hertz * i / rate);
    return samples;
}

// Needs at least one sample. The largest value is enough, as a sine swings equally both ways.
float Peak(const std::vector<float>& samples) {
    return std::ranges::max(samples);
}

// Counts upward crossings of zero, so one second of sound gives its frequency in hertz.
int Cycles(const std::vector<float>& samples) {
    int cycles = 0;
    for (size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
    return cycles;
}

class AudioSourceTest : public EngineTest {
protected:
    AudioSource& SourceOf(const std::string& address, const std::vector<std::span<const float>>& channels) {
        content::EncodeSound(resourceFolder / address, channels, rate);
        return *Build(fmt::format("<AudioSource clip='{}' playOnAwake='true'/>", address)).GetComponent<AudioSource>();
    }

    // Runs frames and keeps what the speakers would have played.
    void Listen(double seconds) {
        // The device is opened at the first Listen, so tests that never listen run without one.
        if (!_device) Service<Mixer>().Use(_device = SoundDevice::OpenLoopback());
        // Each call starts afresh and keeps just its own stretch of sound.
        left = right = {};
        for (int frame = 0; frame < seconds * 60; ++frame) {
            RunFrames(1);
            const std::vector<float> samples = _device->Render(rate / 60);
            // The samples are interleaved, left at even places and right at odd ones.
            for (size_t i = 0; i < samples.size(); ++i) (i % 2 ? right : left).push_back(samples[i]);
        }
    }

    // The second Listen discards what the first heard, so the change from the old volume or place
    // to the new is not measured.
    void ListenOnceSettled() {
        Listen(0.1);
        Listen(0.1);
    }

    std::vector<float> left;
    std::vector<float> right;

private:
    std::shared_ptr<SoundDevice> _device;
};

TEST_F(AudioSourceTest, FollowsTheUnscaledClockWithNoDevice) {
    AudioSource& source = SourceOf("Tone.ogg", {Sine(440, 2)});
    Time::SetScale(0);
    RunSeconds(0.5);
    EXPECT_NEAR(source.PlayTime(), 0.5, 1e-3);

    source.Pause();
    RunSeconds(1);
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();
    source.pitch = 2;
    RunSeconds(0.5);
    // The pause adds nothing: 0.5 s before it, then 0.5 s at double pitch makes 1.5.
    EXPECT_NEAR(source.PlayTime(), 1.5, 1e-3);

    // 0.3 s at pitch 2 passes the end of the 2 s tone. UnPause must not revive a source that has
    // ended.
    RunSeconds(0.3);
    source.UnPause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlayTime(), 0);

    source.loop = true;
    // Play on a stopped source starts from the place sought: 1.5 + 0.5 * 2 = 2.5, which the loop
    // brings round to 0.5. Play on a playing source goes back to 0.
    source.Seek(1.5f);
    source.Play();
    RunSeconds(0.5);
    EXPECT_NEAR(source.PlayTime(), 0.5, 1e-3);
    source.Play();
    EXPECT_EQ(source.PlayTime(), 0);

    source.PlayOneShot(source.clip);
    // Taking the clip away stops the source but not the one-shot, which lasts 2 s / 2 = 1 s: still
    // there at 0.9 s, gone at 1.1 s.
    source.clip = nullptr;
    RunSeconds(0.9);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.OneShotCount(), 1);
    RunSeconds(0.2);
    EXPECT_EQ(source.OneShotCount(), 0);
}

TEST_F(AudioSourceTest, GivesSamplesAndSpectrumOfAStreamAfterASeek) {
    // 64 values cover 0 to half the rate, so each band is rate / 128 wide and a tone at a multiple
    // of it falls exactly on one band.
    constexpr double bandHertz = rate / 128.0;
    std::vector<float> rising = Sine(3 * bandHertz, 8);
    std::ranges::copy(Sine(10 * bandHertz, 5), std::back_inserter(rising));
    AudioSource& source = SourceOf("Long.wav", {rising, Sine(20 * bandHertz, 13)});
    ASSERT_TRUE(source.clip->IsStreamed());

    std::vector<float> values(64);
    // Playback goes from 10 s to 11.5 s, past the change at 8 s. Band 3 would show sound left over
    // from before the seek.
    source.Seek(10);
    RunSeconds(1.5);
    for (const FFTWindow window : {FFTWindow::Rectangular, FFTWindow::Triangle, FFTWindow::BlackmanHarris}) {
        for (const auto [channel, band] : {std::pair(0, 10), {1, 20}}) {
            source.GetSpectrumData(values, channel, window);
            EXPECT_NEAR(values[band], 0.5, 0.03);
            EXPECT_LT(values[3], 0.01);
            // A tone centred on its band leaks into the neighbour only through a window that
            // tapers.
            EXPECT_EQ(values[band + 1] > 0.1, window != FFTWindow::Rectangular);
        }
    }
    source.GetOutputData(values, 0);
    EXPECT_NEAR(Peak(values), 0.5, 0.02);
    source.Pause();
    source.GetOutputData(values, 0);
    EXPECT_EQ(Peak(values), 0);
}

TEST_F(AudioSourceTest, IsHeardFromItsPlace) {
    SceneObject& ears = Build("<AudioListener position='10 0 0'/>");
    AudioSource& source = SourceOf("Tone.wav", {Sine(440, 1)});
    source.loop = source.spatial = true;
    // 4 m to the right of the ears, the distance that gives the reference peak near.
    source.Object().SetPosition({14, 0, 0});
    ListenOnceSettled();
    const float near = Peak(right);
    EXPECT_GT(near, 3 * Peak(left));

    // Turned to the right, the listener has +Z on the left.
    ears.SetLocalEuler({0, 90, 0});
    source.Object().SetPosition({10, 0, 20});
    ListenOnceSettled();
    EXPECT_GT(Peak(left), 3 * Peak(right));
    // 20 m instead of 4 m leaves a quarter of the peak.
    EXPECT_NEAR(Peak(left), near / 4, 0.01);

    // With no active listener the main camera serves as the ears. It too has the source 4 m to its
    // right, so the peak is near again.
    ears.SetActive(false);
    Build("<Camera tag='MainCamera' position='6 0 20'/>");
    ListenOnceSettled();
    EXPECT_NEAR(Peak(right), near, 0.01);

    source.spatial = false;
    ListenOnceSettled();
    EXPECT_GT(Peak(left), 0.2);
    EXPECT_NEAR(Peak(left), Peak(right), 0.01);
    source.mute = true;
    ListenOnceSettled();
    EXPECT_LT(Peak(left), 1e-4);
}

TEST_F(AudioSourceTest, IsHeardAtItsPitchUntilItEnds) {
    AudioSource& source = SourceOf("Tone.wav", {Sine(400, 2)});
    source.pitch = 1.5f;
    Listen(1);
    EXPECT_NEAR(Cycles(left), 600, 3);
    source.Pause();
    ListenOnceSettled();
    EXPECT_LT(Peak(left), 1e-4);
    source.UnPause();
    Listen(1);
    // The first second used 1.5 s of the 2 s tone. The remaining 0.5 s lasts 0.33 s at this pitch
    // and gives 0.33 * 600 = 200 cycles.
    EXPECT_NEAR(Cycles(left), 200, 15);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, StreamsRoundALoopWithoutAGap) {
    // 12.5 s hold exactly 1250 cycles, so the end joins the start smoothly and any jump heard
    // comes from the streaming.
    const std::vector<float> tone = Sine(100, 12.5);
    AudioSource& source = SourceOf("Long.wav", {tone, tone});
    source.loop = true;
    source.Seek(8.3f);
    Listen(0.1);
    Listen(7);
    EXPECT_NEAR(Cycles(left), 700, 1);
    float steepest = 0;
    for (size_t i = 1; i < left.size(); ++i) steepest = std::max(steepest, std::abs(left[i] - left[i - 1]));
    // The steepest step of a 0.5 sine between two samples. A gap or click at the seam would exceed
    // it.
    EXPECT_NEAR(steepest, 0.5 * 2 * Pi * 100 / rate, 1e-3);
    // 8.3 + 7.1 = 15.4, less one round of 12.5, is 2.9.
    EXPECT_NEAR(source.PlayTime(), 2.9, 0.06);

    source.loop = false;
    source.Seek(12);
    Listen(0.6);
    // From 12 s there is half a second left, 50 cycles, and then the source stops by itself.
    EXPECT_NEAR(Cycles(left), 50, 2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ReadsAFileOnDiskAndNamesABrokenOne) {
    const Path file = dataFolder / "My song.mp3";
    content::EncodeSound(file, {Sine(440, 13)}, rate, "Low and Slow");
    AudioSource& source = SceneObject::Create("Music").AddComponent<AudioSource>();
    source.clip = AudioClip::LoadFile(file);
    EXPECT_EQ(source.clip->name, "My song");
    EXPECT_EQ(source.clip->title, "Low and Slow");
    EXPECT_NEAR(source.clip->Length(), 13, 0.06);

    const std::string whole = Files::Read(file);
    // No bytes at all, bytes that are no sound, and a real file cut short in its first 60 bytes.
    for (const std::string& bytes : {std::string(), std::string(5000, 'x'), whole.substr(0, 60)}) {
        AddResource("Broken.mp3", bytes);
        EXPECT_THAT(FailureOf([] { AudioClip::Load("Broken.mp3"); }), HasSubstr("Broken.mp3"));
    }

    // The clip loaded well and fails only when played: the source then stops, and the error names
    // the file.
    std::filesystem::remove(file);
    source.Play();
    RunFrames(3);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("My song.mp3")));
}

} // namespace
} // namespace rz
