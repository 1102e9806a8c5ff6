/*
 * Converts between values and percentages, where 100 stands for the whole.
 */
#pragma once

namespace rz::Percents {

constexpr float Percent(float pcent, float full) {
    return pcent * full / 100;
}

constexpr float PercentOf(float current, float full) {
    return current * 100 / full;
}

// From 50 to 75 is 50; before must not be 0.
constexpr float Change(float before, float after) {
    return (after - before) / before * 100;
}

constexpr float PercentRange(float min, float max, float current) {
    return (current - min) * 100 / (max - min);
}

// The inverse of PercentRange: from 20 to 60, 25 percent is 30.
constexpr float NumberFromRangeByPercent(float min, float max, float currentPercent) {
    return (max - min) / 100 * currentPercent + min;
}

} // namespace rz::Percents
