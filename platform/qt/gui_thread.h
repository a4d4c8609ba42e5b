// Hands work from the program's thread to the thread that owns the widgets.
#pragma once

#include <QSocketNotifier>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

#include "platform/os/descriptor.h"

namespace vx::window {

/// Lives in the GUI thread and runs tasks in the order they were given. The GUI thread never waits for the program.
/// It is built from the standard library's locks, not Qt's queued calls, so that ThreadSanitizer can follow it.
class GuiThread {
public:
    GuiThread();

    void post(std::function<void()> task);

    /// Waits for the task and returns its result.
    template <typename Task>
    auto call(Task task) {
        const auto job = std::make_shared<std::packaged_task<std::invoke_result_t<Task>()>>(std::move(task));
        auto result = job->get_future();
        post([job] { (*job)(); });
        return result.get();
    }

private:
    void runTasks();

    os::Descriptor wakeUp_;
    QSocketNotifier notifier_;
    std::mutex mutex_;
    std::deque<std::function<void()>> tasks_;
};

} // namespace vx::window
