/*
 * Draws repeatable numbers by stepping a 64-bit state and mixing its bits, and makes ids from the
 * system's entropy instead. The functions in Random share one sequence, so each draw shifts the
 * ones after it.
 */
#include "platform/core/Random.h"

#include <fmt/format.h>

#include <random>

namespace rz {
namespace {

RandomSequence gameSequence;

} // namespace

std::uint64_t RandomSequence::Next() {
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

float RandomSequence::Value() {
    // The top 24 bits fit a float exactly, and dividing by their largest value makes 1 reachable.
    return static_cast<float>(Next() >> 40) / 0xFFFFFF;
}

float RandomSequence::Range(float min, float max) {
    return min + (max - min) * Value();
}

int RandomSequence::Range(int min, int end) {
    if (end <= min) return min;
    // Widened first, since the span of two ints can overflow an int. From -2 to 3 there are 5
    // values, -2 to 2.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

void Random::Seed(std::uint64_t seed) {
    gameSequence = RandomSequence(seed);
}

float Random::Value() {
    return gameSequence.Value();
}

float Random::Range(float min, float max) {
    return gameSequence.Range(min, max);
}

int Random::Range(int min, int end) {
    return gameSequence.Range(min, end);
}

std::string NewGuid() {
    std::random_device entropy;
    // The fixed 4 and the top bits 10 mark a random UUID of version 4.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", entropy(), entropy() & 0xFFFF, entropy() & 0xFFF,
                       0x8000 | (entropy() & 0x3FFF), entropy() & 0xFFFF, entropy());
}

} // namespace rz
