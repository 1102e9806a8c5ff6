#pragma once

#include <cstdint>

#include "platform/core/DateTime.h"

namespace rz {

// Seconds. Game time follows the time scale; unscaled time does not.
namespace Time {

inline constexpr float PhysicsDelta = 0.02f;

// The length of this frame, or PhysicsDelta inside a physics step.
float Delta();
float UnscaledDelta();
double Now();
double UnscaledNow();
// The game time that the physics has reached.
double PhysicsNow();
// How far this frame lies between the last two physics steps, 0..1.
float PhysicsBlend();
bool InPhysicsStep();
std::uint64_t FrameCount();

float Scale();
void SetScale(float scale);
// A still frame: the interface's animations, which run on unscaled time, stand too until the scale is set again.
void HoldInterface();
bool InterfaceHeld();

} // namespace Time

// The date as the game sees it.
namespace Calendar {

DateTime Now();
DateTime UtcNow();
void Advance(double seconds);

} // namespace Calendar
} // namespace rz
