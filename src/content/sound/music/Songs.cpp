/*
 * Plans one MP3 for each score in the music folder; the work itself waits in a callback that
 * parses the band and the score, mixes them and encodes the stereo result.
 */
#include "content/builder/Recipe.h"
#include "content/sound/Encode.h"
#include "content/sound/music/Mixdown.h"

namespace rz::content {
namespace {

void PlanSongs(Plan& plan) {
    const Path bandFile = plan.root / "assets/music/Band.xml";
    for (const Path& file : plan.Sources("assets/music/scores", ".xml")) {
        const std::string title = file.stem();
        const std::string address = fmt::format("Bundles/Music/{}.mp3", title);
        plan.Add(
            {address,
             {file, bandFile, "src/content/sound/synth", "src/content/sound/music", "src/content/sound/Encode.cpp"},
             [=](Outputs& out) {
                 // The score's tracks point into this markup, so it has to live until the mix is
                 // done.
                 const Markup band = ReadMarkup(bandFile);
                 const Stereo mix = MixDown(Score::Read(ReadMarkup(file), band));
                 EncodeSound(out.Claim(address), {mix[0], mix[1]}, SampleRate, title);
             }});
    }
}

const Recipe songs(Stage::Make, PlanSongs);

} // namespace
} // namespace rz::content
