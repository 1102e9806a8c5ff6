#pragma once

#include <cstdint>
#include <string>

namespace rz {

// The same seed gives the same draws on every machine. Not for secrets.
class RandomSequence {
public:
    explicit RandomSequence(std::uint64_t seed = 1) : _state(seed) {}

    std::uint64_t Next();
    // 0 to 1, both included.
    float Value();
    float Range(float min, float max);
    // `end` is never drawn; an empty range gives `min`.
    int Range(int min, int end);

private:
    std::uint64_t _state;
};

// The game's sequence, seeded by the engine. Main thread only. Effects that run only while frames are drawn
// keep a sequence of their own, so that looking does not change the game.
namespace Random {
void Seed(std::uint64_t seed);
float Value();
float Range(float min, float max);
int Range(int min, int end);
} // namespace Random

// 36 characters, from the system's entropy: two players with one seed must not share an id.
std::string NewGuid();

} // namespace rz
