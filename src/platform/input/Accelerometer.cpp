/*
 * Reads the first accelerometer that SDL lists and turns its push into a pull along the screen's
 * axes, unless a simulated value has been set.
 */
#include "platform/input/Accelerometer.h"

#include <SDL.h>
#include <optional>

#include "platform/scene/Engine.h"

namespace rz {
namespace {

struct Sensor {
    Sensor() {
        // Stays false without a window or when SDL fails, so the destructor only quits a subsystem
        // that was started.
        started = Engine::Current().Options().window && SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
        for (int i = 0; started && !device && i < SDL_NumSensors(); ++i) {
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) device = SDL_SensorOpen(i);
        }
    }

    ~Sensor() {
        if (started) SDL_QuitSubSystem(SDL_INIT_SENSOR);
    }

    bool started = false;
    SDL_Sensor* device = nullptr;
    std::optional<Vector3> simulated;
};

} // namespace

Vector3 Accelerometer::Acceleration() {
    const Sensor& sensor = Service<Sensor>();
    if (sensor.simulated) return *sensor.simulated;
    Vector3 felt;
    if (!sensor.device || SDL_SensorGetData(sensor.device, &felt.x, 3) != 0) return {};
    // SDL gives the push against gravity, in the axes of a phone that is held upright.
    const Vector3 pull = -felt / SDL_STANDARD_GRAVITY;
    const float side = SDL_GetDisplayOrientation(0) == SDL_ORIENTATION_LANDSCAPE_FLIPPED ? -1 : 1;
    // Example: a push of 1 g along the phone's +X is a pull of -1 there, which gives (0, -1, 0),
    // the screen's bottom. The flipped landscape reverses both signs.
    return {-pull.y * side, pull.x * side, pull.z};
}

void Accelerometer::Simulate(Vector3 acceleration) {
    Service<Sensor>().simulated = acceleration;
}

} // namespace rz
