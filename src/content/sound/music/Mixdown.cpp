/*
 * Performs the tracks of a score and mixes them to stereo. A Desk gathers the sound on three
 * buses: the stereo band, a mono room that feeds the reverb, and the beat. Every track must be
 * recorded before Master, which joins the buses and moves the result out.
 */
#include "content/sound/music/Mixdown.h"

#include "content/sound/music/Performer.h"
#include "content/sound/synth/Reverb.h"
#include "platform/core/Random.h"

namespace rz::content {
namespace {

// Time for the last notes and echoes to ring out; the mix fades over its second half.
constexpr double tailSeconds = 2;
// The beat detector takes any sample from 0.22 up for a beat, so only the kick may get there.
constexpr float bandCeiling = 0.205f;
constexpr int echoSteps = 3;
constexpr int echoCount = 3;

class Desk {
public:
    // All buses have the same length, which AddRoom needs to walk the room and the band by one
    // index.
    explicit Desk(const Score& score) : _score(score) {
        for (Signal* bus : {&_band[0], &_band[1], &_room, &_beat})
            bus->resize(Samples(score.SecondsAt(score.steps) + tailSeconds));
    }

    void Record(const Score::Track& track) {
        Performer performer(*track.patch);
        int lastPitch = 0;
        for (const Score::Note& note : track.notes) {
            // People play a little late and unevenly; the kick keeps time.
            const double start = _score.SecondsAt(note.step) + (track.isBeat ? 0 : _chance.Range(0.0f, 0.006f));
            // A note is let go 20 ms before its end, measured from its shifted start.
            const double held = _score.SecondsAt(note.step + note.length) - start - 0.02;
            const auto count = static_cast<float>(note.pitches.size());
            // Dividing by the root of the count keeps a chord about as loud as one note: four
            // pitches play at half gain each.
            const float gain = track.gain * note.velocity * _chance.Range(0.88f, 1.0f) / std::sqrt(count);
            for (float i = 0; const int pitch : note.pitches) {
                // A lastPitch of 0 means that no note came before, so there is nothing to slide
                // from. All pitches of a chord slide from the last pitch of the note before.
                const Signal sound = performer.Play(pitch, note.slides && lastPitch ? lastPitch : pitch, held);
                // Spreads a chord from side to side: three pitches get -1, 0 and 1.
                const float side = count > 1 ? 2 * i / (count - 1) - 1 : 0;
                Place(track, sound, start + track.strum * i++, gain, track.pan + track.spread * side);
            }
            lastPitch = note.pitches.back();
        }
    }

    // Room and sweeps come before the limiter, so that they too stay under its ceiling. The beat
    // joins after it, and so is neither held down nor presses the band down.
    Stereo Master() {
        AddRoom();
        for (const Score::Sweep& sweep : _score.sweeps) Apply(sweep);
        Limit({&_band[0], &_band[1]}, bandCeiling, 0.03);
        for (Signal& channel : _band) {
            MixInto(channel, 0, _beat, 1);
            FadeOut(channel, tailSeconds / 2);
        }
        return std::move(_band);
    }

private:
    void Place(const Score::Track& track, const Signal& sound, double seconds, float gain, float pan) {
        if (track.isBeat) return MixInto(_beat, Samples(seconds), sound, gain);
        for (int repeat = 0; repeat <= (track.echo > 0 ? echoCount : 0); ++repeat) {
            // Twice the steps, halved again, keeps the step even and so free of swing. At tempo
            // 120 the echoes come 0.375 seconds apart.
            const size_t offset = Samples(seconds + _score.SecondsAt(2 * echoSteps * repeat) / 2);
            // The squares of both gains add up to 2 for any pan from -1 to 1, so the power stays
            // the same across the stage.
            MixInto(_band[0], offset, sound, gain * std::sqrt(1 - pan));
            MixInto(_band[1], offset, sound, gain * std::sqrt(1 + pan));
            if (track.reverb > 0) MixInto(_room, offset, sound, gain * track.reverb);
            // An echo of 0.5 gives gains of 1, 0.5, 0.25 and 0.125; the repeats go left, right,
            // left.
            gain *= track.echo;
            pan = repeat % 2 ? 0.8f : -0.8f;
        }
    }

    void AddRoom() {
        Reverb reverb(_score.roomSeconds);
        for (size_t i = 0; i < _room.size(); ++i) {
            const auto [left, right] = reverb.Step(_room[i]);
            _band[0][i] += left;
            _band[1][i] += right;
        }
    }

    void Apply(const Score::Sweep& sweep) {
        const size_t first = Samples(_score.SecondsAt(sweep.firstStep));
        const size_t length = Samples(_score.SecondsAt(sweep.endStep)) - first;
        const float blend = Samples(0.02);
        for (Signal& channel : _band) {
            Filter filter(sweep.fromHertz, 1.1f);
            for (size_t i = 0; i < length; ++i) {
                // The cutoff moves by equal ratios, not equal steps: from 200 to 3200 Hz it is at
                // 800 halfway. It is worked out only every 64 samples to save time.
                if (i % 64 == 0)
                    filter.Tune(sweep.fromHertz *
                                std::pow(sweep.toHertz / sweep.fromHertz, static_cast<float>(i) / length));
                float& sample = channel[first + i];
                // Fades the filter in and out over 20 ms at the ends of the sweep, which would
                // click otherwise.
                sample += (filter.Step(sample).low - sample) * std::min(1.0f, std::min(i, length - i) / blend);
            }
        }
    }

    const Score& _score;
    RandomSequence _chance;
    Stereo _band;
    Signal _room;
    Signal _beat;
};

} // namespace

Stereo MixDown(const Score& score) {
    Desk desk(score);
    for (const Score::Track& track : score.tracks) desk.Record(track);
    return desk.Master();
}

} // namespace rz::content
