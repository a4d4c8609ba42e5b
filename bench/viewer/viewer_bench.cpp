// How long the user waits for the first page of a list of over 100 pages (target: 300 ms), and for its PDF.
#include "base/code_page.h"
#include "companions/viewer/desktop/printing.h"
#include "companions/viewer/desktop/viewer_window.h"
#include "platform/qt/application.h"
#include "tests/support/viewer/sample_list.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vx;
using namespace vx::viewer;

constexpr int chapters = 50;

Report longReport() {
    return loadReport(locateList(toDos("C:\\Halle Süd"), "P1"));
}

/// With the start of Qt and the loading of its fonts.
void firstPage(benchmark::State& state) {
    const test::ListSandbox sandbox;
    test::ListSandbox::writeList(chapters);
    for (auto _ : state) {
        const window::Application application("viewer_bench");
        ViewerWindow window(longReport());
        window.show();
        benchmark::DoNotOptimize(window.grab());
    }
    state.counters["pages"] = static_cast<double>(longReport().pages.size());
}
BENCHMARK(firstPage)->Unit(benchmark::kMillisecond)->UseRealTime();

void wholePdf(benchmark::State& state) {
    const test::ListSandbox sandbox;
    test::ListSandbox::writeList(chapters);
    const window::Application application("viewer_bench");
    for (auto _ : state)
        benchmark::DoNotOptimize(pdfOf(longReport()));
}
BENCHMARK(wholePdf)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
