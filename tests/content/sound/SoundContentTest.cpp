/*
 * Measures the finished sound effects and checks how songs and patches are read. The effects are
 * loaded as clips and compared with the loudness their markup asks for. ScoreOf wraps song
 * elements in a fixed band, tempo and chord list, so the score tests give only the phrases and
 * sections that matter to them.
 */
#include "content/sound/music/Score.h"
#include "content/sound/synth/Patch.h"
#include "platform/sound/AudioClip.h"
#include "support/EngineTest.h"

namespace rz::content {
namespace {

using testing::HasSubstr;
using SoundContentTest = EngineTest;

TEST_F(SoundContentTest, EffectsAreAsLoudAsAskedAndNeitherClipNorClick) {
    for (const auto& file : std::filesystem::directory_iterator("assets/sounds")) {
        for (const Markup& effect : ReadMarkup(file.path()).children) {
            SCOPED_TRACE(effect.Require("address"));
            const SampleBlock samples = AudioClip::Load(effect.Require("address"))->FirstBlock();
            Signal signal(samples.begin(), samples.end());
            // Brings 16-bit samples to the range from -1 to 1, which the limits below assume.
            Scale(signal, 1.0f / 32767);
            EXPECT_LT(PeakOf(signal), 0.95);
            EXPECT_NEAR(LoudnessOf(signal), std::stof(effect.Require("loudness")), 1);
            // A one-shot sound must end near silence, or stopping would click; effects with other
            // tags are checked as loops.
            if (effect.tag == "Sound") {
                EXPECT_LT(std::abs(signal.back()), 0.002);
                continue;
            }
            // Across the seam a loop bends no more sharply than it often does elsewhere.
            const auto bend = [&](size_t i) {
                // The second difference of three neighbouring samples, wrapping at the end. For
                // the last index they are the last, first and second samples, so it measures the
                // seam.
                return std::abs(signal[i] - 2 * signal[(i + 1) % signal.size()] + signal[(i + 2) % signal.size()]);
            };
            size_t sharper = 0;
            for (size_t i = 0; i < signal.size(); ++i) sharper += bend(i) > bend(signal.size() - 1);
            // More than one place in a thousand must bend more sharply than the seam: over 48 in a
            // loop of 48,000 samples.
            EXPECT_GT(sharper, signal.size() / 1000);
        }
    }
}

Score ScoreOf(const std::string& elements) {
    static const Markup band = Markup::Parse("<Band><Drum name='Drum'/><Instrument name='Keys'/></Band>", "Band.xml");
    const std::string song =
        "<Song tempo='60' swing='0.2' room='1'><Track name='drum' plays='Drum' level='0'/>"
        "<Track name='keys' plays='Keys' level='0'/><Chords>Am A3 C4 E4</Chords>\n";
    return Score::Read(Markup::Parse(song + elements + "</Song>", "Song.xml"), band);
}

TEST(ScoreTest, RepeatsPhrasesAndEndsASectionOnItsFill) {
    const Score score = ScoreOf(R"(
        <Phrase name='groove'>
          drum X... .... .... ....
          keys Am:12 -:2 ~Bb2:2 | _:4 -:12
        </Phrase>
        <Phrase name='fill'>drum .... .... .... .o.x</Phrase>
        <Section bars='3' play='groove' fill='fill'/>)");
    using testing::_, testing::ElementsAre, testing::FieldsAre;
    // A bar has 16 steps. The one-bar drum part repeats at 16, and in the third bar, from step 32,
    // the fill replaces it: steps 13 and 15 become 45 and 47.
    EXPECT_THAT(score.tracks[0].notes, ElementsAre(FieldsAre(0, _, _, 1, _), FieldsAre(16, _, _, 1, _),
                                                   FieldsAre(45, _, _, 0.3f, _), FieldsAre(47, _, _, _, _)));
    ASSERT_EQ(score.tracks[1].notes.size(), 4);
    // The tie after the bar line adds 4 steps to the 2 of the note begun at step 14.
    EXPECT_THAT(score.tracks[1].notes[1], FieldsAre(14, 6, ElementsAre(46), 1, true));
    // The fill has no line for the keys, so they go on with the groove in the last bar.
    EXPECT_THAT(score.tracks[1].notes[2], FieldsAre(32, 12, ElementsAre(57, 60, 64), 1, false));
    // At tempo 60 a step lasts 0.25 s, so step 5 would fall at 1.25. Being odd, it swings later by
    // 0.2 of a step, to 1.3.
    EXPECT_NEAR(score.SecondsAt(5), 1.3, 1e-6);
}

TEST(ScoreTest, AMistakeNamesItsLine) {
    for (const auto& [elements, reason] : std::vector<std::pair<std::string, std::string>>{
             {"<Phrase name='a'>keys Am:15</Phrase>", "15 steps"},
             {"<Phrase name='a'>keys H2:16</Phrase>", "H2"},
             {"<Phrase name='a'>tuba C2:16</Phrase>", "tuba"},
             {"<Section bars='1' play='lost'/>", "lost"},
         }) {
        EXPECT_THAT(FailureOf([&] { ScoreOf(elements); }), AllOf(HasSubstr("Song.xml:2"), HasSubstr(reason)));
    }
    Take take{.length = 100};
    EXPECT_THAT(FailureOf([&] { RenderPatch(Markup::Parse("<Sound>\n<Sine hertz='1'/></Sound>", "A.xml"), take); }),
                AllOf(HasSubstr("A.xml:2"), HasSubstr("hertz")));
}

} // namespace
} // namespace rz::content
