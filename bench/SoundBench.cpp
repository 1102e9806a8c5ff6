/*
 * Plays each music track on a device without speakers and reports the slowest frame of all, which
 * shows whether loading or starting a track holds up the game.
 */
#include <algorithm>

#include "Bench.h"
#include "platform/assets/Resources.h"
#include "platform/scene/Engine.h"
#include "platform/scene/WorkerPool.h"
#include "platform/sound/AudioSource.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/SoundDevice.h"

namespace rz::bench {
namespace {

// The slowest frame while each track is loaded, started and played for five seconds through OpenAL.
void TrackStart() {
    const TemporaryFolder folder;
    Engine engine({.dataFolder = folder.Location()});
    Resources::MountFolder("unpacked", Files::ContentFolder() / "unpacked");
    const auto device = SoundDevice::OpenLoopback();
    Service<Mixer>().Use(device);
    AudioSource& source = SceneObject::Create("Music").AddComponent<AudioSource>();
    const auto play = [&](std::shared_ptr<AudioClip> clip) {
        source.clip = std::move(clip);
        source.Play();
    };

    double slowest = 0;
    for (const std::string& address : Resources::List("Bundles/Music")) {
        for (int frame = 0; frame < 300; ++frame) {
            const double seconds = SecondsOf([&] {
                // Only the first frame asks for the load. The worker has its own copy of the
                // address, and the clip is handed to play afterwards.
                if (frame == 0) RunInBackground(source, [address] { return AudioClip::Load(address); }, play);
                engine.RunFrame(1.0 / 60);
            });
            slowest = std::max(slowest, seconds);
            // Takes one frame's worth of sound, so that the device keeps pace with the game's
            // time. Neither this nor the wait below is in the timing.
            device->Render(SoundDevice::Rate / 60);
            Service<WorkerPool>().WaitUntilIdle(10);
        }
        // The 300 frames make five seconds, so a track may lose up to one to its loading and
        // start.
        if (source.PlayTime() < 4) throw Error("{} did not play", address);
    }
    Report("track-start-slowest-frame", 1000 * slowest, "ms");
}

const Benchmark trackStart("track-start", TrackStart);

} // namespace
} // namespace rz::bench
