#pragma once

#include <ctime>
#include <functional>
#include <string>

namespace rz::bench {

// Declared as a static object. Each runs in a process of its own, so that one's memory and caches do not
// count for the next.
struct Benchmark {
    Benchmark(std::string name, void (*run)());
};

// Prints one "name value unit" line.
void Report(std::string_view name, double value, std::string_view unit);

double SecondsOf(const std::function<void()>& work);
double MedianSeconds(int runs, const std::function<void()>& work);
// Unlike the time on the wall, this says something on a busy machine too.
double CpuSeconds(clockid_t clock);
double PeakMemoryMiB();
// The resident memory now.
double MemoryMiB();
// The frame rate, and the processor time of a frame, which says something on a busy machine too.
void ReportFrames(const std::string& name, int frames, const std::function<void()>& frame);

} // namespace rz::bench
