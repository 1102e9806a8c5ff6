/*
 * Captures a car as a plain state, streams it, and works out states for moments between or after
 * the known ones. Of reads the live car, Serialize passes the values through the stream, Blend
 * fills the time between two states, and Ahead goes on past the newest. ApplyTo then sets the
 * inputs, suspension and bed, and leaves position, rotation and velocity to its caller.
 * SuspensionOf and BedOf fix the order of the parts, on which both Of and ApplyTo rely.
 */
#include "online/cars/CarState.h"

#include "car/CarSettings.h"
#include "car/bed/BedDanceController.h"
#include "car/bed/BedFrame.h"
#include "car/bed/BedSpinner.h"
#include "car/hydraulics/BackSuspensionController.h"
#include "car/hydraulics/FrontSuspensionController.h"
#include "platform/rooms/StateStream.h"

namespace rz {
namespace {

constexpr StateStream::Range inputRange{1 / 63.0f, 1};
constexpr StateStream::Range worldRange{0.004f, 8000};
constexpr StateStream::Range speedRange{0.05f, 150};
constexpr StateStream::Range liftRange{0.004f, 2};
// No car drives this far between two states: it was teleported.
constexpr float longestStride = 15;

// The car lists its left side first.
std::array<SceneObject*, 4> SuspensionOf(const CarSettings& car) {
    // Right comes before left, hence at(1) first. Entries 2 and 3 are the rear arms, whose
    // rotations are carried as well.
    return {car.frontSuspension.at(1)->rimParrent.Get(), car.frontSuspension.at(0)->rimParrent.Get(),
            &car.backSuspensionController.at(1)->Object(), &car.backSuspensionController.at(0)->Object()};
}

std::vector<BedPart*> BedOf(const CarSettings& car) {
    if (!car.bedController) return {};
    const BedDanceController& bed = *car.bedController;
    std::vector<BedPart*> parts{bed.frame1.Get(), bed.frame2.Get(), bed.frame3.Get(), bed.frame4.Get(),
                                bed.spiner.Get()};
    // Absent parts close up the list: with only frame1, frame2 and the turntable, the turntable is
    // bed[2]. Indices therefore agree only between cars with the same parts.
    std::erase(parts, nullptr);
    return parts;
}

} // namespace

CarState CarState::Of(const CarSettings& car) {
    const VehicleController& vehicle = *car.controller;
    CarState state;
    state.steer = vehicle.steerInput;
    state.throttle = vehicle.throttleInput;
    state.brake = vehicle.brakeInput;
    state.handbrake = vehicle.handbrakeInput;
    state.handbrakeEngaged = vehicle.isEnabledHandbrake;
    state.position = car.Object().Position();
    state.rotation = car.Object().Rotation();
    state.velocity = car.carRigidbody->Velocity();
    const auto pieces = SuspensionOf(car);
    for (size_t i = 0; i < pieces.size(); ++i) state.suspension[i] = pieces[i]->LocalPosition();
    state.rearArms = {pieces[2]->LocalRotation(), pieces[3]->LocalRotation()};
    for (const BedPart* part : BedOf(car)) state.bed.push_back(part->targetRotation);
    return state;
}

void CarState::ApplyTo(CarSettings& car) const {
    VehicleController& vehicle = *car.controller;
    vehicle.steerInput = steer;
    vehicle.throttleInput = throttle;
    vehicle.brakeInput = brake;
    vehicle.handbrakeInput = handbrake;
    vehicle.isEnabledHandbrake = handbrakeEngaged;
    const auto pieces = SuspensionOf(car);
    for (size_t i = 0; i < pieces.size(); ++i) pieces[i]->SetLocalPosition(suspension[i]);
    pieces[2]->SetLocalRotation(rearArms[0]);
    pieces[3]->SetLocalRotation(rearArms[1]);
    const auto parts = BedOf(car);
    // Stops at the shorter list, so a state whose bed differs in length from the car's cannot
    // overrun either.
    for (size_t i = 0; i < std::min(parts.size(), bed.size()); ++i) parts[i]->targetRotation = bed[i];
}

void CarState::Serialize(StateStream& stream, const CarState& rest) {
    // The order of the calls is the format, so reading and writing must go through the same
    // sequence.
    for (float* input : {&steer, &throttle, &brake, &handbrake}) stream.Serialize(*input, inputRange);
    stream.Serialize(handbrakeEngaged);
    stream.Serialize(position, worldRange);
    stream.Serialize(rotation);
    stream.Serialize(velocity, speedRange);
    for (size_t i = 0; i < suspension.size(); ++i) stream.Serialize(suspension[i], liftRange, rest.suspension[i]);
    for (size_t i = 0; i < rearArms.size(); ++i) stream.Serialize(rearArms[i], rest.rearArms[i]);
    // The length of the bed is not streamed: a state being read must already have it, which is
    // what copying `rest` provides. at() throws if `rest` has fewer parts.
    for (size_t i = 0; i < bed.size(); ++i) stream.Serialize(bed[i], rest.bed.at(i));
}

CarState CarState::Blend(const CarState& from, const CarState& to, float t) {
    // Whatever is not blended below, such as throttle, brakes and bed, takes the later state's
    // value at once.
    CarState state = to;
    // Blending over a teleport would sweep the car through everything in between.
    if (glm::distance(from.position, to.position) > longestStride) return state;
    state.steer = Lerp(from.steer, to.steer, t);
    state.position = Lerp(from.position, to.position, t);
    state.rotation = Slerp(from.rotation, to.rotation, t);
    state.velocity = Lerp(from.velocity, to.velocity, t);
    for (size_t i = 0; i < to.suspension.size(); ++i)
        state.suspension[i] = Lerp(from.suspension[i], to.suspension[i], t);
    for (size_t i = 0; i < to.rearArms.size(); ++i) state.rearArms[i] = Slerp(from.rearArms[i], to.rearArms[i], t);
    return state;
}

CarState CarState::Ahead(const CarState& before, const CarState& newest, float gap, float seconds) {
    CarState state = newest;
    // `gap` is the time between the two states and a divisor below, so without a positive one the
    // newest state is returned as it is.
    if (gap <= 0 || glm::distance(before.position, newest.position) > longestStride) return state;
    // Along the arc on which it turns, as the way ahead is the velocity turned by half the turn to come.
    const float t = seconds / gap;
    // A turn in world space, as the velocity is. With a gap of 0.1, 0.05 seconds ahead and a turn
    // of 10 degrees, t is 0.5: the way ahead is the velocity turned by 2.5 degrees, the new
    // velocity is turned by 5, and the rotation ends 15 degrees from `before`, 5 past the newest.
    const Quaternion turn = newest.rotation * Inverse(before.rotation);
    state.position += SlerpUnclamped(Quaternion(), turn, t / 2) * newest.velocity * seconds;
    state.velocity = SlerpUnclamped(Quaternion(), turn, t) * newest.velocity;
    state.rotation = SlerpUnclamped(before.rotation, newest.rotation, 1 + t);
    return state;
}

} // namespace rz
