// How long the user of `sxv1` waits: for the start mask, and for the next input mask.
#include "platform/qt/qt_typeface.h"
#include "programs/input/input_program.h"
#include "programs/input/record/input_record.h"
#include "tests/support/installation/installation.h"
#include "tests/support/samples/samples.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace vx {
namespace {

/// Without a display the program draws its start mask off the screen, and ends when it would wait for a key.
void processStartToStartMask(benchmark::State& state) {
    const test::Installation office(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(std::system("DISPLAY= WAYLAND_DISPLAY= '" SXV1 "' 2>/dev/null"));
}
BENCHMARK(processStartToStartMask)->Unit(benchmark::kMillisecond)->UseRealTime();

/// From the first mask to that of the section and back: two changes, with real letters.
void thereAndBack(benchmark::State& state, const char* sample, const char* keys) {
    std::string name = "input_bench";
    char* arguments[] = {name.data()};
    int count = 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(count, arguments);

    test::Installation office;
    office.addPosition("P1", writeInputRecord(test::sampleInput(sample)));
    window::ScriptedBackend& user = office.user;
    user.observe(window::makeQtTypeface(), [](const window::Canvas&) {});
    std::function<void()> again = [&] {
        if (state.KeepRunning())
            user.keys(keys).then(again);
        else
            user.keys("{Esc}").answer("Nein");
    };
    user.keys("1").then(again);
    office.run(Sxv1, {"P1"});
}
BENCHMARK_CAPTURE(thereAndBack, solid, "PLATTENBALKEN", "{PgDn}{PgDn}{PgUp}")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(thereAndBack, thinWalled, "KRANBAHN", "{PgDn}{PgUp}")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vx
