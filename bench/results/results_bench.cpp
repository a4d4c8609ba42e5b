// Whole processes without a display: the results program on one position, and batch runs.
#include "companions/launcher/launcher.h"
#include "programs/input/record/input_record.h"
#include "tests/support/installation/installation.h"
#include "tests/support/samples/samples.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace vx::test {
namespace {

constexpr std::array samples{"TRAEGER", "BLECH", "KRANBAHN", "PLATTENBALKEN"};

/// The most memory that any ended child has needed.
double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// From the start of `sxv2` to its end.
void onePosition(benchmark::State& state) {
    const ScopedVariable display("DISPLAY", {});
    Installation office(true);
    state.SetLabel(samples.at(state.range(0)));
    office.handOver(samples.at(state.range(0)), PrintMode::Batch);
    for ([[maybe_unused]] auto round : state)
        if (os::spawnAndWaitForChain({"sxv2"}) != 0)
            state.SkipWithError("the results program failed");
    state.counters["peakMB"] = peakMegabytes();
}
BENCHMARK(onePosition)->DenseRange(0, 3)->UseRealTime()->Unit(benchmark::kMillisecond);

/// `vestrix compute` on copies of the samples.
void batch(benchmark::State& state) {
    const ScopedVariable display("DISPLAY", {});
    Installation office;
    for (int index = 0; index < state.range(0); ++index)
        office.addPosition(std::to_string(index), writeInputRecord(sampleInput(samples.at(index % samples.size()))));
    std::ostringstream out;
    for ([[maybe_unused]] auto round : state)
        if (runLauncher({"compute"}, {out, out}) != 0)
            state.SkipWithError("a position failed");
}
BENCHMARK(batch)->Arg(16)->Arg(32)->Arg(60)->Arg(120)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace vx::test
