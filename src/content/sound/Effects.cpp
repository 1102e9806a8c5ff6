/*
 * Synthesises each Sound or Loop of a file in assets/sounds, brings it to its loudness and encodes
 * it at its address. One build step makes all the sounds of a file.
 */
#include "content/builder/Recipe.h"
#include "content/sound/Encode.h"
#include "content/sound/synth/Patch.h"

namespace rz::content {
namespace {

// A lossy file overshoots a little.
constexpr float ceiling = 0.85f;

Signal RenderEffect(const Markup& element) {
    const Attributes effect(element, "address seconds loudness");
    if (element.tag != "Sound" && element.tag != "Loop") throw element.origin.Fault("expected a Sound or a Loop");
    // Even an effect of 0 seconds gets one sample, so the signal is not empty.
    Take take{.length = std::max<size_t>(1, Samples(effect.Number("seconds"))), .loop = element.tag == "Loop"};
    Signal signal = RenderPatch(element, take);
    // A loop has to join its own start, so only a Sound fades: one of 6 seconds over 1 second.
    if (!take.loop) FadeOut(signal, effect.Number("seconds") / 6);
    Scale(signal, FromDecibels(effect.Number("loudness") - LoudnessOf(signal)));
    // Limiting comes after scaling, which may lift peaks past the ceiling.
    Limit({&signal}, ceiling, 0.01);
    return signal;
}

void PlanEffects(Plan& plan) {
    for (const Path& file : plan.Sources("assets/sounds", ".xml")) {
        plan.Add({"Sounds of " + file.filename().string(),
                  {file, "src/content/sound/synth", "src/content/sound/Effects.cpp", "src/content/sound/Encode.cpp"},
                  [file](Outputs& out) {
                      for (const Markup& effect : ReadMarkup(file).children)
                          EncodeSound(out.Claim(effect.Require("address")), {RenderEffect(effect)}, SampleRate);
                  }});
    }
}

const Recipe effects(Stage::Make, PlanEffects);

} // namespace
} // namespace rz::content
