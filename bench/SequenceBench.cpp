#include "Bench.h"
#include "app/utilities/SequenceExtensions.h"
#include "platform/core/Random.h"

namespace rz::bench {
namespace {

constexpr int count = 100000;
constexpr int wanted = 10;

// The heap pays for the copy, the build and the few elements read; the plain sort orders everything at the call.
void SortModes() {
    RandomSequence random(7);
    std::vector<int> numbers(count);
    for (int& number : numbers) number = random.Range(0, 1 << 30);
    const auto less = [](int a, int b) { return a < b; };
    int sink = 0;
    for (const bool heap : {false, true}) {
        const double seconds = MedianSeconds(9, [&] {
            for (const int n : SequenceExtensions::Take(SequenceExtensions::SortBy(numbers, less, heap), wanted)) {
                sink += n;
            }
        });
        Report(heap ? "first-10-of-100000-by-heap" : "first-10-of-100000-sorted", 1000 * seconds, "ms");
    }
    if (sink == 42) Report("sink", sink, "");
}

const Benchmark sorting("sequence-sort", SortModes);

} // namespace
} // namespace rz::bench
