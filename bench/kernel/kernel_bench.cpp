// The thin-walled kernel with all stages. Targets: the channel 0.15 ms, twenty profiles 50 ms.
#include "tests/support/kernel/kernel_parts.h"

#include <benchmark/benchmark.h>

namespace vx::test {
namespace {

void channelOfThreePlates(benchmark::State& state) {
    const std::vector parts{plate(0.19, 0.01, 0, 0, 90), plate(0.1, 0.01, 0.045, 0.1), plate(0.1, 0.01, 0.045, -0.1)};
    for ([[maybe_unused]] auto round : state)
        benchmark::DoNotOptimize(computed(parts));
}
BENCHMARK(channelOfThreePlates)->Unit(benchmark::kMillisecond);

/// A staggered stack of I beams with six holes each: one open section in which every flange strip is cut.
void twentyProfilesWithHoles(benchmark::State& state) {
    const std::vector<partCutout> holes{{0.025, 0.011, 1}, {-0.025, 0.011, 1}, {0.025, 0.011, 3},
                                        {-0.02, 0.011, 3}, {0.04, 0.017, 2},   {-0.03, 0.017, 2}};
    std::vector parts(20, withHoles(rolled(kernel::ProfileFamily::I), holes));
    for (int i = 0; i < std::ssize(parts); ++i) {
        parts[i].y = 0.013 * i;
        parts[i].z = 0.2 * i;
    }
    if (computed(parts).Iom == 0)
        state.SkipWithError("the stack was not taken for an open section");
    for ([[maybe_unused]] auto round : state)
        benchmark::DoNotOptimize(computed(parts));
}
BENCHMARK(twentyProfilesWithHoles)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vx::test
