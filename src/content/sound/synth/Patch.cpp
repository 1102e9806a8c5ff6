/*
 * Renders a patch by running its child elements in order over one buffer, each step adding to or
 * shaping what the earlier ones left. Layers recurse: each repeat renders the layer's children as
 * a patch of its own and is mixed in at its time. The helpers at the end give steps their pitch
 * and their slow random motion.
 */
#include "content/sound/synth/Patch.h"

#include <algorithm>

#include "content/sound/synth/Steps.h"

namespace rz::content {
namespace {

// Its own chain, played once for each of its times.
void AddLayer(const Markup& element, Take& take, Signal& signal) {
    const Attributes layer(element, "at pitch gain");
    const auto times = layer.Numbers("at", 0);
    const auto pitches = layer.Numbers("pitch", 1);
    const auto gains = layer.Numbers("gain", 1);
    // Shorter lists start over: times "0 0.1 0.2" with pitches "1 2" play at pitches 1, 2 and 1.
    // Extra gains do not add repeats.
    for (size_t i = 0; i < std::max(times.size(), pitches.size()); ++i) {
        const size_t start = Samples(times[i % times.size()]);
        if (start >= take.length) continue;
        if (start && take.loop) throw element.origin.Fault("a layer of a loop cannot start late");
        Take inner = take;
        inner.length -= start;
        inner.tune *= pitches[i % pitches.size()];
        // Each repeat gets a seed of its own, so what a layer draws inside does not shift the
        // random numbers of the steps after it.
        inner.random = RandomSequence(take.random.Next());
        MixInto(signal, start, RenderPatch(element, inner), gains[i % gains.size()]);
    }
}

const PatchStep& StepOf(const Markup& element) {
    for (const auto steps : {Generators(), Shapers()}) {
        if (const auto step = std::ranges::find(steps, element.tag, &PatchStep::tag); step != steps.end()) return *step;
    }
    throw element.origin.Fault(fmt::format("{} is not a step of a patch", element.tag));
}

} // namespace

Signal RenderPatch(const Markup& patch, Take& take) {
    Signal signal(take.length);
    for (const Markup& element : patch.children) {
        if (element.tag == "Layer") {
            AddLayer(element, take, signal);
        } else {
            const PatchStep& step = StepOf(element);
            step.apply(Attributes(element, step.attributes), take, signal);
        }
    }
    // Layers come through here as well and reach peak 1, so a layer's `gain` sets how loud it is
    // mixed in, whatever its steps do.
    Normalize(signal);
    return signal;
}

Signal FrequencyOf(const Attributes& step, const Take& take) {
    const bool fixed = step.Has("hz");
    Signal hertz = step.Curve(fixed ? "hz" : "ratio", take.length, 1, Attributes::Slope::Geometric);
    Scale(hertz, take.tune * (fixed ? 1 : take.noteHertz));
    return hertz;
}

Signal Wander(float hertz, Take& take) {
    Signal points(std::max<size_t>(2, static_cast<size_t>(hertz * static_cast<float>(take.length) / SampleRate)));
    for (float& point : points) point = take.random.Range(-1.0f, 1.0f);
    points.push_back(points.front());
    Signal curve(take.length);
    // There is one more point than stretches, so index + 1 stays in range. The cubic in t below
    // levels out at each point, which leaves no corners.
    const double step = static_cast<double>(points.size() - 1) / static_cast<double>(take.length);
    for (size_t i = 0; i < curve.size(); ++i) {
        const double place = step * static_cast<double>(i);
        const auto index = static_cast<size_t>(place);
        const auto t = static_cast<float>(place - static_cast<double>(index));
        curve[i] = points[index] + (points[index + 1] - points[index]) * t * t * (3 - 2 * t);
    }
    return curve;
}

} // namespace rz::content
