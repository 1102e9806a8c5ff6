/*
 * Keeps the registry of benchmarks, runs the chosen ones and gives them their clocks, memory
 * readings and output. Static Benchmark objects fill the registry before main starts; main then
 * forks one child per benchmark, in order of name, and a failure in one does not stop the rest.
 */
#include "Bench.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <map>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace rz::bench {
namespace {

// A local static exists from its first use, so benchmarks in other source files can register
// whatever the order of static initialisation.
std::map<std::string, void (*)()>& Benchmarks() {
    static std::map<std::string, void (*)()> benchmarks;
    return benchmarks;
}

bool RunApart(void (*run)()) {
    const pid_t child = fork();
    if (child == 0) std::exit(Guard(run) ? 0 : 1);
    int status = 0;
    // A status of 0 means a normal exit with code 0, so a failed fork, an error caught by the
    // guard and a crash by signal all count as failure.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

} // namespace

Benchmark::Benchmark(std::string name, void (*run)()) {
    Benchmarks().emplace(std::move(name), run);
}

void Report(std::string_view name, double value, std::string_view unit) {
    // Small values keep more digits: 9.8765 prints as 9.877, 123.46 as 123.5 and 4567.8 as 4568.
    fmt::print("{} {:.{}f} {}\n", name, value, value < 10 ? 3 : value < 1000 ? 1 : 0, unit);
    std::fflush(stdout);
}

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double MedianSeconds(int runs, const std::function<void()>& work) {
    std::vector<double> times(runs);
    std::ranges::generate(times, [&] { return SecondsOf(work); });
    std::ranges::sort(times);
    // With an even count this is the upper of the two middle times, for 60 runs the 31st smallest.
    // There must be at least one run.
    return times[times.size() / 2];
}

double CpuSeconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec + time.tv_nsec * 1e-9;
}

void ReportFrames(const std::string& name, int frames, const std::function<void()>& frame) {
    // One frame goes unmeasured, so that work done only once after a change stays out of the
    // figures.
    frame();
    const double all = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const double main = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    Report(name, 1 / MedianSeconds(frames, frame), "frames/s");
    // The processor times are means over all frames, while the frame rate comes from the median
    // frame.
    Report(name + ".cpu", (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - all) * 1000 / frames, "ms");
    Report(name + ".main-thread", (CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - main) * 1000 / frames, "ms");
}

double PeakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double MemoryMiB() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

} // namespace rz::bench

// bench [NAME...] runs the benchmarks whose names contain one of the arguments, or all of them.
int main(int argc, char** argv) {
    using namespace rz;
    Log::SetSink([](Log::Level level, const std::string& line) {
        if (level == Log::Level::Error) Log::Print(level, line);
    });
    const std::vector<std::string> wanted(argv + 1, argv + argc);
    int failures = 0;
    for (const auto& [name, run] : bench::Benchmarks()) {
        // A part matches anywhere in the name: "city" picks both "city" and "full-car-city".
        const auto matches = [&](const std::string& part) { return name.find(part) != std::string::npos; };
        if (!wanted.empty() && std::ranges::none_of(wanted, matches)) continue;
        if (bench::RunApart(run)) continue;
        Log::Error("{} failed", name);
        ++failures;
    }
    return failures ? 1 : 0;
}
