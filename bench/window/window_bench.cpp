// The speed of the real window, at the largest resolution class. Run it on a display: xvfb-run -a window_bench
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <semaphore>

#include "framework/shell/shell.h"
#include "platform/qt/desktop.h"

namespace vx {
namespace {

using window::standardColour;

/// Presses keys in the window, and tells when a repainted picture has gone to the display.
class Watcher : public QObject {
public:
    Watcher() {
        moveToThread(qApp->thread());
        QTimer::singleShot(0, this, [this] { qApp->installEventFilter(this); });
    }

    void pressKey() {
        QTimer::singleShot(0, this, [this] {
            pressed_ = true;
            // A key that has not come up counts as held, and its next press would be dropped.
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent key(type, Qt::Key_1, {}, "1");
                QApplication::sendEvent(QApplication::focusWidget(), &key);
            }
        });
    }

    void awaitPicture() { painted_.acquire(); }

private:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && std::exchange(pressed_, false))
            QTimer::singleShot(0, this, [this] { painted_.release(); });
        return false;
    }

    bool pressed_ = false;
    std::binary_semaphore painted_{0};
};

/// Every cell on its own, each with its background: the worst that a mask can do.
void redraw(window::Canvas& canvas) {
    const window::TextGrid& grid = canvas.grid();
    for (int row = 0; row < screenRows; ++row)
        for (int column = 0; column < screenColumns; ++column) {
            const window::Point cell{column * grid.cell.width, row * grid.cell.height};
            canvas.fillRect(window::Rect::at(cell, grid.cell), standardColour(7));
            canvas.drawText({cell.x, cell.y + grid.textTop}, std::string(1, static_cast<char>('!' + row + column % 60)),
                            standardColour(0));
        }
}

void awaitEvent(Shell& shell, EventKind kind) {
    while (shell.pollWindowEvent().kind != kind) {
    }
}

void fullRedraw(benchmark::State& state, Shell* shell) {
    for (auto _ : state)
        redraw(shell->canvas());
}

/// From the key press, through the queue and a full redraw, to the picture's leaving for the display.
void keyToPixels(benchmark::State& state, Shell* shell, Watcher* watcher) {
    awaitEvent(*shell, EventKind::Clock);
    awaitEvent(*shell, EventKind::Clock); // by now nothing else is left to paint
    for (auto _ : state) {
        watcher->pressKey();
        awaitEvent(*shell, EventKind::Character);
        redraw(shell->canvas());
        shell->waitMouse(std::chrono::milliseconds(0));
        watcher->awaitPicture();
    }
}

/// The CPU column, against the time column, is the load of a waiting program whose clock ticks.
void idle(benchmark::State& state, Shell* shell) {
    for (auto _ : state) {
        awaitEvent(*shell, EventKind::Clock);
        shell->canvas().drawText({}, "12:00:00", standardColour(0));
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak resident MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

int runBenchmarks() {
    Shell shell({}, standardDisplay(4));
    auto* const watcher = new Watcher;
    benchmark::RegisterBenchmark("fullRedraw", fullRedraw, &shell)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("keyToPixels", keyToPixels, &shell, watcher)
        ->Iterations(200)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("idle", idle, &shell)
        ->Iterations(10)
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    watcher->deleteLater();
    return 0;
}

} // namespace
} // namespace vx

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    return vx::window::runOnDesktop(argc, argv, [](const auto&) { return vx::runBenchmarks(); });
}
