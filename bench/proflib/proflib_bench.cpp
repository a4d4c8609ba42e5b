// Loading, changing and writing back a full profile library: 50 families of 100 profiles.
#include "platform/os/files.h"
#include "programs/proflib/model/work_copy.h"
#include "tests/support/profiles/sample_profiles.h"
#include "tests/support/sandbox.h"

#include <benchmark/benchmark.h>

namespace vx {
namespace {

/// All families but the first are the user's, whose profiles the write-back checks.
struct FullLibrary : test::Sandbox {
    // The `Sandbox` base is constructed before this body runs, and the library file is written
    // here. Each benchmark therefore declares its `FullLibrary` before it loads a `WorkCopy`.
    FullLibrary() {
        const ProfileFamily family{{"HEA", {.kind = ShapeKind::I}},
                                   std::vector(ProfileFamily::maxProfiles, Profile{"HEA100", test::completeValues()})};
        const ProfileLibrary library{.families = std::vector(ProfileLibrary::maxFamilies, family), .standardCount = 1};
        os::writeFile(profileLibraryFile, writeProfileLibrary(library));
    }
};

void loadFullLibrary(benchmark::State& state) {
    const FullLibrary installation;
    for (auto _ : state)
        benchmark::DoNotOptimize(WorkCopy::Lesebib_load());
}
// Real time also counts waiting for the file system, which CPU time would leave out.
BENCHMARK(loadFullLibrary)->Unit(benchmark::kMillisecond)->UseRealTime();

void storeValueInFullLibrary(benchmark::State& state) {
    const FullLibrary installation;
    WorkCopy copy = WorkCopy::Lesebib_load();
    // Loading and choosing stay outside the timed loop, so a round covers just the saving of one
    // profile, with the same values each time.
    copy.chooseFamily(1);
    copy.chooseProfile(0);
    for (auto _ : state)
        copy.Stkata_saveProfile(test::completeValues());
}
BENCHMARK(storeValueInFullLibrary)->Unit(benchmark::kMillisecond)->UseRealTime();

void writeBackFullLibrary(benchmark::State& state) {
    const FullLibrary installation;
    // Loaded once, before timing starts; every round writes back this same copy with no edits in
    // between.
    WorkCopy copy = WorkCopy::Lesebib_load();
    for (auto _ : state)
        copy.Schrbib();
}
BENCHMARK(writeBackFullLibrary)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace vx
