// Whole solid jobs, from the text to the results file's bytes.
#include "platform/os/files.h"
#include "tests/support/compute/jobs.h"
#include "tests/support/sandbox.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace vx::test {
namespace {

void measure(benchmark::State& state, const std::string& text) {
    const Sandbox sandbox;
    os::writeFile(compute::jobTextFile, text);
    for ([[maybe_unused]] auto round : state) {
        const compute::sectionResults results = compute::computeSection(compute::readSectionJob(compute::jobTextFile));
        if (results.failed())
            state.SkipWithError("the computation failed");
        benchmark::DoNotOptimize(compute::writeResults(results));
    }
    // The most the process has needed so far: the largest job runs last.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak resident MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

/// All three passes.
void reinforcedTeeBeam(benchmark::State& state) {
    measure(state, solidJob(solidPart(3, Material::Concrete, {}, {0.8, 0.3, 0.2, 1.2}) +
                            solidPart(6, Material::Reinforcement, {0.58, 0.7}, {0.04})));
}
BENCHMARK(reinforcedTeeBeam)->Unit(benchmark::kMillisecond);

/// A block with round holes and bars by turns, 14 load cases, and points at a tenth of its size.
void solidPartsWithStresses(benchmark::State& state) {
    std::string parts = rectangle({}, 2, 1.2);
    for (int i = 1; i < state.range(0); ++i) {
        const int row = i / 10;
        parts += solidPart(6, i % 2 ? Material::Hole : Material::Reinforcement, {i % 10 * 0.2 + 0.05, row * 0.2 + 0.05},
                           {0.1});
    }
    measure(state, solidJob(parts, {{0.2, std::vector<std::string>(14, "-500 20 100 80 10 0 0 0")}}));
}
BENCHMARK(solidPartsWithStresses)->Arg(1)->Arg(15)->Arg(30)->Arg(60)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vx::test
