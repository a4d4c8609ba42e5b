// Hands work from the program's thread to the thread that owns the widgets.
#include "platform/qt/gui_thread.h"

#include <sys/eventfd.h>

namespace vx::window {

GuiThread::GuiThread()
    : wakeUp_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), notifier_(wakeUp_.get(), QSocketNotifier::Read) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { runTasks(); });
}

void GuiThread::post(std::function<void()> task) {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    eventfd_write(wakeUp_.get(), 1);
}

// Tasks that arrive meanwhile wait for the next round, so that a busy program cannot keep the window from painting.
void GuiThread::runTasks() {
    std::deque<std::function<void()>> due;
    {
        const std::lock_guard lock(mutex_);
        eventfd_t wakeUps = 0;
        eventfd_read(wakeUp_.get(), &wakeUps);
        due.swap(tasks_);
    }
    for (const auto& task : due)
        task();
}

} // namespace vx::window
