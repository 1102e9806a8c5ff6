/*
 * Renders notes from a patch and keeps them by pitch and by the pitch they slide from. Play
 * returns a shortened, faded copy, so the stored sound can serve notes of other lengths.
 */
#include "content/sound/music/Performer.h"

#include "content/sound/synth/Filter.h"
#include "content/sound/synth/Patch.h"

namespace rz::content {
namespace {

constexpr int differentStrokes = 5;

float Ratio(int semitones) {
    return std::exp2(static_cast<float>(semitones) / 12);
}

} // namespace

Performer::Performer(const Markup& patch)
    : _patch(patch, patch.tag == "Drum" ? "name seconds" : "name release"), _isDrum(patch.tag == "Drum") {}

Signal Performer::Play(int pitch, int slideFromPitch, double seconds) {
    // A drum ignores the pitch it is given: the stroke, 0 to 4 in turn, takes its place as the key
    // and as the random seed.
    if (_isDrum) pitch = slideFromPitch = _strokes++ % differentStrokes;
    const double release = _isDrum ? _patch.Number("seconds") / 4 : _patch.Number("release");
    const size_t length = Samples(_isDrum ? _patch.Number("seconds") : seconds + release);

    Signal& made = _made[{pitch, slideFromPitch}];
    // True for a new, empty entry too. A longer note than before renders the sound anew.
    if (made.size() < length) {
        // Long enough for a slow attack to reach its peak, which sets the level.
        Take take{.length = _isDrum ? length : std::max(length, Samples(0.6)),
                  .noteHertz = 440 * Ratio(pitch - 69),
                  .slideFrom = Ratio(slideFromPitch - pitch),
                  .random = RandomSequence(pitch + 1)};
        made = RenderPatch(_patch.element, take);
        // Overdriving a lopsided wave shifts it off centre.
        Filter centring(18, 0.5f);
        for (float& sample : made) sample = centring.Step(sample).high;
        Normalize(made);
    }
    Signal note(made.begin(), made.begin() + static_cast<std::ptrdiff_t>(length));
    FadeOut(note, release);
    return note;
}

} // namespace rz::content
